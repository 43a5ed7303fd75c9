// A single-instance component whose loader starts on request: Instantiate(delay) (re)starts
// it after `delay` seconds of real time, stopping any earlier delayed start and loader
// first. Concrete loaders guard themselves with their own ready flag, so a restart after
// completion does nothing. Reached through T::Instance(), created when missing.
#pragma once

#include <sstream>
#include <string>

#include "framework/SingleInstance.h"
#include "framework/TypeName.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/routine/Routine.h"

template <class T>
class ComponentSingleton : public engine::Component {
 public:
  static T* Instance() {
    if (T* live = instance_.get()) return live;
    engine::SceneObject* object = engine::SceneObject::Create(Kova::Utilities::TypeName<T>());
    return object->AddComponent<T>();
  }
  static T* Existing() { return instance_.get(); }

  /// When set (the default), the instance's scene object survives scene changes.
  bool dontDestroyOnLoad = true;

  void Instantiate(double delay) {
    const std::string& name = Kova::Utilities::TypeName<T>();
    if (_initDelayRoutine) {
      engine::Log::Info(name + " was stopped");
      StopRoutine(_initDelayRoutine);
      _initDelayRoutine = {};
      if (_loaderRoutine) {
        StopRoutine(_loaderRoutine);
        _loaderRoutine = {};
      }
    }
    _initDelayRoutine = StartRoutine(InstantiateRoutine(delay));
  }

  void Awake() final {
    if (Kova::Utilities::ClaimSingleInstance(instance_, static_cast<T*>(this), dontDestroyOnLoad)) OnAwake();
  }

 protected:
  virtual engine::Routine Loader() = 0;
  virtual void OnAwake() {}

  engine::RoutineHandle _initDelayRoutine;
  engine::RoutineHandle _loaderRoutine;

 private:
  engine::Routine InstantiateRoutine(double delay) {
    const std::string& name = Kova::Utilities::TypeName<T>();
    if (delay > 0) {
      std::ostringstream line;
      line << name << " will start in " << delay << " seconds";
      engine::Log::Info(line.str());
      co_await engine::WaitForSecondsRealtime{delay};
    }
    engine::Log::Info(name + " is starting...");
    _loaderRoutine = StartRoutine(Loader());
    engine::Log::Info(name + " is started");
  }

  static inline engine::Ref<T> instance_;
};
