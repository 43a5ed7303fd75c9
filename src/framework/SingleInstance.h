// The wake-up rule shared by the single-instance bases (SingletonComponent, ComponentSingleton),
// the main-thread dispatcher and the default notification center:
// the first instance records itself; a later one removes its own scene object. A recorded
// instance needs no clearing when it goes: its Ref reads as empty from then on.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

namespace Kova::Utilities {

/// False when another live instance holds the slot (this one's scene object is then destroyed).
template <class T>
bool ClaimSingleInstance(engine::Ref<T>& instance, T* self, bool dontDestroyOnLoad) {
  if (T* live = instance.get(); live && live != self) {
    engine::Destroy(&self->sceneObject());
    return false;
  }
  instance = self;
  if (dontDestroyOnLoad) engine::DontDestroyOnLoad(&self->sceneObject());
  return true;
}

}  // namespace Kova::Utilities
