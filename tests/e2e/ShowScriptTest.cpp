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
  auto pictures = Kova::Json::parse(prefs->GetString("UserData.filePathPicture", "[]"));
  ASSERT_EQ(pictures.size(), 1u);
  std::string name = pictures[0].get<std::string>();
  ASSERT_TRUE(name.starts_with("/Screenshot-") && name.ends_with(".png")) << name;
  auto picture = engine::LoadPng(folder.path() / "data" / name.substr(1));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 1080);
  EXPECT_EQ(picture->height, 1920);

  auto shows = Kova::Json::parse(prefs->GetString("UserData.dollShowItemData", "[]"));
  ASSERT_EQ(shows.size(), 1u);
  DollShowItemData show = shows[0].get<DollShowItemData>();
  EXPECT_EQ(show.theme, "Beach") << "a player's first draw is the second theme";
  EXPECT_EQ(show.id, name) << "the result keeps its own picture";
  UserInfo info = Kova::Json::parse(prefs->GetString("UserData.userInfoKey", "{}")).get<UserInfo>();
  EXPECT_EQ(info.heart, show.heart) << "the show's hearts were added (no bonus taken)";
  EXPECT_GT(show.heart, 0);
}

}  // namespace
