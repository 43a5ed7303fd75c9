/*
 * Runs the content validator over the shipped game content and over deliberately damaged copies of
 * it, then compares the text report and the exit code. A damaged copy lives in a scratch folder,
 * so the shipped assets are only read. Tests edit catalogues as plain text, remove or overwrite
 * asset files, and look for the exact line that each break should cause. Several also check the
 * problem total, which catches one break being reported more than once.
 */
#include "data/ContentValidator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "platform/ScratchDir.h"
#include "platform/render/PixelImage.h"

namespace {

// A file that cannot be opened gives an empty string rather than an error; Replace then fails
// because its text is not found.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Changes the first occurrence only, so the search text decides which item is hit. It returns void
// because ASSERT_NE leaves the function with a plain return.
void Replace(const std::filesystem::path& path, const std::string& from, const std::string& to) {
  std::string text = ReadAll(path);
  auto at = text.find(from);
  // Stops when the shipped content no longer holds the text, and prints it. Without this the file
  // would stay intact and the test would fail later with a less helpful message.
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  // The temporary stream closes at the end of the statement, so the new text is on disk before the
  // validator reads it.
  std::ofstream(path) << text;
}

TEST(ContentValidatorTest, ShippedContentIsSound) {
  std::ostringstream out;
  // The report is attached to the failure, so a broken asset is named directly in the test output.
  EXPECT_EQ(RunValidateContent(PINAFORE_TEST_ASSETS, out), 0) << out.str();
  EXPECT_NE(out.str().find("content OK"), std::string::npos);
}

TEST(ContentValidatorTest, BrokenCopyFailsWithOneClearLinePerProblem) {
  ScratchDir dir;
  std::filesystem::copy(PINAFORE_TEST_ASSETS, dir.path(), std::filesystem::copy_options::recursive);
  const auto data = dir / "data";
  // Hat_00002 takes id 1, a second hat with id 1; Body_00002 scores 70 for school.
  Replace(data / "DressDb.json", "\"id\": 2,\n    \"code\": \"Hat_00002\"", "\"id\": 1,\n    \"code\": \"Hat_00002\"");
  // The first zero score for school belongs to Body_00001, as the expected line shows; 70 lies
  // above the allowed 60.
  Replace(data / "DressDb.json", "\"school\": 0", "\"school\": 70");
  Replace(data / "ThemeData.json", "\"TShirt_00001\"", "\"TShirt_00942\"");
  // A misspelt key must be reported instead of being quietly ignored. The message gives its path,
  // themes[0].descriptons, so that it can be found.
  Replace(data / "ThemeData.json", "\"descriptions\"", "\"descriptons\"");
  Replace(data / "ItemDb.json", "\"adsPrice\"", "\"adPrice\"");
  Replace(data / "DailyData.json", "\"Pet_00002\"", "\"Pet_00099\"");
  // A value of the wrong type is reported, and the default takes its place, so reading goes on and
  // the other faults in this file are still found.
  Replace(data / "DailyData.json", "\"statusDay\": false", "\"statusDay\": \"no\"");
  Replace(data / "GiftPackData.json", "pack_1_closed.png", "pack_1_lost.png");
  // Breaks the JSON at its second character. That catalogue cannot be read at all, yet the
  // problems in the other catalogues must still be listed.
  Replace(data / "CategoryDb.json", "{", "{,");
  std::filesystem::remove(dir / "sprites/icons/dress/Body_00001.png");
  // The picture itself stays; only its index of cells goes, so an address such as
  // emoticons.png[Emoticon_00001] can no longer be resolved.
  std::filesystem::remove(dir / "sprites/items/emoticons.sheet");

  std::ostringstream out;
  // The exit code is 1 however many problems there are; the number appears in the report.
  EXPECT_EQ(RunValidateContent(dir.path(), out), 1);
  const std::string report = out.str();
  // One edit can give two lines. Hat_00002 with id 1 clashes with Hat_00001, and its code no
  // longer matches the one built from its type and id. The lines may come in any order.
  const std::vector<std::string> expected = {
      "data/CategoryDb.json: [json.exception.parse_error.101] parse error at line 1, column 2",
      "data/DressDb.json: duplicate id 1 in type Hat (Hat_00001, Hat_00002)",
      "data/DressDb.json: item \"Hat_00002\" should be written under its code Hat_00001",
      "data/DressDb.json: item \"Body_00001\" scores 70 for school (allowed 0..60)",
      "data/DressDb.json: item \"Body_00001\" names sprites/icons/dress/Body_00001.png, which is missing",
      "data/ItemDb.json: item \"Emoticon_00001\" names sprites/items/emoticons.png[Emoticon_00001]: no sheet index",
      "data/ThemeData.json: theme \"School\" recommends TShirt_00942, which is not in DressDb",
      "data/ThemeData.json: unknown key \"themes[0].descriptons\"",
      "data/ItemDb.json: unknown key \"Background_00001.adPrice\"",
      "data/DailyData.json: day 1 gives Pet_00099, which is not in ItemDb",
      "data/DailyData.json: dayDailyObjects[0].statusDay: expected true or false, got string; using its default",
      "data/GiftPackData.json: pack \"pack_1\" names sprites/rewards/pack_1_lost.png, which is missing",
  };
  for (const auto& line : expected) EXPECT_NE(report.find(line), std::string::npos) << line << "\n--- report:\n" << report;
  // Every problem is one line naming its file.
  std::istringstream lines(report);
  std::string line;
  int problems = 0;
  while (std::getline(lines, line)) {
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // starts-with test.
    if (line.rfind("data/", 0) == 0) ++problems;
  }
  // Compares the counted lines with the total in the summary. A problem spread over two lines, or
  // one that does not begin with its file, would make them differ.
  EXPECT_NE(report.find(std::to_string(problems) + " problems in "), std::string::npos) << report;
}

TEST(ContentValidatorTest, EveryDollPartNeedsItsIconAndArtForEveryPose) {
  ScratchDir dir;
  std::filesystem::copy(PINAFORE_TEST_ASSETS, dir.path(), std::filesystem::copy_options::recursive);
  const auto data = dir / "data";
  // The quotes belong to the search text, so the whole animation name is matched. The skeleton
  // still loads but lacks one pose.
  Replace(dir / "skeletons/body/Body_00002.skel", "\"idle_pose3\"", "\"idle_pose33\"");
  Replace(dir / "skeletons/hairFront/HairFront_00001.skel", "\"name\": \"hair_10\"", "\"name\": \"hair\"");
  // Valid JSON with a number where the bones should be, so the failure comes from reading the
  // skeleton and not from parsing. The expected line stops after the item's name, leaving the
  // detail open.
  std::ofstream(dir / "skeletons/jacket/Jacket_00001.skel") << "{\"bones\": 3}";
  std::filesystem::remove(dir / "sprites/doll/tShirt/TShirt_00003.png");
  // This and the next edit swap the two kinds of art: eyes are drawn flat and must not name a
  // skeleton, while a T-shirt moves with the body and needs one.
  Replace(data / "DressDb.json", "\"item\": \"sprites/doll/eyes/Eyes_00001.png\"", "\"item\": \"skeletons/body/Body_00001.skel\"");
  Replace(data / "DressDb.json", "\"item\": \"skeletons/tShirt/TShirt_00002.skel\"", "\"item\": \"sprites/doll/eyes/Eyes_00002.png\"");
  Replace(data / "DressDb.json", "\"icon\": \"sprites/icons/dress/Mouth_00002.png\"", "\"icon\": \"\"");

  std::ostringstream out;
  EXPECT_EQ(RunValidateContent(dir.path(), out), 1);
  const std::string report = out.str();
  const std::vector<std::string> expected = {
      "data/DressDb.json: item \"Body_00002\": skeletons/body/Body_00002.skel has no animation \"idle_pose3\"",
      "data/DressDb.json: item \"HairFront_00001\": skeletons/hairFront/HairFront_00001.skel has no slot \"hair_10\" to tint",
      "data/DressDb.json: item \"Jacket_00001\": ",
      "data/DressDb.json: item \"TShirt_00003\": no picture for the slots sleeve_l, sleeve_r, top",
      "data/DressDb.json: item \"Eyes_00001\" is drawn flat on the doll, but names the skeleton template skeletons/body/Body_00001.skel",
      "data/DressDb.json: item \"TShirt_00002\" moves with the doll and needs a skeleton template, not sprites/doll/eyes/Eyes_00002.png",
      "data/DressDb.json: item \"Mouth_00002\" has no icon",
  };
  for (const auto& line : expected) EXPECT_NE(report.find(line), std::string::npos) << line << "\n--- report:\n" << report;
  // Seven edits, seven problems: a broken skeleton or a missing picture does not set off further
  // lines.
  EXPECT_NE(report.find("7 problems in "), std::string::npos) << report;
}

TEST(ContentValidatorTest, FolderWithoutContentIsOneLine) {
  ScratchDir dir;
  std::ostringstream out;
  // The folder does not exist. The whole output is compared, so even a summary line after the
  // message would fail the test.
  EXPECT_EQ(RunValidateContent(dir / "nowhere", out), 1);
  EXPECT_EQ(out.str(), (dir / "nowhere").string() + ": not a content folder (no data/ inside)\n");
}

TEST(ContentValidatorTest, MissingCatalogueIsOneProblemNotACascade) {
  ScratchDir dir;
  std::filesystem::copy(PINAFORE_TEST_ASSETS, dir.path(), std::filesystem::copy_options::recursive);
  // Themes recommend items from this catalogue. With it gone, each of those references could be
  // called unknown, which would bury the real cause.
  std::filesystem::remove(dir / "data/DressDb.json");
  std::ostringstream out;
  EXPECT_EQ(RunValidateContent(dir.path(), out), 1);
  // The exact match also fixes the singular: "1 problem", not "1 problems".
  EXPECT_EQ(out.str(), "data/DressDb.json: missing\n1 problem in " + dir.path().string() + "\n");
}

// A PNG signature and IHDR chunk claiming `width`×`height`, then straight to IEND.
void WritePngHeader(const std::filesystem::path& file, std::uint32_t width, std::uint32_t height) {
  // The length is given because the text contains zero bytes, and a string built from the bare
  // literal would end at the first one. The same holds for the two pieces below.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // Writes each size as four bytes, highest first: 60000 is 0xEA60 and becomes 00 00 EA 60.
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(v >> shift);
  bytes += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
  bytes += std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
  // Binary mode keeps the newline bytes of the signature as they are on platforms that translate
  // line endings.
  std::ofstream(file, std::ios::binary) << bytes;
}

TEST(ContentValidatorTest, EveryFileTheGameLoadsIsChecked) {
  ScratchDir dir;
  std::filesystem::copy(PINAFORE_TEST_ASSETS, dir.path(), std::filesystem::copy_options::recursive);
  // The file holds no pixels, so the size has to be judged from the header. Decoding a real
  // picture of this size at four bytes a pixel would take about 14.4 GB.
  WritePngHeader(dir / "sprites/ui/loading_background.png", 60000, 60000);  // named by no catalogue
  // Well inside the general 8192 limit, but taller than the 1920 allowed for a stage, so the
  // tighter rule for this use must apply as well.
  WritePngHeader(dir / "sprites/themes/beach_stage.png", 1080, 2400);
  // Appended, so the existing cells stay valid and only the new one, starting at x = 4000, falls
  // outside the picture.
  std::ofstream(dir / "sprites/ui/emojis.sheet", std::ios::app) << "emoji_far 4000 0 128 128\n";
  std::ofstream(dir / "fonts/DejaVuSans-Bold.ttf") << "not a font";
  std::ofstream(dir / "music/ribbon_waltz.ogg") << "RIFF....WAVE";
  std::filesystem::remove(dir / "sounds/tap.ogg");
  // Begins with the Ogg marker, unlike the music file above, so it has to be caught by decoding
  // and gets a different message.
  std::ofstream(dir / "sounds/fanfare.ogg") << "OggS but no sound in it";

  std::ostringstream out;
  EXPECT_EQ(RunValidateContent(dir.path(), out), 1);
  const std::string report = out.str();
  // Neighbouring string literals join into one, so the last two pieces form a single expected
  // line. A comma between them would make two separate searches.
  for (const std::string line : {
           "sprites/ui/loading_background.png: 60000x60000 is larger than the 8192x8192 allowed",
           "sprites/ui/emojis.sheet: cell \"emoji_far\" lies outside the image",
           "fonts/DejaVuSans-Bold.ttf: cannot be read as a font",
           "music/ribbon_waltz.ogg: is not an Ogg Vorbis clip",
           "sounds/tap.ogg: missing (the sound effect \"tap\")",
           "sounds/fanfare.ogg: cannot be decoded as a sound",
           "data/ThemeData.json: theme \"Beach\" names sprites/themes/beach_stage.png: 1080x2400 is larger than the "
           "1080x1920 allowed for a stage picture",
       })
    EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
}

// An icon as the art script draws it: a rounded tile in a light colour with a darker rim, and
// a square "drawing" of `drawn` pixels a side in its middle (none when 0).
engine::PixelImage Icon(int drawn) {
  // Starts fully transparent; whatever is drawn below becomes opaque, so the area outside the tile
  // keeps alpha 0.
  engine::PixelImage image{128, 128, std::vector<std::uint8_t>(128 * 128 * 4, 0)};
  auto put = [&](int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::uint8_t* p = &image.rgba[(y * 128 + x) * 4];
    p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
  };
  // The tile covers pixels 5 to 122, 118 a side. The rim takes four pixels on each edge, 5 to 8
  // and 119 to 122.
  for (int y = 5; y < 123; ++y)
    for (int x = 5; x < 123; ++x) {
      const bool rim = x < 9 || y < 9 || x >= 119 || y >= 119;
      if (rim) put(x, y, 150, 200, 170); else put(x, y, 225, 245, 235);
    }
  // Centres the drawing: for 30 pixels it runs from 49 to 78. For 0 the loop has no steps and the
  // tile stays empty. Its dark colour sets it apart from the tile and rim.
  for (int y = 64 - drawn / 2; y < 64 - drawn / 2 + drawn; ++y)
    for (int x = 64 - drawn / 2; x < 64 - drawn / 2 + drawn; ++x) put(x, y, 60, 40, 80);
  return image;
}

TEST(ContentValidatorTest, DressIconsFillTheirTilesAlikeAndTabsOfferEnough) {
  ScratchDir dir;
  std::filesystem::copy(PINAFORE_TEST_ASSETS, dir.path(), std::filesystem::copy_options::recursive);
  // The fill is judged by length, not area: 30 pixels come out as 26 %, though such a square
  // covers only about 6 % of the tile's surface. 100 pixels give 87 %, just above the limit of 85.
  const std::pair<const char*, int> icons[] = {
      {"Earring_00002", 30},  // a tiny earring lost in its tile
      {"Hat_00003", 0},       // an empty tile
      {"Bag_00001", 100},     // a bag crowding the rim
      {"Shoes_00001", 80},    // about 70 %: fine
  };
  for (const auto& [code, drawn] : icons)
    ASSERT_TRUE(engine::SavePng(Icon(drawn), dir / "sprites/icons/dress" / (std::string(code) + ".png")));
  // Every hat but two hidden until a reward hands them out.
  std::string db = ReadAll(dir / "data/DressDb.json");
  const std::string icon = "\"icon\": \"sprites/icons/dress/";
  // Walks through the hats by their icon path. The step of one after each match keeps the search
  // from finding the same place again.
  for (size_t at = 0; (at = db.find(icon + "Hat_", at)) != std::string::npos; ++at) {
    // Nine characters make up a hat's code: "Hat_" and five digits.
    const std::string code = db.substr(at + icon.size(), 9);
    const size_t hide = db.find("\"isHideByDefault\": false", at);
    // Two hats stay visible. The last condition handles a hat that is already hidden: the next
    // "false" then lies beyond its closing brace and belongs to another item, or is not found at
    // all, and must be left alone.
    if (code == "Hat_00002" || code == "Hat_00003" || hide > db.find('}', at)) continue;
    // Both texts are 24 characters long, which is why "true" is followed by a space; positions in
    // the rest of the file do not move.
    db.replace(hide, 24, "\"isHideByDefault\": true ");
  }
  std::ofstream(dir / "data/DressDb.json") << db;

  std::ostringstream out;
  EXPECT_EQ(RunValidateContent(dir.path(), out), 1);
  const std::string report = out.str();
  for (const std::string line : {
           "data/DressDb.json: item \"Earring_00002\" names sprites/icons/dress/Earring_00002.png, whose drawing fills "
           "26 % of its tile (allowed 55..85 %)",
           "data/DressDb.json: item \"Hat_00003\" names sprites/icons/dress/Hat_00003.png, which shows nothing on its tile",
           "data/DressDb.json: item \"Bag_00001\" names sprites/icons/dress/Bag_00001.png, whose drawing fills 87 % of its "
           "tile (allowed 55..85 %)",
           "data/DressDb.json: the Hat tab shows 2 items from the start (at least 16)",
       })
    EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
  // The shoes at 80 pixels lie inside the allowed range, so their name must not appear anywhere in
  // the report.
  EXPECT_EQ(report.find("Shoes_00001"), std::string::npos) << report;
  // Three icons and the short Hat tab. Hiding the other hats must not count as a problem for each
  // one.
  EXPECT_NE(report.find("4 problems in "), std::string::npos) << report;
}

}  // namespace
