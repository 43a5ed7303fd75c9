/*
 * Plays a parsed script between the game's frames, one command at a time. BeforeFrame starts the
 * commands in order: those that finish at once run back to back in a single call, while one that
 * needs frames stays in current_ and Continue decides whether it wants another. Pointer, text, key
 * and drop commands are expanded into closures in actions_, run one per frame, so the game sees a
 * press and its release in different frames. A failed check goes through Fail, which reports it
 * and sets failed_, and no command starts after that. Log lines gather under a mutex until a log
 * command prints them.
 */
#include "platform/app/ScriptDriver.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include <SDL_events.h>
#include <SDL_error.h>
#include <SDL_stdinc.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/LogText.h"
#include "platform/core/NumberText.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Collider2D.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {
// Frame steps add up with rounding error; `wait 1` at 60 fps must be exactly 60 frames.
constexpr double kTimeSlack = 1e-9;
constexpr double kFallbackStep = 1.0 / 60.0;

const char* StateName(bool active) { return active ? "active" : "inactive"; }

// Lists depth first, a parent before its children. A destroyed object is left out together with
// its whole subtree.
void ListObject(const SceneObject& o, std::ostringstream& out) {
  if (o.IsDestroyed()) return;
  out << o.Path() << ' ' << StateName(o.activeInHierarchy()) << '\n';
  for (SceneObject* child : o.Children()) ListObject(*child, out);
}
}  // namespace

ScriptDriver::ScriptDriver(Script script, std::string name, std::ostream& out, std::ostream& err)
    : script_(std::move(script)), name_(std::move(name)), out_(out), err_(err) {
  // The sink holds `this`, so it must not outlive the driver; the destructor removes it by this
  // id.
  logSink_ = Log::AddSink([this](LogLevel level, const std::string& text) {
    std::lock_guard lock(logMutex_);
    logLines_.push_back("[" + std::string(LogLevelName(level)) + "] " + text);
  });
}

ScriptDriver::~ScriptDriver() { Log::RemoveSink(logSink_); }

// Trace of a tap: the first call starts it and runs the press, the second runs the release, and
// the third finds no action left, clears current_ and goes on to the next command in the same
// call. The game has therefore run a frame with the release before a following expect looks at the
// scene.
bool ScriptDriver::BeforeFrame() {
  while (true) {
    if (current_) {
      if (Continue()) return true;
      current_ = nullptr;
    }
    // Checked only between commands, so a command that fails inside one of its actions still uses
    // up its remaining ones.
    if (failed_ || next_ >= script_.commands.size()) return false;
    Start(script_.commands[next_++]);
  }
}

// Rounds to the nearest whole frame and never gives less than one, because Drag divides by the
// result. At a step of 1/60, 0.3 s gives 18 frames and 0 s gives 1.
int ScriptDriver::FramesFor(double seconds) const {
  double step = Engine::Current().fixedStep() > 0 ? Engine::Current().fixedStep() : kFallbackStep;
  return std::max(1, static_cast<int>(std::lround(seconds / step)));
}

void ScriptDriver::Start(const ScriptCommand& cmd) {
  // Marks the command as one that needs frames; a command that returns without this call is over
  // when Start returns. The pointer stays valid because script_.commands is not changed once the
  // driver is built. Actions must be queued after this call, since it empties the list.
  auto begin = [&] {
    current_ = &cmd;
    actions_.clear();
    nextAction_ = 0;
  };
  switch (cmd.op) {
    case ScriptOp::Wait:
      begin();
      untilTime_ = Time::time() + cmd.seconds;
      return;
    case ScriptOp::Frames:
      begin();
      framesLeft_ = cmd.frames;
      return;
    case ScriptOp::Until:
      begin();
      // Continue makes its first check in the same BeforeFrame call, so an object already in the
      // wanted state costs no frame.
      untilTime_ = Time::time() + cmd.seconds;
      return;
    case ScriptOp::Tap: {
      SceneObject* o = Engine::Current().Scenes().Find(cmd.target);
      if (!o) return Fail(cmd, "no object at " + LogText(cmd.target));
      if (!o->activeInHierarchy()) return Fail(cmd, LogText(cmd.target) + " is inactive and cannot be tapped");
      auto point = TapPoint(*o);
      if (!point) return Fail(cmd, LogText(cmd.target) + " has no rect, collider or camera to tap through");
      begin();
      // On true the strokes are already in actions_, and the press and release below are added
      // behind them. On false nothing was queued and a plain tap is enough.
      if (!SwipeIntoView(*o)) return Tap(*point);
      // Where the object is once the list has stopped.
      auto at = std::make_shared<Vector2>(*point);
      // The point is looked up when the press runs, because the swipe will have moved the object
      // by then. If the object or its tap point is gone, the point from before the swipe is used.
      // Both closures share `at`, so the release lands exactly where the press did.
      actions_.push_back([at, target = Ref<SceneObject>(o)] {
        if (SceneObject* t = target.get())
          if (auto p = TapPoint(*t)) *at = *p;
        Input::InjectPointer(0, PointerPhase::Down, *at);
      });
      actions_.push_back([at] { Input::InjectPointer(0, PointerPhase::Up, *at); });
      return;
    }
    case ScriptOp::TapAt:
      begin();
      Tap({cmd.x1, cmd.y1});
      return;
    case ScriptOp::Drag:
      begin();
      Drag(cmd);
      return;
    case ScriptOp::Type:
      begin();
      actions_.push_back([text = cmd.target] { Input::InjectText(text); });
      return;
    case ScriptOp::Key:
      begin();
      Key(cmd);
      return;
    case ScriptOp::Drop:
      begin();
      Drop(cmd);
      return;
    case ScriptOp::Screenshot: return Screenshot(cmd);
    case ScriptOp::Expect: return ExpectActive(cmd);
    case ScriptOp::ExpectText: return ExpectText(cmd);
    case ScriptOp::ExpectPref: return ExpectPref(cmd);
    case ScriptOp::Tree:
      out_ << Tree() << std::flush;
      return;
    case ScriptOp::Log: return PrintLog();
  }
}

// True asks for one more frame before the next check; false ends the command, with or without a
// failure.
bool ScriptDriver::Continue() {
  const ScriptCommand& cmd = *current_;
  switch (cmd.op) {
    case ScriptOp::Wait: return Time::time() + kTimeSlack < untilTime_;
    // With `frames 2` the counter is tested as 2, 1 and 0, so two frames run and the third call
    // ends the command.
    case ScriptOp::Frames: return framesLeft_-- > 0;
    case ScriptOp::Until: {
      SceneObject* o = Engine::Current().Scenes().Find(cmd.target);
      // The state is tested before the deadline, so a match on the very last frame still counts,
      // and a timeout of 0 still gets one check.
      if (o && o->activeInHierarchy() == cmd.active) return false;
      if (Time::time() + kTimeSlack >= untilTime_) {
        Fail(cmd, LogText(cmd.target) +
                      (o ? std::string(" is still ") + StateName(!cmd.active) : std::string(" does not exist")) +
                      " after " + std::to_string(cmd.seconds) + " s");
        return false;
      }
      return true;
    }
    default:
      if (nextAction_ >= actions_.size()) return false;
      // A frame follows each action, the last one included, so its effect is there before the next
      // command starts.
      actions_[nextAction_++]();
      return true;
  }
}

// Does not stop anything by itself: callers return right after it, and BeforeFrame sees failed_
// and ends the run. The flag is never cleared.
void ScriptDriver::Fail(const ScriptCommand& cmd, const std::string& what) {
  failed_ = true;
  err_ << name_ << ":" << cmd.line << ": " << what << "  [" << cmd.source << "]" << std::endl;
}

std::optional<Vector2> ScriptDriver::TapPoint(const SceneObject& object) {
  // A UI object needs no camera; the main camera is required only for the world objects handled
  // below.
  if (auto* rt = object.GetComponent<RectTransform>()) return rt->ReferenceCenter();
  Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  Vector3 world = object.transform().position();
  if (auto* collider = object.GetComponent<Collider2D>()) {
    // The collider's offset is in the object's local space, so it goes through the transform to
    // follow its position, rotation and scale. Depth is kept from the object itself.
    Vector2 p = object.transform().TransformPoint(collider->offset);
    world = {p.x, p.y, world.z};
  }
  return camera->WorldToReference(world);
}

// Press in one frame and release in the next, as a quick mouse click would.
void ScriptDriver::Tap(Vector2 point) {
  actions_.push_back([point] { Input::InjectPointer(0, PointerPhase::Down, point); });
  actions_.push_back([point] { Input::InjectPointer(0, PointerPhase::Up, point); });
}

bool ScriptDriver::SwipeIntoView(const SceneObject& object) {
  const ScrollRect* scroll = nullptr;
  // Takes the nearest scrolling ancestor. The search starts at the parent, so a list that is
  // itself the target is not swiped by its own ScrollRect.
  for (const SceneObject* o = object.parent(); o && !scroll; o = o->parent()) scroll = o->GetComponent<ScrollRect>();
  if (!scroll) return false;
  const RectTransform* viewRect =
      scroll->viewport ? scroll->viewport.get() : scroll->sceneObject().GetComponent<RectTransform>();
  const auto* rect = object.GetComponent<RectTransform>();
  if (!viewRect || !rect) return false;
  const Rect view = viewRect->ReferenceRect();
  const Vector2 centre = rect->ReferenceCenter();
  // A visible centre is enough, since that is where the tap lands; an object partly cut off by the
  // edge is not swiped.
  if (view.Contains(centre)) return false;
  // The content follows the finger: the object comes to the middle of the view.
  Vector2 shift = view.center() - centre;
  // An axis the list cannot scroll adds nothing to the stroke. If less than one unit is left after
  // that, there is no swipe and the caller taps directly.
  if (!scroll->horizontal) shift.x = 0;
  if (!scroll->vertical) shift.y = 0;
  const float length = std::hypot(shift.x, shift.y);
  if (length < 1) return false;
  // Strokes of most of the view, so the finger stays on the list.
  const float reach = 0.8f * (scroll->vertical ? view.height : view.width);
  // With a view 1000 high and a shift of 2000, reach is 800 and 2000 / 800 = 2.5 rounds up to 3
  // strokes of about 667 each. The lower bound on reach avoids dividing by zero for a view without
  // size.
  const int strokes = std::max(1, static_cast<int>(std::ceil(length / std::max(reach, 1.0f))));
  const Vector2 stroke = shift * (1.0f / static_cast<float>(strokes));
  constexpr int kMoves = 10, kHold = 8;  // the hold before the release leaves no fling
  for (int s = 0; s < strokes; ++s) {
    // Each stroke is laid symmetrically about the middle of the view, so successive strokes start
    // from the same place and their lengths add up to the shift.
    const Vector2 from = view.center() - stroke * 0.5f, to = view.center() + stroke * 0.5f;
    actions_.push_back([from] { Input::InjectPointer(0, PointerPhase::Down, from); });
    for (int i = 1; i <= kMoves + kHold; ++i) {
      // The finger reaches the end of the stroke at i = 10 and repeats that point for the 8 frames
      // of the hold. With the press and the release, a stroke takes 20 frames.
      const Vector2 at = from + stroke * (static_cast<float>(std::min(i, kMoves)) / kMoves);
      actions_.push_back([at] { Input::InjectPointer(0, PointerPhase::Move, at); });
    }
    actions_.push_back([to] { Input::InjectPointer(0, PointerPhase::Up, to); });
  }
  return true;
}

void ScriptDriver::Drag(const ScriptCommand& cmd) {
  Vector2 from{cmd.x1, cmd.y1}, to{cmd.x2, cmd.y2};
  // A drag of 0.5 s at a step of 1/60 makes 30 moves, and 32 frames with the press and release.
  // The last move has t = 1, so the pointer is at the end point before it is released.
  int moves = FramesFor(cmd.seconds);
  actions_.push_back([from] { Input::InjectPointer(0, PointerPhase::Down, from); });
  for (int i = 1; i <= moves; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(moves);
    Vector2 at = from + (to - from) * t;
    actions_.push_back([at] { Input::InjectPointer(0, PointerPhase::Move, at); });
  }
  actions_.push_back([to] { Input::InjectPointer(0, PointerPhase::Up, to); });
}

// Down in one frame and up in the next, posted on SDL's queue: the shell polls them with the
// real keyboard's events and hands them to the back button and to Input alike.
void ScriptDriver::Key(const ScriptCommand& cmd) {
  // The closures run in later frames, so `cmd` must be the element in script_ and not a temporary.
  // The failed_ test keeps the key-up from being posted, and reported again, when the key-down
  // could not be.
  auto post = [this, &cmd](Uint32 type) {
    return [this, &cmd, type] {
      if (failed_) return;
      SDL_Event e{};
      e.type = type;
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.sym = cmd.chord.key;
      e.key.keysym.mod = SdlMods(cmd.chord.mods);
      if (SDL_PushEvent(&e) < 0) Fail(cmd, std::string("cannot post the key: ") + SDL_GetError());
    };
  };
  actions_.push_back(post(SDL_KEYDOWN));
  actions_.push_back(post(SDL_KEYUP));
}

// Posted on SDL's queue as a file manager's drop would be: the shell polls it with the real
// window's events and hands it to Input. The name is relative to the working folder.
void ScriptDriver::Drop(const ScriptCommand& cmd) {
  actions_.push_back([this, &cmd] {
    if (failed_) return;
    std::error_code error;
    const std::filesystem::path file = std::filesystem::absolute(cmd.target, error);
    SDL_Event e{};
    e.type = SDL_DROPFILE;
    // SDL's drop events carry a string that the receiver frees with SDL_free, so it has to be
    // allocated by SDL. When no absolute path can be made, the name goes in as written.
    e.drop.file = SDL_strdup((error ? std::filesystem::path(cmd.target) : file).string().c_str());
    // SDL_PushEvent gives 1 when the event is queued, 0 when a filter drops it and a negative
    // number on error. In the last two cases nobody receives the string, so it is freed here.
    if (SDL_PushEvent(&e) < 1) {
      SDL_free(e.drop.file);
      Fail(cmd, std::string("cannot post the drop: ") + SDL_GetError());
    }
  });
}

void ScriptDriver::Screenshot(const ScriptCommand& cmd) {
  Renderer* renderer = Renderer::Current();
  if (!renderer || !renderer->ok()) return Fail(cmd, "no renderer to take a screenshot with");
  PixelImage frame = renderer->CaptureFrame();
  std::filesystem::path file(cmd.target);
  std::error_code ec;
  // The error code is not examined: if the folder could not be made, the failed save below reports
  // it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (!SavePng(frame, file)) return Fail(cmd, "cannot write " + LogText(cmd.target));
  // Recorded only after the file is written, so a failed screenshot changes neither the name nor
  // the count.
  lastScreenshot_ = cmd.target;
  ++screenshots_;
  out_ << "screenshot " << LogText(cmd.target) << " " << frame.width << "x" << frame.height << std::endl;
}

void ScriptDriver::ExpectActive(const ScriptCommand& cmd) {
  SceneObject* o = Engine::Current().Scenes().Find(cmd.target);
  // A missing object fails even when `inactive` is expected.
  if (!o) return Fail(cmd, "no object at " + LogText(cmd.target));
  if (o->activeInHierarchy() != cmd.active)
    Fail(cmd, LogText(cmd.target) + " is " + StateName(o->activeInHierarchy()) + ", expected " + StateName(cmd.active));
}

void ScriptDriver::ExpectText(const ScriptCommand& cmd) {
  SceneObject* o = Engine::Current().Scenes().Find(cmd.target);
  if (!o) return Fail(cmd, "no object at " + LogText(cmd.target));
  // One matching Text anywhere under the object is enough; the others are gathered in `seen` only
  // for the failure report.
  std::vector<Text*> texts = o->GetComponentsInChildren<Text>();
  std::string seen;
  for (Text* t : texts) {
    // Either the text as written or as a player reads it (colour tags dropped).
    if (t->text == cmd.value || t->PlainText() == cmd.value) return;
    seen += (seen.empty() ? "\"" : ", \"") + LogText(t->text) + "\"";
  }
  Fail(cmd, texts.empty() ? LogText(cmd.target) + " has no active Text"
                          : LogText(cmd.target) + " shows " + seen + ", expected \"" + LogText(cmd.value) + "\"");
}

std::optional<std::string> ScriptDriver::PrefText(const std::string& key) {
  Prefs& prefs = Prefs::Main();
  if (!prefs.HasKey(key)) return std::nullopt;
  // A Get with a fallback answers the fallback for another type: two fallbacks that agree
  // mean the value really is of that type.
  const std::string a = prefs.GetString(key, "\x01"), b = prefs.GetString(key, "\x02");
  if (a == b) return a;
  // The same test with two fallbacks that differ: a stored INT_MIN passes too, as both calls then
  // return it. What is neither string nor int is read as a float.
  if (prefs.GetInt(key, INT_MIN) == prefs.GetInt(key, INT_MAX)) return std::to_string(prefs.GetInt(key));
  return ShortestText(prefs.GetFloat(key));
}

namespace {

// Whether two texts read alike with their numbers matched to 0.01 (positions drift by
// rounding: a stored "2.0000002=1.2=0" reads as "2=1.2=0").
bool ReadsAlike(const std::string& seen, const std::string& expected) {
  static const std::regex number(R"(-?\d+(\.\d+)?([eE][-+]?\d+)?)");
  // The selectors -1 and 0 make each iterator alternate between the text before a number and the
  // number. "2=1.2" gives "", "2", "=", "1.2", so a text piece comes first even when the string
  // starts with a number.
  std::sregex_token_iterator a(seen.begin(), seen.end(), number, {-1, 0}), b(expected.begin(), expected.end(), number, {-1, 0}), end;
  for (bool isNumber = false; a != end && b != end; ++a, ++b, isNumber = !isNumber) {
    if (!isNumber ? a->str() != b->str() : std::fabs(std::stod(a->str()) - std::stod(b->str())) > 0.01) return false;
  }
  // Both must run out together, otherwise "1=2" would match "1=2=3".
  return a == end && b == end;
}

// Whether the JSON value `seen` reads as `expected`: a string as its text, anything else
// as JSON text, numbers to 0.01 in both.
bool JsonReadsAs(const nlohmann::json& seen, const std::string& expected) {
  if (seen.is_string()) return ReadsAlike(seen.get<std::string>(), expected);
  // Parsing and dumping the expected text evens out blanks and key order, since this JSON type
  // keeps its keys sorted: {"b":1, "a":2} becomes {"a":2,"b":1}. Text that is not JSON matches
  // nothing here.
  const nlohmann::json want = nlohmann::json::parse(expected, nullptr, false);
  return !want.is_discarded() && ReadsAlike(seen.dump(), want.dump());
}

// The value at `pointer` in the pref's JSON text, or why there is none.
std::variant<nlohmann::json, std::string> JsonAt(const std::string& text, const std::string& pointer) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return std::string("is not JSON");
  try {
    // The constructor throws on a malformed pointer, so it belongs inside the try; such a pointer
    // is reported like one that leads nowhere. An empty pointer means the whole document.
    const nlohmann::json::json_pointer at(pointer);
    if (!doc.contains(at)) return "has nothing at " + pointer;
    return doc.at(at);
  } catch (const nlohmann::json::exception&) {
    return "has nothing at " + pointer;
  }
}

}  // namespace

void ScriptDriver::ExpectPref(const ScriptCommand& cmd) {
  auto value = PrefText(cmd.target);
  const std::string key = "pref \"" + LogText(cmd.target) + "\"";
  if (!value) return Fail(cmd, "no " + key);
  // Without a pointer the text must match exactly; the 0.01 tolerance applies only to values
  // picked out of JSON.
  if (!cmd.pointer) {
    if (*value != cmd.value)
      Fail(cmd, key + " is \"" + LogText(*value) + "\", expected \"" + LogText(cmd.value) + "\"");
    return;
  }
  auto found = JsonAt(*value, *cmd.pointer);
  if (auto* why = std::get_if<std::string>(&found)) return Fail(cmd, key + " " + *why);
  const nlohmann::json& seen = std::get<nlohmann::json>(found);
  if (!JsonReadsAs(seen, cmd.value))
    Fail(cmd, key + " has " + LogText(seen.dump()) + " at " + *cmd.pointer + ", expected \"" + LogText(cmd.value) + "\"");
}

std::string ScriptDriver::Tree() {
  std::ostringstream out;
  for (Scene* scene : Engine::Current().Scenes().LoadedScenes()) {
    out << "scene " << scene->name() << '\n';
    for (SceneObject* root : scene->Roots()) ListObject(*root, out);
  }
  return out.str();
}

void ScriptDriver::PrintLog() {
  std::vector<std::string> lines;
  {
    std::lock_guard lock(logMutex_);
    // Swapping empties the store, so each log command prints only what came since the previous
    // one. Writing happens after the lock is released and does not hold up whoever is logging.
    lines.swap(logLines_);
  }
  for (const std::string& line : lines) out_ << line << '\n';
  out_ << std::flush;
}

}  // namespace engine
