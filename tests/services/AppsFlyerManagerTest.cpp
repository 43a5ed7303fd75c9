// Attribution is off: every report says so at info level (nothing is wrong), nothing reaches the SDK, the manager never finishes.
#include "services/attribution/AppsFlyerManager.h"

#include "ServicesFixture.h"
#include "platform/core/SceneObject.h"
#include "support/FakeServiceSdks.h"

using Kova::AppsFlyerManager::AppsFlyerManager;

// Swaps in a fake attribution SDK, lets the manager start, then calls its static reporting entry
// points and counts what was logged and what reached the fake. The fixture supplies the engine,
// the log capture and the SDK reset afterwards. The raw pointer is taken before ownership moves,
// so calls can still be read at the end.
TEST_F(ServicesFixture, AttributionOnlySaysItIsOffAndNeverFinishes) {
  auto fake = std::make_unique<testing_support::FakeAttribution>();
  auto* attribution = fake.get();
  engine::sdk::SetAttribution(std::move(fake));
  auto* manager = engine::SceneObject::Create("AppsFlyerManager")->AddComponent<AppsFlyerManager>();
  test.Frames(3);
  EXPECT_EQ(manager->GetManagerStatus(), Kova::Utilities::ManagerStatus::Starting);
  ASSERT_EQ(log.Count("AppsFlyerManager: appsflyer disabled"), 1);
  for (auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;

  // Drops the startup line, so the counts below belong to these four calls alone: three share one
  // message and ad revenue has its own.
  log.Clear();
  AppsFlyerManager::LogLevelAchieved(3);
  AppsFlyerManager::LogInterLogicGame();
  AppsFlyerManager::LogRewardedLogicGame();
  AppsFlyerManager::AdRevenueTracking({}, true);
  EXPECT_EQ(log.Count("AppsFlyerManager: appsflyer disabled"), 3);
  EXPECT_EQ(log.Count("AppsFlyerManager: appsflyer ad revenue disabled"), 1);
  for (auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
  EXPECT_EQ(attribution->calls, 0);
}
