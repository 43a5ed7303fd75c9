// The shipped dress-up script against the real binary from a fresh data folder: five
// categories dressed and two recoloured, four random dresses (the fourth refilled by a
// rewarded ad), the interface hidden and shown again, a backdrop chosen, reset, dressed again
// with an item unlocked by a rewarded ad, and saved; then the effects heard, the saved doll
// and the backdrop checked in the store.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "data/DollData.h"
#include "framework/JsonSafety.h"
#include "platform/storage/Prefs.h"
#include "support/PinaforeRun.h"

namespace {

using testing_support::PinaforeFolder;

std::string ShippedScript() {
  std::ifstream in(std::string(PINAFORE_TEST_ASSETS) + "/scripts/dress-up.txt");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DressUpScript, TheShippedFlowSavesADressedRecolouredDoll) {
  PinaforeFolder folder;
  const std::string script = ShippedScript();
  ASSERT_FALSE(script.empty());
  // The flow plays minutes of game time: a sanitized build on a busy machine needs longer than usual.
  auto run = folder.Run(script, {}, 280);
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  for (const char* shot : {"dress-up-02-dressed.png", "dress-up-02b-hidden.png", "dress-up-05-grid.png", "dress-up-07-saved.png"})
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" / shot) || std::filesystem::exists(folder.path() / shot)) << shot;

  // The script's logs: the tap, the tab, the item and its colour were heard in that order,
  // and the save's chime at the end.
  std::size_t at = 0;
  for (const char* heard : {"Sound: tap", "Sound: tab", "Sound: item_on", "Sound: colour", "Sound: save"}) {
    at = run.out.find(heard, at);
    ASSERT_NE(at, std::string::npos) << heard << " (in order)\n" << run.out;
  }

  auto prefs = engine::Prefs::Open(folder.path() / "data" / engine::Prefs::kFileName);
  ASSERT_TRUE(prefs);
  auto dolls = Kova::Json::parse(prefs->GetString("UserData.dolls"), nullptr, false);
  ASSERT_TRUE(dolls.is_array());
  ASSERT_EQ(dolls.size(), 1u);
  const DollData doll = dolls[0].get<DollData>();
  int worn = 0, recoloured = 0;
  for (const auto& slot : DollData::Slots()) {
    const DollItemData& part = doll.*(slot.member);
    if (part.code.empty()) continue;
    ++worn;
    if (part.color != engine::Color::White()) ++recoloured;
  }
  EXPECT_GE(worn, 6);
  EXPECT_GE(recoloured, 1);
  EXPECT_EQ(doll.hairFront.code, "HairFront_00004") << "the item unlocked by the ad is on the doll";
  EXPECT_NE(prefs->GetString("UserData.unlockedDress").find("HairFront_00004"), std::string::npos);
  auto info = Kova::Json::parse(prefs->GetString("UserData.userInfoKey"), nullptr, false);
  ASSERT_TRUE(info.is_object());
  EXPECT_EQ(info["background"].value("code", ""), "Background_00002") << "the backdrop chosen in the editor";
}

}  // namespace
