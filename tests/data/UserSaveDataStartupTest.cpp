// A damaged saved key does not hold the player on the loading screen: the real start-up
// scene loads the player's data, keeps the damaged text aside and reaches the "Game" scene
// with the rest of the player's data in place.
#include <gtest/gtest.h>

#include "platform/storage/Prefs.h"
#include "startup/UserDataManager.h"
#include "support/StartupHarness.h"

namespace {

struct UserSaveDataStartupTest : testing_support::StartupHarness {};

TEST_F(UserSaveDataStartupTest, ADamagedDollListStillReachesTheGameWithTheOtherKeys) {
  auto prefs = engine::Prefs::Open(scratch / "prefs.sqlite");
  prefs->SetString("UserData.dolls", "[{\"uid\":");
  prefs->SetString("UserData.unlockedDress", R"(["Hat_00002"])");
  ASSERT_TRUE(prefs->Save());
  engine::Prefs::SetMain(std::move(prefs));

  RunStartupIntoGame();
  UserSaveData* save = UserDataManager::Instance()->userSaveData.get();
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->unreadableKeys(), std::vector<std::string>{"UserData.dolls"});
  EXPECT_TRUE(save->dolls.empty());
  EXPECT_EQ(save->unlockedDress, std::vector<std::string>{"Hat_00002"});
  EXPECT_EQ(log.Count("PostNotification: OnUserDataManagerReady"), 1);
  EXPECT_TRUE(log.Contains("UserSaveData - cannot read UserData.dolls"));
}

}  // namespace
