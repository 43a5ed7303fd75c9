// Common ground of the services tests: a manual-clock engine, a scratch data folder, an
// in-memory preferences store, fresh settings assets and no installed SDKs; and a bounded
// wait for answers that come from real worker threads (web requests, the HTTP server).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "framework/BuildSettings.h"
#include "framework/GameSettings.h"
#include "platform/ScratchDir.h"
#include "platform/core/Log.h"
#include "platform/net/Reachability.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/ServicesConfig.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "services/firebase/FirebaseManager.h"
#include "support/TestEngine.h"

class ServicesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    engine::DataFolder::SetMain(engine::DataFolder::Open(scratch.path()));
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    engine::ServicesConfig::SetMain(engine::ServicesConfig{});
    engine::sdk::ResetAll();
    Kova::GameSettings::Unload();
    Kova::BuildSettings::Unload();
    Kova::Firebase::FirebaseManager::IsInitialized = false;
  }
  void TearDown() override {
    engine::sdk::ResetAll();
    engine::sdk::SetConsentFormPresenter(nullptr);
    engine::Reachability::SetForcedOffline(false);
    engine::Log::SetEchoToStderr(true);
  }

  /// Runs frames without moving the clock until `done` holds; bounded, for real threads.
  bool RunUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(10)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      test.engine().RunFrame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  void SetEnvironment(Kova::RuntimeEnvironment environment) {
    Kova::BuildSettings::Instance().runtimeEnvironment = environment;
  }

  ScratchDir scratch;
  testing_support::TestEngine test;
  engine::LogCapture log;
};
