// What the player sees on the stage is what is kept: after dressing (the long-skirt cases and
// a seeded run of random dresses) the saved doll rebuilt as the gallery card, the placed doll
// and the show photo rebuild her (Doll::Init of the saved record), and the editor opened on her
// again, draw the same picture as the stage did.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/CategoryDb.h"
#include "data/GameState.h"
#include "data/UserSaveData.h"
#include "doll/DollBuilder.h"
#include "doll/DollFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"

namespace {

using T = DressItemType;

DressCategoryData Category(T type) {
  DressCategoryData category;
  category.type = type;
  category.canChangeColor = true;
  category.isHideByDefault = false;
  return category;
}

class SavedAsShownTest : public doll_test::DollFixture {
 protected:
  void SetUp() override {
    DollFixture::SetUp();
    ASSERT_TRUE(renderer.ok());
    auto* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = {1, 0.9f, 0.94f, 1};
    doll->transform().localPosition = {0, -5, 0};
    for (T type : {T::HairFront, T::TShirt, T::Jacket, T::ShortSkirt, T::LongSkirt, T::Pants, T::Shoes, T::Hat})
      categories.data.dressCategories.push_back(Category(type));
    db.randomTypeList = {T::HairFront, T::TShirt, T::Pants, T::ShortSkirt, T::LongSkirt, T::Shoes, T::Hat, T::Jacket};
    save = std::make_unique<UserSaveData>(gameState, db, categories);
    save->CreateNewDoll();
    for (const auto& [code, item] : db.itemsDictionary) save->unlockedDress.push_back(code);  // all free to draw
    auto* stage = engine::SceneObject::Create("Stage");
    builder = stage->AddComponent<DollBuilder>();
    builder->userSaveData = save.get();
    builder->doll = doll;
    builder->_categoryDb = &categories;
    builder->OnEnable();
    builder->InitDoll();
    test.Frames(1);
  }

  void Tap(T type, int id) {
    char code[32];
    std::snprintf(code, sizeof code, "%s_%05d", std::string(DressItemTypeName(type)).c_str(), id);
    save->SetDress(*db.Find(code));
    test.Frames(1);
  }

  // `shown` alone, its animations restarted in `pose` one frame ago.
  engine::PixelImage Picture(Doll& shown, ::DollPose pose) {
    for (Doll* d : {doll, rebuilt}) if (d) d->sceneObject().SetActive(d == &shown);
    shown.body->SetDollPose(pose);
    shown.StartAnimations();
    test.Frames(1);
    return renderer.CaptureFrame();
  }

  // The stage's picture against the saved doll rebuilt and against the editor opened on her.
  void ExpectKeptAsShown() {
    const ::DollPose pose = doll->body->DollPose();
    const engine::PixelImage stage = Picture(*doll, pose);
    save->SaveCurrentDoll();
    ASSERT_FALSE(save->dolls.empty());
    const DollData saved = save->dolls.back();

    if (!rebuilt) {
      rebuilt = scenes::CreateDoll(nullptr, &db);
      rebuilt->transform().localPosition = {0, -5, 0};
      test.Frames(1);  // the body's first frame
    }
    rebuilt->Init(saved);
    EXPECT_LT(DifferentShare(stage, Picture(*rebuilt, pose)), 0.002) << "the rebuilt doll";

    save->LoadDoll(saved.uid);
    builder->InitDoll();
    EXPECT_LT(DifferentShare(stage, Picture(*doll, pose)), 0.002) << "the editor opened again";
  }

  static double DifferentShare(const engine::PixelImage& a, const engine::PixelImage& b) {
    if (a.rgba.size() != b.rgba.size()) return 1;
    int different = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4)
      for (int c = 0; c < 3; ++c)
        if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > 12) {
          ++different;
          break;
        }
    return static_cast<double>(different) / static_cast<double>(a.rgba.size() / 4);
  }

  engine::Renderer renderer{{270, 480}};
  GameState gameState;
  CategoryDb categories;
  std::unique_ptr<UserSaveData> save;
  DollBuilder* builder = nullptr;
  Doll* rebuilt = nullptr;
};

TEST_F(SavedAsShownTest, TheLongSkirtCasesAreKeptAsTheStageShowedThem) {
  struct Case {
    const char* name;
    std::vector<std::pair<T, int>> taps;
  };
  const Case cases[] = {
      {"a T-shirt over a long skirt over a T-shirt", {{T::TShirt, 1}, {T::LongSkirt, 1}, {T::TShirt, 2}}},
      {"a long skirt over a jacket and a short skirt", {{T::Jacket, 1}, {T::ShortSkirt, 1}, {T::LongSkirt, 1}}},
      {"a jacket over a long skirt", {{T::LongSkirt, 1}, {T::Jacket, 1}}},
      {"the T-shirt over the long skirt taken off again", {{T::LongSkirt, 1}, {T::TShirt, 1}, {T::TShirt, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    save->CreateNewDoll();
    builder->InitDoll();
    for (auto [type, id] : c.taps) Tap(type, id);
    ExpectKeptAsShown();
  }
}

TEST_F(SavedAsShownTest, ASeededRunOfRandomDressesIsKeptAsTheStageShowedIt) {
  save->CreateNewDoll();
  builder->InitDoll();
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE("random dress " + std::to_string(i));
    save->RandomDress();  // as the random-dress button does: the stage at once, then the slots' events
    builder->InitDoll();
    test.Frames(1);
    ExpectKeptAsShown();
  }
}

}  // namespace
