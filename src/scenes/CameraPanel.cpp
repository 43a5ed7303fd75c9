#include "scenes/CameraPanel.h"

#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/ScreenshotKit.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ScreenKit.h"
#include "screens/HomeItemController.h"
#include "screens/PanelScreenShot.h"
#include "screens/UIHome.h"

namespace scenes {

namespace {

namespace colors = kit::colors;

// The open panel asks for the MREC, which takes the lowest 750 reference pixels: the panel
// floats just above it. Closed, it waits out of sight below the screen (shadow included).
constexpr float kPanelHeight = 330;
constexpr engine::Vector2 kOpen{0, 750 + 40}, kClosed{0, -kPanelHeight - 100};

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

}  // namespace

void BuildCameraPanel(engine::SceneObject& screen, engine::SceneObject& topBar, UIHome& home, HomeItemController& room,
                      UserSaveData* userSaveData) {
  auto* panelRect = kit::Card("PanelScreenShot", &screen, {0.5f, 0}, {1000, kPanelHeight}, kClosed,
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

  // Back, shoot and share in one row, each named underneath; back shows an arrow, the others
  // a picture.
  struct Control {
    const char* name;
    const char* caption;
    float x, y, diameter;
    const char* glyph;
    engine::Color fill;
    void (PanelScreenShot::*press)();
  };
  const Control controls[] = {
      {"BtnBack", "Back", -330, -55, 150, nullptr, colors::Petal, &PanelScreenShot::HideScreenshotUI},
      {"BtnShoot", "Shoot", 0, -25, 210, "sprites/ui/camera_glyph.png", palette::Rose, &PanelScreenShot::TakeScreenshot},
      {"BtnShare", "Share", 330, -55, 150, "sprites/ui/share_glyph.png", palette::Lilac,
       &PanelScreenShot::ShareAScreenshot}};
  for (const Control& c : controls) {
    engine::Button* button =
        c.glyph ? PictureButton(c.name, &panelObject, {0.5f, 1}, c.diameter, {c.x, c.y}, c.glyph, c.fill)
                : kit::IconButton(c.name, &panelObject, {0.5f, 1}, c.diameter, {c.x, c.y}, "←", c.fill, palette::Ink);
    kit::OnClick(button, [self, press = c.press] {
      if (PanelScreenShot* p = self.get()) (p->*press)();
    });
  }
  // The captions after all three buttons: drawn over them.
  for (const Control& c : controls)
    kit::Label(std::string(c.name) + "Caption", &panelObject, {0.5f, 1}, {260, 60}, {c.x, -250}, c.caption, 38,
               palette::Ink, engine::TextAnchor::MiddleCenter, true);

  // The confirmation shows above the panel for a moment, then fades away; it holds three lines
  // (the share's folder and file name).
  auto* toast = Place("Confirmation", &panelObject, {0.5f, 1}, {940, 170}, {0, 195});
  auto* group = toast->sceneObject().AddComponent<engine::CanvasGroup>();
  group->alpha = 0;
  group->blocksRaycasts = false;
  kit::Rounded(Fill("Back", &toast->sceneObject()), palette::Ink, 50)->raycastTarget = false;
  auto* words = Place("Text", &toast->sceneObject(), {0.5f, 0.5f}, {900, 160});
  panel->confirmationText =
      AddLabel(words, std::string(PanelScreenShot::ShotText), 36, colors::White, engine::TextAnchor::MiddleCenter, true);
  panel->confirmationText->richText = false;  // a folder's name is shown as it is, never as markup
  auto* fade = toast->sceneObject().AddComponent<engine::FeedbackPlayer>();
  fade->Add(engine::AlphaFeedback(*group, 0, 1, {.duration = 0.2}));
  fade->Add(engine::AlphaFeedback(*group, 1, 0, {.duration = 0.4, .delay = 2.2}));
  panel->showTextFeedbacks = fade;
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
