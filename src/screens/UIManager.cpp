/*
 * Switches screens, makes popups on demand and answers the back key. A screen opened over the home
 * or theme screen goes through OffCurrentUI, which hides that screen and remembers it in lastUI
 * for the matching close. Popups pass through Ensure, which makes them once under the holder, and
 * two of the questions park their pending action in a member until the yes button collects it.
 * OnBack walks these layers from the top down, popups before screens, and acts on the first one it
 * finds showing.
 */
#include "screens/UIManager.h"

#include <utility>

#include "startup/SoundManager.h"
#include "startup/TouchManager.h"

#include "ads/MySimpleAdController.h"
#include "data/LocalDateTime.h"
#include "platform/app/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"
#include "screens/BtnBackToSelectTheme.h"
#include "screens/BtnSupmitConfirm.h"
#include "screens/HomeItemController.h"
#include "screens/PopupRecomment.h"
#include "screens/PopupSettings.h"
#include "screens/PopupVoting.h"
#include "screens/UIHome.h"
#include "screens/UIInstagram.h"
#include "screens/UIMain.h"
#include "screens/UISelectTheme.h"
#include "services/analytics/GAManager.h"
#include "startup/ConsentDialog.h"
#include "startup/InternetConnectionCheck.h"

using Kova::Firebase::Analytics::GAManager;

void UIManager::Awake() {
  // A second manager leaves the first one in place; the field is taken again only once it reads
  // empty.
  if (!instance.get()) instance = this;
  if (UIOnlineReward* online = UiOnlineReward.get()) online->InitDataOnlineReward();
  if (UIGift* gift = uiGift.get()) gift->InitGiftPack();
}

void UIManager::OnEnable() {
  if (auto* center = adsNotificationCenter.get()) center->AddObserver(this, OnRewardedAdNotAvailableEvent);
  // The listener holds a Ref rather than a bare pointer, so if it is called after the manager is
  // destroyed it answers false instead of touching a dead object.
  engine::Ref<UIManager> self(this);
  backListener_ = engine::Application::AddBackListener([self] {
    UIManager* manager = self.get();
    return manager && manager->OnBack();
  });
}

void UIManager::OnDisable() { engine::Application::RemoveBackListener(backListener_); }

bool UIManager::CallHandler(std::string_view handler, const Kova::Utilities::Notification& n) {
  // Built on the first call and shared by later ones. The name must equal
  // OnRewardedAdNotAvailableEvent, or the announcement finds no method here.
  static const Kova::Utilities::HandlerTable<UIManager> table{
      {"OnRewardedAdNotAvailable", &UIManager::OnRewardedAdNotAvailable}};
  return table.Call(*this, handler, n);
}

void UIManager::Start() {
  engine::Log::Info("UImanager start");
  engine::Prefs& prefs = engine::Prefs::Main();
  // The missing key marks the first session. Writing it makes the home checkpoint below a one-time
  // event, so the key has to be stored and saved here.
  if (!prefs.HasKey(GameState::FirstGameSessionKey)) {
    prefs.SetString(GameState::FirstGameSessionKey, LocalDateTime::FromTm(engine::Time::LocalNow()).ToInvariantGeneral());
    prefs.Save();
    if (userSaveData) {
      GAManager::Checkpoint(userSaveData->userInfo.checkpoint.home_ui);
      userSaveData->SaveUserData();
    }
  }
  ShowUiMain();
  if (TouchManager* tutorial = TouchManager::instance.get())
    if (!TouchManager::IsDone(0)) tutorial->PlayToturialMain();
}

// --- screens -------------------------------------------------------------------------------

void UIManager::SetShown(engine::SceneObject* screen, bool shown) {
  // A null screen is ignored, so callers can pass the result of ObjectOf without checking it.
  if (screen) screen->SetActive(shown);
}

// Looks at the whole hierarchy: a screen that is on itself but sits under a hidden parent counts
// as not shown.
bool UIManager::IsShown(const engine::SceneObject* screen) { return screen && screen->activeInHierarchy(); }

namespace {

// The scene object of a screen, or null when the screen is missing.
engine::SceneObject* ObjectOf(const engine::Ref<engine::SceneObject>& screen) { return screen.get(); }
// Covers screens held as components; the plain overload above takes those held as scene objects.
// Together they let SetShown and IsShown be called the same way for both.
template <class T>
engine::SceneObject* ObjectOf(const engine::Ref<T>& screen) {
  T* component = screen.get();
  return component ? &component->sceneObject() : nullptr;
}

}  // namespace

// Remembers the theme selection if it is showing, otherwise home, whether or not home is visible.
// There is a single slot, so an opened screen should be closed before another is opened, or the
// place to return to is overwritten.
void UIManager::OffCurrentUI() {
  engine::SceneObject* themes = uiSelectTheme.get();
  lastUI = IsShown(themes) ? themes : ObjectOf(UiHome);
  SetShown(lastUI.get(), false);
}

void UIManager::OpenUIDailyReward() {
  OffCurrentUI();
  SetShown(ObjectOf(UiDailyReward), true);
  GAManager::LogEvent("daily_reward_open");
}

void UIManager::CloseUIDailyReward() {
  SetShown(ObjectOf(UiDailyReward), false);
  SetShown(ObjectOf(lastUI), true);
}

void UIManager::OpenUIOnlineReward() {
  OffCurrentUI();
  SetShown(ObjectOf(UiOnlineReward), true);
  GAManager::LogEvent("online_reward_open");
}

void UIManager::CloseUIOnlineReward() {
  SetShown(ObjectOf(UiOnlineReward), false);
  SetShown(ObjectOf(lastUI), true);
}

// Hides only home. A caller coming from another screen has to hide that one itself, as OnBack does
// with the theme selection.
void UIManager::ShowUiMain() {
  SetShown(ObjectOf(uiMain), true);
  SetShown(ObjectOf(UiHome), false);
}

void UIManager::ShowUiGift() {
  OffCurrentUI();
  SetShown(ObjectOf(uiGift), true);
}

void UIManager::OnModeShow() {
  SetShown(ObjectOf(uiSelectTheme), false);
  SetShown(ObjectOf(uiGift), false);
  SetShown(ObjectOf(uiInstagram), false);
}

void UIManager::ShowUiSelectTheme() {
  SetShown(ObjectOf(UiHome), false);
  SetShown(ObjectOf(uiSelectTheme), true);
  // A vote may have added hearts since the screen was last seen.
  if (engine::SceneObject* themes = uiSelectTheme.get())
    if (auto* screen = themes->GetComponent<UISelectTheme>()) screen->UpdateTextHeart();
}

void UIManager::CloseUiGift() {
  SetShown(ObjectOf(uiGift), false);
  SetShown(ObjectOf(lastUI), true);
}

void UIManager::ShowUiInstagram() { SetShown(ObjectOf(uiInstagram), true); }

// --- popups --------------------------------------------------------------------------------

template <class P>
P* UIManager::Ensure(engine::Ref<P>& popup, const Template<P>& make) {
  // A destroyed popup reads empty and is made again, so callers should not keep the returned
  // pointer for later. Null means that the template or the holder is missing, and the Show
  // operations then do nothing further with the popup.
  if (P* existing = popup.get()) return existing;
  engine::SceneObject* holder = UIPopupHolder.get();
  if (!make || !holder) {
    engine::Log::Error("UIManager: a popup has no template or no holder to be made under");
    return nullptr;
  }
  popup = make(holder);
  return popup.get();
}

void UIManager::ShowPopupSaveConfirm() {
  if (PopupConfirm* p = Ensure(PopupSaveConfirm, PopupSaveConfirmTemplate)) p->Show();
}

void UIManager::ShowPopupResetHome() {
  // Must be read before Ensure fills the field. It limits the yes binding to a newly made popup;
  // binding on each show would reset the room several times for one click.
  bool made = !PopupResetHome.get();
  PopupConfirm* p = Ensure(PopupResetHome, PopupResetHomeTemplate);
  if (!p) return;
  if (made)
    if (engine::Button* yes = p->BtnYes.get()) {
      engine::Ref<HomeItemController> room = engine::Engine::Current().Scenes().FindObjectOfType<HomeItemController>(true);
      // The room is looked up when the popup is made, and held by Ref, so a click after the room
      // is gone does nothing.
      yes->onClick.AddListener([room] {
        if (HomeItemController* controller = room.get()) controller->ResetHomeItemData();
      });
    }
  p->Show();
}

void UIManager::ShowPopupResetDoll() {
  if (PopupConfirm* p = Ensure(PopupResetDoll, PopupResetDollTemplate)) p->Show();
}

void UIManager::ShowPopupCloseConfirm(std::function<void()> afterLeaving) {
  PopupConfirm* p = Ensure(PopupCloseConfirm, PopupCloseConfirmTemplate);
  if (!p) return;
  // Stored only once the popup exists, and replaced even by an empty action. If the home button
  // asked and the player said no, a later question from the back key clears that leftover, so its
  // yes does not lead on to the mode choice.
  afterLeavingEditor_ = std::move(afterLeaving);
  p->Show();
}

void UIManager::LeaveEditorAsAsked() {
  // Taken out before it runs, so the action runs at most once, and a new question asked from
  // inside it is not wiped afterwards. The editor is left first, so the next screen opens on the
  // state after leaving.
  std::function<void()> then = std::exchange(afterLeavingEditor_, nullptr);
  if (userSaveData) userSaveData->ExitDollBuild();
  if (then) then();
}

void UIManager::ShowPopupDeleteDoll(std::string uid) {
  PopupConfirm* p = Ensure(PopupDeleteDoll, PopupDeleteDollTemplate);
  if (!p) return;
  // Stays set if the player declines; the next question overwrites it.
  dollToDelete_ = std::move(uid);
  p->Show();
}

void UIManager::DeleteAskedDoll() {
  // Emptied as it is read: a second click finds an empty uid and stops at the check below, with no
  // second deletion or sound.
  std::string uid = std::exchange(dollToDelete_, {});
  if (!userSaveData || uid.empty()) return;
  userSaveData->DeleteDoll(uid);
  Kova::Scripts::SoundManager::PlaySfx(Sfx::Delete);
}

void UIManager::ShowPopupSubmitConfirm() {
  if (PopupConfirm* p = Ensure(PopupSubmitConfirm, PopupSubmitConfirmTemplate)) p->Show();
}

void UIManager::ShowPopupNotOwned() {
  if (Popup* p = Ensure(PopupNotOwned, PopupNotOwnedTemplate)) p->Show();
}

void UIManager::ShowPopupImportLook(const std::string& words) {
  Popup* p = Ensure(PopupImportLook, PopupImportLookTemplate);
  if (!p) return;
  // The words are set on each call because the same popup is reused for different messages.
  p->SetData(words, nullptr, nullptr, nullptr);
  p->Show();
}

PopupRating* UIManager::RatingPopup() { return Ensure(popupRating, popupRatingTemplate); }
Popup* UIManager::RatingThanksPopup() { return Ensure(popupRatingThanks, popupRatingThanksTemplate); }

void UIManager::ShowPopupSettings() {
  if (PopupSettings* p = Ensure(popupSettings, popupSettingsTemplate)) p->Show();
}

void UIManager::ShowPopupRecommentShow(const Theme& theme) {
  if (PopupRecomment* p = Ensure(popupRecomment, PopupRecommentTemplate)) {
    p->sceneObject().SetActive(true);
    p->InitPopupRecomment(theme);
  }
  // The screens change even if the popup could not be made, so the player still reaches the
  // dress-up.
  SetShown(ObjectOf(uiInstagram), false);
  SetShown(ObjectOf(UiHome), true);
  SetShown(ObjectOf(uiSelectTheme), false);
}

void UIManager::OnRewardedAdNotAvailable(const Kova::Utilities::Notification& notification) {
  InternetConnectionCheck* check = InternetConnectionCheck::Existing();
  // When no connection check exists, the refusal is treated as having no connection.
  if (check && check->hasConnection) {
    engine::Log::Info("Video ad not available");
    if (Popup* p = Ensure(PopupNoAds, PopupNoAdsTemplate)) p->Show();
    return;
  }
  engine::Log::Info("No internet connection");
  Popup* p = Ensure(PopupNoInternet, PopupNoInternetTemplate);
  if (!p) return;
  // The retry asks again with the refused request's own success action.
  using SuccessAction = std::function<void()>;
  const SuccessAction* refused = notification.Data<SuccessAction>();
  // Copied out of the notification, because the retry button may be pressed long after this call
  // has returned. With no action attached, the retry runs with an empty one.
  SuccessAction success = refused ? *refused : SuccessAction{};
  // Set at each refusal, since the popup is reused: the retry must carry the latest request's
  // reward, not an earlier one's.
  p->SetData(
      std::nullopt,
      [success] {
        if (auto* policy = Kova::AdsManager::MySimpleAdController::Find()) policy->ShowRewardedAd("RetryReward", success);
      },
      {}, {});
  p->Show();
}

// --- back ----------------------------------------------------------------------------------

// The popup drawn on top is the last shown child of the holder.
bool UIManager::CloseTopPopup() {
  engine::SceneObject* holder = UIPopupHolder.get();
  if (!holder) return false;
  for (int i = holder->ChildCount() - 1; i >= 0; --i) {
    engine::SceneObject* child = holder->Child(i);
    // Popups are hidden rather than removed, so the holder also lists closed ones; these are
    // passed over to find the top one that shows.
    if (child->IsDestroyed() || !child->activeSelf()) continue;
    if (Popup* popup = child->GetComponent<Popup>()) {
      // Goes through the popup's own close operation instead of just hiding its object.
      popup->OnCloseClick();
    } else if (PopupRecomment* recommendation = child->GetComponent<PopupRecomment>()) {
      recommendation->BtnStartShow();  // the player is let in to dress, as by its button
    } else if (PopupVoting* vote = child->GetComponent<PopupVoting>()) {
      vote->OnBack();  // on to the feed, as "No, thanks": hidden, it left the submit bar live
    } else {
      child->SetActive(false);
    }
    // One press closes one popup; those beneath it wait for the next press.
    return true;
  }
  return false;
}

bool UIManager::OnBack() {
  // The consent form sits above the game on its own canvas and answers the key itself.
  const auto* consent = engine::Engine::Current().Scenes().FindObjectOfType<ConsentDialog>();
  // Answering false leaves the key unclaimed here.
  if (consent && consent->IsShowing()) return false;
  // Between the send and the vote the show is on its way: nothing to go back to.
  if (const BtnSupmitConfirm* submit = BtnSupmitConfirm::instance.get(); submit && submit->Sending()) return true;
  if (CloseTopPopup()) return true;
  // Rewards and gifts are tested before the feed and the themes because they open over another
  // screen; their close operation brings that screen back through lastUI.
  if (IsShown(ObjectOf(UiDailyReward))) return CloseUIDailyReward(), true;
  if (IsShown(ObjectOf(UiOnlineReward))) return CloseUIOnlineReward(), true;
  if (IsShown(ObjectOf(uiGift))) return CloseUiGift(), true;
  if (engine::SceneObject* feed = uiInstagram.get(); IsShown(feed)) {
    // As its close button: on to the theme selection.
    if (auto* screen = feed->GetComponent<UIInstagram>()) {
      screen->CloseUIInstagram();
    } else {
      SetShown(feed, false);
      ShowUiSelectTheme();
    }
    return true;
  }
  if (engine::SceneObject* themes = uiSelectTheme.get(); IsShown(themes)) {
    // As its back button (a new doll, the room's stage), except while a draw holds it.
    if (auto* screen = themes->GetComponent<UISelectTheme>()) {
      // While the draw's panel is up nothing changes, yet the key still counts as handled, so the
      // press goes no further.
      if (!IsShown(screen->panelRaycast.get())) screen->ShowUiMain();
    } else {
      SetShown(themes, false);
      ShowUiMain();
    }
    return true;
  }
  UIHome* home = UiHome.get();
  // On the mode choice home is hidden, so the key is reported as unhandled.
  if (!home || !home->sceneObject().activeInHierarchy() || !gameState) return false;
  switch (gameState->screen) {
    case GameScreen::DollBuild:
      // Asked without a follow-up action: a yes only leaves the editor, while the home button
      // passes one to go on to the mode choice.
      ShowPopupCloseConfirm();
      return true;
    case GameScreen::Show:
      // Uses the button's own way back when it is in the scene, and only otherwise opens the theme
      // selection directly.
      if (auto* back = engine::Engine::Current().Scenes().FindObjectOfType<BtnBackToSelectTheme>(true))
        back->BackToSelectTheme();
      else
        ShowUiSelectTheme();
      return true;
    case GameScreen::Home:
      home->ShowPanelChooseMode();
      return true;
  }
  return false;
}
