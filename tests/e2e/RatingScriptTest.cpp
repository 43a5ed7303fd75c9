// The rating prompt in the real binary from a fresh data folder: five dolls saved bring it
// up; three stars thank the player without opening the store; the next start never asks again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/PinaforeRun.h"

namespace {

using testing_support::PinaforeFolder;

// Expects the editor to be open or opening and leaves the gallery on screen, which is what lets
// FiveDollsSaved chain copies of it.
constexpr const char* kSaveDoll =
    "until Canvas/UIHome/DollBuildBar active timeout 3\n"
    "wait 0.3\n"
    "tap Canvas/UIHome/DollBuildBar/BtnSave\n"
    "until Canvas/UIPopupHolder/PopupSaveConfirm active timeout 2\n"
    "wait 0.4\n"
    "tap Canvas/UIPopupHolder/PopupSaveConfirm/Card/BtnYes\n"
    "until Canvas/UIHome/Gallery active timeout 2\n"
    "wait 0.3\n";

// One save after the main screen's tap plus four from the loop make five. Each save in the loop
// starts at the gallery's create button, so it needs the gallery the previous save ended in.
std::string FiveDollsSaved() {
  std::string script =
      "until Canvas/UIMain active timeout 30\n"
      "tap Canvas/UIMain/ScrollView/PanelChooseMode/DressUpMode/BtnModeDressUp\n";
  script += kSaveDoll;
  for (int i = 0; i < 4; ++i) {
    // Runs after saves one to four, so a prompt that comes early fails here; the fifth save's
    // prompt is left for the caller to wait for.
    script += "expect Canvas/UIPopupHolder/PopupRating inactive\n";
    script += "tap Canvas/UIHome/Gallery/DollList/Content/BtnCreateNewDollItem\n";
    script += kSaveDoll;
  }
  return script;
}

TEST(RatingScript, TheFifthDollBringsThePromptALowMarkThanksAndTheNextStartNeverAsks) {
  PinaforeFolder folder;
  auto run = folder.Run(FiveDollsSaved() +
                        "until Canvas/UIPopupHolder/PopupRating active timeout 6\n"
                        "wait 0.5\n"
                        "screenshot rating-01-prompt.png\n"
                        "tap Canvas/UIPopupHolder/PopupRating/Card/Stars/BtnStar3\n"
                        "expect Canvas/UIPopupHolder/PopupRating inactive\n"
                        "expect Canvas/UIPopupHolder/PopupRatingThanks active\n"
                        "wait 0.5\n"
                        "screenshot rating-02-thanks.png\n"
                        "until Canvas/UIPopupHolder/PopupRatingThanks inactive timeout 3\n"
                        "expect-pref RateMyGame \"1\"\n"
                        "log\n");
  // Fatal, because the second run below depends on what this one stored.
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "rating-01-prompt.png"));
  EXPECT_EQ(run.out.find("OpenURL"), std::string::npos) << "three stars never open the store";

  // The same folder, so this start finds the data the first run left. Its 7 second wait outlasts
  // the 6 seconds the first run gave the prompt to appear.
  auto again = folder.Run(
      "until Canvas/UIMain active timeout 30\n"
      "wait 7\n"
      "expect Canvas/UIPopupHolder/PopupRating inactive\n"
      "log\n");
  ASSERT_EQ(again.code, 0) << again.out << again.err;
  EXPECT_EQ(again.out.find("RateMyGame Check"), std::string::npos) << again.out;
}

}  // namespace
