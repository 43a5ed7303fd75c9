// The online-reward button of the home screen: the countdown to the next claim, "Claim Now"
// with a red dot once a claim is ready, and no label once every group is complete (the
// button stays, so the finished outfits can still be tried on).
// Rule: it only reads the countdown and the screen; claims happen on the screen's cards.
#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "rewards/TimeCountDownManager.h"
#include "rewards/UIOnlineReward.h"

class BtnOnlineReward : public engine::Component {
 public:
  static constexpr std::string_view ClaimNow = "Claim Now";

  engine::Ref<TimeCountDownManager> timeCountDown;
  engine::Ref<UIOnlineReward> uiOnlineReward;
  engine::Ref<engine::Text> textTime;
  engine::Ref<engine::SceneObject> redDot;
  float delay = 0.2f;
  /// Opens the online screen through the screen manager.
  std::function<void()> openScreen;

  void Start() override;
  void Update() override;
  void ShowUIOnlineReward();

 private:
  void Refresh();
  float untilRefresh_ = 0;
};
