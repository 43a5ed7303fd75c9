// The shipped show script against the real binary from a fresh data folder: a theme drawn,
// the doll submitted, the stage photographed at 1080 x 1920, the vote adding the show's
// hearts to the stored profile, and the post in the photo feed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "data/UserInfo.h"
#include "data/DollShowItemData.h"
#include "platform/render/PixelImage.h"
#include "platform/storage/Prefs.h"
#include "support/PinaforeRun.h"

namespace {

using testing_support::PinaforeFolder;

// Reads the whole file through stream iterators. A file that cannot be opened gives an empty
// string rather than an error, so the caller has to check for that before running it.
std::string ShippedScript() {
  std::ifstream in(std::string(PINAFORE_TEST_ASSETS) + "/scripts/show.txt");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ShowScript, AWholeShowFromAFreshDataFolderIsPhotographedScoredAndPosted) {
  PinaforeFolder folder;
  const std::string script = ShippedScript();
  ASSERT_FALSE(script.empty());
  auto run = folder.Run(script);
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "show-07-feed.png"));

  auto prefs = engine::Prefs::Open(folder.path() / "data" / "prefs.sqlite");
  ASSERT_TRUE(prefs);
  // The "[]" default turns a key that was never stored into an empty array, so the size check
  // below reports it instead of the parser throwing on empty text.
  auto pictures = Kova::Json::parse(prefs->GetString("UserData.filePathPicture", "[]"));
  ASSERT_EQ(pictures.size(), 1u);
  std::string name = pictures[0].get<std::string>();
  ASSERT_TRUE(name.starts_with("/Screenshot-") && name.ends_with(".png")) << name;
  // The stored name begins with a slash. Joined as it is, it would count as an absolute path and
  // replace the data folder, so substr(1) drops the slash: "/Screenshot-x.png" becomes
  // "Screenshot-x.png".
  auto picture = engine::LoadPng(folder.path() / "data" / name.substr(1));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 1080);
  EXPECT_EQ(picture->height, 1920);

  auto shows = Kova::Json::parse(prefs->GetString("UserData.dollShowItemData", "[]"));
  ASSERT_EQ(shows.size(), 1u);
  DollShowItemData show = shows[0].get<DollShowItemData>();
  EXPECT_EQ(show.theme, "Beach") << "a player's first draw is the second theme";
  // The id is compared with the name as stored, leading slash included.
  EXPECT_EQ(show.id, name) << "the result keeps its own picture";
  UserInfo info = Kova::Json::parse(prefs->GetString("UserData.userInfoKey", "{}")).get<UserInfo>();
  // Comparing the total with a single show's hearts works because the data folder is fresh: no
  // earlier show has added any.
  EXPECT_EQ(info.heart, show.heart) << "the show's hearts were added (no bonus taken)";
  // Without this, a show that scored nothing would pass the comparison above as 0 == 0.
  EXPECT_GT(show.heart, 0);
}

}  // namespace

namespace {

// Escape is the back key: on the vote it goes on to the feed; sending twice in the second
// before the vote stores one result.
TEST(ShowScript, OneShowStoresOneResultWhateverIsPressedAroundTheVote) {
  PinaforeFolder folder;
  // The second tap on BtnSubmitShow follows BtnYes with no wait between them, and the first Escape
  // comes 0.4 s later, before the vote is up. Neither may leave UIHome or bring the confirm popup
  // back. The second Escape is pressed a second after the vote appears, and that one must lead to
  // the feed.
  auto run = folder.Run(R"(until Canvas/UIMain active timeout 30
wait 1
tap Canvas/UIMain/ScrollView/PanelChooseMode/ShowMode/BtnModeShow
until Canvas/UISelectTheme active timeout 3
tap Canvas/UISelectTheme/BtnStartTheme
until Canvas/UIPopupHolder/PopupRecomment active timeout 6
wait 0.5
tap Canvas/UIPopupHolder/PopupRecomment/Card/BtnStartShow
until Canvas/UIHome/SubmitBar active timeout 3
wait 0.5
tap Canvas/UIHome/SubmitBar/BtnSubmitShow
until Canvas/UIPopupHolder/PopupSubmitConfirm active timeout 2
wait 0.4
tap Canvas/UIPopupHolder/PopupSubmitConfirm/Card/BtnYes
tap Canvas/UIHome/SubmitBar/BtnSubmitShow
wait 0.4
key Escape
until Canvas/UIPopupHolder/PopupVoting active timeout 3
expect Canvas/UIHome active
expect Canvas/UIPopupHolder/PopupSubmitConfirm inactive
wait 1
key Escape
until Canvas/UIInstagram active timeout 3
expect Canvas/UIPopupHolder/PopupVoting inactive
expect Canvas/UIHome inactive
expect-text Canvas/UIInstagram/Profile/Posts/Count "1"
)");
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  auto prefs = engine::Prefs::Open(folder.path() / "data" / "prefs.sqlite");
  ASSERT_TRUE(prefs);
  auto shows = Kova::Json::parse(prefs->GetString("UserData.dollShowItemData", "[]"));
  // A second submission that got through would leave two entries here, and a second photo would
  // show in the picture list below.
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(Kova::Json::parse(prefs->GetString("UserData.filePathPicture", "[]")).size(), 1u);
  UserInfo info = Kova::Json::parse(prefs->GetString("UserData.userInfoKey", "{}")).get<UserInfo>();
  // Hearts added twice would make the profile hold double the show's own: 20 against 10, say.
  EXPECT_EQ(info.heart, shows[0].get<DollShowItemData>().heart) << "the hearts were added once";
}

}  // namespace
