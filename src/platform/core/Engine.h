// The frame loop and the owner of scenes, time and the lifecycle bookkeeping. One Engine
// is current at a time (the app's, or a test's); everything reaches it through Current().
//
// Frame order: pending scene loads → input hooks → Start of new components →
// dispatch (engine MainQueue, then dispatch hooks: the game's dispatcher) → Update →
// routines → LateUpdate → render hooks → deferred destroys.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/SceneManager.h"

namespace engine {

enum class FramePhase { Input, Dispatch, Render };

struct EngineConfig {
  /// Real-time source; null means the engine's own steady clock.
  Clock* clock = nullptr;
  /// Calendar source; null means the system calendar.
  Calendar* calendar = nullptr;
  /// Seconds per frame; 0 measures the real frame time (windowed play).
  double fixedStep = 0;
  std::uint64_t seed = 0;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();
  /// True on the thread that runs the current engine's frames. Inline: every post asks.
  static bool IsMainThread() {
    Engine* current = current_.load(std::memory_order_acquire);
    return current && std::this_thread::get_id() == current->mainThread_;
  }

  SceneManager& Scenes() { return *scenes_; }
  Clock& clock() { return *clock_; }
  Calendar& calendar() { return *calendar_; }
  double fixedStep() const { return fixedStep_; }

  /// Runs one frame with the current clock reading.
  void RunFrame();
  /// With a ManualClock: advances it by the fixed step (or `seconds`) and runs a frame, n times.
  void Step(int frames = 1);
  void StepSeconds(double seconds);

  int AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(int id);

  /// App events, forwarded to every active component.
  void SetPaused(bool paused);
  void SetFocused(bool focused);

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Time values (read through engine::Time).
  double time() const { return time_; }
  double deltaTime() const { return deltaTime_; }
  double unscaledTime() const { return unscaledTime_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double realtimeSinceStartup() const { return clock_->Now() - startReal_; }
  long frameCount() const { return frameCount_; }
  double timeScale() const { return timeScale_; }
  void SetTimeScale(double s) { timeScale_ = s < 0 ? 0 : s; }

  // Lifecycle bookkeeping used by SceneObject and Component.
  void QueueStart(Component* c);
  void QueueDestroy(Object* o);
  /// While a build batch is open, Awake/OnEnable of new components wait for its end, so a
  /// scene or template is complete before any of its components wakes up.
  void BeginBuild();
  void EndBuild();
  bool Building() const { return buildDepth_ > 0; }
  void QueueAwake(Component* c);
  /// Runs the deferred destroys now (scene unloads, engine shutdown).
  void ProcessDestroysNow();

 private:
  void RunHooks(FramePhase phase);
  void RunStarts();
  void TearDown(SceneObject& object);
  std::vector<Component*> LiveComponents(bool enabledOnly);

  std::unique_ptr<Clock> ownClock_;
  std::unique_ptr<Calendar> ownCalendar_;
  Clock* clock_;
  Calendar* calendar_;
  double fixedStep_;
  double startReal_ = 0;
  double lastReal_ = 0;
  double time_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDeltaTime_ = 0;
  double timeScale_ = 1;
  long frameCount_ = 0;
  bool quitRequested_ = false;

  std::unique_ptr<SceneManager> scenes_;
  std::map<int, std::pair<FramePhase, std::function<void()>>> hooks_;
  int nextHook_ = 1;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<Component>> pendingAwake_;
  std::vector<ObjectId> pendingDestroy_;
  int buildDepth_ = 0;
  Engine* previous_ = nullptr;
  std::thread::id mainThread_;
  // Written by the main thread; workers read it to tell whether they are the main thread.
  static inline std::atomic<Engine*> current_{nullptr};
};

/// Opens a build batch for its lifetime (see Engine::BeginBuild).
class BuildScope {
 public:
  BuildScope() { Engine::Current().BeginBuild(); }
  ~BuildScope() { Engine::Current().EndBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
