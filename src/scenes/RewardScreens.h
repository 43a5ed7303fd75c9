// Templates of the reward screens and their buttons: the daily calendar, the online reward
// with its countdown, the gift packs, and the home buttons that open them. The game scene
// places them; tests build them alone.
// Rule: screens are built hidden; each button is given the screen it opens.
#pragma once

namespace engine {
class SceneObject;
}
class UIDailyReward;
class UIOnlineReward;
class UIGift;
class BtnDaily;
class BtnOnlineReward;
class BtnGift;

namespace scenes {

/// "UiDailyReward" under `parent`: title, close button, the day cards and the claim popup.
UIDailyReward* CreateDailyRewardScreen(engine::SceneObject* parent);
/// "UiOnlineReward" with its cards and collect popup, and the countdown on "OnlineCountdown"
/// (a child that stays active while the screen is hidden, so the countdown keeps running).
UIOnlineReward* CreateOnlineRewardScreen(engine::SceneObject* parent, engine::SceneObject* countdownParent);
/// "UiGift" with its pack cards and received popup.
UIGift* CreateGiftScreen(engine::SceneObject* parent);

/// Round home buttons: "BtnDailyReward" (red dot, countdown label) and "BtnOnlineReward".
BtnDaily* CreateDailyRewardButton(engine::SceneObject* parent, UIDailyReward* screen, float x, float y);
BtnOnlineReward* CreateOnlineRewardButton(engine::SceneObject* parent, UIOnlineReward* screen, float x, float y);
BtnGift* CreateGiftButton(engine::SceneObject* parent, float x, float y);

}  // namespace scenes
