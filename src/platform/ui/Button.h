// A clickable widget: onClick runs when a press and release land on it (EventSystem click
// rules) while it is interactable; pressed and disabled looks come from Selectable.
//
//   auto* btn = rt->sceneObject().AddComponent<engine::Button>();  // with an Image on the object
//   int id = btn->onClick.AddListener([] { engine::Log::Info("tapped"); });
#pragma once

#include <functional>

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;

  /// Runs after the listeners of every button's click, for the whole app (the game plays its
  /// default click sound there). Nothing runs while none is set.
  static void SetAfterAnyClick(std::function<void()> hook);
};

}  // namespace engine
