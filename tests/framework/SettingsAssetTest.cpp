/*
 * Exercises settings objects that are loaded from a JSON asset on first use, fall back to code
 * defaults, and can be saved to a file in the data folder if they have a file name. It also covers
 * a component that shows the build environment on a label. An instance is kept until Unload, so a
 * test must write its asset before the first Instance() call. The fixture gives each test fresh
 * folders and no cached settings.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "framework/BuildSettings.h"
#include "framework/EnvironmentDebug.h"
#include "framework/GameSettings.h"
#include "framework/TextTarget.h"
#include "platform/ScratchDir.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Resources.h"
#include "support/TestEngine.h"

using Kova::BuildSettings;
using Kova::GameSettings;
using Kova::RuntimeEnvironment;

namespace {

// A content folder and a data folder of the test's own; settings are loaded fresh from them.
class SettingsAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(assets_ / "data");
    engine::Resources::SetFolder(assets_.path());
    engine::DataFolder::SetMain(engine::DataFolder::Open(data_.path()));
    GameSettings::Unload();
    BuildSettings::Unload();
  }
  // Settings read from the scratch folder must not stay cached for later tests, and the resource
  // folder has to point away from a directory that is about to vanish.
  void TearDown() override {
    GameSettings::Unload();
    BuildSettings::Unload();
    engine::Resources::SetFolder(PINAFORE_DEFAULT_ASSETS);
  }
  // The temporary stream closes at the end of the statement, so the asset is complete before
  // Instance() reads it.
  void WriteAsset(const std::string& name, const std::string& text) {
    std::ofstream(assets_.path() / "data" / (name + ".json")) << text;
  }

  // Assets and saved data are kept in separate directories, so a test can demand that the data
  // folder is empty although it has written an asset.
  ScratchDir assets_;
  ScratchDir data_;
};

TEST_F(SettingsAssetTest, InstanceLoadsTheAssetNamedAfterTheTypeOnce) {
  // `stale` differs from the product name, which makes it visible that the application's name
  // replaces the stored one.
  WriteAsset("GameSettings", R"({"inter_ad_countdown":45,"gameName":"stale","DailyRewardEnable":true})");
  engine::LogCapture log;
  GameSettings& settings = GameSettings::Instance();
  EXPECT_EQ(settings.inter_ad_countdown, 45);
  EXPECT_TRUE(settings.DailyRewardEnable);
  EXPECT_EQ(settings.appopen_ad_countdown, 20);  // code default where the asset is silent
  EXPECT_EQ(settings.gameName, engine::Application::ProductName());  // the app wins on load
  EXPECT_EQ(settings.gameVersion, engine::Application::Version());
  EXPECT_EQ(&GameSettings::Instance(), &settings);
  // The second Instance() call above must not load again, so the line appears once.
  EXPECT_EQ(log.Count("SingletonSettingsAsset: GameSettings Awake"), 1);
}

TEST_F(SettingsAssetTest, MissingOrBrokenAssetFallsBackToCodeDefaults) {
  // `Staging` is not an accepted environment, so this asset counts as broken. GameSettings gets no
  // asset at all, which covers the missing case.
  WriteAsset("BuildSettings", R"({"runtimeEnvironment":"Staging"})");
  engine::LogCapture log;
  EXPECT_EQ(BuildSettings::Instance().runtimeEnvironment, RuntimeEnvironment::Development);
  EXPECT_TRUE(log.Contains("BuildSettings.json"));
  EXPECT_EQ(GameSettings::Instance().rating_game_required, 5);
  EXPECT_TRUE(log.Contains("no asset"));
}

TEST_F(SettingsAssetTest, GameSettingsRoundTripsThroughItsPersistentFile) {
  GameSettings& settings = GameSettings::Instance();
  settings.inter_ad_countdown = 99;
  settings.is_show_mode_first = true;
  ASSERT_TRUE(settings.SaveToPersistentData());
  auto text = engine::DataFolder::Main().ReadFile("GameSettings.json");
  ASSERT_TRUE(text);
  // Position 0 means that the file starts with these fields in this order. The text stops before
  // the value of `gameName`, which depends on the application.
  EXPECT_EQ(text->find("{\"inter_ad_countdown\":99,\"appopen_ad_countdown\":20,\"gameName\":"), 0u) << *text;

  // Changes the value in memory, so that 99 can come back from nowhere but the file.
  settings.inter_ad_countdown = 1;
  EXPECT_TRUE(settings.LoadFromPersistentData());
  EXPECT_EQ(settings.inter_ad_countdown, 99);
  EXPECT_TRUE(settings.is_show_mode_first);
}

TEST_F(SettingsAssetTest, AssetWithoutFileNameReportsNotImplementedAndWritesNothing) {
  engine::LogCapture log;
  BuildSettings& settings = BuildSettings::Instance();
  EXPECT_FALSE(settings.FileName());
  EXPECT_FALSE(settings.SaveToPersistentData());
  EXPECT_FALSE(settings.LoadFromPersistentData());
  // Three lines: one from the direct FileName call, and one each from saving and loading, which
  // ask for the name themselves.
  EXPECT_EQ(log.Count("SingletonSettingsAsset: BuildSettings FileName not implemented"), 3);
  EXPECT_TRUE(std::filesystem::is_empty(data_.path()));
}

// Stands in for a real text component and keeps the last text it was given, so an empty string
// means that no text was shown.
class FakeLabel : public engine::Component, public Kova::TextTarget {
 public:
  void SetText(std::string_view text) override { shown = text; }
  std::string shown;
};

TEST_F(SettingsAssetTest, EnvironmentLabelOnItsFirstFrame) {
  struct Case {
    const char* environment;
    bool staysActive;
    std::string label;
  };
  const Case cases[] = {
      {"Development", true,
       std::string(engine::Application::PlatformName()) + "_" + std::string(engine::Application::Version()) +
           "_Development"},
      {"Production", false, ""},
  };
  for (const auto& c : cases) {
    WriteAsset("BuildSettings", std::string(R"({"runtimeEnvironment":")") + c.environment + "\"}");
    // Without this the second case would still see the environment loaded for the first.
    BuildSettings::Unload();
    testing_support::TestEngine test;
    auto* object = engine::SceneObject::Create("EnvironmentDebug");
    auto* label = object->AddComponent<FakeLabel>();
    object->AddComponent<Kova::EnvironmentDebug>()->text = label;
    // Adding the component changes nothing yet; hiding the object in Production is left to the
    // first frame.
    EXPECT_TRUE(object->activeSelf());
    test.Frames(1);
    EXPECT_EQ(object->activeSelf(), c.staysActive) << c.environment;
    EXPECT_EQ(label->shown, c.label) << c.environment;
  }
}

}  // namespace
