// The scrolling panel of the mode choice: lists the two mode entries (the show mode first
// when the setting is_show_mode_first is on) and slides its button group away while the
// player scrolls, bringing it back at the top or 2 s after it went; a native ad is listed
// with them when one loads.
// Rule: OnScrollChange is bound to the scroll view's value-changed event; the slide itself
// is BtnFeedback (forwards: away, in reverse: back).
#pragma once

#include "ads/SelectModeNativeAd.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vector.h"

class PanelChooseMode : public engine::Component {
 public:
  /// Seconds of game time the button group stays away.
  static constexpr double HideSeconds = 2;

  engine::Vector2 lastScrollVector{0, 1};
  float lastTimeHide = 0;
  bool isHide = false;
  engine::Ref<engine::FeedbackPlayer> BtnFeedback;
  /// The native ad listed with the modes; shown only once an ad is drawn into it.
  engine::Ref<Kova::AdsManager::SelectModeNativeAd> SelectModeNativeAd;
  engine::Ref<engine::SceneObject> dressUpMode;
  engine::Ref<engine::SceneObject> showMode;

  /// `position` is the scroll view's normalized position (y = 1 at the top).
  void OnScrollChange(engine::Vector2 position);

  /// Asks the ad policy for a native ad in SelectModeNativeAd each time the panel is shown.
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void SlideBack();
};
