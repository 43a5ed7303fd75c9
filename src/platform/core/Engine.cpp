/*
 * Runs the game frame by frame and decides when components wake, start, update and die. RunFrame
 * reads the clock, fixes the frame's time values, then walks hooks, starts, queued actions and
 * components in a set order. Awakes, starts and destroys wait in pending lists, and each list is
 * moved out before it runs, so callbacks can queue more. Entries are Refs or ids, so one whose
 * object has gone is skipped.
 */
#include "platform/core/Engine.h"

#include <atomic>
#include <cassert>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/Random.h"

namespace engine {

namespace {
// A long stall (a debugger, a blocking load) must not turn into one huge game step.
constexpr double kMaxMeasuredStep = 0.25;
constexpr double kDefaultStep = 1.0 / 60.0;

// Walks depth first, a parent's components before its children's. An inactive or destroyed object
// hides its whole subtree, even children that are active themselves.
void CollectComponents(SceneObject& o, bool enabledOnly, std::vector<Component*>& out) {
  if (o.IsDestroyed() || !o.activeSelf()) return;
  for (Component* c : o.Components())
    if (!enabledOnly || c->enabled()) out.push_back(c);
  for (SceneObject* child : o.Children()) CollectComponents(*child, enabledOnly, out);
}
}  // namespace

Engine::Engine(EngineConfig config) : fixedStep_(config.fixedStep) {
  if (config.clock) {
    clock_ = config.clock;
  } else {
    ownClock_ = std::make_unique<SteadyClock>();
    clock_ = ownClock_.get();
  }
  if (config.calendar) {
    calendar_ = config.calendar;
  } else {
    ownCalendar_ = std::make_unique<SystemCalendar>();
    calendar_ = ownCalendar_.get();
  }
  // Set before current_ is published, since a worker that sees this engine through IsMainThread
  // reads mainThread_ straight away.
  mainThread_ = std::this_thread::get_id();
  previous_ = current_;
  current_ = this;
  startReal_ = lastReal_ = clock_->Now();
  Random::InitState(config.seed);
  scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
  for (Scene* s : scenes_->LoadedScenes())
    for (SceneObject* root : s->Roots()) Destroy(root);
  ProcessDestroysNow();
  // Released while current_ still names this engine, so code run by the scenes' destructors can
  // still reach it.
  scenes_.reset();
  // The queue is static, so leftover actions would otherwise run in another engine's next Drain.
  MainQueue::Clear();
  current_ = previous_;
}

Engine& Engine::Current() {
  assert(current_ && "no engine is running");
  return *current_;
}

bool Engine::HasCurrent() { return current_ != nullptr; }

int Engine::AddHook(FramePhase phase, std::function<void()> hook) {
  int id = nextHook_++;
  hooks_.emplace(id, std::make_pair(phase, std::move(hook)));
  return id;
}

void Engine::RemoveHook(int id) { hooks_.erase(id); }

void Engine::RunHooks(FramePhase phase) {
  // Hooks added during the walk wait for the next frame; one removed earlier in the walk
  // is skipped. The call runs on a copy, so a hook may remove itself.
  std::vector<int> due;
  for (auto& [id, entry] : hooks_)
    if (entry.first == phase) due.push_back(id);
  for (int id : due) {
    auto it = hooks_.find(id);
    if (it == hooks_.end()) continue;
    auto hook = it->second.second;
    hook();
  }
}

void Engine::Step(int frames) {
  auto* manual = dynamic_cast<ManualClock*>(clock_);
  double step = fixedStep_ > 0 ? fixedStep_ : kDefaultStep;
  for (int i = 0; i < frames; ++i) {
    if (manual) manual->Advance(step);
    RunFrame();
  }
}

// Rounds up to whole frames: at 1/60, 0.051 s is 3.06 steps and runs 4 frames. The 1e-9 keeps a
// quotient that lands a hair above 3 from costing a fourth frame.
void Engine::StepSeconds(double seconds) {
  double step = fixedStep_ > 0 ? fixedStep_ : kDefaultStep;
  Step(static_cast<int>(std::ceil(seconds / step - 1e-9)));
}

void Engine::RunFrame() {
  double now = clock_->Now();
  // With fixedStep_ 0, a 2 s stall at time scale 0.5 gives 0.25 unscaled and 0.125 scaled; the
  // lost time is not made up later.
  unscaledDeltaTime_ = fixedStep_ > 0 ? fixedStep_ : std::min(now - lastReal_, kMaxMeasuredStep);
  lastReal_ = now;
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  ++frameCount_;

  scenes_->CompletePendingLoads();
  RunHooks(FramePhase::Input);
  RunStarts();
  MainQueue::Drain();
  RunHooks(FramePhase::Dispatch);
  for (Component* c : LiveComponents(true))
    if (c->started_ && c->isActiveAndEnabled()) c->Update();
  // Routines keep running on a disabled component; only deactivation or destruction ends them.
  for (Component* c : LiveComponents(false))
    if (!c->IsDestroyed() && c->sceneObject().activeInHierarchy()) c->routines_.Tick();
  for (Component* c : LiveComponents(true))
    if (c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
  RunHooks(FramePhase::Render);
  ProcessDestroysNow();
}

std::vector<Component*> Engine::LiveComponents(bool enabledOnly) {
  std::vector<Component*> out;
  for (Scene* s : scenes_->LoadedScenes())
    for (SceneObject* root : s->Roots()) CollectComponents(*root, enabledOnly, out);
  return out;
}

void Engine::QueueStart(Component* c) { pendingStart_.emplace_back(c); }

void Engine::RunStarts() {
  // Starts may add components; those start next frame.
  auto due = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& ref : due) {
    Component* c = ref.get();
    if (!c || c->started_ || !c->enableCalled_ || !c->isActiveAndEnabled()) continue;
    // Set before Start, so a second queue entry for the same component is skipped. Entries that
    // fail the test above are dropped, not put back.
    c->started_ = true;
    c->Start();
  }
}

void Engine::BeginBuild() { ++buildDepth_; }

void Engine::QueueAwake(Component* c) { pendingAwake_.emplace_back(c); }

void Engine::EndBuild() {
  // Only the outermost batch wakes anything: after two BeginBuild calls the first EndBuild leaves
  // depth 1 and returns. The depth is 0 while the callbacks run, so a batch opened in one wakes
  // its own components when it closes.
  if (--buildDepth_ > 0) return;
  auto due = std::move(pendingAwake_);
  pendingAwake_.clear();
  for (auto& ref : due) {
    Component* c = ref.get();
    if (!c || !c->sceneObject().activeInHierarchy()) continue;
    c->RunAwake();
    c->RunEnable();
  }
}

// Marks now, so Refs read empty at once, and frees later. An object queued twice is freed once, as
// the second id no longer resolves.
void Engine::QueueDestroy(Object* o) {
  if (auto* so = dynamic_cast<SceneObject*>(o))
    so->MarkDestroyedRecursive();
  else if (auto* c = dynamic_cast<Component*>(o))
    c->MarkDestroyed();
  pendingDestroy_.push_back(o->Id());
}

// Runs for the whole subtree before the object is freed, parents first, so a destroy callback
// still finds its parent and children in memory.
void Engine::TearDown(SceneObject& object) {
  for (auto& c : object.components_) c->RunDestroy();
  for (auto& child : object.children_) TearDown(*child);
}

void Engine::ProcessDestroysNow() {
  // OnDestroy may destroy more; keep going until nothing is left.
  while (!pendingDestroy_.empty()) {
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (ObjectId id : batch) {
      Object* o = Object::Resolve(id);
      if (!o) continue;  // freed with a destroyed parent already
      if (auto* so = dynamic_cast<SceneObject*>(o)) {
        TearDown(*so);
        auto owned = so->Detach(so);  // freed here, subtree and components with it
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        c->RunDestroy();
        c->owner_->ReleaseDestroyedComponents();
      }
    }
  }
}

void Engine::SetPaused(bool paused) {
  for (Component* c : LiveComponents(true))
    if (c->isActiveAndEnabled() && c->awoken_) c->OnApplicationPause(paused);
}

void Engine::SetFocused(bool focused) {
  for (Component* c : LiveComponents(true))
    if (c->isActiveAndEnabled() && c->awoken_) c->OnApplicationFocus(focused);
}

}  // namespace engine
