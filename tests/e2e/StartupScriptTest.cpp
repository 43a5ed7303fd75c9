// The real binary from a fresh data folder: loading screen, the consent form when the
// services file asks for one, and the "Game" scene at the end; the content validator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/render/PixelImage.h"
#include "support/PinaforeRun.h"

namespace {

using testing_support::PinaforeFolder;

// Colour at a point of the 1080×1920 reference frame of a 540×960 screenshot.
engine::Color At(const engine::PixelImage& image, int refX, int refY) { return image.At(refX / 2, refY / 2); }

TEST(StartupScript, AFreshDataFolderReachesTheGameScene) {
  PinaforeFolder folder;
  // The loading picture is taken after only two frames, while the right end of the bar is still
  // empty; the colour check at x 900 below depends on that.
  auto run = folder.Run(
      "frames 2\n"
      "screenshot loading.png\n"
      "expect Canvas/UILoading active\n"
      "until Canvas/UIMain active timeout 30\n"
      "screenshot game.png\n"
      "expect-pref BgMusicMuted \"0\"\n");
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_NE(run.err.find("UILoading: OnAdsManagerReady"), std::string::npos) << "the ads step comes from the ads manager";
  // Reaching the main screen is not enough: a start that logged giving up on the ads manager fails
  // here even if it got there.
  EXPECT_EQ(run.err.find("gave up waiting for the ads manager"), std::string::npos);

  auto loading = engine::LoadPng(folder.path() / "loading.png");
  auto game = engine::LoadPng(folder.path() / "game.png");
  // Both pictures are dereferenced below, so one that is missing or unreadable has to stop the
  // test here.
  ASSERT_TRUE(loading && game);
  // At halves both coordinates, so this reads pixel (450, 783) of the screenshot.
  engine::Color barTrack = At(*loading, 900, 1566);
  EXPECT_GT(barTrack.g, 0.7f) << "the empty part of the progress bar is pale, not rose";
  engine::Color floor = At(*game, 540, 1800);
  EXPECT_GT(floor.b, floor.g) << "the stage floor is lilac";
}

// The script waits for the form to close before it waits for the main screen, so it covers both
// the answer and the start carrying on after it.
TEST(StartupScript, TheConsentFormIsShownAndAnsweredWhenTheRegionNeedsIt) {
  PinaforeFolder folder;
  folder.Write("services.json", R"({"consent": {"form_required": true}})");
  auto run = folder.Run(
      "until ConsentDialog/Content active timeout 10\n"
      "screenshot consent.png\n"
      "expect-text ConsentDialog/Content/Card/ConsentPage/Title \"Your privacy\"\n"
      "tap ConsentDialog/Content/Card/ConsentPage/BtnConsent\n"
      "until ConsentDialog/Content inactive timeout 2\n"
      "until Canvas/UIMain active timeout 30\n",
      "--services services.json");
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  auto consent = engine::LoadPng(folder.path() / "consent.png");
  ASSERT_TRUE(consent);
  engine::Color button = At(*consent, 300, 1156);
  // High red with low green tells rose from a pale card, where both would be high.
  EXPECT_GT(button.r, 0.8f) << "the Consent button is rose";
  EXPECT_LT(button.g, 0.5f);
}

// A refusal, then the loading screen's "Privacy" corner: the options open at the refusal,
// the policy page reads and goes back, and switching personalised ads on is stored.
TEST(StartupScript, ThePrivacyOptionsFromTheLoadingScreenShowAndChangeTheStoredChoice) {
  PinaforeFolder folder;
  folder.Write("services.json", R"({"consent": {"form_required": true}})");
  // The order matters. The refusal is checked in the store first, so the later "accepted" is a
  // real change, and it is also why the label starts at OFF and a single tap turns the ads on. The
  // Privacy corner belongs to the loading screen, so it has to be tapped while that screen is
  // still up.
  auto run = folder.Run(
      "until ConsentDialog/Content active timeout 10\n"
      "tap ConsentDialog/Content/Card/ConsentPage/BtnDoNotConsent\n"
      "until ConsentDialog/Content inactive timeout 2\n"
      "expect-pref Consent.Choice \"declined\"\n"
      "tap Canvas/UILoading/PrivacyCorner/BtnPrivacy\n"
      "until ConsentDialog/Content active timeout 2\n"
      "expect-text ConsentDialog/Content/Card/OptionsPage/BtnPersonalisedAds/Label \"Personalised ads: OFF\"\n"
      "tap ConsentDialog/Content/Card/OptionsPage/BtnPrivacyPolicy\n"
      "expect ConsentDialog/Content/Card/PolicyPage active\n"
      "expect-text ConsentDialog/Content/Card/PolicyPage/View/Content/Line1/Text \"Pinafore privacy policy\"\n"
      "tap ConsentDialog/Content/Card/PolicyPage/BtnBack\n"
      "expect ConsentDialog/Content/Card/OptionsPage active\n"
      "tap ConsentDialog/Content/Card/OptionsPage/BtnPersonalisedAds\n"
      "tap ConsentDialog/Content/Card/OptionsPage/BtnSaveChoice\n"
      "until ConsentDialog/Content inactive timeout 2\n"
      "expect-pref Consent.Choice \"accepted\"\n",
      "--services services.json");
  ASSERT_EQ(run.code, 0) << run.out << run.err;
}

// The shipped build is Production and hides the label; -DPINAFORE_DEVELOPMENT_BUILD=ON shows it.
TEST(StartupScript, TheEnvironmentLabelShowsOnlyInADevelopmentBuild) {
  PinaforeFolder folder;
  // The parentheses are needed because + binds tighter than ?:. With the macro at 0 the second
  // script line ends in "EnvironmentDebug inactive", with 1 in "EnvironmentDebug active".
  auto run = folder.Run(std::string("frames 2\nexpect Canvas/UILoading/EnvironmentDebug ") +
                        (PINAFORE_DEVELOPMENT_BUILD ? "active" : "inactive") + "\n");
  ASSERT_EQ(run.code, 0) << run.out << run.err;
}

TEST(StartupScript, TheAnalyticsCommandListsWhatARunRecorded) {
  PinaforeFolder folder;
  // This run only fills the data folder; the analytics command then reads it from a separate
  // process, so a failed run would leave nothing worth listing.
  ASSERT_EQ(folder.Run("until Canvas/UIMain active timeout 30\n").code, 0);
  std::string listing = folder.path() / "listing.txt";
  // The output goes to a file because std::system hands back only a status. The quotes keep paths
  // with spaces whole. With --last 5 the expected property must be among the latest entries, so
  // recording more events at startup can break this test.
  std::string command = std::string("'") + PINAFORE_BINARY + "' analytics --data-dir '" +
                        (folder.path() / "data").string() + "' --last 5 > '" + listing + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(listing);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("user_property user_sound_on = True"), std::string::npos) << text;
}

TEST(StartupScript, ValidateContentPassesOnTheShippedContent) {
  // Needs no data folder. The status is zero only when the command exits normally with code 0, so
  // a crash fails the test as well.
  int status = std::system((std::string("'") + PINAFORE_BINARY + "' validate-content > /dev/null").c_str());
  EXPECT_EQ(status, 0);
}

}  // namespace
