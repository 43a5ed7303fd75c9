#include "support/StartupHarness.h"

#include <memory>

#include "framework/BuildSettings.h"
#include "framework/GameSettings.h"
#include "platform/core/Time.h"
#include "platform/net/Reachability.h"
#include "platform/sdk/LocalConsent.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/ServicesConfig.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Resources.h"
#include "scenes/Scenes.h"
#include "services/firebase/FirebaseManager.h"

namespace testing_support {

void StartupHarness::SetUp() {
  engine::Log::SetEchoToStderr(false);
  engine::DataFolder::SetMain(engine::DataFolder::Open(scratch.path()));
  engine::Prefs::SetMain(engine::Prefs::InMemory());
  engine::Resources::SetFolder(PINAFORE_TEST_ASSETS);
  engine::ServicesConfig::SetMain(engine::ServicesConfig{});
  engine::sdk::ResetAll();
  // Settings and the services' started flag outlive a test; every start-up begins from nothing.
  Kova::GameSettings::Unload();
  Kova::BuildSettings::Unload();
  Kova::Firebase::FirebaseManager::IsInitialized = false;
  auto dependency = std::make_unique<FakeDependencyCheck>();
  auto remote = std::make_unique<FakeRemoteConfig>();
  dependencyCheck = dependency.get();
  remoteConfig = remote.get();
  engine::sdk::SetDependencyCheck(std::move(dependency));
  engine::sdk::SetRemoteConfig(std::move(remote));
  // The desktop consent of a region that needs no form: the flow completes on its own, as
  // it does on most players' machines.
  engine::sdk::SetConsent(std::make_unique<engine::sdk::LocalConsent>(false));
  engine::sdk::SetAnalytics(std::make_unique<FakeAnalytics>());
  engine::sdk::SetAttribution(std::make_unique<FakeAttribution>());
  scenes::RegisterGameScenes();
}

void StartupHarness::RunStartupIntoGame() {
  test.engine().Scenes().LoadScene(scenes::kStartupScene);
  while (engine::Time::realtimeSinceStartup() < 16) test.Frames(1);
  ASSERT_EQ(test.engine().Scenes().ActiveScene().name(), scenes::kGameScene);
}

void StartupHarness::TearDown() {
  engine::sdk::ResetAll();
  // A test's own prefs file lives in the scratch folder, which goes away with the fixture.
  engine::Prefs::SetMain(engine::Prefs::InMemory());
  engine::Resources::SetFolder(PINAFORE_TEST_ASSETS);
  engine::Reachability::SetForcedOffline(false);
  engine::Log::SetEchoToStderr(true);
}

}  // namespace testing_support
