// The real binary on the demo's ads page over the house-ad network: an interstitial appears
// above everything and closes after its delay, ignores taps in its first half second, a rewarded ad grants its reward only when
// watched to the end, an empty network fails every request and the game goes on, and
// `pinafore analytics` lists the ad funnel of the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/PixelImage.h"
#include "support/PinaforeRun.h"

namespace {

using testing_support::PinaforeFolder;
using testing_support::PinaforeRun;

// The ads are ready about 1 s after start (consent is polled each second), and each kind
// loads 1 s later, answering after the 1 s latency.
constexpr const char* kOpenPageWhenLoaded =
    "frames 1\n"
    "tap Canvas/BtnAds\n"
    "wait 3.5\n"
    "expect-text AdsPage/Content/InterStatus \"Interstitial: ready\"\n"
    "expect-text AdsPage/Content/RewardedStatus \"Rewarded: ready\"\n";

// Both coordinates are scaled by the picture's width alone, so the points only land right on a
// picture with the 1080 by 1920 shape. In a picture 540 wide the scale is 0.5, and (150, 1620)
// reads pixel (75, 810); the casts drop any fraction.
engine::Color At(const engine::PixelImage& image, int refX, int refY) {
  float scale = image.width / 1080.0f;
  return image.At(static_cast<int>(refX * scale), static_cast<int>(refY * scale));
}

// Starts the binary a second time, after the game has ended, on the data folder that the run left
// behind, and returns what it printed. A non-zero exit gives an empty string. A check that some
// text is absent would pass on that, so each caller also looks for text that must be there.
std::string Listing(const PinaforeFolder& folder) {
  const auto listing = folder.path() / "listing.txt";
  // The command goes through the shell, so each path is in single quotes to stay one word even
  // with spaces in it. Only standard output lands in the file; error output stays out of the
  // listing.
  std::string command = std::string("'") + PINAFORE_BINARY + "' analytics --data-dir '" +
                        (folder.path() / "data").string() + "' > '" + listing.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  std::ifstream in(listing);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The close button is checked twice: hidden while the ad has just appeared, present 2.1 s later.
// The screenshot is taken between the two, while the ad is certain to be up. The page's status is
// read 0.2 s after the ad has gone.
TEST(AdsScript, AnInterstitialCoversTheGameAndClosesAfterItsDelay) {
  PinaforeFolder folder;
  PinaforeRun run = folder.Run(std::string(kOpenPageWhenLoaded) +
                                   "tap AdsPage/Content/BtnInterstitial\n"
                                   "until HouseAds/Ad active timeout 1\n"
                                   "screenshot interstitial.png\n"
                                   "expect HouseAds/Ad/BtnClose inactive\n"
                                   "wait 2.1\n"
                                   "expect HouseAds/Ad/BtnClose active\n"
                                   "tap HouseAds/Ad/BtnClose\n"
                                   "until HouseAds/Ad inactive timeout 1\n"
                                   "wait 0.2\n"
                                   "expect-text AdsPage/Content/InterStatus \"Interstitial: closed\"\n",
                               "--scene Demo");
  // Exit code 0 carries all the script's own expectations, because a failed step ends the run with
  // another code. The check is fatal, since the screenshot below may not exist after a failed run.
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  auto shot = engine::LoadPng(folder.path() / "interstitial.png");
  ASSERT_TRUE(shot);
  // Channels run from 0 to 1, so 0.95 asks for a red of more than 242 out of 255.
  engine::Color card = At(*shot, 150, 1620);
  EXPECT_GT(card.r, 0.95f) << "the card's pale face";
  // This point is 20 units in from the left and bottom edges of the reference frame, outside the
  // card.
  engine::Color dim = At(*shot, 20, 1900);
  EXPECT_LT(dim.r, 0.3f) << "the game is dimmed behind the card";
}

// Three taps reach the ad: at once, about 0.2 s after it appears, and after another 0.5 s, so at
// about 0.7 s. The first two fall inside the half second and the third outside it, which is why
// exactly one click is expected. The second tap goes by coordinates to the middle of the frame
// instead of by object path.
TEST(AdsScript, ATapWhereAnAdAppearsInItsFirstHalfSecondIsNoClick) {
  PinaforeFolder folder;
  PinaforeRun run = folder.Run(std::string(kOpenPageWhenLoaded) +
                                   "tap AdsPage/Content/BtnInterstitial\n"
                                   "until HouseAds/Ad active timeout 1\n"
                                   "tap HouseAds/Ad/Card\n"
                                   "wait 0.2\n"
                                   "tap-at 540 960\n"
                                   "wait 0.5\n"
                                   "expect HouseAds/Ad active\n"
                                   "tap HouseAds/Ad/Card\n"
                                   "wait 0.2\n",
                               "--scene Demo");
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  // The second search starts one character past the first match, so finding nothing there proves
  // the message was logged exactly once.
  size_t first = run.err.find("LocalAdNetwork: click-through to ");
  ASSERT_NE(first, std::string::npos) << "the tap after the guard is a click";
  EXPECT_EQ(run.err.find("LocalAdNetwork: click-through to ", first + 1), std::string::npos) << run.err;
  // The log line shows that the early taps reached the ad and were turned away, which a tap that
  // hit nothing would not show.
  EXPECT_NE(run.err.find("a tap in the ad's first half second is ignored"), std::string::npos);
  // The game's own click callback is counted the same way as the network's click-through, so one
  // accepted tap must give one of each.
  const size_t clicked = run.err.find("AdsManager:OnInterAdClicked: ");
  ASSERT_NE(clicked, std::string::npos);
  EXPECT_EQ(run.err.find("AdsManager:OnInterAdClicked: ", clicked + 1), std::string::npos);
}

// The first ad is closed after 2.2 s and must leave the counter at 0. From that close the script
// waits 0.5 + 2.5 = 3 s, longer than the 2 s the next load takes, so the second tap finds an ad
// ready. That ad is watched for 3 + 2.2 = 5.2 s, with a screenshot partway, and raises the counter
// to 1.
TEST(AdsScript, ARewardedAdGrantsOnlyWhenWatchedToItsEndAndAnalyticsListsTheFunnel) {
  PinaforeFolder folder;
  PinaforeRun run = folder.Run(std::string(kOpenPageWhenLoaded) +
                                   // closed early: no reward
                                   "tap AdsPage/Content/BtnRewarded\n"
                                   "until HouseAds/Ad active timeout 1\n"
                                   "wait 2.2\n"
                                   "tap HouseAds/Ad/BtnClose\n"
                                   "wait 0.5\n"
                                   "expect-text AdsPage/Content/RewardsLabel \"Rewards: 0\"\n"
                                   // the next one loads (1 s back-off, 1 s latency) and is watched
                                   "wait 2.5\n"
                                   "tap AdsPage/Content/BtnRewarded\n"
                                   "until HouseAds/Ad active timeout 1\n"
                                   "wait 3\n"
                                   "screenshot rewarded.png\n"
                                   "wait 2.2\n"
                                   "expect-text HouseAds/Ad/Countdown/Label \"Reward earned!\"\n"
                                   "tap HouseAds/Ad/BtnClose\n"
                                   "wait 0.5\n"
                                   "expect-text AdsPage/Content/RewardsLabel \"Rewards: 1\"\n",
                               "--scene Demo");
  ASSERT_EQ(run.code, 0) << run.out << run.err;

  const std::string text = Listing(folder);
  // Zero means that no step has been found yet, and the first search then starts at the last load
  // success in the listing. That one belongs to the watched ad: the script ends 0.5 s after
  // closing it, before a third ad could load.
  size_t at = 0;
  // The steps must appear in this order, though other lines may stand between them. The "event "
  // prefix matters: without it, a search for ad_impression could be met by a longer name that ends
  // the same way.
  for (const char* step : {"event ad_rewarded_load_success", "event ad_rewarded_call", "event ad_rewarded_show_success",
                           "event ad_rewarded_impression", "event ad_impression", "user_property count_rewarded_ad_viewed = 1",
                           "event ad_rewarded_complete"}) {
    // The second, watched ad's funnel: its call comes after the first ad's.
    size_t found = text.find(step, at == 0 ? text.rfind("event ad_rewarded_load_success") : at);
    ASSERT_NE(found, std::string::npos) << step << " in\n" << text;
    // Moving one past the match keeps the search going forward, and since the result is at least
    // 1, the zero that marks the first step cannot come back.
    at = found + 1;
  }
  // This is matched as plain text, so the order of the keys and the way the value is written count
  // as well as the values themselves.
  EXPECT_NE(text.find(R"("ad_source":"house","ad_unit_name":"house-rewarded","ad_format":"REWARDED","value":0.0125,"currency":"USD")"),
            std::string::npos)
      << text;
  // The first and last match being the same place means there is a single one. Both would also be
  // equal if there were none, but the loop above has already found it.
  EXPECT_EQ(text.find("ad_rewarded_complete"), text.rfind("ad_rewarded_complete")) << "one reward only";
}

// Both show buttons are tapped with nothing loaded. No ad may appear, the rewarded status must say
// so, and the way back to the counter must still work.
TEST(AdsScript, AnEmptyNetworkFailsEveryRequestAndTheGameGoesOn) {
  PinaforeFolder folder;
  // The file has to be written before the run, which is given its name through the --services
  // option.
  folder.Write("services.json", R"({"ads": {"fill_rate": 0}})");
  PinaforeRun run = folder.Run("frames 1\n"
                               "tap Canvas/BtnAds\n"
                               "wait 3.5\n"
                               "expect-text AdsPage/Content/InterStatus \"Interstitial: failed (204)\"\n"
                               "expect-text AdsPage/Content/AppOpenStatus \"App-open: failed (204)\"\n"
                               "tap AdsPage/Content/BtnInterstitial\n"
                               "tap AdsPage/Content/BtnRewarded\n"
                               "wait 0.5\n"
                               "expect HouseAds/Ad inactive\n"
                               "expect-text AdsPage/Content/RewardedStatus \"Rewarded: not available\"\n"
                               "tap AdsPage/Content/BtnBack\n"
                               "tap Canvas/BtnCount\n"
                               "expect-text Canvas/CountLabel \"Taps: <color=#E0609A>1</color>\"\n",
                               "--scene Demo --services services.json");
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_NE(run.err.find("AdsManager:OnInterAdLoadFailedEvent: house-inter"), std::string::npos);
  const std::string text = Listing(folder);
  // The recorded event must carry the same code, 204, that the page shows to the player.
  EXPECT_NE(text.find(R"(event ad_inter_load_fail {"ad_unit_name":"house-inter","error_code":204,"error_msg":"No fill"})"),
            std::string::npos)
      << text;
  // Asking for a rewarded ad is recorded even when there is none to show; only the successful show
  // must be missing. The two matches before it prove that the listing is not just empty.
  EXPECT_NE(text.find("event ad_rewarded_call"), std::string::npos);
  EXPECT_EQ(text.find("ad_rewarded_show_success"), std::string::npos);
}

TEST(AdsScript, AnAdNetworkThatNeverStartsDoesNotKeepThePlayerOnTheLoadingScreen) {
  PinaforeFolder folder;
  folder.Write("services.json", R"({"ads": {"init": "never"}})");
  // There is no --scene option here, so the game starts with its loading screen and has 30 s to
  // reach the main menu.
  PinaforeRun run = folder.Run("until Canvas/UIMain active timeout 30\n", "--services services.json");
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  // The two checks belong together: the menu was reached by giving up, not by a late ready signal.
  EXPECT_NE(run.err.find("gave up waiting for the ads manager"), std::string::npos);
  EXPECT_EQ(run.err.find("UILoading: OnAdsManagerReady"), std::string::npos);
}

// Showing the MREC must hide the banner without a tap on the hide button, which is used only
// afterwards. The MREC is tapped while still visible to produce its click. The native ad gets up
// to 3 s to appear.
TEST(AdsScript, BannerMRecAndNativeAdShowAndHideAgain) {
  PinaforeFolder folder;
  PinaforeRun run = folder.Run(std::string(kOpenPageWhenLoaded) +
                                   "tap AdsPage/Content/BtnBanner\n"
                                   "wait 0.2\n"
                                   "expect HouseAdViews/Banner active\n"
                                   "screenshot banner.png\n"
                                   "tap AdsPage/Content/BtnMRec\n"
                                   "wait 0.2\n"
                                   "expect HouseAdViews/Banner inactive\n"
                                   "expect HouseAdViews/MRec active\n"
                                   "screenshot mrec.png\n"
                                   "tap HouseAdViews/MRec\n"
                                   "tap AdsPage/Content/BtnHideViews\n"
                                   "wait 0.2\n"
                                   "expect HouseAdViews/MRec inactive\n"
                                   "expect HouseAdViews/Banner inactive\n"
                                   "tap AdsPage/Content/BtnNative\n"
                                   "until AdsPage/Content/NativeAd active timeout 3\n"
                                   "screenshot native.png\n"
                                   "tap AdsPage/Content/BtnHideViews\n"
                                   "expect AdsPage/Content/NativeAd inactive\n",
                               "--scene Demo");
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_NE(run.err.find("AdsManager:OnMRecAdClickEvent: house-mrec"), std::string::npos);
  auto banner = engine::LoadPng(folder.path() / "banner.png");
  auto mrec = engine::LoadPng(folder.path() / "mrec.png");
  ASSERT_TRUE(banner && mrec);
  // Rose is recognised by high red with low green, above 204 and below 128 out of 255. Red alone
  // would also accept a white or pale pink page.
  engine::Color frame = At(*banner, 62, 1845);
  EXPECT_GT(frame.r, 0.8f) << "the banner's rose frame along the bottom edge";
  EXPECT_LT(frame.g, 0.5f);
  engine::Color bottom = At(*mrec, 94, 1600);
  EXPECT_GT(bottom.r, 0.8f) << "the MREC's frame on the bottom edge";
  EXPECT_LT(bottom.g, 0.5f);
  auto native = engine::LoadPng(folder.path() / "native.png");
  ASSERT_TRUE(native);
  engine::Color action = At(*native, 660, 540);
  EXPECT_GT(action.r, 0.8f) << "the native ad's rose call to action";
  EXPECT_LT(action.g, 0.5f);
  const std::string text = Listing(folder);
  // The pattern stops after the value, so whatever follows in the event is left open.
  EXPECT_NE(text.find(R"(event ad_native_impression {"ad_platform":"admob","ad_source":"ADMOB","ad_unit_name":"house-native","ad_format":"NATIVE","value":0.0075)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("event ad_banner_impression"), std::string::npos) << text;
  EXPECT_NE(text.find("event ad_mrec_impression"), std::string::npos) << text;
}

}  // namespace
