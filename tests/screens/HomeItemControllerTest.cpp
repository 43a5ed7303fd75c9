// The home room: placing (layers, offsets, sorting bands), bringing to the front, deleting,
// the handle's turn-and-resize maths from a drag, and storing on every trigger and
// restoring with the layers renumbered. Touches go through the real input path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/NotificationCenter.h"
#include "platform/core/SceneObject.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "screens/BtnHomeItemDelete.h"
#include "screens/HomeItemController.h"
#include "support/TestEngine.h"

namespace {

using engine::Vector2;

// 100 reference pixels a world unit, the world's origin at the centre of the frame.
Vector2 Ref(Vector2 world) { return {540 + world.x * 100, 960 - world.y * 100}; }

class HomeItemControllerTest : public ::testing::Test {
 protected:
  HomeItemControllerTest() {
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    engine::EventSystem::InstallFrameHook(test.engine());
    engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
    auto* object = engine::SceneObject::Create("HomeRoom");
    room = object->AddComponent<HomeItemController>();
    room->_gameState = &state;
    room->homeItemData = std::make_shared<HomeItemData>(engine::Prefs::Main());
    // Items 2 units square at the origin; the delete handle at the top-left corner, the
    // resize handle at the bottom-right, both in front of the body.
    room->dollContainerTemplate = room->alphabetTemplate = [](engine::SceneObject* parent) {
      auto* root = engine::SceneObject::Create("Item", parent);
      auto* item = root->AddComponent<HomeItem>();
      auto* body = engine::SceneObject::Create("Body", root);
      body->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
      body->AddComponent<engine::SpriteRenderer>()->sortingOrder = 3;
      item->_collider = body;
      auto* frame = engine::SceneObject::Create("Frame", root);
      auto handle = [&](const char* tag, Vector2 at) {
        auto* h = engine::SceneObject::Create(tag, frame);
        h->SetTag(tag);
        h->transform().localPosition = {at.x, at.y, 0};
        h->AddComponent<engine::SpriteRenderer>()->sortingOrder = 90;
        h->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
        return h;
      };
      auto* remove = handle("BtnDelete", {-1, 1});
      remove->AddComponent<BtnHomeItemDelete>()->_homeItem = item;
      item->handles = {remove, handle("BtnScale", {1, -1})};
      item->ui = frame;
      frame->SetActive(false);
      return item;
    };
    test.Frames(1);
  }

  void Press(Vector2 world) {
    engine::Input::InjectPointer(0, engine::PointerPhase::Down, Ref(world));
    test.Frames(1);
  }
  void MoveTo(Vector2 world) {
    engine::Input::InjectPointer(0, engine::PointerPhase::Move, Ref(world));
    test.Frames(1);
  }
  void Release(Vector2 world) {
    engine::Input::InjectPointer(0, engine::PointerPhase::Up, Ref(world));
    test.Frames(1);
  }
  void Tap(Vector2 world) {
    Press(world);
    Release(world);
  }
  ItemData Letter() {
    ItemData letter;
    letter.type = ItemType::Alphabet;
    letter.code = "Alphabet_00001";
    return letter;
  }
  // Shows the room, as coming back Home does (only a shown room is ever stored).
  void EnterRoom() {
    state.ChangeScreen(GameScreen::Home);
    test.Frames(1);
  }
  std::vector<int> Layers() const {
    std::vector<int> out;
    for (auto& ref : room->items) out.push_back(ref->LayerIndex);
    return out;
  }
  std::size_t Stored() const { return HomeItemData(engine::Prefs::Main()).items.size(); }
  bool HasStoredRoom() const { return engine::Prefs::Main().HasKey(HomeItemData::HomeItemDataKey); }

  testing_support::TestEngine test;
  GameState state;
  HomeItemController* room = nullptr;
};

TEST_F(HomeItemControllerTest, NewItemsTakeTheNextLayerAnOffsetThatRepeatsEveryTenAndTheirOwnSortingBand) {
  std::vector<HomeItem*> placed;
  for (int i = 0; i < 11; ++i) placed.push_back(room->AddItem(DollData{}));
  EXPECT_EQ(placed[0]->LayerIndex, 0);
  EXPECT_EQ(placed[0]->sceneObject().transform().localPosition.x, 0);
  EXPECT_EQ(placed[1]->LayerIndex, 1);
  EXPECT_FLOAT_EQ(placed[1]->sceneObject().transform().localPosition.x, 0.1f);
  EXPECT_FLOAT_EQ(placed[1]->sceneObject().transform().localPosition.y, 0.1f);
  EXPECT_EQ(placed[10]->LayerIndex, 10);
  EXPECT_FLOAT_EQ(placed[10]->sceneObject().transform().localPosition.x, 0);
  auto* body = placed[2]->_collider->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(body->sortingOrder, 203);  // layer 2's band, its own order 3 kept
  EXPECT_EQ(placed[0]->_type, ItemType::Character);
  EXPECT_EQ(room->AddItem(Letter())->_type, ItemType::Alphabet);
}

TEST_F(HomeItemControllerTest, TappingTheBackMostItemBringsItToTheFrontAndTheOthersKeepTheirOrder) {
  HomeItem* back = room->AddItem(DollData{});
  HomeItem* middle = room->AddItem(DollData{});
  HomeItem* front = room->AddItem(DollData{});
  back->sceneObject().transform().localPosition = {-3, 0, 0};  // apart, so the tap finds only it
  Tap({-3, 0});
  EXPECT_EQ(room->selectedItem.get(), back);
  EXPECT_TRUE(back->ui->activeSelf());
  EXPECT_EQ(back->LayerIndex, 2);
  EXPECT_EQ(middle->LayerIndex, 0);
  EXPECT_EQ(front->LayerIndex, 1);
  EXPECT_EQ(room->items.back().get(), back);
  EXPECT_EQ(back->_collider->GetComponent<engine::SpriteRenderer>()->sortingOrder, 203);
  EXPECT_EQ(middle->_collider->GetComponent<engine::SpriteRenderer>()->sortingOrder, 3);
  // A tap on empty space clears the selection.
  Tap({4, 7});
  EXPECT_EQ(room->selectedItem.get(), nullptr);
  EXPECT_FALSE(back->ui->activeSelf());
  EXPECT_EQ(room->_state, HomeItemController::State::None);
}

// The room's photo carries the front doll's look: the one placed or picked up last.
TEST_F(HomeItemControllerTest, TheFrontDollIsTheOnePlacedOrPickedUpLastWhateverDecorationIsInFront) {
  EXPECT_EQ(room->FrontDoll(), nullptr) << "an empty room";
  room->AddItem(Letter());
  EXPECT_EQ(room->FrontDoll(), nullptr) << "decorations only";
  DollData first, second;
  first.hat.code = "Hat_00001";
  second.hat.code = "Hat_00002";
  HomeItem* back = room->AddItem(first);
  ASSERT_NE(room->FrontDoll(), nullptr);
  EXPECT_EQ(room->FrontDoll()->hat.code, "Hat_00001") << "the only doll";
  HomeItem* front = room->AddItem(second);
  room->AddItem(Letter());
  EXPECT_EQ(room->FrontDoll()->hat.code, "Hat_00002") << "placed last, a letter in front of her";
  back->sceneObject().transform().localPosition = {-3, 0, 0};
  Tap({-3, 0});
  EXPECT_EQ(room->FrontDoll()->hat.code, "Hat_00001") << "picked up last";
  room->DeleteItem(back);
  EXPECT_EQ(room->FrontDoll(), &*front->_dollData);
}

TEST_F(HomeItemControllerTest, DeletingTheMiddleItemLowersTheOneAboveAndAPressOnTheHandleDeletesOnce) {
  HomeItem* a = room->AddItem(DollData{});
  HomeItem* b = room->AddItem(DollData{});
  HomeItem* c = room->AddItem(DollData{});
  room->DeleteItem(b);
  EXPECT_EQ(Layers(), (std::vector<int>{0, 1}));
  EXPECT_EQ(c->LayerIndex, 1);
  room->DeleteItem(b);  // already gone: nothing moves again
  EXPECT_EQ(Layers(), (std::vector<int>{0, 1}));

  // Select the front item, then press its delete handle: both the handle and the
  // controller's own hit test ask for the delete, the item under it is not selected.
  c->sceneObject().transform().localPosition = {0, 0, 0};
  a->sceneObject().transform().localPosition = {-1, 1, 0};  // under c's delete handle
  Tap({0.5f, -0.5f});
  ASSERT_EQ(room->selectedItem.get(), c);
  Tap({-1, 1});
  EXPECT_EQ(room->items.size(), 1u);
  EXPECT_EQ(room->items[0].get(), a);
  EXPECT_EQ(a->LayerIndex, 0);
  EXPECT_EQ(room->selectedItem.get(), nullptr);
}

TEST_F(HomeItemControllerTest, DraggingMovesTheSelectedItemAndTheHandleTurnsAndResizesAboutItsPivot) {
  EnterRoom();
  HomeItem* item = room->AddItem(DollData{});
  engine::Transform& t = item->sceneObject().transform();
  Press({0.5f, 0.5f});
  MoveTo({2.5f, 1.5f});
  Release({2.5f, 1.5f});
  EXPECT_FLOAT_EQ(t.position().x, 2);
  EXPECT_FLOAT_EQ(t.position().y, 1);

  // Tap it again so the pivot is where it now stands, then take the resize handle at
  // (3, 0): one unit right and one down of the pivot.
  Tap({2, 1});
  Press({3, 0});
  EXPECT_EQ(room->_state, HomeItemController::State::Scale);
  MoveTo({4, -1});  // twice as far, same direction
  EXPECT_NEAR(t.localScale.x, 2, 1e-4);
  EXPECT_NEAR(t.localScale.y, 2, 1e-4);
  EXPECT_EQ(t.localScale.z, 0);
  EXPECT_NEAR(t.rotation(), 0, 1e-3);
  EXPECT_NEAR(item->handles[1]->transform().localScale.x, 0.5f, 1e-4) << "the handles keep their size";
  MoveTo({3, 2});  // a quarter turn counter-clockwise about the pivot, the press distance
  EXPECT_NEAR(t.rotation(), 90, 1e-3);
  EXPECT_NEAR(t.localScale.x, 1, 1e-4);
  Release({3, 2});
  EXPECT_EQ(room->_state, HomeItemController::State::None);

  // The scale's z of 0 is stored and comes back.
  state.ChangeScreen(GameScreen::DollBuild);
  test.Frames(1);
  EnterRoom();
  ASSERT_EQ(room->items.size(), 1u);
  EXPECT_EQ(room->items[0]->sceneObject().transform().localScale.z, 0);
  EXPECT_NEAR(room->items[0]->sceneObject().transform().rotation(), 90, 1e-3);
}

// A resize that ends on the pivot used to store a scale of 0: an item nobody could see that
// took every tap in the room, also after a restart.
TEST_F(HomeItemControllerTest, TheHandleResizesBetweenTheLimitsAndAStoredZeroComesBackAsTheSmallest) {
  EnterRoom();
  HomeItem* item = room->AddItem(DollData{});
  engine::Transform& t = item->sceneObject().transform();
  Tap({0, 0});
  struct Case {
    Vector2 to;
    float scale;
  };
  const Case cases[] = {{{0, 0}, HomeItemController::MinScale},
                        {{0.05f, -0.05f}, HomeItemController::MinScale},
                        {{9, -9}, HomeItemController::MaxScale}};
  for (const Case& c : cases) {
    t.localScale = {1, 1, 0};
    Press({1, -1});
    MoveTo(c.to);
    Release(c.to);
    EXPECT_FLOAT_EQ(t.localScale.x, c.scale) << c.to.x;
    EXPECT_FLOAT_EQ(t.localScale.y, c.scale) << c.to.x;
  }

  HomeItemSerializedData shrunk;
  shrunk.scale = {0, 0, 0};
  shrunk._dollData = DollData{};
  room->homeItemData->Save({shrunk});
  room->LoadData();
  ASSERT_EQ(room->items.size(), 1u);
  EXPECT_FLOAT_EQ(room->items[0]->sceneObject().transform().localScale.x, HomeItemController::MinScale);
  Tap({5, 5});  // away from her: the empty room's tap selects nothing
  EXPECT_EQ(room->selectedItem.get(), nullptr);
}

TEST_F(HomeItemControllerTest, SignedAngleTable) {
  struct Case {
    Vector2 a, b;
    float degrees;
  } cases[] = {{{1, 0}, {0, 1}, 90}, {{1, 0}, {0, -1}, -90}, {{1, 0}, {-1, 0}, 180},
               {{1, 0}, {2, 0}, 0},  {{0, 0}, {1, 1}, 0},    {{1, 1}, {-1, 1}, 90}};
  for (const Case& c : cases) EXPECT_NEAR(HomeItemController::SignedAngle(c.a, c.b), c.degrees, 1e-3);
}

TEST_F(HomeItemControllerTest, TheRoomIsStoredOnEachTriggerButNeverBeforeItWasShown) {
  // Before the room was ever built from storage, nothing may overwrite the stored room.
  room->AddItem(DollData{});
  room->OnApplicationPause(true);
  state.ChangeScreen(GameScreen::DollBuild);
  test.Frames(1);
  EXPECT_FALSE(HasStoredRoom());

  EnterRoom();
  room->AddItem(DollData{});
  Press({5, 9});
  Release({5, 9});  // end of a touch
  EXPECT_EQ(Stored(), 1u);
  room->AddItem(DollData{});
  room->OnApplicationPause(true);
  EXPECT_EQ(Stored(), 2u);
  room->AddItem(DollData{});
  room->OnApplicationFocus(false);
  EXPECT_EQ(Stored(), 3u);
  room->AddItem(DollData{});
  ItemCategoryData letters;
  letters.type = ItemType::Alphabet;
  state.ChangeCategory(&letters);
  test.Frames(1);
  EXPECT_EQ(Stored(), 4u);

  // Placing is an undo step: the store follows it at the end of the frame.
  room->AddItem(DollData{});
  test.Frames(1);
  EXPECT_EQ(Stored(), 5u);
  // A cancelled touch stores nothing and leaves the state alone.
  room->items.back()->sceneObject().transform().SetPosition({3, 3, 0});
  Press({0, 0});
  auto before = room->_state;
  engine::Input::InjectPointer(0, engine::PointerPhase::Cancel, Ref({0, 0}));
  test.Frames(1);
  EXPECT_EQ(room->_state, before);
  auto movedStored = [] {
    auto stored = HomeItemData(engine::Prefs::Main()).items;
    return std::any_of(stored.begin(), stored.end(), [](const auto& r) { return r.position.x == 3; });
  };
  EXPECT_FALSE(movedStored());

  state.ChangeScreen(GameScreen::DollBuild);  // leaving stores, then the room leaves the stage
  test.Frames(1);
  EXPECT_TRUE(movedStored());
  EXPECT_TRUE(room->items.empty());
}

TEST_F(HomeItemControllerTest, RestoringRenumbersTheLayersInStoredOrderKeepsEveryDecorationAndSkipsBackgrounds) {
  auto record = [](ItemType type, float x, int layer) {
    HomeItemSerializedData r;
    r._type = type;
    r.position = {x, 2, 0};
    r.rotation = {0, 0, 30};
    r.scale = {1.5f, 1.5f, 0};
    r.LayerIndex = layer;
    if (type == ItemType::Character) r._dollData = DollData{};
    else r._itemData = ItemData{}, r._itemData->type = type;
    return r;
  };
  room->homeItemData->Save({record(ItemType::Character, 1, 7), record(ItemType::Pet, 2, 8),
                            record(ItemType::Background, 4, 9), record(ItemType::ChatFrame, 3, 12)});
  EnterRoom();
  ASSERT_EQ(room->items.size(), 3u);
  EXPECT_EQ(Layers(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(room->items[1]->_type, ItemType::Pet) << "a placed pet comes back with the room";
  const engine::Transform& t = room->items[2]->sceneObject().transform();
  EXPECT_FLOAT_EQ(t.position().x, 3);
  EXPECT_FLOAT_EQ(t.position().y, 2);
  EXPECT_NEAR(t.rotation(), 30, 1e-3);
  EXPECT_FLOAT_EQ(t.localScale.x, 1.5f);
  EXPECT_EQ(room->items[2]->_type, ItemType::ChatFrame);

  room->ResetHomeItemData();
  EXPECT_TRUE(room->items.empty());
  EXPECT_EQ(Stored(), 0u);
}

}  // namespace
