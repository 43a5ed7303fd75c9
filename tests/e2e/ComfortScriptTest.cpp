// The comfort settings against the real binary: switched on in the settings popup they are
// stored at once and shown again after a restart; and the shipped dress-up flow plays through
// with bigger buttons and calmer motion on from the command line.
#include <gtest/gtest.h>

#include "platform/storage/Prefs.h"
#include "support/PinaforeRun.h"

namespace {

using testing_support::PinaforeFolder;

constexpr const char* kOpenSettings = R"(until Canvas/UIMain active timeout 30
tap Canvas/UIMain/ButtonGroup/BtnSettings
until Canvas/UIPopupHolder/PopupSettings active timeout 3
wait 0.5
)";

TEST(ComfortScript, ChoicesMadeInTheSettingsAreStoredAndShownAfterARestart) {
  PinaforeFolder folder;
  auto first = folder.Run(std::string(kOpenSettings) + R"(expect-text Canvas/UIPopupHolder/PopupSettings/Card/BtnColourNames/Label "Colour names: off"
tap Canvas/UIPopupHolder/PopupSettings/Card/BtnColourNames
tap Canvas/UIPopupHolder/PopupSettings/Card/BtnCalmerMotion
expect-text Canvas/UIPopupHolder/PopupSettings/Card/BtnColourNames/Label "Colour names: on"
expect-text Canvas/UIPopupHolder/PopupSettings/Card/BtnCalmerMotion/Label "Calmer motion: on"
expect-pref ColourNames "1"
expect-pref CalmerMotion "1"
tap Canvas/UIPopupHolder/PopupSettings/Card/BtnCalmerMotion
expect-pref CalmerMotion "0"
)");
  ASSERT_EQ(first.code, 0) << first.out << first.err;
  auto again = folder.Run(std::string(kOpenSettings) + R"(expect-text Canvas/UIPopupHolder/PopupSettings/Card/BtnColourNames/Label "Colour names: on"
expect-text Canvas/UIPopupHolder/PopupSettings/Card/BtnCalmerMotion/Label "Calmer motion: off"
expect-text Canvas/UIPopupHolder/PopupSettings/Card/BtnBiggerButtons/Label "Bigger buttons: off"
)");
  EXPECT_EQ(again.code, 0) << again.out << again.err;
}

TEST(ComfortScript, TheDressUpFlowPlaysWithBiggerButtonsAndCalmerMotion) {
  PinaforeFolder folder;
  const std::string script = testing_support::ShippedScript("dress-up.txt");
  ASSERT_FALSE(script.empty());
  auto run = folder.Run(script, "--setting bigger-buttons --setting calmer-motion", 280);
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  auto prefs = engine::Prefs::Open(folder.path() / "data" / engine::Prefs::kFileName);
  ASSERT_TRUE(prefs);
  EXPECT_EQ(prefs->GetInt("BiggerButtons", -1), 1) << "stored like a player's choice";
  EXPECT_EQ(prefs->GetInt("CalmerMotion", -1), 1);
  EXPECT_EQ(prefs->GetInt("ColourNames", -1), -1);
}

}  // namespace
