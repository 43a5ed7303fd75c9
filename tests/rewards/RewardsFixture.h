// What the reward tests share: a test engine whose calendar starts at a midnight, a player's
// data in an in-memory store, a small dress and item catalogue, a canvas to build the real
// reward screens on, and a way to set the local date and time.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "data/CategoryDb.h"
#include "data/DressDb.h"
#include "data/GameState.h"
#include "data/ItemDb.h"
#include "data/UserSaveData.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace rewards_test {

inline std::string Code(std::string_view type, int id) {
  std::string digits = std::to_string(id);
  return std::string(type) + "_" + std::string(5 - digits.size(), '0') + digits;
}

class RewardsFixture : public ::testing::Test {
 protected:
  RewardsFixture() {
    engine::Log::SetEchoToStderr(false);
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    for (int id = 1; id <= 8; ++id) {
      AddDress(DressItemType::Hat, id);
      AddDress(DressItemType::Shoes, id);
    }
    auto pet = std::make_shared<ItemData>();
    pet->code = Code("Pet", 1);
    itemDb.itemsDictionary.Add(pet->code, pet);
    auto* rect = engine::CreateUIObject("Canvas", nullptr);
    rect->Stretch();
    rect->sceneObject().AddComponent<engine::Canvas>();
    canvas = &rect->sceneObject();
    SetLocalTime(0, 10, 0);  // day 0, 10:00
  }
  ~RewardsFixture() override {
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    engine::Log::SetEchoToStderr(true);
  }

  void AddDress(DressItemType type, int id) {
    auto dress = std::make_shared<DressData>();
    dress->type = type;
    dress->id = id;
    dress->code = Code(DressItemTypeName(type), id);
    dressDb.itemsDictionary.Add(dress->code, dress);
  }

  /// Local date and time as days after the test's first day (negative: before it).
  void SetLocalTime(int day, int hour, int minute, int second = 0) {
    using namespace std::chrono;
    test.calendar().Set(kFirstMidnight + hours(24 * day + hour) + minutes(minute) + seconds(second));
  }

  bool Unlocked(std::string_view code) const {
    return std::find(save.unlockedDress.begin(), save.unlockedDress.end(), code) != save.unlockedDress.end();
  }

  static constexpr engine::CalendarTime kFirstMidnight{std::chrono::hours(24 * 20000)};

  testing_support::TestEngine test;
  GameState gameState;
  DressDb dressDb;
  ItemDb itemDb;
  CategoryDb categoryDb;
  UserSaveData save{gameState, dressDb, categoryDb};
  engine::SceneObject* canvas = nullptr;
};

}  // namespace rewards_test
