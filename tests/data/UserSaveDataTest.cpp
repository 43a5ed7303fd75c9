// The operations of the player's saved data: first-run defaults, storage, the edited doll
// and its slot events, saving and deleting dolls with their reports, unlocks, random dress.
#include <gtest/gtest.h>

#include <map>

#include "SaveDataFixture.h"
#include "data/AvatarData.h"
#include "data/Guid.h"
#include "framework/JsonSafety.h"
#include "platform/storage/Resources.h"

namespace {

using namespace save_data_test;
using Kova::Json;

// The fixture supplies the store, the save object, the event recorder and the hooks that note ads
// and reports. Deriving an empty type gives these tests a suite name of their own.
struct UserSaveDataTest : SaveDataFixture {};

// This test stores nothing before it loads, and a key that is merely absent must not be counted as
// unreadable.
TEST_F(UserSaveDataTest, FirstRunGetsTheDefaultsAndSavesEveryKey) {
  save->LoadUserData();
  ASSERT_TRUE(save->unreadableKeys().empty());
  EXPECT_EQ(save->userInfo.numberOfRandomRemaining, 3);
  EXPECT_EQ(save->userInfo.idAvatar, "avatar_01");
  EXPECT_EQ(save->userInfo.nameUser, "Your Name");
  EXPECT_EQ(save->userInfo.dateLogin, LocalDateTime::MinValue());
  EXPECT_TRUE(save->dolls.empty());
  EXPECT_TRUE(save->unlockedItemCategory.empty() && save->unlockedItem.empty() &&
              save->unlockedDressCategory.empty() && save->unlockedDress.empty());

  ASSERT_TRUE(save->SaveUserData());
  // SaveUserData commits by itself. With no changes pending, the caller needs no further Save on
  // the store.
  EXPECT_FALSE(prefs().HasPendingChanges());
  EXPECT_EQ(prefs().GetString(UserSaveData::userInfoKey), Json(UserInfo{}).dump());
  // The profile is the one key stored as an object. Each other key holds a list, which is written
  // as "[]" when empty, so a new key of another kind would need its own exception here.
  for (auto key : UserSaveData::StorageKeys()) {
    if (key != UserSaveData::userInfoKey) {
      EXPECT_EQ(prefs().GetString(key), "[]") << key;
    }
  }
}

TEST_F(UserSaveDataTest, EverythingSavedLoadsBackInANewStart) {
  save->userInfo.heart = 120;
  save->userInfo.dateLogin = {2026, 12, 21};
  save->dolls = {SavedDoll("a"), SavedDoll("b", "Pants_00007")};
  save->unlockedItemCategory = {ItemType::Pet, ItemType::Background};
  save->unlockedItem = {"Background_00004"};
  save->unlockedDressCategory = {DressItemType::Wings};
  save->unlockedDress = {"Wings_00002"};
  save->dailyReward = {0, 1};
  save->onlineReward = {3};
  // A negative number and the largest signed 32-bit value must both come back unchanged.
  save->onlineAvailable = {-1, 2147483647};
  save->dollShowItemData = {{"", 77, "Beach", SavedDoll("b")}};
  save->unlockerGiftPack = {"pack1"};
  save->filePathPicture = {"/Screenshot-22-12-2026-10-00-00.png"};
  ASSERT_TRUE(save->SaveUserData());
  // Enum values are stored by name and in list order. Renaming a type would therefore change the
  // stored text, while renumbering it would not.
  EXPECT_EQ(prefs().GetString(UserSaveData::unlockedItemCategoryKey), R"(["Pet","Background"])");
  EXPECT_EQ(prefs().GetString(UserSaveData::unlockedDressCategoryKey), R"(["Wings"])");

  // The store is reopened and a second save object does the loading, so the comparisons below see
  // what was stored and not what the first object still holds in memory.
  OpenStore();
  auto loaded = MakeSave();
  loaded->LoadUserData();
  ASSERT_TRUE(loaded->unreadableKeys().empty());
  EXPECT_EQ(loaded->userInfo, save->userInfo);
  EXPECT_EQ(loaded->dolls, save->dolls);
  EXPECT_EQ(loaded->unlockedItemCategory, save->unlockedItemCategory);
  EXPECT_EQ(loaded->unlockedItem, save->unlockedItem);
  EXPECT_EQ(loaded->unlockedDressCategory, save->unlockedDressCategory);
  EXPECT_EQ(loaded->unlockedDress, save->unlockedDress);
  EXPECT_EQ(loaded->dailyReward, save->dailyReward);
  EXPECT_EQ(loaded->onlineReward, save->onlineReward);
  EXPECT_EQ(loaded->onlineAvailable, save->onlineAvailable);
  EXPECT_EQ(loaded->dollShowItemData, save->dollShowItemData);
  EXPECT_EQ(loaded->unlockerGiftPack, save->unlockerGiftPack);
  EXPECT_EQ(loaded->filePathPicture, save->filePathPicture);
}

TEST_F(UserSaveDataTest, NewAndResetDollsGetTheDefaultParts) {
  save->CreateNewDoll();
  // This is a reference to the doll being edited, not a copy, so it shows whatever CreateNewDoll
  // or ResetDoll does next.
  const DollData& doll = save->currentDoll;
  EXPECT_TRUE(doll.isNew);
  EXPECT_TRUE(IsGuidText(doll.uid));
  const std::map<std::string, std::string> expected = {
      {"body", "Body_00001"}, {"hairFront", "HairFront_00003"}, {"hairBeside", "HairBeside_00003"},
      {"eyebrow", "Eyebrow_00001"}, {"eyes", "Eyes_00003"}, {"mouth", "Mouth_00001"}};
  // Walking all the slots, and not just the six listed above, means that a slot missing from the
  // map must be empty. A slot added to DollData later is checked the same way.
  for (const auto& [key, member] : DollData::Slots()) {
    auto it = expected.find(std::string(key));
    EXPECT_EQ((doll.*member).code, it == expected.end() ? "" : it->second) << key;
    if (key != "hairFront" && key != "hairBeside") {
      EXPECT_EQ((doll.*member).color, engine::Color::White()) << key;
    }
  }
  // Hair is drawn in one light tone: her colour comes from the save data, one for both layers.
  EXPECT_NE(doll.hairFront.color, engine::Color::White());
  EXPECT_EQ(doll.hairBeside.color, doll.hairFront.color);
  // The uid has to be copied here, because the next CreateNewDoll overwrites the doll that the
  // reference points at.
  const std::string firstUid = doll.uid;
  save->CreateNewDoll();
  EXPECT_NE(save->currentDoll.uid, firstUid);

  save->currentDoll.pants.code = "Pants_00001";
  // The current doll has the second uid at this point, so finding the first one afterwards shows
  // that ResetDoll takes the uid from its argument. It also clears isNew, unlike CreateNewDoll,
  // and returns the slots to the default parts.
  save->ResetDoll(firstUid);
  EXPECT_EQ(save->currentDoll.uid, firstUid);
  EXPECT_FALSE(save->currentDoll.isNew);
  EXPECT_EQ(save->currentDoll.pants.code, "");
  EXPECT_EQ(save->currentDoll.body.code, "Body_00001");
  save->ResetDoll(save->currentDoll.uid);  // the reset button passes the doll's own uid
  EXPECT_EQ(save->currentDoll.uid, firstUid);
  // Posted events reach the recorder when a frame runs, so the list is checked after one frame.
  test.Frames(1);
  EXPECT_TRUE(recorder->names.empty());
}

// SetDress works as a toggle: passing the item that is already worn empties its slot. Body, eyes
// and mouth are exempt, since a doll can't go without them.
TEST_F(UserSaveDataTest, TappingAWornItemTakesItOffExceptBodyEyesAndMouth) {
  struct Case {
    DressItemType type;
    std::string worn;
    bool takenOff;
  };
  const Case cases[] = {
      {DressItemType::Pants, "Pants_00001", true},   {DressItemType::Hat, "Hat_00001", true},
      {DressItemType::HairFront, "HairFront_00001", true}, {DressItemType::Body, "Body_00001", false},
      {DressItemType::Eyes, "Eyes_00001", false},    {DressItemType::Mouth, "Mouth_00001", false},
  };
  const engine::Color tint{0.2f, 0.4f, 0.6f, 1};
  for (const auto& c : cases) {
    const std::string name(DressItemTypeName(c.type));
    SCOPED_TRACE(name);
    recorder->Listen({"On" + name + "DataChanged", "On" + name + "ColorDataChanged"});
    recorder->names.clear();
    // The reference points into the current doll, so it shows the slot as SetDress leaves it.
    DollItemData& slot = *save->currentDoll.Slot(c.type);
    slot = {c.worn, tint};
    save->SetDress(*Dress(c.type, 1));
    // Taking an item off resets the whole slot, colour included: "Pants_00001" with the tint
    // becomes a default DollItemData. For the body, both the code and the tint stay as they were.
    EXPECT_EQ(slot, (c.takenOff ? DollItemData{} : DollItemData{c.worn, tint}));
    test.Frames(1);
    // Both events are posted in this order in each case, even for the body, where the slot has not
    // changed. Listeners can't take an event as proof of a change.
    EXPECT_EQ(recorder->names, (std::vector<std::string>{"On" + name + "DataChanged", "On" + name + "ColorDataChanged"}));
  }
}

TEST_F(UserSaveDataTest, PuttingOnAnotherItemKeepsTheSlotColourAndSavesNothing) {
  // Saving first leaves no pending changes, so a write made by SetDress would show up in the last
  // check.
  ASSERT_TRUE(save->SaveUserData());
  const engine::Color tint{1, 0, 0, 1};
  save->currentDoll.pants = {"Pants_00001", tint};
  save->SetDress(*Dress(DressItemType::Pants, 2));
  // Only the code is replaced: red "Pants_00001" becomes red "Pants_00002". Edits to the doll stay
  // in memory until SaveCurrentDoll.
  EXPECT_EQ(save->currentDoll.pants, (DollItemData{"Pants_00002", tint}));
  EXPECT_FALSE(prefs().HasPendingChanges());
}

TEST_F(UserSaveDataTest, ColourOfTheCurrentCategory) {
  const engine::Color red{1, 0, 0, 1};
  const engine::Color blue{0, 0, 1, 1};
  struct Case {
    DressItemType category;
    engine::Color before, chosen;
    // These are the expected colours of all three slots, so a case also shows which slots must be
    // left alone.
    engine::Color front, beside, pants;  // afterwards
    std::string event;
  };
  const engine::Color white = engine::Color::White();
  // Choosing the colour a slot already has resets it to white. In the first row red on red hair
  // turns both layers white, and in the second blue on red turns both blue, whichever layer was
  // selected. Alpha counts too: red at 0.5 differs from red at 1. In the last row 0.5 * 255 =
  // 127.5 rounds to 128, which equals the stored 128 / 255, so the pants go back to white.
  const Case cases[] = {
      {DressItemType::HairFront, red, red, white, white, blue, "OnHairFrontColorDataChanged"},
      {DressItemType::HairBeside, red, blue, blue, blue, blue, "OnHairBesideColorDataChanged"},
      {DressItemType::Pants, red, red, red, red, white, "OnPantsColorDataChanged"},
      {DressItemType::Pants, red, {1, 0, 0, 0.5f}, red, red, {1, 0, 0, 0.5f}, "OnPantsColorDataChanged"},
      // The same colour as stored (8 bits a channel) counts as the same colour.
      {DressItemType::Pants, {1, 0, 0, 128 / 255.0f}, {1, 0, 0, 0.5f}, red, red, white, "OnPantsColorDataChanged"},
  };
  recorder->Listen({"OnHairFrontColorDataChanged", "OnHairBesideColorDataChanged", "OnPantsColorDataChanged"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    SelectDressCategory(c.category);
    // The slots outside the chosen category get fixed colours, red for hair and blue for pants, so
    // an unwanted change to them would be noticed.
    const bool pants = c.category == DressItemType::Pants;
    save->currentDoll.hairFront.color = pants ? red : c.before;
    save->currentDoll.hairBeside.color = pants ? red : c.before;
    save->currentDoll.pants.color = pants ? c.before : blue;
    recorder->names.clear();
    save->SetDress(c.chosen);
    EXPECT_EQ(save->currentDoll.hairFront.color, c.front);
    EXPECT_EQ(save->currentDoll.hairBeside.color, c.beside);
    EXPECT_EQ(save->currentDoll.pants.color, c.pants);
    test.Frames(1);
    // One event is posted, named after the chosen category, even when both hair layers change. A
    // listener to either hair event has to refresh both layers.
    EXPECT_EQ(recorder->names, std::vector<std::string>{c.event});
  }
}

TEST_F(UserSaveDataTest, ColourWithoutACurrentCategoryIsLoggedAndIgnored) {
  engine::LogCapture log;
  const DollData before = save->currentDoll;
  save->SetDress(engine::Color{1, 0, 0, 1});
  EXPECT_EQ(save->currentDoll, before);
  EXPECT_TRUE(log.Contains("UserSaveData.SetDress(Color)"));
  // A type without a slot gives a null pointer and a log line, so a caller must check the result
  // before using it.
  EXPECT_EQ(save->GetDollDataPathByType(static_cast<DressItemType>(42)), nullptr);
  EXPECT_TRUE(log.Contains("UserSaveData.GetDollDataPathByType: null"));
}

TEST_F(UserSaveDataTest, SavingFourNewDollsReportsCheckpointsSixNineAndTen) {
  save->LoadUserData();
  ASSERT_TRUE(save->unreadableKeys().empty());
  for (int i = 0; i < 4; ++i) {
    save->CreateNewDoll();
    save->SaveCurrentDoll();
  }
  // Four saves make three reports. The second save reports 9, as listed below, so 6 belongs to the
  // first, and one of the two later saves reports nothing. The counter still moves on and ends at
  // 11.
  EXPECT_EQ(hooks->checkpoints, (std::vector<int>{6, 9, 10}));
  EXPECT_EQ(save->userInfo.checkpoint.user_save_dress_up, 11);
  EXPECT_EQ(save->userInfo.log.count_character_created, 4);
  EXPECT_EQ(save->userInfo.log.count_finish_dress_mode, 4);
  ASSERT_EQ(save->dolls.size(), 4u);
  // Saving clears isNew on the stored doll, so opening and saving it later counts as an edit and
  // not as another created character.
  for (const auto& doll : save->dolls) EXPECT_FALSE(doll.isNew);

  // The second save in full, in the order the reports are made.
  const std::vector<std::string> second = {"SetUserProperty(count_character_created,2)",
                                           "SetUserProperty(count_finish_dress_up,2)",
                                           "LogEvent(finish_dress_mode)",
                                           "Checkpoint(9)",
                                           "SkipSaveTouch(5)",
                                           "NextTouchStep()",
                                           "LogLevelAchieved(2)",
                                           "ShowInterAd(ExitDollBuild)"};
  // The count of 2 first appears in the second save, so it marks where that save's calls begin.
  // The eight calls from there must match one by one.
  auto start = std::find(hooks->calls.begin(), hooks->calls.end(), second.front());
  ASSERT_NE(start, hooks->calls.end());
  EXPECT_EQ(std::vector<std::string>(start, start + static_cast<long>(second.size())), second);

  OpenStore();
  auto loaded = MakeSave();
  loaded->LoadUserData();
  ASSERT_TRUE(loaded->unreadableKeys().empty());
  EXPECT_EQ(loaded->dolls, save->dolls);
  EXPECT_EQ(loaded->userInfo.checkpoint.user_save_dress_up, 11) << "the next number survives a restart";
}

TEST_F(UserSaveDataTest, TheTutorialStepIsCompletedOnlyWhileItsKeyIsAbsent) {
  // The key's presence alone marks the step as done. Both tutorial calls then drop out, while the
  // level report is still made.
  prefs().SetString("TouchStep5", "TouchStep5");
  save->CreateNewDoll();
  save->SaveCurrentDoll();
  EXPECT_EQ(std::count(hooks->calls.begin(), hooks->calls.end(), "SkipSaveTouch(5)"), 0);
  EXPECT_EQ(std::count(hooks->calls.begin(), hooks->calls.end(), "NextTouchStep()"), 0);
  EXPECT_EQ(std::count(hooks->calls.begin(), hooks->calls.end(), "LogLevelAchieved(1)"), 1);
}

TEST_F(UserSaveDataTest, OpeningEditingAndSavingASavedDollReplacesItInPlace) {
  save->dolls = {SavedDoll("a"), SavedDoll("b"), SavedDoll("c")};
  recorder->Listen({"OnScreenChange"});
  // LoadDoll copies the saved doll into currentDoll and opens the editor, so edits don't reach the
  // list until the doll is saved.
  save->LoadDoll("b");
  EXPECT_EQ(gameState.screen, GameScreen::DollBuild);
  save->currentDoll.pants.code = "Pants_00009";
  EXPECT_EQ(save->dolls[1].pants.code, "Pants_00001") << "the saved doll is untouched until saved";

  save->SaveCurrentDoll();
  ASSERT_EQ(save->dolls.size(), 3u);
  // The saved doll is found by uid and overwritten at its old position 1, so the order of the list
  // is kept.
  EXPECT_EQ(save->dolls[1].uid, "b");
  EXPECT_EQ(save->dolls[1].pants.code, "Pants_00009");
  // Saving ends the edit: the current doll is emptied and the screen returns to Home. Code that
  // needs the doll afterwards must take it from the list.
  EXPECT_EQ(save->currentDoll, DollData{});
  EXPECT_EQ(gameState.screen, GameScreen::Home);
  // An existing doll raises no counters and makes no checkpoint or level reports. The ad on
  // leaving the editor is the one hook called.
  EXPECT_EQ(save->userInfo.log.count_character_created, 0);
  EXPECT_EQ(hooks->calls, std::vector<std::string>{"ShowInterAd(ExitDollBuild)"});
  EXPECT_EQ(Json::parse(prefs().GetString(UserSaveData::dollsKey))[1]["pants"]["code"], "Pants_00009");
}

// A uid that matches no doll must neither replace the doll being edited nor switch to the editor
// screen.
TEST_F(UserSaveDataTest, OpeningAnUnknownOrEmptyUidChangesNothing) {
  engine::LogCapture log;
  save->dolls = {SavedDoll("a")};
  save->CreateNewDoll();
  const DollData editing = save->currentDoll;
  save->LoadDoll("zzz");
  save->LoadDoll("");
  EXPECT_EQ(save->currentDoll, editing);
  EXPECT_EQ(gameState.screen, GameScreen::Home);
  EXPECT_TRUE(log.Contains("UserSaveData LoadDoll uid empty"));
}

TEST_F(UserSaveDataTest, LeavingTheEditorDropsTheEditsAndGoesHome) {
  save->dolls = {SavedDoll("a")};
  save->LoadDoll("a");
  save->currentDoll.pants.code = "Pants_00005";
  recorder->Listen({"OnScreenChange", "OnBackgroundDataChanged"});
  // This frame delivers the events from LoadDoll, and the clear drops them, so the list checked
  // below holds just what ExitDollBuild posts.
  test.Frames(1);
  recorder->names.clear();
  save->ExitDollBuild();
  EXPECT_EQ(save->currentDoll, DollData{});
  EXPECT_EQ(save->dolls[0].pants.code, "Pants_00001");
  EXPECT_FALSE(prefs().HasPendingChanges());
  test.Frames(1);
  EXPECT_EQ(recorder->names, (std::vector<std::string>{"OnScreenChange", "OnBackgroundDataChanged"}));
  EXPECT_EQ(hooks->calls, std::vector<std::string>{"ShowInterAd(ExitDollBuild)"});
}

TEST_F(UserSaveDataTest, DeletingTheSecondOfThreeDollsPostsItsPosition) {
  save->dolls = {SavedDoll("a"), SavedDoll("b"), SavedDoll("c")};
  recorder->Listen({"OnDollDelete"});
  save->DeleteDoll("b");
  save->DeleteDoll("nobody");
  test.Frames(1);
  // The event carries the doll's zero-based position before removal: 1 for "b" among a, b, c. The
  // single entry also shows that deleting an unknown uid posts nothing.
  EXPECT_EQ(recorder->ints, std::vector<int>{1});
  ASSERT_EQ(save->dolls.size(), 2u);
  EXPECT_EQ(save->dolls[0].uid, "a");
  EXPECT_EQ(save->dolls[1].uid, "c");
  EXPECT_EQ(Json::parse(prefs().GetString(UserSaveData::dollsKey)).size(), 2u);
}

// Dolls are looked up by uid, so loading gives a new one to each doll whose uid is empty or
// already taken. Of the uids "", "a", "a", "" the second keeps "a" and the other three are
// replaced, with two log lines for empty and one for repeated.
TEST_F(UserSaveDataTest, DollsWithEmptyOrRepeatedUidsLoadAndAreEditedOneByOne) {
  Json stored = Json::array({SavedDoll("", "Pants_00001"), SavedDoll("a", "Pants_00002"),
                             SavedDoll("a", "Pants_00003"), SavedDoll("", "Pants_00004")});
  prefs().SetString(UserSaveData::dollsKey, stored.dump());
  engine::LogCapture log;
  save->LoadUserData();
  ASSERT_TRUE(save->unreadableKeys().empty());
  ASSERT_EQ(save->dolls.size(), 4u);
  EXPECT_EQ(save->dolls[1].uid, "a") << "the first holder of a uid keeps it";
  std::set<std::string> uids;
  for (const auto& d : save->dolls) uids.insert(d.uid);
  EXPECT_EQ(uids.size(), 4u);
  EXPECT_EQ(log.Count("has no uid"), 2);
  EXPECT_EQ(log.Count("has the repeated uid a"), 1);

  // This doll also had the uid "a" in storage. If both had kept it, a lookup could not tell them
  // apart and the hat might land on doll 1.
  save->LoadDoll(save->dolls[2].uid);
  save->currentDoll.hat.code = "Hat_00001";
  save->SaveCurrentDoll();
  EXPECT_EQ(save->dolls[2].hat.code, "Hat_00001");
  EXPECT_EQ(save->dolls[1].hat.code, "");

  save->DeleteDoll(save->dolls[3].uid);
  ASSERT_EQ(save->dolls.size(), 3u);
  EXPECT_EQ(save->dolls[0].pants.code, "Pants_00001");
  EXPECT_EQ(save->dolls[2].pants.code, "Pants_00003");
}

TEST_F(UserSaveDataTest, OnlyABackgroundItemBecomesTheBackground) {
  recorder->Listen({"OnBackgroundDataChanged"});
  ItemData pet;
  pet.type = ItemType::Pet;
  pet.code = "Pet_00001";
  save->SetItem(pet);
  EXPECT_EQ(save->userInfo.background.code, "");
  // An item that is not a background is ignored before anything is written, so the profile key
  // does not even exist yet.
  EXPECT_FALSE(prefs().HasKey(UserSaveData::userInfoKey));

  ItemData background;
  background.type = ItemType::Background;
  background.code = "Background_00002";
  save->SetItem(background);
  EXPECT_EQ(save->userInfo.background.code, "Background_00002");
  // Unlike a change of dress, a new background is stored at once, without a separate save.
  EXPECT_EQ(Json::parse(prefs().GetString(UserSaveData::userInfoKey))["background"]["code"], "Background_00002");
  test.Frames(1);
  EXPECT_EQ(recorder->names, std::vector<std::string>{"OnBackgroundDataChanged"});
}

TEST_F(UserSaveDataTest, UnlockingStoresOnlyThatListAndOnlyOnce) {
  // Markers under the other keys show whether anything else is rewritten.
  for (auto key : UserSaveData::StorageKeys()) prefs().SetString(key, "marker");
  // The markers are committed so that no changes are pending when the unlocks begin.
  ASSERT_TRUE(prefs().Save());
  // The list is set directly in memory, because the markers in the store are not lists that could
  // be loaded.
  save->unlockedDress = {"Hat_00001"};
  save->ActiveDress(*Dress(DressItemType::Hat, 1));
  EXPECT_EQ(prefs().GetString(UserSaveData::unlockedDressKey), "marker") << "already unlocked: nothing written";
  EXPECT_FALSE(prefs().HasPendingChanges());

  save->ActiveDress(*Dress(DressItemType::Hat, 2));
  save->ActiveCategory(Category(DressItemType::Wings));
  ItemCategoryData pets;
  pets.type = ItemType::Pet;
  save->ActiveCategory(pets);
  ItemData background;
  // The code is what the list of unlocked items stores, so it is the one field this item needs.
  background.code = "Background_00003";
  save->ActiveItem(background);
  // Each unlock commits its own list, so nothing is left pending and the reopened store below
  // holds all four.
  EXPECT_FALSE(prefs().HasPendingChanges());

  OpenStore();
  EXPECT_EQ(prefs().GetString(UserSaveData::unlockedDressKey), R"(["Hat_00001","Hat_00002"])");
  EXPECT_EQ(prefs().GetString(UserSaveData::unlockedDressCategoryKey), R"(["Wings"])");
  EXPECT_EQ(prefs().GetString(UserSaveData::unlockedItemCategoryKey), R"(["Pet"])");
  EXPECT_EQ(prefs().GetString(UserSaveData::unlockedItemKey), R"(["Background_00003"])");
  for (auto key : {UserSaveData::userInfoKey, UserSaveData::dollsKey, UserSaveData::dailyRewardKey}) {
    EXPECT_EQ(prefs().GetString(key), "marker") << key;
  }
}

TEST_F(UserSaveDataTest, RandomLongSkirtGivesEachSkirtAndSometimesNone) {
  engine::Prefs::SetMain(engine::Prefs::InMemory());  // each draw saves; the disk adds nothing here
  dressDb.longSkirts = {Dress(DressItemType::LongSkirt, 1), Dress(DressItemType::LongSkirt, 2)};
  dressDb.randomTypeList = {DressItemType::LongSkirt};
  // A type in the random list also needs a category that is free or unlocked, or its slot is
  // skipped. This one is free.
  categoryDb.data.dressCategories = {Category(DressItemType::LongSkirt)};
  save->CreateNewDoll();
  save->currentDoll.hairBeside.color = {0, 0, 1, 1};  // layers of two colours, as an older save may hold
  std::map<std::string, int> outcomes;
  for (int i = 0; i < 300; ++i) {
    save->RandomDress();
    ++outcomes[save->currentDoll.longSkirt.code];
    EXPECT_TRUE(save->currentDoll.isNew) << "a new doll stays new";
    ASSERT_EQ(save->currentDoll.hairBeside.color, save->currentDoll.hairFront.color) << "one hair colour";
  }
  // The three outcomes are no skirt and either of the two skirts. With half the draws skipping,
  // 300 draws give about 150 without a skirt and 75 of each, so the limits of 100 and 40 leave
  // wide room for chance.
  EXPECT_EQ(outcomes.size(), 3u);
  EXPECT_GT(outcomes[""], 100) << "about half the draws skip the long skirt";
  EXPECT_GT(outcomes["LongSkirt_00001"], 40);
  EXPECT_GT(outcomes["LongSkirt_00002"], 40);
  // Each RandomDress takes one from the counter without checking it, so 3 ends at -297. A caller
  // that wants a limit must test the number before drawing.
  EXPECT_EQ(save->userInfo.numberOfRandomRemaining, 3 - 300) << "no lower bound here";
  save->ResetRandomDressNumber();
  EXPECT_EQ(save->userInfo.numberOfRandomRemaining, 3);
  EXPECT_EQ(Json::parse(prefs().GetString(UserSaveData::userInfoKey))["numberOfRandomRemaining"], 3.0);
}

TEST_F(UserSaveDataTest, RandomDressUsesOnlyUnlockedOrFreeItemsOfUnlockedCategories) {
  // Hats 1 and 2 are neither free nor unlocked, and hat 3 counts only because its code is in
  // unlockedDress below. The wings and the bag are free items, so whether they can be drawn
  // depends on their category.
  dressDb.hats = {Dress(DressItemType::Hat, 1, true), Dress(DressItemType::Hat, 2, false, 1),
                  Dress(DressItemType::Hat, 3, true)};
  dressDb.wings = {Dress(DressItemType::Wings, 1, false)};
  dressDb.bags = {Dress(DressItemType::Bag, 1, false)};
  // Nose has a category but is given no items here, and Shoes is given neither, so a draw has to
  // get past types with nothing to offer.
  dressDb.randomTypeList = {DressItemType::Hat, DressItemType::Wings, DressItemType::Bag, DressItemType::Nose,
                            DressItemType::Shoes};
  categoryDb.data.dressCategories = {Category(DressItemType::Hat), Category(DressItemType::Wings, false, 1),
                                     Category(DressItemType::Bag), Category(DressItemType::Nose)};
  save->unlockedDress = {"Hat_00003"};
  save->dolls = {SavedDoll("a")};
  // Drawing on an opened saved doll shows that the defaults are restored without losing its uid or
  // turning it into a new doll.
  save->LoadDoll("a");
  save->currentDoll.glasses.code = "Glasses_00001";
  for (int i = 0; i < 20; ++i) {
    save->RandomDress();
    EXPECT_EQ(save->currentDoll.hat.code, "Hat_00003");
    EXPECT_EQ(save->currentDoll.wings.code, "") << "an ad-priced category not unlocked is skipped";
    EXPECT_EQ(save->currentDoll.bag.code, "Bag_00001");
    EXPECT_EQ(save->currentDoll.glasses.code, "") << "every slot returns to the defaults first";
    EXPECT_EQ(save->currentDoll.uid, "a");
    EXPECT_FALSE(save->currentDoll.isNew);
  }
  // Once the category is unlocked, its free item is the sole choice, and one draw is enough to put
  // it on. The long skirt is the type that a draw may leave out.
  save->unlockedDressCategory = {DressItemType::Wings};
  save->RandomDress();
  EXPECT_EQ(save->currentDoll.wings.code, "Wings_00001");
}

TEST_F(UserSaveDataTest, LoginDayIsCountedAtLocalMidnight) {
  // The clock stands at 15:04 on 22 December 2026. The login date must keep the day and drop the
  // time, so it is stored as "2026-12-22T00:00:00", while dayLogin goes from 0 to 1.
  test.calendar().Set(engine::CalendarTime{std::chrono::sys_days{std::chrono::year{2026} / 12 / 22}} +
                      std::chrono::hours(15) + std::chrono::minutes(4));
  save->UpdateLoginTime();
  EXPECT_EQ(save->userInfo.dayLogin, 1);
  EXPECT_EQ(save->userInfo.dateLogin, (LocalDateTime{2026, 12, 22}));
  EXPECT_EQ(Json::parse(prefs().GetString(UserSaveData::userInfoKey))["dateLogin"], "2026-12-22T00:00:00");
}

TEST_F(UserSaveDataTest, ShowResultOfADollIsTheFirstOneWithItsUid) {
  // Two entries share the doll "a", with hearts 1 and 3, and the earlier one must win. The match
  // is on the uid of the doll inside the entry, as the entries' own first field is empty in all
  // three.
  save->dollShowItemData = {{"", 1, "School", SavedDoll("a")}, {"", 2, "Beach", SavedDoll("b")},
                            {"", 3, "Party", SavedDoll("a")}};
  ASSERT_NE(save->GetDollShowItemDataById("a"), nullptr);
  EXPECT_EQ(save->GetDollShowItemDataById("a")->heart, 1);
  EXPECT_EQ(save->GetDollShowItemDataById("b")->theme, "Beach");
  // A doll without a result gives a null pointer, which callers have to check for.
  EXPECT_EQ(save->GetDollShowItemDataById("c"), nullptr);
}

TEST_F(UserSaveDataTest, AvatarSpriteOfTheProfileId) {
  engine::Resources::SetFolder(PINAFORE_TEST_ASSETS);
  // Unloading first makes the avatars come from the test assets, not from data an earlier test may
  // have loaded. Unloading again at the end keeps them from later tests.
  AvatarData::Unload();
  save->userInfo.idAvatar = "avatar_02";
  EXPECT_NE(save->GetAvatarUser(), nullptr);
  save->userInfo.idAvatar = "avatar_99";
  // An avatar id that is not in the data gives no sprite, so a profile with an unknown id has to
  // be handled by the caller.
  EXPECT_EQ(save->GetAvatarUser(), nullptr);
  AvatarData::Unload();
}

// The names are built by static functions, so no fixture is needed. Listeners subscribe by these
// exact strings, so renaming a type also renames its events and would cut off listeners that still
// use the old name.
TEST(UserSaveDataEventNames, OnNamePlusSuffix) {
  EXPECT_EQ(UserSaveData::GetNotificationEventOfPath(DressItemType::Body), "OnBodyDataChanged");
  EXPECT_EQ(UserSaveData::GetNotificationColorEventOfPath(DressItemType::HairFront), "OnHairFrontColorDataChanged");
  EXPECT_EQ(UserSaveData::GetNotificationEventOfPath(ItemType::Background), "OnBackgroundDataChanged");
}

}  // namespace
