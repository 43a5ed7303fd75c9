/*
 * Scroll events and a per-frame timer share isHide and lastTimeHide. A vertical scroll plays the
 * slide forwards and stamps the time; reaching the top or running out the timer plays it in
 * reverse.
 */
#include "screens/PanelChooseMode.h"

#include <cmath>
#include <string>

#include "ads/MySimpleAdController.h"
#include "framework/GameSettings.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void PanelChooseMode::OnEnable() {
  auto* policy = Kova::AdsManager::MySimpleAdController::Find();
  Kova::AdsManager::SelectModeNativeAd* view = SelectModeNativeAd.get();
  if (!policy || !view) return;
  // The callbacks hold a Ref instead of the raw pointer, so one that arrives after the view is
  // gone only logs.
  engine::Ref<Kova::AdsManager::SelectModeNativeAd> ref(view);
  policy->ShowNativeAd(
      view,
      [ref] {
        engine::Log::Info("PanelChooseMode: Show native ad");
        if (auto* v = ref.get()) v->sceneObject().SetActive(true);
      },
      [ref] {
        engine::Log::Warning("PanelChooseMode: Show native ad failed");
        if (auto* v = ref.get()) v->sceneObject().SetActive(false);
      });
}

void PanelChooseMode::Start() {
  lastScrollVector = {0, 1};
  lastTimeHide = static_cast<float>(engine::Time::time());
  isHide = false;
  const bool showFirst = Kova::GameSettings::Instance().is_show_mode_first;
  if (engine::SceneObject* first = (showFirst ? showMode : dressUpMode).get()) first->SetSiblingIndex(0);
}

void PanelChooseMode::OnScrollChange(engine::Vector2 position) {
  engine::FeedbackPlayer* slide = BtnFeedback.get();
  if (position.y >= 1 && isHide) {
    SlideBack();
  } else if (std::fabs(position.y - lastScrollVector.y) > 0.0001f) {
    // Only y counts, so sideways scrolling hides nothing: 0.5 to 0.48 passes the threshold, 0.5 to
    // 0.50005 does not.
    engine::Log::Info("PanelChooseMode: " + std::to_string(position.x) + ", " + std::to_string(position.y));
    if (slide && !slide->IsPlaying() && !isHide) {
      isHide = true;
      slide->Play();
      // Stamped once as the slide starts; further scrolling while hidden does not extend the wait.
      lastTimeHide = static_cast<float>(engine::Time::time());
    }
  }
  lastScrollVector = position;
}

void PanelChooseMode::Update() {
  if (isHide && engine::Time::time() - lastTimeHide > HideSeconds) SlideBack();
}

void PanelChooseMode::SlideBack() {
  isHide = false;
  if (engine::FeedbackPlayer* slide = BtnFeedback.get()) slide->PlayInReverse();
}
