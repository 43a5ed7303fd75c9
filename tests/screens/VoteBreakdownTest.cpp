// The judges' breakdown on the vote, on a small catalogue: for a table of outfits the rows
// list each worn item's score for the theme best first, add up to the hearts the vote gives,
// mark the long skirt as three pieces, and offer the best owned item of a slot only where it
// beats the worn one (never an item the player does not own); more lines than rows fold the
// lowest into the last row, and a second vote leaves no row of the first behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/CategoryDb.h"
#include "data/GameState.h"
#include "data/UserSaveData.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/PopupVoting.h"
#include "support/TestEngine.h"

namespace {

// School scores: T-shirts 40, 55 (free) and 60 (hidden: not owned); shoes 10 and 40; a long
// skirt 58; a hat that only the beach likes; the body, worth nothing anywhere.
constexpr const char* kCatalogue = R"({
  "TShirt_00001": {"type": "TShirt", "id": 1, "code": "TShirt_00001", "item": "a.png", "isHideByDefault": false, "scoreTheme": {"school": 40}},
  "TShirt_00002": {"type": "TShirt", "id": 2, "code": "TShirt_00002", "item": "a.png", "isHideByDefault": false, "scoreTheme": {"school": 55}},
  "TShirt_00003": {"type": "TShirt", "id": 3, "code": "TShirt_00003", "item": "a.png", "isHideByDefault": true, "scoreTheme": {"school": 60}},
  "Shoes_00001": {"type": "Shoes", "id": 1, "code": "Shoes_00001", "item": "a.png", "isHideByDefault": false, "scoreTheme": {"school": 10}},
  "Shoes_00002": {"type": "Shoes", "id": 2, "code": "Shoes_00002", "item": "a.png", "isHideByDefault": false, "scoreTheme": {"school": 40}},
  "LongSkirt_00001": {"type": "LongSkirt", "id": 1, "code": "LongSkirt_00001", "item": "a.png", "isHideByDefault": false, "scoreTheme": {"school": 58}},
  "Hat_00001": {"type": "Hat", "id": 1, "code": "Hat_00001", "item": "a.png", "isHideByDefault": false, "scoreTheme": {"beach": 30}},
  "Body_00001": {"type": "Body", "id": 1, "code": "Body_00001", "item": "a.png", "isHideByDefault": false, "scoreTheme": {}}
})";

// Lists every type the catalogue uses, none of them hidden, so TShirt_00003 is withheld by its own
// flag and not by its category.
constexpr const char* kCategories = R"({"itemCategories": [], "dressCategories": [
  {"type": "TShirt", "isHideByDefault": false}, {"type": "Shoes", "isHideByDefault": false},
  {"type": "LongSkirt", "isHideByDefault": false}, {"type": "Hat", "isHideByDefault": false},
  {"type": "Body", "isHideByDefault": false}]})";

// What one row shows: its name, its score, and its "Try" gain ("" when the chip is hidden).
struct Row {
  // Kept as the text on screen, plus sign included, so a wrong format fails as well as a wrong
  // number.
  std::string name, score, gain;
  // Lets whole vectors of rows be compared at once, which checks their order and count along with
  // their contents.
  bool operator==(const Row&) const = default;
};

// Used by GoogleTest to print the rows when a comparison fails; without it the message would show
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << "{" << row.name << ", " << row.score << ", try " << row.gain << "}";
}

std::string TextOf(engine::SceneObject& row, const char* path) {
  engine::SceneObject* child = row.Find(path);
  auto* text = child ? child->GetComponent<engine::Text>() : nullptr;
  return text ? text->text : "<none>";
}

// Wires a voting popup to the small catalogue and gives it a breakdown whose rows are built by a
// plain template. Vote puts on an outfit, names the theme and runs the popup; Rows then reads back
// what the player would see. Comparing those rows with popup->score ties the explanation to the
// hearts given.
class VoteBreakdownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    // Stops the set-up when the catalogue does not parse; otherwise every outfit would score
    // nothing and the failures would point at the vote.
    ASSERT_TRUE(db.ImportFromText(kCatalogue, "breakdown catalogue"));
    ASSERT_TRUE(categories.ImportFromText(kCategories, "breakdown categories"));
    save = std::make_unique<UserSaveData>(gameState, db, categories);
    auto* canvas = engine::SceneObject::Create("Canvas");
    auto* root = engine::CreateUIObject("PopupVoting", canvas);
    // Inactive while it is being wired, so the popup is first shown by Vote, when its fields, doll
    // and theme are set.
    root->sceneObject().SetActive(false);
    popup = root->sceneObject().AddComponent<PopupVoting>();
    popup->userData = save.get();
    popup->dressDb = &db;
    popup->themeData = &themes;
    popup->themeSelected = &theme;
    breakdown = engine::CreateUIObject("Breakdown", &root->sceneObject())->sceneObject().AddComponent<VoteBreakdown>();
    // The child names are the contract between the row and the code that fills it: "Icon", "Name"
    // and "Score" on the row, and "Icon" and "Gain" under "Try", which is hidden as a whole when
    // there is nothing better to offer.
    breakdown->rowTemplate = [](engine::SceneObject* parent) {
      auto* row = engine::CreateUIObject("Item", parent);
      engine::CreateUIObject("Icon", &row->sceneObject())->sceneObject().AddComponent<engine::Image>();
      for (const char* name : {"Name", "Score"})
        engine::CreateUIObject(name, &row->sceneObject())->sceneObject().AddComponent<engine::Text>();
      auto* better = engine::CreateUIObject("Try", &row->sceneObject());
      engine::CreateUIObject("Icon", &better->sceneObject())->sceneObject().AddComponent<engine::Image>();
      engine::CreateUIObject("Gain", &better->sceneObject())->sceneObject().AddComponent<engine::Text>();
      return &row->sceneObject();
    };
    popup->breakdown = breakdown;
  }

  // Sets the doll and theme first, then hides and shows the popup so that a repeated vote starts
  // from a fresh activation. themeSelected already points at the fixture's theme, so changing its
  // name is enough.
  void Vote(const DollData& doll, const char* themeName) {
    save->currentDoll = doll;
    theme.nameId = themeName;
    popup->sceneObject().SetActive(false);
    popup->sceneObject().SetActive(true);
    popup->InitPopupVoting(engine::Sprite());
  }

  std::vector<Row> Rows() const {
    std::vector<Row> rows;
    for (engine::SceneObject* row : breakdown->sceneObject().Children()) {
      // Rows unused by this vote may remain in the hierarchy but hidden; they count as absent.
      if (!row->activeSelf()) continue;
      engine::SceneObject* better = row->Find("Try");
      rows.push_back({TextOf(*row, "Name"), TextOf(*row, "Score"),
                      better && better->activeSelf() ? TextOf(*row, "Try/Gain") : ""});
      // The row was just added, so the size is its number counted from 1. A hidden row between two
      // visible ones would break the numbering and fail here.
      EXPECT_EQ(row->name(), "Item" + std::to_string(rows.size()));
    }
    return rows;
  }

  testing_support::TestEngine test;
  GameState gameState;
  DressDb db;
  CategoryDb categories;
  ThemeData themes;
  Theme theme;
  std::unique_ptr<UserSaveData> save;
  PopupVoting* popup = nullptr;
  VoteBreakdown* breakdown = nullptr;
};

// Builds a doll from pairs of slot and item code. The slot is a pointer to a member of DollData,
// so one loop can fill any of them. The body is put on every time, which lets each case confirm
// that it gets no row.
DollData Wearing(std::initializer_list<std::pair<DollItemData DollData::*, const char*>> items) {
  DollData doll;
  doll.body.code = "Body_00001";
  for (auto [slot, code] : items) (doll.*slot).code = code;
  return doll;
}

TEST_F(VoteBreakdownTest, RowsExplainTheHeartsForATableOfOutfits) {
  // Gains are differences from the worn item: 55 - 40 = 15 for the T-shirt and 40 - 10 = 30 for
  // the shoes. Had the hidden T-shirt with 60 been offered, the first gain would be +20. The long
  // skirt's ×3 is a label alone: its row shows its score of 58 unmultiplied, and 58 + 40 = 98.
  struct Case {
    const char* what;
    DollData doll;
    const char* theme;
    std::vector<Row> rows;
    int hearts;
  } cases[] = {
      {"owned better T-shirt and shoes offered, the hidden T-shirt never",
       Wearing({{&DollData::shoes, "Shoes_00001"}, {&DollData::tShirt, "TShirt_00001"}}), "School",
       {{"T-shirt", "+40", "+15"}, {"Shoes", "+10", "+30"}}, 50},
      {"the best owned already worn: nothing to try; the long skirt counts as three pieces",
       Wearing({{&DollData::longSkirt, "LongSkirt_00001"}, {&DollData::shoes, "Shoes_00002"}}), "School",
       {{"Long skirt ×3", "+58", ""}, {"Shoes", "+40", ""}}, 98},
      {"an item worth nothing with nothing better, and the body, are left out",
       Wearing({{&DollData::hat, "Hat_00001"}, {&DollData::tShirt, "TShirt_00002"}}), "School",
       {{"T-shirt", "+55", ""}}, 55},
      {"another theme reads other scores; a code the catalogue lacks counts nothing",
       Wearing({{&DollData::hat, "Hat_00001"}, {&DollData::shoes, "Shoes_00001"}, {&DollData::bag, "Bag_00099"}}),
       "Beach", {{"Hat", "+30", ""}}, 30},
      {"a theme no item knows", Wearing({{&DollData::tShirt, "TShirt_00001"}}), "Winter", {}, 0},
  };
  for (const Case& c : cases) {
    Vote(c.doll, c.theme);
    EXPECT_EQ(Rows(), c.rows) << c.what;
    EXPECT_EQ(popup->score, c.hearts) << c.what;
    int sum = 0;
    // std::stoi accepts the leading plus sign, so "+40" reads as 40. With no rows the sum stays 0,
    // which is what the unknown theme must score.
    for (const Row& row : Rows()) sum += std::stoi(row.score);
    EXPECT_EQ(sum, popup->score) << c.what << ": the rows add up to the hearts";
  }
}

TEST_F(VoteBreakdownTest, MoreLinesThanRowsFoldTheLowestIntoTheLastRow) {
  // Three lines compete for two rows: 58, 55 and 10. The best keeps its own row and the other two
  // fold into the last as 55 + 10 = 65, so the rows still add up to the full 123.
  breakdown->maxRows = 2;
  Vote(Wearing({{&DollData::tShirt, "TShirt_00002"}, {&DollData::shoes, "Shoes_00001"},
                {&DollData::longSkirt, "LongSkirt_00001"}}),
       "School");
  EXPECT_EQ(Rows(), (std::vector<Row>{{"Long skirt ×3", "+58", ""}, {"2 more", "+65", ""}}));
  EXPECT_FALSE(breakdown->sceneObject().Find("Item2/Icon")->activeSelf()) << "no one item's picture";
  // The second outfit needs a single row, so the folded row of the first vote has to disappear and
  // the first row has to take on the new item's name, score and gain.
  breakdown->maxRows = 10;
  Vote(Wearing({{&DollData::shoes, "Shoes_00001"}}), "School");
  EXPECT_EQ(Rows(), (std::vector<Row>{{"Shoes", "+10", "+30"}})) << "the second vote leaves nothing of the first";
}

}  // namespace
