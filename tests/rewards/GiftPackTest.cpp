// Gift packs: thresholds and progress bars, receiving once and for good, cards refreshed
// after a show that crosses several thresholds, trying on without unlocking, and a doll saved
// after a try-on keeping only what the player owns.
#include <gtest/gtest.h>

#include "rewards/UIGift.h"
#include "screens/UIHome.h"
#include "screens/UIManager.h"
#include "scenes/RewardScreens.h"
#include "rewards/RewardsFixture.h"

namespace {

using rewards_test::Code;

// heart is where the pack's bar begins and heartColect the threshold where it is full; the pack
// opens only above that second number.
PackGift Pack(std::string id, int heart, int heartColect, std::vector<std::string> codes) {
  PackGift pack;
  pack.packId = std::move(id);
  pack.heart = heart;
  pack.heartColect = heartColect;
  pack.codeItem = std::move(codes);
  return pack;
}

class GiftPackTest : public rewards_test::RewardsFixture {
 protected:
  GiftPackTest() {
    // The ranges join up, 0 to 10, 10 to 30 and 30 to 60, so one heart count fills the earlier
    // bars, part of one, and leaves the later ones empty. The last pack also carries a code that
    // no catalogue has.
    packs.packGifts = {Pack("a", 0, 10, {Code("Hat", 1), Code("Shoes", 1)}), Pack("b", 10, 30, {Code("Hat", 2)}),
                       Pack("c", 30, 60, {Code("Hat", 3), "Hat_09999"})};
  }

  // The save, the packs and the dress list are set before InitGiftPack, which makes the cards from
  // them. A test that builds twice destroys the earlier screen first, since this only overwrites
  // the pointer.
  void Build(int hearts) {
    save.userInfo.heart = hearts;
    screen = scenes::CreateGiftScreen(canvas);
    screen->userData = &save;
    screen->giftPackData = &packs;
    screen->dressDb = &dressDb;
    screen->InitGiftPack();
    screen->sceneObject().SetActive(true);
    test.Frames(1);
  }
  // Indexed in the order of packGifts, which is the reverse of the order on screen; use
  // SiblingIndex for the position the player sees.
  GiftPack& Card(int index) { return *screen->giftPacks.at(index); }
  float Bar(int index) { return Card(index).process_2->fillAmount; }
  bool CanReceive(int index) { return Card(index).receiveBtn->sceneObject().activeSelf(); }
  bool Received(int index) { return Card(index).receiveImg->activeSelf(); }

  GiftPackData packs;
  UIGift* screen = nullptr;
};

TEST_F(GiftPackTest, APackOpensAboveItsThresholdAndItsBarFillsAlongItsRange) {
  struct Case {
    int hearts;
    float bars[3];
    bool receivable[3];
  };
  const Case cases[] = {
      {0, {0, 0, 0}, {false, false, false}},
      {10, {1, 0, 0}, {false, false, false}},  // full at the threshold, not yet open
      {20, {1, 0.5f, 0}, {true, false, false}},
      {45, {1, 1, 0.5f}, {true, true, false}},
  };
  // A bar shows (hearts - heart) / (heartColect - heart), held between 0 and 1. For pack "b" at 20
  // hearts that is (20 - 10) / (30 - 10) = 0.5; pack "c" at 10 hearts would be negative and shows
  // 0. At exactly 10 pack "a" is full but still closed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hearts);
    Build(c.hearts);
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(Bar(i), c.bars[i]) << i;
      EXPECT_EQ(CanReceive(i), c.receivable[i]) << i;
      EXPECT_EQ(Card(i).receive->activeSelf(), !c.receivable[i]) << i;
    }
    EXPECT_EQ(Card(1).heartText->text, "30");
    EXPECT_EQ(screen->textHear->text, std::to_string(c.hearts));
    // The frame after Destroy lets the old screen go before the next case builds its own on the
    // same canvas.
    engine::Destroy(&screen->sceneObject());
    test.Frames(1);
  }
}

TEST_F(GiftPackTest, TheLastPackOfTheLadderIsShownFirst) {
  Build(0);
  EXPECT_EQ(Card(2).sceneObject().SiblingIndex(), 0);
  EXPECT_EQ(Card(0).sceneObject().SiblingIndex(), 2);
}

TEST_F(GiftPackTest, ReceivingUnlocksThePackOnceAndIsSaved) {
  Build(20);
  Card(1).ReceiveGiftBtn();  // below its threshold: nothing
  EXPECT_TRUE(save.unlockerGiftPack.empty());
  Card(0).ReceiveGiftBtn();
  // The second tap must add nothing: one pack id, two dresses and a count of 1 are expected after
  // both.
  Card(0).ReceiveGiftBtn();
  EXPECT_EQ(save.unlockerGiftPack, std::vector<std::string>{"a"});
  EXPECT_EQ(save.unlockedDress, (std::vector<std::string>{Code("Hat", 1), Code("Shoes", 1)}));
  EXPECT_EQ(save.userInfo.log.count_collect_gift_pack, 1);
  EXPECT_TRUE(Received(0));
  EXPECT_FALSE(CanReceive(0));

  // A second save object reading the same game state shows that receiving wrote the pack to
  // storage and did not only change the list in memory.
  UserSaveData stored{gameState, dressDb, categoryDb};
  stored.LoadUserData();
  EXPECT_EQ(stored.unlockerGiftPack, std::vector<std::string>{"a"});
  engine::Destroy(&screen->sceneObject());
  test.Frames(1);
  Build(20);  // the screen made again, as at the next start
  EXPECT_TRUE(Received(0));
  EXPECT_FALSE(CanReceive(0));
}

TEST_F(GiftPackTest, OneShowCrossingSeveralThresholdsOpensEveryPackItPassed) {
  Build(5);
  screen->sceneObject().SetActive(false);
  // The hearts change while the cards already exist, so they are out of date until the screen is
  // shown again. No frame is run afterwards: SetActive itself has to refresh them.
  save.userInfo.heart = 75;  // a show's hearts, earned while the screen was closed
  screen->sceneObject().SetActive(true);
  EXPECT_EQ(screen->textHear->text, "75");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(CanReceive(i)) << i;
  Card(2).ReceiveGiftBtn();
  EXPECT_TRUE(Unlocked(Code("Hat", 3)));
  EXPECT_FALSE(Unlocked("Hat_09999")) << "unknown codes are skipped";
}

TEST_F(GiftPackTest, TryingOnDressesTheDollWithoutUnlockingAndTwiceTakesItOff) {
  // The doll exists and is being edited before the try-on, so her uid can show whether the pack
  // dressed her or put another doll in her place.
  Build(0);
  save.CreateNewDoll();
  const std::string edited = save.currentDoll.uid;
  Card(0).TryItGiftbtn();
  EXPECT_EQ(save.currentDoll.hat.code, Code("Hat", 1));
  EXPECT_EQ(save.currentDoll.shoes.code, Code("Shoes", 1));
  EXPECT_EQ(gameState.screen, GameScreen::DollBuild);
  EXPECT_TRUE(save.unlockedDress.empty());
  EXPECT_FALSE(screen->sceneObject().activeSelf());
  // The card still answers although its screen has just been hidden. With the whole pack on, the
  // same button takes it off again.
  Card(0).TryItGiftbtn();
  EXPECT_NE(save.currentDoll.hat.code, Code("Hat", 1));
  EXPECT_EQ(save.currentDoll.uid, edited) << "the doll being edited is dressed, not replaced";
}

TEST_F(GiftPackTest, TryingOnFromTheRoomDressesAFreshDollThatCanBeSaved) {
  Build(0);
  // With no doll being edited, the try-on has to make one first. Clothes alone would leave a doll
  // without a body or a uid, which could not be saved properly.
  save.ExitDollBuild();  // the room: no doll is being edited
  Card(0).TryItGiftbtn();
  EXPECT_EQ(save.currentDoll.body.code, "Body_00001") << "she has a body under the pack's clothes";
  EXPECT_EQ(save.currentDoll.hat.code, Code("Hat", 1));
  EXPECT_FALSE(save.currentDoll.uid.empty());
  EXPECT_TRUE(save.currentDoll.isNew);
}

// The pack's hat is hidden until received and its shoes open with an ad: saved after the
// try-on, she keeps them only once the pack is received; otherwise the save says so.
TEST_F(GiftPackTest, SavingAfterATryOnKeepsOnlyWhatThePlayerOwns) {
  // Find hands out pointers to const, so the cast is needed to change the catalogue's own entries.
  // Both dresses must be restricted, otherwise the save would keep them even without the pack.
  std::const_pointer_cast<DressData>(dressDb.Find(Code("Hat", 1)))->isHideByDefault = true;
  std::const_pointer_cast<DressData>(dressDb.Find(Code("Shoes", 1)))->adsPrice = 1;
  auto* manager = engine::SceneObject::Create("UIManager")->AddComponent<UIManager>();
  manager->UIPopupHolder = engine::SceneObject::Create("UIPopupHolder", canvas);
  // Returns the popup hidden, so that finding it active later means that saving has shown it.
  manager->PopupNotOwnedTemplate = [](engine::SceneObject* holder) {
    auto* popup = engine::SceneObject::Create("PopupNotOwned", holder)->AddComponent<Popup>();
    popup->sceneObject().SetActive(false);
    return popup;
  };
  auto* home = engine::SceneObject::Create("UIHome", canvas)->AddComponent<UIHome>();
  home->UiManager = manager;
  home->userSaveData = &save;
  struct Case {
    bool received;
    std::string hat, shoes;
    bool told;
  } cases[] = {{false, "", "", true}, {true, Code("Hat", 1), Code("Shoes", 1), false}};
  Build(20);
  for (const Case& c : cases) {
    if (c.received) Card(0).ReceiveGiftBtn();
    // Each case needs a new doll, because trying the pack on a doll who already wears it would
    // undress her.
    save.CreateNewDoll();
    Card(0).TryItGiftbtn();
    home->SaveCurrentDoll();
    ASSERT_FALSE(save.dolls.empty());
    const DollData& saved = save.dolls.back();
    EXPECT_EQ(saved.hat.code, c.hat) << c.received;
    EXPECT_EQ(saved.shoes.code, c.shoes) << c.received;
    EXPECT_EQ(saved.body.code, "Body_00001") << "her own parts stay";
    // The popup may not have been made yet, so the pointer is tested before its state; no popup
    // counts as the player not being told.
    EXPECT_EQ(manager->PopupNotOwned && manager->PopupNotOwned->sceneObject().activeSelf(), c.told) << c.received;
    // A popup left open by the first case would make the second one look as if the player had been
    // told again.
    if (manager->PopupNotOwned) manager->PopupNotOwned->sceneObject().SetActive(false);
  }
}

}  // namespace
