// A damaged saved key does not hold the player on the loading screen: the real start-up
// scene loads the player's data, keeps the damaged text aside and reaches the "Game" scene
// with the rest of the player's data in place.
#include <gtest/gtest.h>

#include "framework/BuildSettings.h"
#include "framework/GameSettings.h"
#include "platform/ScratchDir.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/Reachability.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/ServicesConfig.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Resources.h"
#include "scenes/Scenes.h"
#include "services/firebase/FirebaseManager.h"
#include "startup/UserDataManager.h"
#include "support/FakeServiceSdks.h"
#include "support/TestEngine.h"

namespace {

struct UserSaveDataStartupTest : ::testing::Test {
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    engine::DataFolder::SetMain(engine::DataFolder::Open(scratch.path()));
    engine::Resources::SetFolder(PINAFORE_TEST_ASSETS);
    engine::ServicesConfig::SetMain(engine::ServicesConfig{});
    engine::sdk::ResetAll();
    Kova::GameSettings::Unload();
    Kova::BuildSettings::Unload();
    Kova::Firebase::FirebaseManager::IsInitialized = false;
    engine::sdk::SetDependencyCheck(std::make_unique<testing_support::FakeDependencyCheck>());
    engine::sdk::SetRemoteConfig(std::make_unique<testing_support::FakeRemoteConfig>());
    engine::sdk::SetConsent(std::make_unique<testing_support::FakeConsent>());
    engine::sdk::SetAnalytics(std::make_unique<testing_support::FakeAnalytics>());
    engine::sdk::SetAttribution(std::make_unique<testing_support::FakeAttribution>());
    scenes::RegisterGameScenes();
  }
  void TearDown() override {
    engine::sdk::ResetAll();
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    engine::Log::SetEchoToStderr(true);
  }

  ScratchDir scratch;
  testing_support::TestEngine test;
  engine::LogCapture log;
};

TEST_F(UserSaveDataStartupTest, ADamagedDollListStillReachesTheGameWithTheOtherKeys) {
  auto prefs = engine::Prefs::Open(scratch / "prefs.sqlite");
  prefs->SetString("UserData.dolls", "[{\"uid\":");
  prefs->SetString("UserData.unlockedDress", R"(["Hat_00002"])");
  ASSERT_TRUE(prefs->Save());
  engine::Prefs::SetMain(std::move(prefs));

  test.engine().Scenes().LoadScene(scenes::kStartupScene);
  // No service answers: the loaders start on their fallback and the loading screen gives up
  // on the rest, as on a phone without network.
  while (engine::Time::realtimeSinceStartup() < 16) test.Frames(1);

  EXPECT_EQ(test.engine().Scenes().ActiveScene().name(), scenes::kGameScene);
  UserSaveData* save = UserDataManager::Instance()->userSaveData.get();
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->unreadableKeys(), std::vector<std::string>{"UserData.dolls"});
  EXPECT_TRUE(save->dolls.empty());
  EXPECT_EQ(save->unlockedDress, std::vector<std::string>{"Hat_00002"});
  EXPECT_EQ(log.Count("PostNotification: OnUserDataManagerReady"), 1);
  EXPECT_TRUE(log.Contains("UserSaveData - cannot read UserData.dolls"));
}

}  // namespace
