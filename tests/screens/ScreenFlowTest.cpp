// The screen manager and its screens on the manual clock: popups made once from their
// templates, the no-ads / no-internet choice and the retry that fails again, remembering the
// screen behind a reward screen, the first session's mark, the mode choice (dress-up before
// the first doll goes straight to the editor), the sliding button group, the saved-doll
// buttons renumbering after a delete, and the back key.
#include <gtest/gtest.h>

#include "data/CategoryDb.h"
#include "data/DressDb.h"
#include "framework/GameSettings.h"
#include "framework/NotificationCenter.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "screens/BtnDollItem.h"
#include "screens/PanelChooseMode.h"
#include "screens/UIHome.h"
#include "screens/UIMain.h"
#include "screens/UIManager.h"
#include "screens/UISelectTheme.h"
#include "startup/InternetConnectionCheck.h"
#include "support/TestEngine.h"

namespace {

using engine::SceneObject;

// Builds a small version of the game's screens by hand, joined through one UIManager, with the
// mode choice showing and the others off. Tests call Start to let the components run their first
// frames, then press buttons by calling the methods behind them and look at which objects are
// active. The stage of play in the game state and the visible screen are checked separately,
// because one can change without the other.
class ScreenFlowTest : public ::testing::Test {
 protected:
  ScreenFlowTest() {
    engine::Log::SetEchoToStderr(false);
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    save = std::make_unique<UserSaveData>(state, dressDb, categoryDb);
    engine::BuildScope scope;
    auto* canvas = engine::CreateUIObject("Canvas", nullptr);
    home = SceneObject::Create("UIHome", &canvas->sceneObject())->AddComponent<UIHome>();
    home->gameState = &state;
    home->userSaveData = save.get();
    gallery = SceneObject::Create("Gallery", &home->sceneObject());
    editorBar = SceneObject::Create("EditorBar", &home->sceneObject());
    // One object for each list: the gallery should show only in the room and the editor bar only
    // while a doll is being built, so a test can tell the two stages apart.
    home->homeOnlyUIObjects = {gallery};
    home->dollBuilderOnlyUIObjects = {editorBar};
    home->sceneObject().SetActive(false);
    main = SceneObject::Create("UIMain", &canvas->sceneObject())->AddComponent<UIMain>();
    main->userData = save.get();
    themes = SceneObject::Create("UISelectTheme", &canvas->sceneObject());
    themes->SetActive(false);
    online = SceneObject::Create("UIOnlineReward", &canvas->sceneObject());
    online->SetActive(false);
    onlineScreen = online->AddComponent<UIOnlineReward>();
    onlineScreen->userSaveData = save.get();
    holder = SceneObject::Create("UIPopupHolder", &canvas->sceneObject());
    ads = SceneObject::Create("AdsNotificationCenter")->AddComponent<Kova::Utilities::NotificationCenter>();

    manager = SceneObject::Create("UIManager")->AddComponent<UIManager>();
    manager->userSaveData = save.get();
    manager->gameState = &state;
    manager->uiMain = main;
    manager->UiHome = home;
    manager->uiSelectTheme = themes;
    manager->UiOnlineReward = onlineScreen;
    manager->UIPopupHolder = holder;
    manager->adsNotificationCenter = ads;
    main->uiManager = manager;
    home->UiManager = manager;
    // Takes a name and returns the function the manager calls to make that popup under a given
    // parent. Each call adds to the shared counter, so a popup made twice is noticed, and the
    // popup starts hidden.
    auto confirm = [this](const char* name) {
      return [this, name](SceneObject* parent) {
        ++made;
        auto* popup = SceneObject::Create(name, parent)->AddComponent<PopupConfirm>();
        popup->sceneObject().SetActive(false);
        return popup;
      };
    };
    manager->PopupSaveConfirmTemplate = confirm("PopupSaveConfirm");
    manager->PopupCloseConfirmTemplate = confirm("PopupCloseConfirm");
    manager->PopupDeleteDollTemplate = confirm("PopupDeleteDoll");
    auto notice = [this](const char* name) {
      return [this, name](SceneObject* parent) {
        ++made;
        auto* popup = SceneObject::Create(name, parent)->AddComponent<Popup>();
        popup->sceneObject().SetActive(false);
        return popup;
      };
    };
    manager->PopupNoAdsTemplate = notice("PopupNoAds");
    manager->PopupNoInternetTemplate = notice("PopupNoInternet");
  }
  ~ScreenFlowTest() override { engine::Log::SetEchoToStderr(true); }

  void Start() { test.Frames(2); }

  testing_support::TestEngine test;
  GameState state;
  DressDb dressDb;
  CategoryDb categoryDb;
  std::unique_ptr<UserSaveData> save;
  UIHome* home = nullptr;
  UIMain* main = nullptr;
  UIManager* manager = nullptr;
  SceneObject *gallery = nullptr, *editorBar = nullptr, *themes = nullptr, *online = nullptr, *holder = nullptr;
  UIOnlineReward* onlineScreen = nullptr;
  Kova::Utilities::NotificationCenter* ads = nullptr;
  int made = 0;
};

// The mode choice is what shows first, and the session mark is written once: a later manager must
// neither rewrite it nor take the place of the first as the instance.
TEST_F(ScreenFlowTest, TheGameOpensOnTheModeChoiceAndMarksOnlyTheFirstSession) {
  Start();
  EXPECT_EQ(UIManager::instance.get(), manager);
  EXPECT_TRUE(main->sceneObject().activeSelf());
  EXPECT_FALSE(home->sceneObject().activeSelf());
  std::string first = engine::Prefs::Main().GetString(GameState::FirstGameSessionKey);
  // Fatal, because the checks below index into the text: the slashes are at 2 and 5, the first
  // colon at 13.
  ASSERT_EQ(first.size(), 19u);  // MM/dd/yyyy HH:mm:ss
  EXPECT_EQ(first[2], '/');
  EXPECT_EQ(first[5], '/');
  EXPECT_EQ(first[13], ':');

  // A second game scene finds the mark and leaves it as it was.
  engine::Prefs::Main().SetString(GameState::FirstGameSessionKey, "earlier");
  SceneObject::Create("UIManager2")->AddComponent<UIManager>();
  test.Frames(1);
  EXPECT_EQ(engine::Prefs::Main().GetString(GameState::FirstGameSessionKey), "earlier");
  EXPECT_EQ(UIManager::instance.get(), manager);
}

// Hiding keeps the popup, so the second request shows the same object again instead of calling the
// template; one child in the holder confirms it.
TEST_F(ScreenFlowTest, AskingTwiceForAPopupShowsTheSameOneMadeOnce) {
  Start();
  manager->ShowPopupSaveConfirm();
  PopupConfirm* first = manager->PopupSaveConfirm.get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->sceneObject().activeSelf());
  EXPECT_EQ(first->sceneObject().parent(), holder);
  first->Hide();
  manager->ShowPopupSaveConfirm();
  EXPECT_EQ(manager->PopupSaveConfirm.get(), first);
  EXPECT_TRUE(first->sceneObject().activeSelf());
  EXPECT_EQ(made, 1);
  EXPECT_EQ(holder->ChildCount(), 1);
}

TEST_F(ScreenFlowTest, ARefusedRewardedAdShowsNoAdsOnlineAndNoInternetOffline) {
  Start();
  auto* check = SceneObject::Create("InternetConnectionCheck")->AddComponent<InternetConnectionCheck>();
  check->SetEnabled(false);  // no probes of the real network: the test says what it answered
  check->hasConnection = true;
  ads->PostNotification(nullptr, UIManager::OnRewardedAdNotAvailableEvent);
  test.Frames(1);
  ASSERT_NE(manager->PopupNoAds.get(), nullptr);
  EXPECT_TRUE(manager->PopupNoAds->sceneObject().activeSelf());
  // A popup is made when it is first needed, so the offline one does not exist until a refusal
  // comes without a connection.
  EXPECT_EQ(manager->PopupNoInternet.get(), nullptr);

  check->hasConnection = false;
  ads->PostNotification(nullptr, UIManager::OnRewardedAdNotAvailableEvent);
  test.Frames(1);
  Popup* offline = manager->PopupNoInternet.get();
  ASSERT_NE(offline, nullptr);
  EXPECT_TRUE(offline->sceneObject().activeSelf());

  // A retry that fails again shows the popup again: it was hidden before the action ran.
  offline->SetData(std::nullopt, [offline] { offline->Show(); }, {}, {});
  // The primary click hides the popup and then runs the action, so the Show inside the action has
  // the last word. In the other order the popup would end up hidden.
  offline->OnPrimaryClick();
  EXPECT_TRUE(offline->sceneObject().activeSelf());
  // Close runs its action first, then hides.
  bool closed = false;
  // Records whether the popup was still active while the close action ran, which a check after the
  // click could not tell.
  offline->SetData(std::nullopt, {}, {}, [&] { closed = offline->sceneObject().activeSelf(); });
  offline->OnCloseClick();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(offline->sceneObject().activeSelf());
}

// Makes the trip twice, from the theme choice and then from the room. The second trip shows that
// the remembered screen is replaced each time: coming back to the room must not bring the themes
// up as well.
TEST_F(ScreenFlowTest, ARewardScreenGivesBackTheScreenItWasOpenedFrom) {
  Start();
  themes->SetActive(true);
  manager->OpenUIOnlineReward();
  EXPECT_TRUE(online->activeSelf());
  EXPECT_FALSE(themes->activeSelf());
  manager->CloseUIOnlineReward();
  EXPECT_TRUE(themes->activeSelf());
  EXPECT_FALSE(online->activeSelf());

  themes->SetActive(false);
  home->sceneObject().SetActive(true);
  manager->OpenUIOnlineReward();
  EXPECT_FALSE(home->sceneObject().activeSelf());
  manager->CloseUIOnlineReward();
  EXPECT_TRUE(home->sceneObject().activeSelf());
  EXPECT_FALSE(themes->activeSelf());
}

// The same button leads to two places. With no doll saved yet it opens the editor on a new doll;
// afterwards it opens the room, where the gallery replaces the editor bar.
TEST_F(ScreenFlowTest, DressUpBeforeTheFirstSavedDollOpensTheEditorOnANewDollAfterwardsTheRoom) {
  Start();
  main->ModeDressUp();
  test.Frames(1);
  EXPECT_FALSE(main->sceneObject().activeSelf());
  EXPECT_TRUE(home->sceneObject().activeSelf());
  EXPECT_EQ(state.screen, GameScreen::DollBuild);
  EXPECT_TRUE(save->currentDoll.isNew);
  EXPECT_TRUE(editorBar->activeSelf());
  EXPECT_FALSE(gallery->activeSelf());
  EXPECT_EQ(save->userInfo.log.count_choose_mode_dress, 1);

  home->ShowPanelChooseMode();
  EXPECT_TRUE(main->sceneObject().activeSelf());
  EXPECT_EQ(state.screen, GameScreen::DollBuild);  // the stage of play stays
  // Setting this stored key is enough to count as having saved a doll: the test saves none, yet
  // the next press goes to the room.
  engine::Prefs::Main().SetInt(UserSaveData::TouchStep5Key, 1);
  main->ModeDressUp();
  test.Frames(1);
  EXPECT_EQ(state.screen, GameScreen::Home);
  EXPECT_TRUE(gallery->activeSelf());
  EXPECT_FALSE(editorBar->activeSelf());

  main->sceneObject().SetActive(true);
  main->ModeShow();
  test.Frames(1);
  EXPECT_EQ(state.screen, GameScreen::Show);
  EXPECT_TRUE(themes->activeSelf());
  EXPECT_EQ(save->userInfo.log.count_choose_mode_idol, 1);
}

// In the editor the first press asks and the second closes the question, leaving the stage as it
// was. From the room a press goes to the mode choice. The return value tells whether the press was
// used, and it is false once there is nowhere to go.
TEST_F(ScreenFlowTest, TheBackKeyClosesThePopupThenGoesBackOneScreenAndDoesNothingOnTheModeChoice) {
  Start();
  main->ModeDressUp();  // into the editor
  test.Frames(1);
  engine::Application::NotifyBack();
  ASSERT_NE(manager->PopupCloseConfirm.get(), nullptr);
  EXPECT_TRUE(manager->PopupCloseConfirm->sceneObject().activeSelf());
  engine::Application::NotifyBack();
  EXPECT_FALSE(manager->PopupCloseConfirm->sceneObject().activeSelf());
  EXPECT_EQ(state.screen, GameScreen::DollBuild);

  state.ChangeScreen(GameScreen::Home);
  test.Frames(1);
  EXPECT_TRUE(engine::Application::NotifyBack());
  EXPECT_TRUE(main->sceneObject().activeSelf());
  EXPECT_FALSE(home->sceneObject().activeSelf());
  EXPECT_FALSE(engine::Application::NotifyBack());  // the mode choice: nothing to go back to
  EXPECT_TRUE(main->sceneObject().activeSelf());
  EXPECT_EQ(made, 1);

  // The themes go back as their own back button does (a new doll, the room's stage), but not
  // while a draw holds the screen.
  auto* themeScreen = themes->AddComponent<UISelectTheme>();
  themeScreen->userData = save.get();
  themeScreen->onBack = [this] { manager->ShowUiMain(); };
  themeScreen->panelRaycast = SceneObject::Create("PanelRaycast", themes);
  main->ModeShow();
  test.Frames(1);
  // While this object is active the press is still reported as used, but the theme screen stays,
  // so a draw cannot be left halfway.
  themeScreen->panelRaycast->SetActive(true);
  EXPECT_TRUE(engine::Application::NotifyBack());
  EXPECT_TRUE(themes->activeSelf());
  themeScreen->panelRaycast->SetActive(false);
  // Kept for comparison: leaving the themes must also put a new doll in place of this one.
  const std::string showDoll = save->currentDoll.uid;
  EXPECT_TRUE(engine::Application::NotifyBack());
  EXPECT_FALSE(themes->activeSelf());
  EXPECT_TRUE(main->sceneObject().activeSelf());
  EXPECT_EQ(state.screen, GameScreen::Home);
  EXPECT_NE(save->currentDoll.uid, showDoll);
}

// No one tap throws work away: the home button asks before leaving the editor (and, told yes,
// goes on to the mode choice it was pressed for), and a card's delete asks about that doll.
TEST_F(ScreenFlowTest, TheHomeButtonAndTheCardsDeleteAskFirst) {
  Start();
  main->ModeDressUp();  // into the editor on a new doll
  test.Frames(1);
  const std::string editing = save->currentDoll.uid;
  home->LeaveForPanelChooseMode();
  ASSERT_NE(manager->PopupCloseConfirm.get(), nullptr);
  EXPECT_TRUE(manager->PopupCloseConfirm->sceneObject().activeSelf());
  EXPECT_EQ(state.screen, GameScreen::DollBuild);
  EXPECT_EQ(save->currentDoll.uid, editing) << "nothing is dropped while she asks";
  // Stands for the yes button. Only now is the edited doll replaced, and the manager still knows
  // that the mode choice was asked for, so it goes there and not to the room.
  manager->LeaveEditorAsAsked();  // yes
  test.Frames(1);
  EXPECT_NE(save->currentDoll.uid, editing);
  EXPECT_TRUE(main->sceneObject().activeSelf()) << "on to the mode choice, as the button was pressed for";
  EXPECT_FALSE(home->sceneObject().activeSelf());

  state.ChangeScreen(GameScreen::Home);  // from the room the button goes at once
  home->sceneObject().SetActive(true);
  test.Frames(1);
  home->LeaveForPanelChooseMode();
  EXPECT_TRUE(main->sceneObject().activeSelf());

  for (const char* uid : {"a", "b"}) {
    DollData doll;
    doll.uid = uid;
    save->dolls.push_back(doll);
  }
  auto* card = SceneObject::Create("BtnDollItem")->AddComponent<BtnDollItem>();
  card->_userSaveData = save.get();
  // The card stands for the second doll, so after the yes the one left must be "a"; deleting by a
  // wrong index would leave "b".
  card->SetData(save->dolls[1], 1, nullptr);
  card->OnClickDelete();
  ASSERT_NE(manager->PopupDeleteDoll.get(), nullptr);
  EXPECT_TRUE(manager->PopupDeleteDoll->sceneObject().activeSelf());
  EXPECT_EQ(save->dolls.size(), 2u) << "asking deletes nothing";
  manager->DeleteAskedDoll();  // yes
  ASSERT_EQ(save->dolls.size(), 1u);
  EXPECT_EQ(save->dolls[0].uid, "a");
  // The first yes also clears the question, so a repeated one must not take the doll that is left.
  manager->DeleteAskedDoll();  // a second yes has no doll to delete
  EXPECT_EQ(save->dolls.size(), 1u);
}

// Tests the panel without the rest of the screens. The content holds the dress-up entry before the
// show entry, and the sliding button group stands beside it with a real feedback player, so the
// slide is read from the group's position. The panel reads the order setting when it starts, so a
// test has to change that setting before the first frame.
class PanelChooseModeTest : public ::testing::Test {
 protected:
  PanelChooseModeTest() {
    engine::Log::SetEchoToStderr(false);
    auto* content = engine::CreateUIObject("PanelChooseMode", nullptr);
    dress = engine::CreateUIObject("DressUpMode", &content->sceneObject());
    show = engine::CreateUIObject("ShowMode", &content->sceneObject());
    auto* group = engine::CreateUIObject("ButtonGroup", nullptr);
    slide = group->sceneObject().AddComponent<engine::FeedbackPlayer>();
    // Hiding takes the group from 0 to -300 in 0.3 s and coming back returns it to 0, so the
    // half-second waits in the tests outlast either slide.
    slide->Add(engine::AnchoredPositionFeedback(*group, {0, 0}, {0, -300}, {.duration = 0.3}));
    groupRect = group;
    panel = content->sceneObject().AddComponent<PanelChooseMode>();
    panel->BtnFeedback = slide;
    panel->dressUpMode = &dress->sceneObject();
    panel->showMode = &show->sceneObject();
  }
  // The settings object is shared by the whole process, so the order is put back for the tests
  // that follow.
  ~PanelChooseModeTest() override {
    Kova::GameSettings::Instance().is_show_mode_first = false;
    engine::Log::SetEchoToStderr(true);
  }
  testing_support::TestEngine test;
  engine::RectTransform *dress = nullptr, *show = nullptr, *groupRect = nullptr;
  engine::FeedbackPlayer* slide = nullptr;
  PanelChooseMode* panel = nullptr;
};

TEST_F(PanelChooseModeTest, ScrollingSlidesTheGroupAwayOnceAndItComesBackAfterTwoSecondsOrAtTheTop) {
  test.Frames(1);
  EXPECT_EQ(dress->sceneObject().SiblingIndex(), 0);
  panel->OnScrollChange({0, 0.8f});
  EXPECT_TRUE(panel->isHide);
  EXPECT_TRUE(slide->IsPlaying());
  test.Seconds(0.5);
  EXPECT_FLOAT_EQ(groupRect->anchoredPosition.y, -300);
  // This second scroll comes 0.5 s after the group went and must not restart the wait. The group
  // is still away at 0.5 + 1.4 = 1.9 s and back at 2.1 s; a restarted wait would last until 2.5 s.
  panel->OnScrollChange({0, 0.6f});  // already away: it does not play again
  EXPECT_FALSE(slide->IsPlaying());
  test.Seconds(1.4);
  EXPECT_TRUE(panel->isHide);
  test.Seconds(0.2);  // more than 2 s since it went, scrolling or not
  EXPECT_FALSE(panel->isHide);
  test.Seconds(0.5);
  EXPECT_FLOAT_EQ(groupRect->anchoredPosition.y, 0);

  panel->OnScrollChange({0, 0.5f});
  EXPECT_TRUE(panel->isHide);
  test.Seconds(0.5);
  // A scroll y of 1 is the top. Only 0.5 s have passed since the group went, so it is the position
  // that brings it back, not the two-second wait.
  panel->OnScrollChange({0, 1});  // back at the top: it returns at once
  EXPECT_FALSE(panel->isHide);
  test.Seconds(0.5);
  EXPECT_FLOAT_EQ(groupRect->anchoredPosition.y, 0);
}

// The entries were created with dress-up at 0 and show at 1, so swapped indices mean the panel
// reordered them itself during its first frame.
TEST_F(PanelChooseModeTest, TheShowModeIsListedFirstWhenTheSettingSaysSo) {
  Kova::GameSettings::Instance().is_show_mode_first = true;
  test.Frames(1);
  EXPECT_EQ(show->sceneObject().SiblingIndex(), 0);
  EXPECT_EQ(dress->sceneObject().SiblingIndex(), 1);
}

}  // namespace
