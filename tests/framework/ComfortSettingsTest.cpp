// The comfort choices: stored under their keys beside the sound choices and flushed at once,
// read back after a restart, switched on from the command line through the same path, and
// calmer motion handed to the animation runtime.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "framework/ComfortSettings.h"
#include "platform/anim/CalmMotion.h"
#include "platform/storage/Prefs.h"
#include "platform/ScratchDir.h"

namespace {

using Kova::Comfort;
using Kova::ComfortSettings;

class ComfortSettingsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    ComfortSettings::Load();  // everything off again for the next test
  }
  ScratchDir scratch;
  std::filesystem::path file = scratch.path() / engine::Prefs::kFileName;
};

TEST_F(ComfortSettingsTest, AChoiceIsStoredAtOnceAndReadBackAfterARestart) {
  engine::Prefs::SetMain(engine::Prefs::Open(file));
  ComfortSettings::Load();
  for (Comfort c : {Comfort::BiggerButtons, Comfort::CalmerMotion, Comfort::ColourNames}) EXPECT_FALSE(ComfortSettings::On(c));
  EXPECT_FLOAT_EQ(ComfortSettings::ButtonScale(), 1);
  const int before = ComfortSettings::Generation();
  ComfortSettings::Set(Comfort::BiggerButtons, true);
  ComfortSettings::Set(Comfort::CalmerMotion, true);
  EXPECT_NE(ComfortSettings::Generation(), before) << "the screens lay themselves out again";
  EXPECT_FLOAT_EQ(ComfortSettings::ButtonScale(), 1.3f);
  EXPECT_TRUE(engine::CalmMotion());

  // Another process reads the file as it is on disk: the choices were flushed with Set.
  auto disk = engine::Prefs::Open(file);
  EXPECT_EQ(disk->GetInt("BiggerButtons", -1), 1);
  EXPECT_EQ(disk->GetInt("CalmerMotion", -1), 1);
  EXPECT_EQ(disk->GetInt("ColourNames", -1), -1) << "a choice never made is not stored";

  engine::Prefs::SetMain(std::move(disk));  // the restart
  engine::SetCalmMotion(false);
  ComfortSettings::Load();
  EXPECT_TRUE(ComfortSettings::On(Comfort::BiggerButtons));
  EXPECT_TRUE(ComfortSettings::On(Comfort::CalmerMotion));
  EXPECT_FALSE(ComfortSettings::On(Comfort::ColourNames));
  EXPECT_TRUE(engine::CalmMotion()) << "a stored calm is applied on loading";
  ComfortSettings::Set(Comfort::CalmerMotion, false);
  EXPECT_FALSE(engine::CalmMotion());
}

TEST_F(ComfortSettingsTest, ChoicesAskedForAtStartAreSwitchedOnAndStoredOnce) {
  engine::Prefs::SetMain(engine::Prefs::Open(file));
  ASSERT_EQ(ComfortSettings::FromOptionName("colour-names"), Comfort::ColourNames);
  EXPECT_FALSE(ComfortSettings::FromOptionName("ColourNames")) << "the command line's names only";
  for (Comfort c : {Comfort::BiggerButtons, Comfort::CalmerMotion, Comfort::ColourNames})
    EXPECT_EQ(ComfortSettings::FromOptionName(ComfortSettings::OptionName(c)), c);
  ComfortSettings::SwitchOnAtStart({Comfort::ColourNames});
  ComfortSettings::Load();
  EXPECT_TRUE(ComfortSettings::On(Comfort::ColourNames));
  EXPECT_EQ(engine::Prefs::Open(file)->GetInt("ColourNames", -1), 1);

  // Switched off later, it stays off: the start's wish was used up.
  ComfortSettings::Set(Comfort::ColourNames, false);
  ComfortSettings::Load();
  EXPECT_FALSE(ComfortSettings::On(Comfort::ColourNames));
}

}  // namespace
