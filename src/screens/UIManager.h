// The screen manager of the "Game" scene: owns every screen and popup, switches between the
// mode choice, the home screen (gallery, doll editor and show dress-up) and the screens of
// the show and the rewards, and answers a refused rewarded ad with the no-ads or
// no-internet popup. Reached through UIManager::instance by screens, buttons and popups.
// Rule: every popup is made at most once, from its template, under UIPopupHolder, and then
// shown and hidden; ask for it through its Show operation, never through the template.
//
// Screens of the show have their places here already (the scene builder makes each as an
// empty, hidden full-screen object under the canvas): uiSelectTheme, uiInstagram.
// To add one: put its component on the place object, make the field a Ref to that component
// and call its set-up in Awake, in this order: online reward (InitDataOnlineReward), theme
// selection (InitGroupSelectTheme), photo feed (InitInstagram), gift packs (InitGiftPack).
// Open and close it through the operations below so `lastUI` and the back key keep working.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/GameState.h"
#include "data/UserSaveData.h"
#include "framework/NotificationCenter.h"
#include "framework/NotificationHandlers.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "screens/Popup.h"
#include "screens/PopupConfirm.h"
#include "screens/PopupRating.h"
#include "rewards/UIDailyReward.h"
#include "rewards/UIGift.h"
#include "rewards/UIOnlineReward.h"

class UIMain;
class UIHome;
class PopupSettings;
class PopupRecomment;
struct Theme;

class UIManager : public engine::Component, public Kova::Utilities::HandlerHost {
 public:
  template <class P>
  using Template = std::function<P*(engine::SceneObject* parent)>;

  static constexpr std::string_view OnRewardedAdNotAvailableEvent = "OnRewardedAdNotAvailable";

  /// The first manager made; reads empty once it is destroyed.
  static inline engine::Ref<UIManager> instance;

  UserSaveData* userSaveData = nullptr;
  GameState* gameState = nullptr;
  engine::Ref<UIMain> uiMain;
  engine::Ref<UIHome> UiHome;
  engine::Ref<UIOnlineReward> UiOnlineReward;
  engine::Ref<UIDailyReward> UiDailyReward;
  engine::Ref<engine::SceneObject> uiSelectTheme;
  engine::Ref<engine::SceneObject> uiInstagram;
  engine::Ref<UIGift> uiGift;
  engine::Ref<engine::SceneObject> lastUI;
  engine::Ref<engine::SceneObject> UIPopupHolder;

  engine::Ref<PopupConfirm> PopupSaveConfirm, PopupResetHome, PopupResetDoll, PopupCloseConfirm, PopupSubmitConfirm,
      PopupDeleteDoll;
  Template<PopupConfirm> PopupSaveConfirmTemplate, PopupResetHomeTemplate, PopupResetDollTemplate,
      PopupCloseConfirmTemplate, PopupSubmitConfirmTemplate, PopupDeleteDollTemplate;
  engine::Ref<Popup> PopupNoInternet, PopupNoAds;
  Template<Popup> PopupNoInternetTemplate, PopupNoAdsTemplate;
  /// Tells that a saved doll was saved without the tried-on items the player does not own.
  engine::Ref<Popup> PopupNotOwned;
  Template<Popup> PopupNotOwnedTemplate;
  engine::Ref<Popup> PopupImportLook;
  Template<Popup> PopupImportLookTemplate;
  /// The settings popup (music, privacy, version), opened from the home and mode screens.
  engine::Ref<PopupSettings> popupSettings;
  Template<PopupSettings> popupSettingsTemplate;
  /// The rating prompt and its thank-you, set up and shown by RateMyGame.
  engine::Ref<PopupRating> popupRating;
  Template<PopupRating> popupRatingTemplate;
  engine::Ref<Popup> popupRatingThanks;
  Template<Popup> popupRatingThanksTemplate;
  /// The theme's recommendation, opened with the show dress-up.
  engine::Ref<PopupRecomment> popupRecomment;
  Template<PopupRecomment> PopupRecommentTemplate;

  /// The rating prompt, made hidden on the first request; null without template or holder.
  PopupRating* RatingPopup();
  Popup* RatingThanksPopup();

  /// Closes the gift packs screen and shows again the screen it was opened from.
  void CloseUiGift();

  /// The ads framework's notification center, where refused rewarded ads are announced.
  engine::Ref<Kova::Utilities::NotificationCenter> adsNotificationCenter;

  void OpenUIDailyReward();
  void CloseUIDailyReward();
  void OpenUIOnlineReward();
  void CloseUIOnlineReward();

  void ShowPopupSaveConfirm();
  /// Also binds the popup's yes button to emptying the room, once, when the popup is made.
  void ShowPopupResetHome();
  void ShowPopupResetDoll();
  /// Asks whether to leave the editor without saving; `afterLeaving` (the home button's way
  /// on to the mode choice) runs once the player has said yes. Back asks with none.
  void ShowPopupCloseConfirm(std::function<void()> afterLeaving = nullptr);
  /// The close question's yes: leaves the editor, then goes where it was asked from.
  void LeaveEditorAsAsked();
  void ShowPopupSubmitConfirm();
  /// Asks whether to delete the saved doll with `uid`; its yes button calls DeleteAskedDoll.
  void ShowPopupDeleteDoll(std::string uid);
  /// Deletes the doll the delete question was last asked about (once).
  void DeleteAskedDoll();
  void ShowPopupNotOwned();
  /// What importing a look did (or how to import one), in the import popup.
  void ShowPopupImportLook(const std::string& words);
  void ShowPopupSettings();
  /// The recommendation popup filled for `theme`, over the home screen (feed and themes hidden).
  void ShowPopupRecommentShow(const Theme& theme);

  void ShowUiMain();
  void ShowUiGift();
  void OnModeShow();
  void ShowUiSelectTheme();
  void ShowUiInstagram();

  /// The back key (the app's back listener while the manager is shown): closes the top popup,
  /// else goes back one screen as that screen's own back button does (the editor asks whether
  /// to leave without saving; home goes to the mode choice; the feed to the themes, the themes
  /// to the mode choice, except during a draw). On the mode choice it does nothing. True when
  /// it did something.
  bool OnBack();

  void OnRewardedAdNotAvailable(const Kova::Utilities::Notification& notification);
  bool CallHandler(std::string_view handler, const Kova::Utilities::Notification& notification) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  template <class P>
  P* Ensure(engine::Ref<P>& popup, const Template<P>& make);
  void OffCurrentUI();
  bool CloseTopPopup();
  static void SetShown(engine::SceneObject* screen, bool shown);
  static bool IsShown(const engine::SceneObject* screen);

  int backListener_ = 0;
  std::string dollToDelete_;
  std::function<void()> afterLeavingEditor_;
};
