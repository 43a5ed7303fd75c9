// A player's save data over the shipped catalogues (categories and dress items), with the
// preferences in memory: the fixture of data tests that need the real wardrobe (a look read
// from a picture, random dresses, theme scores).
#pragma once

#include <gtest/gtest.h>

#include "data/CategoryDb.h"
#include "data/DressDb.h"
#include "data/GameState.h"
#include "data/UserSaveData.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Resources.h"
#include "support/TestEngine.h"

namespace testing_support {

class ShippedWardrobeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    engine::Resources::SetFolder(PINAFORE_TEST_ASSETS);
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    ASSERT_TRUE(categories.ImportFromJson());
    ASSERT_TRUE(dresses.ImportFromJson());
    save.LoadUserData();
  }
  void TearDown() override {
    engine::Resources::SetFolder(PINAFORE_DEFAULT_ASSETS);
    engine::Log::SetEchoToStderr(true);
  }

  TestEngine test;
  CategoryDb categories;
  DressDb dresses;
  GameState state;
  UserSaveData save{state, dresses, categories};
};

}  // namespace testing_support
