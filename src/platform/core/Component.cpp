/*
 * Drives a component's lifecycle, with flags making repeated calls harmless. RunAwake has to come
 * first, since RunEnable does nothing until awoken_ is set, and OnDisable runs only to match an
 * earlier OnEnable.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Here only the flag changes; a later RunEnable reads it.
  if (!owner_->activeInHierarchy() || !awoken_) return;
  if (enabled)
    RunEnable();
  else
    RunDisable();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !IsDestroyed() && owner_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (IsDestroyed() || !owner_->activeInHierarchy()) {
    Log::Warning("StartRoutine: " + owner_->name() + " is inactive; the routine was not started");
    return {};
  }
  return routines_.Start(std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { routines_.Stop(handle); }
void Component::StopAllRoutines() { routines_.StopAll(); }

void Component::RunAwake() {
  if (awoken_) return;
  awoken_ = true;
  Awake();
}

void Component::RunEnable() {
  if (enableCalled_ || !enabled_ || IsDestroyed() || !awoken_) return;
  enableCalled_ = true;
  OnEnable();
  if (!started_) Engine::Current().QueueStart(this);
}

void Component::RunDisable() {
  if (!enableCalled_) return;
  // Cleared before the callback, so disabling the component again inside OnDisable does not call
  // it twice.
  enableCalled_ = false;
  OnDisable();
}

void Component::RunDestroy() {
  // OnDisable comes first, then the routines stop, then OnDestroy. A component that never awoke
  // gets neither callback.
  if (destroyRan_) return;
  destroyRan_ = true;
  RunDisable();
  routines_.StopAll();
  if (awoken_) OnDestroy();
}

}  // namespace engine
