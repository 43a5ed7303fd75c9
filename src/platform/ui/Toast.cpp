#include "platform/ui/Toast.h"

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

namespace engine {

namespace {

// A handle: a toast destroyed while showing leaves nothing showing.
Ref<Toast>& Current() {
  static Ref<Toast> current;
  return current;
}

}  // namespace

Toast* Toast::Showing() { return Current().get(); }

void Toast::OnEnable() {
  Toast* before = Current().get();
  Current() = this;
  // Deactivating it runs its OnDisable, which finds itself no longer the current one.
  if (before && before != this) before->sceneObject().SetActive(false);
}

void Toast::OnDisable() {
  if (Current().get() == this) Current() = Ref<Toast>();
}

}  // namespace engine
