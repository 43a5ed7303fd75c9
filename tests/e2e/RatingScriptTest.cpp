// The rating prompt in the real binary from a fresh data folder: five dolls saved bring it
// up; three stars thank the player without opening the store; the next start never asks again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/PinaforeRun.h"

namespace {

using testing_support::PinaforeFolder;

std::string FiveDollsSaved() {
  return testing_support::SaveNewDolls(5, "expect Canvas/UIPopupHolder/PopupRating inactive\n");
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
