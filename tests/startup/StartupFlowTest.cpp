// The real start-up scene driven by the manual clock with scripted services: when the
// loaders start, how the loading bar fills, and that every path ends in the "Game" scene
// (or, for unreadable content, on a clear error).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/NotificationCenter.h"
#include "platform/ScratchDir.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/net/Reachability.h"
#include "platform/sdk/Sdk.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "platform/sdk/LocalConsent.h"
#include "platform/storage/Prefs.h"
#include "services/consent/ConsentFlow.h"
#include "startup/ConsentDialog.h"
#include "startup/GameDataManager.h"
#include "startup/PrivacyOptionsCorner.h"
#include "startup/UILoading.h"
#include "startup/UserDataManager.h"
#include "support/StartupHarness.h"

namespace {

using engine::sdk::DependencyStatus;
using engine::sdk::LastFetchStatus;
using engine::sdk::TaskEnd;

// Scripts the services that start-up waits for and follows the loading screen to the game scene or
// to the error panel. All but one of the tests call Boot, answer remote configuration or leave it
// unanswered, and use RunTo to reach a moment on the manual clock. They then judge by the active
// scene, the loading screen's fields and the log, where each posted notification leaves a line
// that Posts counts. Consent, stored preferences, forced offline and the resource folder are set
// before Boot, so the scene starts with them.
class StartupFlow : public testing_support::StartupHarness {
 protected:
  void Boot() { test.engine().Scenes().LoadScene(scenes::kStartupScene); }
  /// Real seconds since the first frame, in frames of the test engine.
  void RunTo(double seconds) {
    while (engine::Time::realtimeSinceStartup() + 1e-9 < seconds) test.Frames(1);
  }
  void AnswerRemoteConfig(LastFetchStatus status) {
    // Remote configuration asks in two stages, and the fetch appears only after the dependency
    // check is answered. Each wait is capped at five frames, which keeps the clock close to where
    // the test left it.
    for (int i = 0; i < 5 && !dependencyCheck->pending; ++i) test.Frames(1);
    dependencyCheck->Answer(DependencyStatus::Available);
    for (int i = 0; i < 5 && !remoteConfig->pendingFetch; ++i) test.Frames(1);
    ASSERT_TRUE(remoteConfig->pendingFetch) << "remote configuration never fetched";
    // The status is filled in before the fetch ends, so it is there for whoever handles the end of
    // the task.
    remoteConfig->info.lastFetchStatus = status;
    // The fetch ends on a worker thread, so callers run a few more frames before they look for its
    // effects.
    remoteConfig->EndFetchOnWorkerThread(status == LastFetchStatus::Success ? TaskEnd::Completed : TaskEnd::Faulted);
  }
  UILoading* Loading() { return test.engine().Scenes().FindObjectOfType<UILoading>(true); }
  bool InGame() { return test.engine().Scenes().ActiveScene().name() == scenes::kGameScene; }
  int Posts(const char* event) { return log.Count(std::string("PostNotification: ") + event); }
  void PostAdsReady() {
    // The ads notification goes through a centre of its own, found by object name in the booted
    // scene, so Boot must come first.
    auto* center = test.engine().Scenes().Find("AdsNotificationCenter")->GetComponent<Kova::Utilities::NotificationCenter>();
    center->PostNotification(nullptr, "OnAdsManagerReady");
  }
};

TEST_F(StartupFlow, RemoteConfigAtTwoSecondsStartsTheLoadersAtOnce) {
  Boot();
  // The fallback start is set up at about 0.5 s and due 10 s later, near 10.5 s. At 2.0 s it is
  // pending, so the answer has to cancel it, which the "was stopped" lines show.
  RunTo(2.0);
  EXPECT_EQ(Posts("OnGameDataManagerReady"), 0) << "the fallback start is 10 s away";
  AnswerRemoteConfig(LastFetchStatus::Success);
  test.Frames(3);
  EXPECT_TRUE(log.Contains("GameDataManager was stopped"));
  EXPECT_TRUE(log.Contains("UserDataManager was stopped"));
  EXPECT_EQ(Posts("OnGameDataManagerReady"), 1);
  EXPECT_EQ(Posts("OnUserDataManagerReady"), 1);
  EXPECT_TRUE(GameDataManager::Instance()->isReady);
  EXPECT_TRUE(UserDataManager::Instance()->isReady);
  RunTo(11);
  EXPECT_EQ(Posts("OnGameDataManagerReady"), 1) << "the fallback start finds the loaders ready";
  EXPECT_TRUE(InGame());
}

TEST_F(StartupFlow, RemoteConfigBeforeHalfASecondThenTheFallbackFindsThemReady) {
  Boot();
  AnswerRemoteConfig(LastFetchStatus::Success);
  test.Frames(2);
  EXPECT_EQ(Posts("OnGameDataManagerReady"), 1);
  // The answer came before the fallback was set up at half a second, so there was nothing to
  // cancel. The fallback is still scheduled, and when it fires it must not post a second time.
  RunTo(0.6);
  EXPECT_TRUE(log.Contains("GameDataManager will start in 10 seconds"));
  RunTo(11);
  EXPECT_EQ(Posts("OnGameDataManagerReady"), 1);
  EXPECT_EQ(Posts("OnUserDataManagerReady"), 1);
}

TEST_F(StartupFlow, RemoteConfigFailingStillStartsEverythingAtOnce) {
  Boot();
  AnswerRemoteConfig(LastFetchStatus::Failure);
  test.Frames(3);
  EXPECT_EQ(Posts("OnGameDataManagerReady"), 1);
  EXPECT_TRUE(log.Contains("UILoading: OnRemoteConfigUnavailable"));
}

TEST_F(StartupFlow, NeverAnsweringFallsBackAndStillReachesTheGame) {
  Boot();
  // 10.4 and 10.6 bracket the fallback, due at about 0.5 + 10 = 10.5 s.
  RunTo(10.4);
  EXPECT_EQ(Posts("OnGameDataManagerReady"), 0);
  RunTo(10.6);
  EXPECT_EQ(Posts("OnGameDataManagerReady"), 1);
  EXPECT_TRUE(log.Contains("UILoading: gave up waiting for remote configuration"));
  RunTo(16);
  // The ads step is the ads manager's own answer or, failing that, given up after consent.
  EXPECT_TRUE(InGame());
  EXPECT_NE(test.engine().Scenes().Find("GameDataManager"), nullptr) << "the managers survive the scene change";
}

TEST_F(StartupFlow, AllFiveStepsWithinOneSecondThenTheSceneLoadsAfterOneAndAHalf) {
  Boot();
  AnswerRemoteConfig(LastFetchStatus::Success);
  PostAdsReady();
  RunTo(1.0);
  auto* loading = Loading();
  ASSERT_NE(loading, nullptr);
  EXPECT_FLOAT_EQ(loading->newProgressPercent, 100);
  // Set as soon as the load is scheduled, while the loading screen is still up.
  EXPECT_TRUE(loading->isLoadingScene);
  // The target cannot be reached before time 0, so a 1.5 s wait cannot be over at 1.45 s. By 1.7 s
  // it must be, which leaves 0.2 s for the frames spent answering.
  RunTo(1.45);
  EXPECT_FALSE(InGame()) << "the scene load waits a full 1.5 s once the target is reached";
  RunTo(1.7);
  EXPECT_TRUE(InGame());
}

// A first start where the region needs consent: the game scene waits below the dialog.
TEST_F(StartupFlow, TheLoadingScreenStaysBelowTheConsentDialogUntilItIsAnswered) {
  engine::sdk::SetConsent(std::make_unique<engine::sdk::LocalConsent>(true));
  Boot();
  AnswerRemoteConfig(LastFetchStatus::Success);
  // Long past the 10.5 s fallback and the time allowed for the ads step, so only the open dialog
  // can be holding the scene back.
  RunTo(30);
  auto* dialog = test.engine().Scenes().FindObjectOfType<ConsentDialog>(true);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->IsShowing());
  EXPECT_FALSE(InGame());
  EXPECT_FALSE(log.Contains("UILoading: gave up waiting for the ads manager"));
  dialog->btnDecline->onClick.Invoke();
  // Five seconds cover the 3 s allowed for the ads step and the 1.5 s wait before the scene load.
  RunTo(35);
  EXPECT_TRUE(InGame());
}

// The ads step alone: with no ads manager to report, it is given up a fixed time after the
// consent question was answered, however long the player took.
TEST_F(StartupFlow, TheAdsStepIsGivenUpAFixedTimeAfterTheConsentAnswer) {
  engine::sdk::SetConsent(std::make_unique<engine::sdk::LocalConsent>(true));
  auto* dialog = scenes::CreateConsentDialog()->GetComponent<ConsentDialog>();
  scenes::CreateLoadingScreen(nullptr, dialog);
  Loading()->isLoadingScene = true;  // no managers here to build the game scene with
  // Called for its effect alone: it brings the consent flow into being, which no start-up scene
  // does here.
  Kova::ConsentFlow::ConsentFlow::Instance();
  auto* center = Kova::Utilities::NotificationCenter::DefaultCenter();
  for (const char* step : {"OnRemoteConfigUpdated", "OnGameDataManagerReady", "OnUserDataManagerReady"})
    center->PostNotification(nullptr, step);
  RunTo(20);
  ASSERT_TRUE(dialog->IsShowing());
  // Each of the five steps is worth 20, so 80 means that the ads step alone is open.
  EXPECT_FLOAT_EQ(Loading()->newProgressPercent, 80);
  dialog->btnDecline->onClick.Invoke();
  // The answer came at 20 s, so 22.9 and 23.1 bracket the 3 s limit for the ads step.
  RunTo(22.9);
  EXPECT_FALSE(log.Contains("UILoading: gave up waiting for the ads manager"));
  RunTo(23.1);
  EXPECT_TRUE(log.Contains("UILoading: gave up waiting for the ads manager"));
  EXPECT_FLOAT_EQ(Loading()->newProgressPercent, 100);
}

TEST_F(StartupFlow, ThePrivacyOptionsOpenedFromTheCornerHoldTheSceneLoadUntilClosed) {
  engine::sdk::SetConsent(std::make_unique<engine::sdk::LocalConsent>(true));
  // With a choice already stored, the dialog opens only through the corner button, and its label
  // shows that choice.
  engine::Prefs::Main().SetString(engine::sdk::LocalConsent::kChoiceKey, "accepted");
  Boot();
  test.Frames(3);
  auto* corner = test.engine().Scenes().FindObjectOfType<PrivacyOptionsCorner>(true);
  ASSERT_NE(corner, nullptr);
  ASSERT_TRUE(corner->button->sceneObject().activeSelf()) << "offered once the consent information is known";
  corner->button->onClick.Invoke();
  test.Frames(2);
  auto* dialog = test.engine().Scenes().FindObjectOfType<ConsentDialog>(true);
  ASSERT_TRUE(dialog->IsShowing());
  EXPECT_EQ(dialog->personalisedLabel->text, "Personalised ads: ON");
  AnswerRemoteConfig(LastFetchStatus::Success);
  RunTo(20);
  EXPECT_FALSE(InGame());
  dialog->btnClose->onClick.Invoke();
  // Two seconds leave room for the 1.5 s wait before the scene load once the dialog is closed.
  RunTo(22);
  EXPECT_TRUE(InGame());
}

TEST_F(StartupFlow, TheLabelStopsAtOneHundredPercent) {
  Boot();
  AnswerRemoteConfig(LastFetchStatus::Success);
  PostAdsReady();
  // Late enough for the bar to pass its target, yet before the scene change, so the loading screen
  // can still be read.
  RunTo(1.5);
  auto* loading = Loading();
  ASSERT_NE(loading, nullptr);
  EXPECT_GT(loading->progressPercent, 100) << "the bar may pass the target by a frame's step";
  EXPECT_EQ(loading->loadingText->text, "100%");
}

TEST_F(StartupFlow, UnreadableCatalogueShowsAClearErrorInsteadOfAnEndlessBar) {
  ScratchDir content;
  // Works on a copy, so the shared test assets stay intact when the catalogue is broken.
  std::filesystem::copy(PINAFORE_TEST_ASSETS, content.path(), std::filesystem::copy_options::recursive |
                                                                  std::filesystem::copy_options::overwrite_existing);
  // Overwrites the catalogue with JSON cut off in the middle of an object. The temporary stream
  // closes at the end of the statement, so the file is complete on disk before Boot.
  std::ofstream(content.path() / "data" / "ItemDb.json") << "{ \"backgrounds\": [ {\"id\": ";
  engine::Resources::SetFolder(content.path());
  Boot();
  AnswerRemoteConfig(LastFetchStatus::Failure);
  RunTo(20);
  EXPECT_FALSE(InGame());
  EXPECT_EQ(Posts("OnGameDataManagerReady"), 0);
  auto* loading = Loading();
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->errorPanel->activeInHierarchy());
  // The message has to name the catalogue, not just say that something failed.
  EXPECT_NE(loading->errorText->text.find("ItemDb"), std::string::npos);
  EXPECT_TRUE(log.Contains("UILoading: the game cannot start"));
}

TEST_F(StartupFlow, NoNetworkStillReachesTheGame) {
  engine::Reachability::SetForcedOffline(true);
  Boot();
  AnswerRemoteConfig(LastFetchStatus::Failure);
  // Six seconds is well before the 10.5 s fallback, so reaching the game by then shows that the
  // failed answer itself started the loaders.
  RunTo(6);
  EXPECT_TRUE(InGame());
}

}  // namespace
