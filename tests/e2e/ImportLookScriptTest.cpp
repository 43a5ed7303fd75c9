// The gallery's "Import a look" card against the real binary: files dropped on the window
// (the script's `drop`, through SDL's event queue as a file manager's drop) are imported as
// `pinafore import-look` imports them. A look joins the saved dolls without the item the
// player has not unlocked, and the popup says so; a picture without a look, a newer look, a
// picture cut short, a file that is no picture and one that is not there are each refused in
// words and store nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "data/DollRecipe.h"
#include "data/UserSaveData.h"
#include "platform/render/PixelImage.h"
#include "screens/ImportLookCard.h"
#include "support/ImportLookRun.h"
#include "support/PinaforeRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::PinaforeFolder;

constexpr const char* kMessage = "Canvas/UIPopupHolder/PopupImportLook/Card/Message";

// A first doll saved from the editor, so the gallery shows; then the card tapped and each
// file dropped, the popup read and closed after each.
std::string Script() {
  std::string script = testing_support::SaveNewDolls(1) + R"(wait 0.2
screenshot import-look-01-card.png
tap Canvas/UIHome/Gallery/DollList/Content/BtnImportLook
until Canvas/UIPopupHolder/PopupImportLook active timeout 2
expect-text Canvas/UIPopupHolder/PopupImportLook/Card/Message ")" +
                       std::string(ImportLookCard::HowTo) + R"("
tap Canvas/UIPopupHolder/PopupImportLook/Card/BtnPrimary
until Canvas/UIPopupHolder/PopupImportLook inactive timeout 2
)";
  struct Drop {
    const char* file;
    const char* words;
  } drops[] = {
      {"plain.png", "This picture carries no Pinafore look."},
      {"newer.png", "This look was made by a newer Pinafore: update the game to import it."},
      {"cut.png", "This picture cannot be read: the picture is cut short."},
      {"notes.txt", "This picture cannot be read: not a PNG picture."},
      {"missing.png", "This picture cannot be read: the file cannot be read."},
      {"look.png", "She is in your saved dolls now. 1 item you haven't unlocked yet stayed off."},
  };
  for (const Drop& drop : drops) {
    script += std::string("drop ") + drop.file + "\n";
    script += "until Canvas/UIPopupHolder/PopupImportLook active timeout 2\nwait 0.4\n";
    script += std::string("expect-text ") + kMessage + " \"" + drop.words + "\"\n";
    if (std::string(drop.file) == "look.png") script += "screenshot import-look-02-added.png\n";
    script += "tap Canvas/UIPopupHolder/PopupImportLook/Card/BtnPrimary\n";
    script += "until Canvas/UIPopupHolder/PopupImportLook inactive timeout 2\n";
  }
  // She is the newest card of the row.
  script += "wait 0.5\nexpect-text Canvas/UIHome/Gallery/DollList/Content/BtnDollItem1/Label \"Character 2\"\n";
  script += "screenshot import-look-03-row.png\n";
  return script;
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ImportLookScript, ADroppedPhotoJoinsTheDollsAndEveryBadFileIsRefusedInWords) {
  PinaforeFolder folder;
  const engine::PixelImage picture{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 180)};
  // Free to every player: the short skirt, the socks and the glasses; hidden until received: this hat.
  DollData look = UserSaveData::NewDollParts();
  look.shortSkirt.code = "ShortSkirt_00004";
  look.socks.code = "Socks_00001";
  look.socks.color = {51 / 255.0f, 102 / 255.0f, 204 / 255.0f, 1};
  look.glasses.code = "Glasses_00002";
  look.hat.code = "Hat_00001";
  ASSERT_TRUE(engine::SavePng(picture, folder.path() / "look.png", {DollRecipe::For(look)}));
  ASSERT_TRUE(engine::SavePng(picture, folder.path() / "plain.png"));
  ASSERT_TRUE(engine::SavePng(picture, folder.path() / "newer.png",
                              {{"pinafore-doll", R"({"format": 2, "doll": {"hat": {"code": "Hat_00001"}}})"}}));
  const std::string whole = ReadBytes(folder.path() / "look.png");
  WriteBytes(folder.path() / "cut.png", whole.substr(0, whole.size() - 20));
  WriteBytes(folder.path() / "notes.txt", "a shopping list, not a picture");

  auto run = folder.Run(Script());
  ASSERT_EQ(run.code, 0) << run.out << run.err;

  std::vector<DollData> dolls = testing_support::StoredDolls(folder.path() / "data");
  ASSERT_EQ(dolls.size(), 2u) << "the first doll and the one look imported, nothing from the bad files";
  DollData expected = look;
  expected.hat = UserSaveData::NewDollParts().hat;  // not hers yet: left off
  expected.uid = dolls[1].uid;
  EXPECT_EQ(dolls[1], expected);
  EXPECT_FALSE(dolls[1].uid.empty());
  EXPECT_NE(dolls[1].uid, dolls[0].uid);
}

}  // namespace
