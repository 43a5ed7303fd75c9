// Behaviour attached to a scene object. The engine calls the lifecycle steps:
//   Awake      once, when the component exists on an active object (inside AddComponent,
//              at activation, or at the end of a scene/template build)
//   OnEnable   each time it becomes active and enabled; OnDisable when that ends
//   Start      once, at the start of the first frame it is active and enabled
//   Update, LateUpdate   every frame while active and enabled
//   OnApplicationPause / OnApplicationFocus   app events, active components only
//   OnDestroy  once, when destroyed, if Awake ran
// Routines started here end with the component or when its object is deactivated.
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"

namespace engine {

class SceneObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override;

  SceneObject& sceneObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled and on an object that is active in the hierarchy (and not destroyed).
  bool isActiveAndEnabled() const;

  /// Runs the routine's first step now; returns an empty handle when the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class Engine;

  void RunAwake();
  void RunEnable();
  void RunDisable();
  void RunDestroy();

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool destroyRan_ = false;
  RoutineRunner routines_;
};

}  // namespace engine
