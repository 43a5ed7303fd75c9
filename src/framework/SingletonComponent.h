// Base of the managers that exist once and are reached through T::Instance(): found in
// the loaded scenes (hidden ones too) or created on a scene object named after T. A second
// instance destroys its own scene object when it wakes up. Subclasses put their own
// wake-up work in OnAwake. Main thread only.
#pragma once

#include "framework/SingleInstance.h"
#include "framework/TypeName.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

namespace Kova::Utilities {

template <class T>
class SingletonComponent : public engine::Component {
 public:
  static T* Instance() {
    if (T* live = instance_.get()) return live;
    if (T* found = engine::Engine::Current().Scenes().FindObjectOfType<T>(true)) {
      instance_ = found;
      return found;
    }
    engine::SceneObject* object = engine::SceneObject::Create(TypeName<T>());
    return object->AddComponent<T>();
  }
  /// The live instance or nullptr, never creating one (class-level operations that must
  /// do nothing while their manager is absent).
  static T* Existing() { return instance_.get(); }

  /// When set (before the object wakes up), the instance's scene object survives scene changes.
  bool dontDestroyOnLoad = false;

  void Awake() final {
    if (ClaimSingleInstance(instance_, static_cast<T*>(this), dontDestroyOnLoad)) OnAwake();
  }

 protected:
  virtual void OnAwake() {}

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace Kova::Utilities
