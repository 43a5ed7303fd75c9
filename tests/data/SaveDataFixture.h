// What the save-data tests share: a test engine, a preferences store in a scratch folder
// (also the data folder), a small dress and category catalogue, a recorder of the events
// posted on the default center and of the calls made through the save data's hooks.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "data/UserSaveData.h"
#include "framework/NotificationCenter.h"
#include "platform/ScratchDir.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "support/TestEngine.h"

namespace save_data_test {

/// Records every delivered event whose name it was registered for, with an int payload.
class EventRecorder : public engine::Component, public Kova::Utilities::HandlerHost {
 public:
  bool CallHandler(std::string_view name, const Kova::Utilities::Notification& n) override {
    names.emplace_back(name);
    if (const int* v = n.Data<int>()) ints.push_back(*v);
    return true;
  }
  void Listen(const std::vector<std::string>& events) {
    for (const auto& e : events) Kova::Utilities::NotificationCenter::DefaultCenter()->AddObserver(this, e);
  }
  std::vector<std::string> names;
  std::vector<int> ints;
};

/// Every hook call as text, in call order.
class RecordingHooks : public SaveDataHooks {
 public:
  void LogEvent(std::string_view name) override { calls.push_back("LogEvent(" + std::string(name) + ")"); }
  void SetUserProperty(std::string_view name, std::int32_t value) override {
    calls.push_back("SetUserProperty(" + std::string(name) + "," + std::to_string(value) + ")");
  }
  void Checkpoint(std::int32_t number) override {
    calls.push_back("Checkpoint(" + std::to_string(number) + ")");
    checkpoints.push_back(number);
  }
  void LogLevelAchieved(std::int32_t level) override { calls.push_back("LogLevelAchieved(" + std::to_string(level) + ")"); }
  void SkipSaveTouch(int step) override { calls.push_back("SkipSaveTouch(" + std::to_string(step) + ")"); }
  void NextTouchStep() override { calls.push_back("NextTouchStep()"); }
  void ShowInterAd(std::string_view placement) override { calls.push_back("ShowInterAd(" + std::string(placement) + ")"); }

  std::vector<std::string> calls;
  std::vector<int> checkpoints;
};

inline DressDataRef Dress(DressItemType type, int id, bool hidden = false, int adsPrice = 0) {
  auto dress = std::make_shared<DressData>();
  dress->type = type;
  dress->id = id;
  dress->code = std::string(DressItemTypeName(type)) + "_" + std::string(5 - std::to_string(id).size(), '0') + std::to_string(id);
  dress->isHideByDefault = hidden;
  dress->adsPrice = adsPrice;
  return dress;
}

inline DressCategoryData Category(DressItemType type, bool hidden = false, int adsPrice = 0) {
  DressCategoryData category;
  category.type = type;
  category.isHideByDefault = hidden;
  category.adsPrice = adsPrice;
  category.canChangeColor = true;
  return category;
}

class SaveDataFixture : public ::testing::Test {
 protected:
  SaveDataFixture() {
    engine::Log::SetEchoToStderr(false);
    engine::DataFolder::SetMain(engine::DataFolder::Open(dir.path()));
    OpenStore();
    hooks = std::make_shared<RecordingHooks>();
    save = MakeSave();
    recorder = engine::SceneObject::Create("Recorder")->AddComponent<EventRecorder>();
  }
  ~SaveDataFixture() override {
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    engine::Log::SetEchoToStderr(true);
  }

  /// (Re)opens the store from its file, as a new start of the game would.
  engine::Prefs& OpenStore() {
    engine::Prefs::SetMain(engine::Prefs::Open(dir / "prefs.sqlite"));
    return prefs();
  }
  engine::Prefs& prefs() { return engine::Prefs::Main(); }

  std::unique_ptr<UserSaveData> MakeSave() {
    auto made = std::make_unique<UserSaveData>(gameState, dressDb, categoryDb);
    made->SetHooks(hooks);
    return made;
  }

  /// A doll with a recognisable uid and one garment.
  static DollData SavedDoll(const std::string& uid, const std::string& pants = "Pants_00001") {
    DollData doll;
    doll.uid = uid;
    doll.body.code = "Body_00001";
    doll.pants.code = pants;
    return doll;
  }

  void SelectDressCategory(DressItemType type) {
    categoryDb.data.dressCategories = {Category(type)};
    gameState.screen = GameScreen::DollBuild;
    gameState.currentDressCategory = &categoryDb.data.dressCategories.front();
  }

  testing_support::TestEngine test;
  ScratchDir dir;
  GameState gameState;
  DressDb dressDb;
  CategoryDb categoryDb;
  std::shared_ptr<RecordingHooks> hooks;
  std::unique_ptr<UserSaveData> save;
  EventRecorder* recorder = nullptr;
};

}  // namespace save_data_test
