// The gallery's doll pictures: one doll photographed a frame, a card showing its placeholder
// until its picture comes, a kept picture handed out at once only for the very doll it shows,
// and a card gone before its picture is left alone.
#include "screens/DollPreviews.h"

#include <gtest/gtest.h>

#include "doll/DollFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "screens/BtnDollItem.h"

namespace {

using doll_test::DollFixture;
using namespace engine;

class DollPreviewsTest : public DollFixture {
 protected:
  void SetUp() override {
    DollFixture::SetUp();
    engine::Destroy(&doll->sceneObject());  // the fixture's own doll is not needed here
    ASSERT_TRUE(renderer.ok());
    auto* screen = SceneObject::Create("Camera")->AddComponent<Camera>();
    screen->orthographicSize = 4.8f;  // 100 pixels a unit: pictures show pixel for pixel
    screen->backgroundColor = {0, 0, 1, 1};
    previews = SceneObject::Create("Gallery")->AddComponent<DollPreviews>();
    previews->dollTemplate = [this](SceneObject& parent) { return scenes::CreateDoll(&parent, &db); };
  }
  static DollData Saved(const char* uid, const char* hair) {
    DollData d = Dressed();
    d.uid = uid;
    d.hairFront.code = hair;
    return d;
  }
  BtnDollItem* Card() {
    auto* card = SceneObject::Create("Card")->AddComponent<BtnDollItem>();
    auto* picture = SceneObject::Create("Doll", &card->sceneObject());
    card->doll = picture->AddComponent<Image>();
    card->dollPlaceholder = SceneObject::Create("DollPlaceholder", &card->sceneObject());
    card->previews = previews;
    return card;
  }
  bool Showing(BtnDollItem* card) {
    return card->doll->sceneObject().activeSelf() && !card->dollPlaceholder->activeSelf();
  }
  // The middle of the picture as the screen draws it: her body, not the clear background.
  Color Middle(const Sprite& picture) {
    auto* shown = SceneObject::Create("Shown")->AddComponent<SpriteRenderer>();
    shown->sprite = picture;
    renderer.Draw();
    Color c = renderer.ReadPixels().At(270, 480);
    engine::Destroy(&shown->sceneObject());
    return c;
  }

  Renderer renderer{{540, 960}};
  DollPreviews* previews = nullptr;
};

TEST_F(DollPreviewsTest, CardsWaitOnTheirPlaceholderAndGetOneDollAFrame) {
  BtnDollItem* first = Card();
  BtnDollItem* second = Card();
  first->SetData(Saved("a", "HairFront_00001"), 0, nullptr);
  second->SetData(Saved("b", "HairFront_00002"), 1, nullptr);
  EXPECT_FALSE(Showing(first));
  EXPECT_TRUE(first->dollPlaceholder->activeSelf());
  test.Frames(1);  // the first doll is dressed
  EXPECT_FALSE(Showing(first));
  test.Frames(1);  // photographed; the second is dressed
  EXPECT_TRUE(Showing(first));
  EXPECT_FALSE(Showing(second));
  test.Frames(1);
  EXPECT_TRUE(Showing(second));
  EXPECT_FALSE(previews->busy());
  const Sprite& picture = first->doll->sprite;
  EXPECT_EQ(picture.size().x, previews->width);
  EXPECT_EQ(picture.size().y, previews->height);
  Color middle = Middle(picture);
  EXPECT_GT(middle.r + middle.g, 0.5f) << "the doll's body fills the middle of her picture";
  EXPECT_NE(first->doll->sprite, second->doll->sprite);
}

TEST_F(DollPreviewsTest, AKeptPictureServesOnlyTheDollItShows) {
  test.Frames(1);
  BtnDollItem* card = Card();
  card->SetData(Saved("a", "HairFront_00001"), 0, nullptr);
  test.Frames(2);
  ASSERT_TRUE(Showing(card));
  Sprite before = card->doll->sprite;
  // The gallery rebuilt with the same doll: her kept picture at once.
  BtnDollItem* again = Card();
  again->SetData(Saved("a", "HairFront_00001"), 0, nullptr);
  EXPECT_TRUE(Showing(again));
  EXPECT_EQ(again->doll->sprite, before);
  // Saved again with other hair: she waits for a new picture, and the old one is freed.
  BtnDollItem* edited = Card();
  edited->SetData(Saved("a", "HairFront_00002"), 0, nullptr);
  EXPECT_FALSE(Showing(edited));
  test.Frames(2);
  ASSERT_TRUE(Showing(edited));
  EXPECT_NE(edited->doll->sprite, before);
  EXPECT_FALSE(renderer.textures().Get(before.texture));
}

TEST_F(DollPreviewsTest, CardsOfOneDollShareOnePictureAndAGoneCardIsLeftAlone) {
  BtnDollItem* gone = Card();
  BtnDollItem* staying = Card();
  gone->SetData(Saved("a", "HairFront_00001"), 0, nullptr);
  staying->SetData(Saved("a", "HairFront_00001"), 0, nullptr);
  engine::Destroy(&gone->sceneObject());
  test.Frames(2);
  EXPECT_TRUE(Showing(staying));
  EXPECT_FALSE(previews->busy());
  // Idle, the studio doll is hidden, so no screen camera ever draws her.
  int studios = 0;
  for (SceneObject* root : test.engine().Scenes().ActiveScene().Roots()) {
    if (root->name() != "DollStudio") continue;
    ++studios;
    EXPECT_FALSE(root->activeSelf());
  }
  EXPECT_EQ(studios, 1);
}

}  // namespace
