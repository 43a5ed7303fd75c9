// Runs a parsed automation script against the running game, between frames: taps, drags
// and typing go in through Input exactly as a mouse and keyboard would (so the EventSystem
// routes them), and keys are posted as SDL key events for the app shell to poll, as a real
// key press is (so Escape is the back button), and so are dropped files, expectations read the scene, the preferences store and the log. Owned by the
// app shell for --script runs. Rule: the shell calls BeforeFrame before every frame and stops
// when it returns false; the driver stops at the first failed expectation.
//
// Object paths are names joined by "/" from a scene root; "active" means active in the
// hierarchy (the object and all its parents). Screenshot files are relative to the
// working directory.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/app/ScriptParser.h"
#include "platform/core/Vector.h"

namespace engine {

class SceneObject;

class ScriptDriver {
 public:
  /// `name` labels failure reports ("demo.txt:12: ..."); `out` gets tree and log output,
  /// `err` the failures.
  ScriptDriver(Script script, std::string name, std::ostream& out, std::ostream& err);
  ~ScriptDriver();
  ScriptDriver(const ScriptDriver&) = delete;
  ScriptDriver& operator=(const ScriptDriver&) = delete;

  /// Runs every command that is due before the next frame. False once the script has ended
  /// (all commands done, or one failed): no more frames are needed.
  bool BeforeFrame();
  /// 0 when every expectation held, 1 after a failure.
  int exitCode() const { return failed_ ? 1 : 0; }
  /// The file of the script's latest screenshot (empty before the first) and how many it took:
  /// they tell which screen of the script a frame belongs to.
  const std::string& lastScreenshot() const { return lastScreenshot_; }
  int screenshots() const { return screenshots_; }

  /// Where a tap on `object` lands, in reference coordinates: the centre of its UI rect, or
  /// for a world object the point of its collider (else its position) seen by the main camera.
  static std::optional<Vector2> TapPoint(const SceneObject& object);
  /// The prefs value under `key` as text, whichever its type; nothing when absent.
  static std::optional<std::string> PrefText(const std::string& key);
  /// The "tree" listing of every loaded scene.
  static std::string Tree();

 private:
  void Start(const ScriptCommand& cmd);
  bool Continue();
  void Fail(const ScriptCommand& cmd, const std::string& what);
  void Tap(Vector2 point);
  // A tap on an object of a scrolling list scrolled out of its view first swipes the list
  // (through the pointer, as a player would) until the object is in the middle of the view,
  // holding still before each release so the list does not fling on. False: nothing to swipe.
  bool SwipeIntoView(const SceneObject& object);
  void Drag(const ScriptCommand& cmd);
  void Key(const ScriptCommand& cmd);
  void Drop(const ScriptCommand& cmd);
  void Screenshot(const ScriptCommand& cmd);
  void ExpectActive(const ScriptCommand& cmd);
  void ExpectText(const ScriptCommand& cmd);
  void ExpectPref(const ScriptCommand& cmd);
  void PrintLog();
  int FramesFor(double seconds) const;

  Script script_;
  std::string name_;
  std::ostream& out_;
  std::ostream& err_;
  size_t next_ = 0;
  bool failed_ = false;

  // The command in progress (one that needs frames).
  const ScriptCommand* current_ = nullptr;
  int framesLeft_ = 0;
  double untilTime_ = 0;  // game time a wait ends / an until gives up
  std::vector<std::function<void()>> actions_;  // one per frame
  size_t nextAction_ = 0;

  std::string lastScreenshot_;
  int screenshots_ = 0;

  int logSink_ = 0;
  std::mutex logMutex_;
  std::vector<std::string> logLines_;
};

}  // namespace engine
