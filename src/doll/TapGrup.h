// A tab group: one selected tab at a time, and one shown object per tab (the object at the
// tab's place among its siblings). TapButton is the tab that reports clicks to its group.
// Each time the group is shown again it opens its first tab. Rule: a tab joins its group on
// its first frame.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/PointerEvents.h"
#include "startup/SoundManager.h"

class TapGrup;

class TapButton : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Ref<TapGrup> tapGrup;
  std::vector<std::function<void()>> onTapSelected;
  std::vector<std::function<void()>> onTapDeselected;

  void Start() override;
  void OnPointerClick(engine::PointerEventData&) override;
  void Select() {
    for (auto& call : onTapSelected) call();
  }
  void Deselected() {
    for (auto& call : onTapDeselected) call();
  }
};

class TapGrup : public engine::Component {
 public:
  std::vector<engine::Ref<TapButton>> tapButtons;
  engine::Ref<TapButton> sellectTap;
  std::vector<engine::Ref<engine::SceneObject>> objectsToSwap;

  void Start() override { ResetTap(); }
  void OnEnable() override {
    TapButton* first = tapButtons.empty() ? nullptr : tapButtons.front().get();
    TapButton* selected = sellectTap.get();
    if (first && selected && selected != first) OnTapSelect(first);
  }
  void Subcribe(TapButton* button) {
    if (std::none_of(tapButtons.begin(), tapButtons.end(), [button](auto& b) { return b.get() == button; }))
      tapButtons.emplace_back(button);
  }
  void OnTapSelect(TapButton* button) {
    if (TapButton* previous = sellectTap.get()) previous->Deselected();
    sellectTap = button;
    button->Select();
    int index = button->sceneObject().SiblingIndex();
    for (size_t i = 0; i < objectsToSwap.size(); ++i)
      if (engine::SceneObject* object = objectsToSwap[i].get()) object->SetActive(static_cast<int>(i) == index);
  }
  void ResetTap() {
    for (size_t i = 0; i < objectsToSwap.size(); ++i)
      if (engine::SceneObject* object = objectsToSwap[i].get()) object->SetActive(i == 0);
  }
};

inline void TapButton::Start() {
  if (TapGrup* group = tapGrup.get()) group->Subcribe(this);
}
inline void TapButton::OnPointerClick(engine::PointerEventData&) {
  Kova::Scripts::SoundManager::PlaySfx(Sfx::Tab);
  if (TapGrup* group = tapGrup.get()) group->OnTapSelect(this);
}
