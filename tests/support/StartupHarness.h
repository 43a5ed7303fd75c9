// What the real start-up scene needs around it in a test: a scratch data folder, in-memory
// prefs, the test assets, an empty services file, fake service SDKs and the game's scenes, on
// the manual-clock test engine. Start-up tests derive their fixture from it and load the scene.
#pragma once

#include <gtest/gtest.h>

#include "platform/ScratchDir.h"
#include "platform/core/Log.h"
#include "support/FakeServiceSdks.h"
#include "support/TestEngine.h"

namespace testing_support {

class StartupHarness : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  /// Loads the start-up scene and runs it until the game scene is up (16 s of manual clock).
  /// No service answers: the loaders start on their fallback and the loading screen gives up
  /// on the rest, as on a phone without network. Fails the test when the game scene is not active.
  void RunStartupIntoGame();

  ScratchDir scratch;
  TestEngine test;
  engine::LogCapture log;
  // Installed by SetUp; the test answers through them.
  FakeDependencyCheck* dependencyCheck = nullptr;
  FakeRemoteConfig* remoteConfig = nullptr;
};

}  // namespace testing_support
