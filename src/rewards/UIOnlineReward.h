// The online-reward screen: one card per group, in group order. The current card is the
// first group not yet complete; it counts down, then offers Receive. Built once when the
// game scene sets up its screens; the home button BtnOnlineReward opens it.
// Rule: group completion is saved (`onlineReward`) and item unlocks are saved
// (`unlockedDress`); card states and the countdown are rebuilt at each start.
#pragma once

#include <functional>
#include <vector>

#include "data/OnlineRewardData.h"
#include "data/UserSaveData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollRect.h"
#include "rewards/PopupColectReward.h"
#include "rewards/PopupOnlineRewardRender.h"

class UIOnlineReward : public engine::Component {
 public:
  /// Null: the online reward's single instance; the loaded player's data.
  OnlineRewardData* onlineRewardData = nullptr;
  UserSaveData* userSaveData = nullptr;
  std::function<PopupOnlineRewardRender*(engine::SceneObject* parent)> popupOnlineReward;
  engine::Ref<engine::SceneObject> OnlineRewardGroup;
  /// The scroll list of the cards: it opens on the current card.
  engine::Ref<engine::ScrollRect> groupList;
  engine::Ref<PopupColectReward> popupColectReward;
  std::vector<engine::Ref<PopupOnlineRewardRender>> popupOnlineRewardRenders;
  engine::Ref<PopupOnlineRewardRender> popupOnlineCurrent;
  float delay = 0.2f;
  /// Bound by the game scene: the screen manager's close; after a try-on, back to the
  /// doll on the home screen's interface. Unset: the screen hides itself.
  std::function<void()> closeScreen;
  std::function<void()> showHomeAfterTryIt;

  void Start() override;
  void OnEnable() override;
  void Update() override;

  /// Builds the cards (once); the game scene calls it when it sets up its screens.
  void InitDataOnlineReward();
  /// Each group's `state`: complete exactly when its id is saved in `onlineReward`.
  void SetStateOnlineReward();
  /// Walks the groups to the first one still being earned, which becomes current (and is
  /// scrolled into view).
  void GetPopupOnlineCurrent();
  /// After a group completed: the first group not complete becomes current (none at the end).
  PopupOnlineRewardRender* GetNextPopupOnline();
  void ShowPopupColectReward(const std::vector<ItemOnlineReward>& items);
  /// Every group is complete.
  bool AvailableAllReward();
  void CloseUIOnlineRewrad();

  OnlineRewardData& Data();
  UserSaveData& Save();
  PopupOnlineRewardRender* CardOf(std::int32_t groupId) const;

 private:
  bool AllItemsUnlocked(const RewardOnlineGroup& group);
  float untilRefresh_ = 0;
  bool built_ = false;
};
