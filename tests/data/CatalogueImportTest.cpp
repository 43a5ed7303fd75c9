/*
 * Feeds small JSON texts to the dress, item and category catalogues and checks the lists, lookup
 * tables and log lines that result. An import puts records in a table under the file's own keys
 * and shares the same records with lists sorted by order; later hand edits to the lists reach the
 * table through SortBy or LoadDataToDictionary. Unreadable text is handled in two ways: the dress
 * catalogue empties itself and still reports success, while the item and category catalogues
 * return false and keep what they held. Each log capture is opened just before the import it
 * judges, so its line count covers that import alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/CategoryDb.h"
#include "data/DressDb.h"
#include "data/ItemCode.h"
#include "data/ItemDb.h"
#include "platform/core/Log.h"

namespace {

// Reduces a list to its codes so that one comparison checks both content and order. Each entry is
// dereferenced, so the list must hold no null records.
std::vector<std::string> Codes(const std::vector<DressDataRef>& list) {
  std::vector<std::string> codes;
  for (const auto& record : list) codes.push_back(record->code);
  return codes;
}

TEST(ItemCodeTest, PadsToFiveDigitsAndNeverTruncates) {
  struct Case {
    const char* type;
    int id;
    const char* code;
  };
  // Five digits is a minimum width: 5 becomes 00005 and 12345 fits exactly, while 123456 keeps all
  // six digits instead of losing one.
  const Case cases[] = {
      {"Body", 1, "Body_00001"}, {"Background", 5, "Background_00005"}, {"Hat", 12345, "Hat_12345"},
      {"Body", 123456, "Body_123456"}, {"Eyes", 0, "Eyes_00000"},
  };
  for (const auto& c : cases) EXPECT_EQ(MakeItemCode(c.type, c.id), c.code);
}

// Keys deliberately not in the order of `order`, and one key that breaks the code rule.
constexpr const char* kDressText = R"({
  "Body_00002": {"type":"Body","id":2,"order":5,"code":"Body_00002","item":"sprites/dress/body_02.png",
                 "scoreTheme":{"school":10,"party":60}},
  "Hat_00001":  {"type":"Hat","id":1,"order":0,"pose":"pose2","icon":"sprites/icons/hat_01.png"},
  "Body_00001": {"type":"Body","id":1,"order":1,"isHideByDefault":false,"adsPrice":1},
  "odd-key":    {"type":"Body","id":123456,"order":9}
})";

TEST(DressDbImportTest, FillsListsSortedByOrderAndRecomputesCodes) {
  DressDb db;
  ASSERT_TRUE(db.ImportFromText(kDressText, "DressDb.json"));
  // The orders are 1, 5 and 9, which gives this sequence although the file lists Body_00002 first.
  // The last entry has neither a code nor a regular key, so its code is built from type Body and
  // id 123456.
  EXPECT_EQ(Codes(db.bodies), (std::vector<std::string>{"Body_00001", "Body_00002", "Body_123456"}));
  ASSERT_EQ(db.hats.size(), 1u);
  EXPECT_EQ(db.hats[0]->code, "Hat_00001");  // the file gave no code; the rule did
  EXPECT_EQ(db.hats[0]->pose, DollPose::pose2);
  EXPECT_EQ(db.hats[0]->icon.assetId(), "sprites/icons/hat_01.png");

  // The table keeps the file's keys, and holds the very records the lists hold.
  EXPECT_FALSE(db.Find("Body_123456"));
  auto odd = db.Find("odd-key");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->code, "Body_123456");
  // Compares the references themselves, not the contents: order 9 puts this record last, at index
  // 2, and the table must point to that same object.
  EXPECT_EQ(odd, db.bodies[2]);
  EXPECT_FALSE(db.Find("Wings_00001"));

  auto body = db.Find("Body_00001");
  EXPECT_FALSE(body->isHideByDefault);
  EXPECT_EQ(body->adsPrice, 1);
  EXPECT_TRUE(db.Find("Hat_00001")->isHideByDefault);  // default when absent
  // A type that has no list of its own yields null, so callers of ListOf must check before using
  // the result.
  EXPECT_EQ(db.ListOf(DressItemType::Nose), nullptr);
}

TEST(DressDbImportTest, EnumeratingATypeFollowsTheFileNotTheOrder) {
  DressDb db;
  db.ImportFromText(kDressText, "DressDb.json");
  // ItemsOfType walks the table, so Body_00002 (order 5) comes before Body_00001 (order 1), the
  // reverse of the sorted list.
  EXPECT_EQ(Codes(db.ItemsOfType(DressItemType::Body)), (std::vector<std::string>{"Body_00002", "Body_00001", "Body_123456"}));
  std::vector<std::string> keys;
  for (const auto& [key, record] : db.itemsDictionary) keys.push_back(key);
  // The table must keep insertion order. A container sorted by key would put Body_00001 first and
  // fail here.
  EXPECT_EQ(keys, (std::vector<std::string>{"Body_00002", "Hat_00001", "Body_00001", "odd-key"}));
}

TEST(DressDbImportTest, EqualOrdersAreAllKeptAndSortedAroundTheRest) {
  DressDb db;
  db.ImportFromText(R"({"Pants_00001":{"type":"Pants","id":1,"order":3},"Pants_00002":{"type":"Pants","id":2,"order":3},
                        "Pants_00003":{"type":"Pants","id":3,"order":1}})",
                    "DressDb.json");
  auto codes = Codes(db.pants);
  ASSERT_EQ(codes.size(), 3u);
  // Order 1 is the lowest and unique, so this position is certain even though the file names the
  // record last.
  EXPECT_EQ(codes[0], "Pants_00003");
  // The two of order 3 may come either way round.
  EXPECT_TRUE(std::is_permutation(codes.begin() + 1, codes.end(), std::vector<std::string>{"Pants_00001", "Pants_00002"}.begin()));
}

TEST(DressDbImportTest, SortByRewritesTypesToTheListThatHoldsThem) {
  DressDb db;
  db.ImportFromText(kDressText, "DressDb.json");
  // Keeps a reference to the record as it was before sorting, to show later that SortBy swaps in a
  // new record instead of editing this one.
  DressDataRef before = db.Find("Hat_00001");
  // A hand edit: move the hat into the wings list.
  db.wings.push_back(db.hats[0]);
  // With the hats emptied, wings is the only list that still holds the record, so there is one
  // possible answer for its new type.
  db.hats.clear();
  // Sorting also brings type and code in line with the list: the hat with id 1 becomes
  // Wings_00001, and the table entry is switched to the new record.
  db.SortBy(SortKind::ById);
  ASSERT_EQ(db.wings.size(), 1u);
  EXPECT_EQ(db.wings[0]->type, DressItemType::Wings);
  EXPECT_EQ(db.wings[0]->code, "Wings_00001");
  EXPECT_EQ(db.Find("Hat_00001"), db.wings[0]);  // the table follows, under its old key
  // A holder of the old record keeps an intact record: records are never changed in place.
  EXPECT_EQ(before->type, DressItemType::Hat);
  EXPECT_EQ(before->code, "Hat_00001");
  // Rebuilds the table from the lists under the current codes, which is when the old key Hat_00001
  // disappears.
  db.LoadDataToDictionary();
  EXPECT_TRUE(db.Find("Wings_00001"));
  EXPECT_FALSE(db.Find("Hat_00001"));
}

TEST(DressDbImportTest, UnreadableTextLeavesAnEmptyCatalogueAndNamesFileAndPosition) {
  // Four ways to fail: broken syntax, an unknown type name, a number where an object belongs, and
  // an array at the top level. The last three are valid JSON, so parsing alone would not catch
  // them.
  const char* texts[] = {
      "{\"Body_00001\": {\"type\": \"Body\",, }}",
      R"({"Body_00001": {"type": "Skin"}})",
      R"({"Body_00001": {"type": "Body", "scoreTheme": 3}})",
      "[]",
  };
  for (const char* text : texts) {
    DressDb db;
    // Fills the catalogue first, so that finding it empty afterwards proves the failed import
    // cleared it.
    db.ImportFromText(kDressText, "DressDb.json");
    engine::LogCapture log;
    EXPECT_TRUE(db.ImportFromText(text, "assets/data/DressDb.json")) << "the game goes on";
    EXPECT_TRUE(db.itemsDictionary.empty());
    EXPECT_TRUE(db.bodies.empty());
    // One failure gives one line, with no follow-up messages. ASSERT is needed because the next
    // checks index into the captured lines.
    ASSERT_EQ(log.Lines().size(), 1u) << text;
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("DressDb: cannot read assets/data/DressDb.json: "), std::string::npos);
  }
  engine::LogCapture log;
  // The second line is "a": } and its closing brace is the sixth character, hence column 6.
  DressDb().ImportFromText("{\n\"a\": }", "DressDb.json");
  EXPECT_TRUE(log.Contains("line 2, column 6"));
}

TEST(DressDbImportTest, UnknownKeysAreIgnoredWithAWarningNamingThem) {
  DressDb db;
  engine::LogCapture log;
  // Two misspelled keys at different depths. The warning gives the full dotted path from the
  // item's key, so the nested one can be found as well.
  ASSERT_TRUE(db.ImportFromText(R"({"Hat_00001":{"type":"Hat","id":1,"ordr":4,"scoreTheme":{"shcool":9}}})", "DressDb.json"));
  EXPECT_EQ(db.hats.size(), 1u);
  EXPECT_TRUE(log.Contains("DressDb: unknown key \"Hat_00001.ordr\" in DressDb.json, ignored"));
  EXPECT_TRUE(log.Contains("DressDb: unknown key \"Hat_00001.scoreTheme.shcool\" in DressDb.json, ignored"));
  // Exactly two lines also shows that the correctly spelled keys cause no warning.
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(DressDbTest, CheckIdDuplicateNamesTheFirstRepeat) {
  DressDb db;
  db.ImportFromText(kDressText, "DressDb.json");
  // Body_00001 and Hat_00001 both have id 1, so an id has to be unique only within its own list.
  EXPECT_EQ(db.CheckIdDuplicate(), "No duplicated");
  db.shoes.push_back(db.hats[0]);
  // The first copy in shoes is no repeat, the second one is. The record's own type is still Hat,
  // so the Shoes in the message comes from the list being checked.
  db.shoes.push_back(db.hats[0]);
  EXPECT_EQ(db.CheckIdDuplicate(), "Duplicated. Type = Shoes, Id = 1");
}

TEST(ItemDbImportTest, KeepsEachItemsOwnTypeAndFailsOnUnreadableText) {
  ItemDb db;
  ASSERT_TRUE(db.ImportFromText(R"({"Pet_00002":{"type":"Pet","id":2,"order":2},"Pet_00001":{"type":"Pet","id":1,"order":1},
                                   "Character_00001":{"type":"Character","id":1}})",
                                "ItemDb.json"));
  ASSERT_EQ(db.pets.size(), 2u);
  EXPECT_EQ(db.pets[0]->code, "Pet_00001");
  EXPECT_TRUE(db.Find("Character_00001"));  // in the table, in no list
  // A hand-moved item keeps its own type; its code follows that type.
  db.backgrounds.push_back(db.pets[1]);
  db.SortBy(SortKind::ByOrder);
  EXPECT_EQ(db.backgrounds[0]->type, ItemType::Pet);

  engine::LogCapture log;
  // Here unreadable text returns false, where the dress catalogue returns true, so callers can
  // tell the import failed. The two pets loaded earlier must survive it.
  EXPECT_FALSE(db.ImportFromText("{\"Pet_00001\": [}", "assets/data/ItemDb.json"));
  EXPECT_TRUE(log.Contains("ItemDb: cannot read assets/data/ItemDb.json: [json.exception.parse_error"));
  EXPECT_EQ(db.pets.size(), 2u) << "a failed import leaves the catalogue as it was";
}

TEST(CategoryDbImportTest, ReplacesTheCategoriesAndRenumbersThem) {
  CategoryDb db;
  // The stored orders 7, 3 and 9 are not kept: each list is numbered from 0 on its own, giving 0
  // and 1 for the dress categories and 0 for the single item category.
  ASSERT_TRUE(db.ImportFromText(R"({"dressCategories":[{"type":"Hat","order":7,"canChangeColor":true},{"type":"Body","order":3}],
                                   "itemCategories":[{"type":"Pet","order":9}]})",
                                "CategoryDb.json"));
  ASSERT_EQ(db.data.dressCategories.size(), 2u);
  EXPECT_EQ(db.data.dressCategories[0].order, 0);
  EXPECT_EQ(db.data.dressCategories[1].order, 1);
  EXPECT_EQ(db.data.itemCategories[0].order, 0);
  EXPECT_TRUE(db.FindDressCategory(DressItemType::Hat)->canChangeColor);
  // A type with no category in the data gives an empty result, so the pointer must be tested
  // before it is used.
  EXPECT_FALSE(db.FindDressCategory(DressItemType::Jacket));

  ASSERT_TRUE(db.ImportFromText(R"({"dressCategories":[{"type":"Eyes"}]})", "CategoryDb.json"));
  EXPECT_EQ(db.data.dressCategories.size(), 1u);
  EXPECT_TRUE(db.data.itemCategories.empty()) << "absent lists start empty, not from the old data";

  engine::LogCapture log;
  // A word in a number field fails the whole import instead of falling back to a default, and the
  // Eyes category from the previous import stays.
  EXPECT_FALSE(db.ImportFromText(R"({"dressCategories":[{"type":"Eyes","order":"first"}]})", "CategoryDb.json"));
  EXPECT_TRUE(log.Contains("CategoryDb: cannot read CategoryDb.json"));
  EXPECT_EQ(db.data.dressCategories[0].type, DressItemType::Eyes);
}

TEST(ScoreThemeTest, LooksUpThemesByExactName) {
  // Five different values, so a lookup that mixed up two themes would return the wrong number.
  // Names are matched with their case: Party gives 5, party gives 0.
  ScoreTheme score{1, 2, 3, 4, 5};
  const std::pair<const char*, int> cases[] = {{"School", 1}, {"Beach", 2}, {"Camping", 3}, {"Concert", 4},
                                               {"Party", 5},  {"party", 0}, {"", 0},        {"Disco", 0}};
  for (const auto& [name, expected] : cases) EXPECT_EQ(score.ScoreFor(name), expected) << name;
}

}  // namespace
