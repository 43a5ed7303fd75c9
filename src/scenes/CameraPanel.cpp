#include "scenes/CameraPanel.h"

#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/ScreenshotKit.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toast.h"
#include "scenes/ScreenKit.h"
#include "screens/HomeItemController.h"
#include "screens/PanelScreenShot.h"
#include "screens/UIHome.h"

namespace scenes {

namespace {

namespace colors = kit::colors;

// The open panel asks for the MREC, which takes the lowest 750 reference pixels, and the room's
// doll stands in the middle just above it: the panel is a column at the left, between the top
// bar and the undo buttons (over the reward column, which gives way), clear of the doll. Closed,
// it waits out of sight left of the screen (shadow included).
constexpr float kPanelWidth = 300, kPanelHeight = 760;
constexpr engine::Vector2 kOpen{30, 930}, kClosed{-kPanelWidth - 100, 930};
// The confirmation along the top right of the panel, above the doll's head; the photo's
// preview at the right edge, beside her.
constexpr engine::Vector2 kToastSize{690, 170};
constexpr engine::Vector2 kPreviewSize{280, 490}, kPreviewAt{740, -210};
constexpr float kPreviewFrame = 16, kPreviewStrip = 66;

engine::Image* Glyph(engine::RectTransform* button, const char* sprite, float size) {
  auto* rect = Place("Glyph", &button->sceneObject(), {0.5f, 0.5f}, {size, size});
  auto* image = rect->sceneObject().AddComponent<engine::Image>();
  image->sprite = engine::Sprite(sprite);
  image->raycastTarget = false;
  return image;
}

// A round button showing a picture instead of a letter.
engine::Button* PictureButton(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchor,
                              float diameter, engine::Vector2 offset, const char* sprite, engine::Color fill) {
  engine::Button* button = kit::IconButton(name, parent, anchor, diameter, offset, "", fill, colors::White);
  Glyph(button->sceneObject().GetComponent<engine::RectTransform>(), sprite, diameter * 0.55f);
  return button;
}

// A white flash over the whole screen: the shutter.
engine::FeedbackPlayer* BuildFlash(engine::SceneObject& screen) {
  auto* flash = Fill("ShotFlash", &screen);
  auto* image = AddPanel(flash, HexA(0xFFFFFF00));
  image->raycastTarget = false;
  auto* player = flash->sceneObject().AddComponent<engine::FeedbackPlayer>();
  player->Add(engine::AlphaFeedback(*image, 0, 0.85f, {.duration = 0.08}));
  player->Add(engine::AlphaFeedback(*image, 0.85f, 0, {.duration = 0.35, .delay = 0.08}));
  return player;
}

// The photo just taken on a white card with a wide lower edge: it drops in from above, holds a
// moment, then shrinks away into the lower left corner, where a phone keeps its gallery.
engine::FeedbackPlayer* BuildPreview(engine::SceneObject& panel, PanelScreenShot& camera) {
  auto* card = Place("Preview", &panel, {0, 1}, kPreviewSize, kPreviewAt);
  auto* group = card->sceneObject().AddComponent<engine::CanvasGroup>();
  group->blocksRaycasts = false;
  kit::Rounded(Fill("Back", &card->sceneObject()), colors::White, 12)->raycastTarget = false;
  const engine::Vector2 photoSize{kPreviewSize.x - 2 * kPreviewFrame, kPreviewSize.y - kPreviewFrame - kPreviewStrip};
  auto* photo = Place("Photo", &card->sceneObject(), {0.5f, 1}, photoSize, {0, -kPreviewFrame});
  auto* picture = photo->sceneObject().AddComponent<engine::Image>();
  picture->raycastTarget = false;
  picture->preserveAspect = true;
  camera.previewImage = picture;
  kit::Label("Caption", &card->sceneObject(), {0.5f, 0}, {photoSize.x, kPreviewStrip}, {0, 0}, "♥", 40,
             palette::Rose);
  auto* player = card->sceneObject().AddComponent<engine::FeedbackPlayer>();
  const engine::Vector2 above = kPreviewAt + engine::Vector2{0, 320};
  const engine::Vector2 corner{-20, -1240};  // the screen's lower left, over the MREC's corner
  player->Add(engine::AnchoredPositionFeedback(*card, above, kPreviewAt, {.duration = 0.35, .ease = engine::Ease::OutBack}));
  player->Add(engine::AlphaFeedback(*group, 0, 1, {.duration = 0.2}));
  player->Add(engine::AnchoredPositionFeedback(*card, kPreviewAt, corner, {.duration = 0.5, .delay = 1.5, .ease = engine::Ease::InQuad}));
  player->Add(engine::ScaleFeedback(card->sceneObject(), {1, 1, 1}, {0.25f, 0.25f, 1}, {.duration = 0.5, .delay = 1.5, .ease = engine::Ease::InQuad}));
  player->Add(engine::AlphaFeedback(*group, 1, 0, {.duration = 0.5, .delay = 1.5}));
  card->sceneObject().SetActive(false);
  return player;
}

}  // namespace

void BuildCameraPanel(engine::SceneObject& screen, engine::SceneObject& topBar, UIHome& home, HomeItemController& room,
                      UserSaveData* userSaveData) {
  auto* panelRect = kit::Card("PanelScreenShot", &screen, {0, 0}, {kPanelWidth, kPanelHeight}, kClosed,
                              palette::Card, 70);
  engine::SceneObject& panelObject = panelRect->sceneObject();
  auto* panel = panelObject.AddComponent<PanelScreenShot>();
  panel->userData = userSaveData;
  panel->uiHome = &home;
  panel->homeItemController = &room;
  auto* capturer = panelObject.AddComponent<engine::sdk::ScreenshotCapturer>();
  panel->screenshotCapturer = capturer;
  auto* slide = panelObject.AddComponent<engine::FeedbackPlayer>();
  slide->Add(engine::AnchoredPositionFeedback(*panelRect, kClosed, kOpen, {.duration = 0.35}));
  panel->feedbackPlayer = slide;
  engine::Ref<PanelScreenShot> self(panel);

  // Shoot, share and back down the column, each named underneath; back shows an arrow, the
  // others a picture.
  struct Control {
    const char* name;
    const char* caption;
    float y, diameter;
    const char* glyph;
    engine::Color fill;
    void (PanelScreenShot::*press)();
  };
  const Control controls[] = {
      {"BtnShoot", "Shoot", -30, 190, "sprites/ui/camera_glyph.png", palette::Rose, &PanelScreenShot::TakeScreenshot},
      {"BtnShare", "Share", -300, 140, "sprites/ui/share_glyph.png", palette::Lilac, &PanelScreenShot::ShareAScreenshot},
      {"BtnBack", "Back", -530, 140, nullptr, colors::Petal, &PanelScreenShot::HideScreenshotUI}};
  for (const Control& c : controls) {
    engine::Button* button =
        c.glyph ? PictureButton(c.name, &panelObject, {0.5f, 1}, c.diameter, {0, c.y}, c.glyph, c.fill)
                : kit::IconButton(c.name, &panelObject, {0.5f, 1}, c.diameter, {0, c.y}, "←", c.fill, palette::Ink);
    kit::OnClick(button, [self, press = c.press] {
      if (PanelScreenShot* p = self.get()) (p->*press)();
    });
  }
  // The captions after all three buttons: drawn over them.
  for (const Control& c : controls)
    kit::Label(std::string(c.name) + "Caption", &panelObject, {0.5f, 1}, {260, 50}, {0, c.y - c.diameter - 6},
               c.caption, 36, palette::Ink, engine::TextAnchor::MiddleCenter, true);

  // The confirmation, a toast: shown for a moment, then it fades away; it holds three lines
  // (the share's folder and file name).
  auto* toast = Place("Confirmation", &panelObject, {0, 1}, kToastSize, {kPanelWidth + 30, 0});
  auto* group = toast->sceneObject().AddComponent<engine::CanvasGroup>();
  group->alpha = 0;
  group->blocksRaycasts = false;
  toast->sceneObject().AddComponent<engine::Toast>();
  kit::Rounded(Fill("Back", &toast->sceneObject()), palette::Ink, 50)->raycastTarget = false;
  auto* words = Place("Text", &toast->sceneObject(), {0.5f, 0.5f}, {kToastSize.x - 40, kToastSize.y - 10});
  panel->confirmationText =
      AddLabel(words, std::string(PanelScreenShot::ShotText), 34, colors::White, engine::TextAnchor::MiddleCenter, true);
  panel->confirmationText->richText = false;  // a folder's name is shown as it is, never as markup
  auto* fade = toast->sceneObject().AddComponent<engine::FeedbackPlayer>();
  fade->Add(engine::AlphaFeedback(*group, 0, 1, {.duration = 0.2}));
  fade->Add(engine::AlphaFeedback(*group, 1, 0, {.duration = 0.4, .delay = 2.2}));
  panel->showTextFeedbacks = fade;
  toast->sceneObject().SetActive(false);
  panel->previewFeedbacks = BuildPreview(panelObject, *panel);
  panel->shotFeedbacks = BuildFlash(screen);

  engine::Button* camera =
      PictureButton("BtnCamera", &topBar, {1, 0.5f}, 130, {-200, 0}, "sprites/ui/camera_glyph.png", palette::Rose);
  kit::OnClick(camera, [self] {
    if (PanelScreenShot* p = self.get()) p->ShowScreenshotUI();
  });
  home.homeOnlyUIObjects.emplace_back(&panelObject);
  home.homeOnlyUIObjects.emplace_back(&camera->sceneObject());
  // The button's soft shadow is a sibling of its own: left on, it stays behind as a grey blot.
  if (engine::SceneObject* shadow = topBar.Find("BtnCameraShadow")) home.homeOnlyUIObjects.emplace_back(shadow);
}

}  // namespace scenes
