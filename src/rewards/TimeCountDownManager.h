// The online reward's countdown: seconds of game time left until the current group can be
// received. Counts once a second while the game is in the foreground, whether or not the
// online screen is shown, and switches the current card to Receive when it runs out. The
// countdown is not saved: every start of the game begins a full countdown.
// Rule: one instance (the first created) is reached through `instance`; the countdown stops
// for good once every group is complete.
#pragma once

#include <string>

#include "data/OnlineRewardData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class UIOnlineReward;

class TimeCountDownManager : public engine::Component {
 public:
  static engine::Ref<TimeCountDownManager> instance;

  /// Null: the online reward's single instance.
  OnlineRewardData* onlineRewardData = nullptr;
  /// The screen whose current card the countdown switches to Receive.
  engine::Ref<UIOnlineReward> uiOnlineReward;
  float timer = 0;
  float delay = 1;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override { paused_ = paused; }

  /// "mm:ss" of the whole seconds left.
  std::string GetTimecountDown() const;
  float GetTimer() const { return timer; }
  /// The countdown has run (it starts on its first frame) and is over: a claim is ready.
  bool ClaimReady() const { return started_ && timer <= 0; }
  /// Starts a full countdown again.
  void ReLoadTimer();

 private:
  OnlineRewardData& Data();
  void Tick();
  bool paused_ = false;
  bool started_ = false;
};
