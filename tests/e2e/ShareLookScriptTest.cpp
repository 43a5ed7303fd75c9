// A look shared as a picture, against the real binary: share-look.txt plays a show from a
// fresh data folder; `pinafore import-look` then adds the look its stage photo carries to
// another, fresh data folder, which finds the same doll. A picture without a look stores
// nothing.
#include <gtest/gtest.h>

#include <string>

#include "data/DollData.h"
#include "data/DollRecipe.h"
#include "framework/JsonSafety.h"
#include "platform/render/PixelImage.h"
#include "platform/storage/Prefs.h"
#include "support/ImportLookRun.h"
#include "support/PinaforeRun.h"

namespace {

using testing_support::PinaforeFolder;
using testing_support::StoredDolls;

TEST(ShareLookScript, TheShowPhotoCarriesHerLookIntoAnotherPlayersSavedDolls) {
  PinaforeFolder folder;
  const std::string script = testing_support::ShippedScript("share-look.txt");
  ASSERT_FALSE(script.empty());
  auto run = folder.Run(script);
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  auto prefs = engine::Prefs::Open(folder.path() / "data" / engine::Prefs::kFileName);
  ASSERT_TRUE(prefs);
  auto pictures = Kova::Json::parse(prefs->GetString("UserData.filePathPicture", "[]"));
  ASSERT_EQ(pictures.size(), 1u);
  const auto photo = folder.path() / "data" / pictures[0].get<std::string>().substr(1);
  ASSERT_TRUE(engine::LoadPng(photo)) << "still an ordinary picture";
  auto recipe = engine::FindPngText(photo, DollRecipe::kKeyword, DollRecipe::kMaxBytes);
  ASSERT_TRUE(recipe.text) << recipe.problem;
  auto shown = DollRecipe::Read(*recipe.text);
  ASSERT_TRUE(shown.doll) << shown.problem;
  EXPECT_EQ(shown.doll->shortSkirt.code, "ShortSkirt_00004");
  EXPECT_EQ(shown.doll->socks.code, "Socks_00001");

  const auto other = folder.path() / "other-player";
  auto imported = testing_support::ImportLookInto(photo, other);
  ASSERT_EQ(imported.code, 0) << imported.out;
  EXPECT_NE(imported.out.find("She is in your saved dolls now."), std::string::npos) << imported.out;
  std::vector<DollData> dolls = StoredDolls(other);
  ASSERT_EQ(dolls.size(), 1u);
  DollData same = *shown.doll;
  same.uid = dolls[0].uid;  // she has an identity of her own in the other game
  EXPECT_EQ(dolls[0], same) << "every item she wore is free, so all of it went on";
  EXPECT_FALSE(dolls[0].uid.empty());

  // A picture from anywhere else: refused, nothing stored.
  auto foreign = testing_support::ImportLookInto(folder.path() / "share-look-01-dressed.png", other);
  EXPECT_EQ(foreign.code, 1);
  EXPECT_NE(foreign.out.find("This picture carries no Pinafore look."), std::string::npos) << foreign.out;
  EXPECT_EQ(StoredDolls(other).size(), 1u);
}

}  // namespace
