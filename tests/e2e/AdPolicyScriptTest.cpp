// The game's ad moments as a player meets them in the real binary over the house-ad network:
// a fresh player reaches the editor with no interstitial asked for, and the tab she taps asks
// for one once, announced by the ad-loading notice, which gives way to the ad; a change of
// the personalised-ads choice in the privacy options reaches the next banner request.
#include <gtest/gtest.h>

#include <string>

#include "support/PinaforeRun.h"

namespace {

using testing_support::PinaforeFolder;
using testing_support::PinaforeRun;

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

TEST(AdPolicyScript, OnlyTheTabAFreshPlayerTapsAsksForTheCategoryInterstitialOnceAndAnnouncesIt) {
  PinaforeFolder folder;
  // Past the interstitial countdown from consent, with an interstitial loaded: only the
  // editor's own opening of its first tab (twice, as the screen changes twice) can ask.
  PinaforeRun run = folder.Run(R"(until Canvas/UIMain active timeout 30
wait 31
tap Canvas/UIMain/ScrollView/PanelChooseMode/DressUpMode/BtnModeDressUp
until Canvas/UIHome/DollBuildBar active timeout 3
wait 1.5
expect HouseAds/Ad inactive
expect AdLoadingNotice inactive
tap Canvas/UIHome/DressUpPanels/StylePanel/Content/BtnItemLongSkirt_00001
wait 0.5
tap Canvas/UIHome/DressUpPanels/CategoryPanel/Content/BtnCategoryPants
expect AdLoadingNotice active
wait 0.5
screenshot ad-notice.png
expect HouseAds/Ad inactive
until HouseAds/Ad active timeout 2
wait 0.1
expect AdLoadingNotice inactive
)", {}, 200);
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_EQ(Count(run.err, "AdsManager:ShowInterAd\n"), 1) << run.err;
  EXPECT_EQ(Count(run.err, "AdsManager:OnInterShowSuccessEvent"), 1);
  EXPECT_EQ(Count(run.err, "AdsManager:OnInterShowFailedEvent"), 0);
}

TEST(AdPolicyScript, APrivacyOptionsChangeReachesTheNextBannerRequest) {
  PinaforeFolder folder;
  folder.Write("services.json", R"({"consent": {"form_required": true}, "ads": {"refresh_seconds": 1}})");
  PinaforeRun run = folder.Run(R"(until ConsentDialog/Content active timeout 10
tap ConsentDialog/Content/Card/ConsentPage/BtnConsent
until Canvas/UIMain active timeout 30
wait 1.5
tap Canvas/UIMain/ButtonGroup/BtnSettings
until Canvas/UIPopupHolder/PopupSettings active timeout 2
wait 0.4
tap Canvas/UIPopupHolder/PopupSettings/Card/BtnPrivacyOptions
until ConsentDialog/Content active timeout 2
expect-text ConsentDialog/Content/Card/OptionsPage/BtnPersonalisedAds/Label "Personalised ads: ON"
tap ConsentDialog/Content/Card/OptionsPage/BtnPersonalisedAds
tap ConsentDialog/Content/Card/OptionsPage/BtnSaveChoice
until ConsentDialog/Content inactive timeout 2
wait 2.5
)",
                               "--services services.json");
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  const std::string banner = "LocalAdNetwork: BANNER request for house-banner: ";
  const size_t before = run.err.find(banner + "personalised");
  const size_t declined = run.err.find("AdsMediation: personalised ads declined");
  ASSERT_NE(before, std::string::npos) << run.err;
  ASSERT_NE(declined, std::string::npos) << run.err;
  EXPECT_LT(before, declined);
  const size_t after = run.err.find(banner, declined);
  ASSERT_NE(after, std::string::npos) << "the banner refreshed after the change";
  EXPECT_EQ(run.err.compare(after, banner.size() + 16, banner + "non-personalised"), 0)
      << run.err.substr(after, 120);
}

}  // namespace
