/*
 * Builds a one-screen scene of interface widgets and a tappable star, entirely in code. Small
 * helpers place, paint and label rectangles, and one Build function per widget group puts them
 * together in a fixed pixel layout. A single DemoPanel on the canvas holds the labels, the
 * progress image and the tap count; widget callbacks call it, and it writes the results back to
 * the labels and the image. The star works apart from the panel through its own click handler. The
 * panel must be added before the builders that fill in its references.
 */
#include "scenes/DemoScene.h"

#include <cstdio>
#include <string>

#include "platform/anim/FeedbackPlayer.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/DemoAdsPage.h"
#include "scenes/UiBuild.h"

using namespace engine;

namespace {

using scenes::Hex;

// The doll-house palette.
constexpr Color kBlush = Hex(0xFCE4EF);     // camera background
constexpr Color kCard = Hex(0xFFF7FB);
constexpr Color kPlum = Hex(0x6B3F8F);      // body text
constexpr Color kOrchid = Hex(0x8E4FB8);    // titles, handles
constexpr Color kRose = Hex(0xE89AC7);      // button
constexpr Color kLilac = Hex(0xEBD9F5);     // tracks
constexpr Color kLavender = Hex(0xB98AE0);  // fills
constexpr Color kPetal = Hex(0xF08CB8);     // progress
constexpr Color kMist = Hex(0xB9A2C9);      // placeholder
// Twelve RGB values, which BuildPalette lays out as two rows of six. Its grid is sized for exactly
// two rows, so a thirteenth colour needs a taller grid.
constexpr unsigned kSwatches[] = {0xF9C6DC, 0xF4A6C8, 0xE89AC7, 0xD7A8E8, 0xC3A6F0, 0xB0B8F2,
                                  0xFFD8B8, 0xFFE7A8, 0xCDEFC4, 0xB8E6E1, 0xF6C1C1, 0xE5D4F7};
// At 90 pixels a row the rows come to 2700 pixels in a 480 pixel view, so the list has plenty to
// scroll.
constexpr int kRows = 30;

// A UI rect at `left`, `top` (reference pixels from the parent's top-left corner, y down),
// `width` × `height`, pivot in its centre so feedbacks scale it about the middle.
RectTransform* Box(const std::string& name, SceneObject& parent, float left, float top, float width, float height) {
  RectTransform* rt = CreateUIObject(name, &parent);
  rt->anchorMin = rt->anchorMax = {0, 1};
  rt->pivot = {0.5f, 0.5f};
  rt->sizeDelta = {width, height};
  // Turns a top-left corner into the position of the centre pivot, with y negated because it grows
  // upwards. The slider at left 90, top 670, size 560 by 50 gets {370, -695}.
  rt->anchoredPosition = {left + width / 2, -(top + height / 2)};
  return rt;
}

// Stretches over the whole parent. Callers then use a negative sizeDelta as an inset, split evenly
// between the two sides.
RectTransform* Filling(const std::string& name, SceneObject& parent) {
  RectTransform* rt = CreateUIObject(name, &parent);
  rt->Stretch();
  return rt;
}

// `radius` rounds the corners like every other panel of the game; 0 keeps them square
// (the strips of a fill or a list that a rounded frame clips).
Image* Paint(RectTransform* rt, Color color, bool raycast = true, float radius = 0) {
  // `raycast` decides whether the image takes pointer input. Decorative images pass false so that
  // touches reach the widget they belong to.
  auto* image = rt->sceneObject().AddComponent<Image>();
  image->color = color;
  image->raycastTarget = raycast;
  // A radius of half the height gives round ends: the tap button is 130 high with 65, the slider
  // track 50 with 25. The 64 by 64 slider handle with 32 becomes a circle.
  if (radius > 0) {
    image->shape = Image::Shape::RoundedRect;
    image->cornerRadius = radius;
  }
  return image;
}

Text* Label(RectTransform* rt, std::string text, float size, Color color, TextAnchor alignment, bool bold = false) {
  auto* label = rt->sceneObject().AddComponent<Text>();
  label->text = std::move(text);
  label->fontSize = size;
  label->color = color;
  label->alignment = alignment;
  label->bold = bold;
  return label;
}

// Counts the button's taps and keeps the labels in step with the widgets.
class DemoPanel : public Component {
 public:
  Ref<Text> countLabel, greeting, volumeLabel;
  Ref<Image> progress;
  Ref<FeedbackPlayer> pulse;
  int taps = 0;

  void OnTap() {
    ++taps;
    Log::Info("DemoPanel: taps " + std::to_string(taps));
    // Uses the same colour markup as the starting text in BuildCounter; change both together, or
    // the number changes its look on the first tap.
    if (Text* t = countLabel.get()) t->text = "Taps: <color=#E0609A>" + std::to_string(taps) + "</color>";
    if (FeedbackPlayer* p = pulse.get()) p->Play();
  }
  void OnName(const std::string& name) {
    // An emptied field brings back the greeting the label started with, instead of leaving "Hello,
    // !".
    if (Text* t = greeting.get()) t->text = name.empty() ? "Hello, doll!" : "Hello, " + name + "!";
  }
  void OnVolume(float v) {
    // Adding 0.5 before the cast rounds to the nearest percent for values from 0 up: 0.456 gives
    // 46.1, cut to 46. The progress bar gets the unrounded value and so moves smoothly.
    int percent = static_cast<int>(v * 100 + 0.5f);
    if (Text* t = volumeLabel.get()) t->text = "Volume " + std::to_string(percent) + "%";
    if (Image* i = progress.get()) i->fillAmount = v;
  }
};

// A world sprite that bursts into hearts and bounces when tapped.
class DemoStar : public Component, public IPointerClickHandler {
 public:
  Ref<ParticleSystem> sparkles;
  Ref<FeedbackPlayer> bounce;

  void OnPointerClick(PointerEventData&) override {
    if (ParticleSystem* p = sparkles.get()) {
      // Clears the hearts still in flight before playing again, so that a quick second tap starts
      // a fresh burst rather than adding to the old one.
      p->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
      p->Play();
    }
    if (FeedbackPlayer* b = bounce.get()) b->Play();
  }
};

std::string Numbered(const char* prefix, int n) {
  char buf[32];
  // Pads to two digits, so row 1 is named "Row01" and names sort in order up to 99. Text beyond 31
  // characters would be cut off, which the short prefixes used here stay far below.
  std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
  return buf;
}

void BuildTitle(SceneObject& canvas) {
  Label(Box("Title", canvas, 0, 70, 1080, 120), "Pinafore <color=#E0609A>Demo</color>", 84, kOrchid,
        TextAnchor::MiddleCenter, true);
  Label(Box("Subtitle", canvas, 0, 185, 1080, 60), "every widget of the toolkit", 36, kMist, TextAnchor::MiddleCenter);
}

void BuildCounter(SceneObject& canvas, DemoPanel& panel) {
  RectTransform* button = Box("BtnCount", canvas, 90, 280, 420, 130);
  Paint(button, kRose, true, 65);
  Label(Filling("Label", button->sceneObject()), "Tap me", 50, Color::White(), TextAnchor::MiddleCenter, true);
  auto* click = button->sceneObject().AddComponent<Button>();
  auto* pulse = button->sceneObject().AddComponent<FeedbackPlayer>();
  SceneObject& b = button->sceneObject();
  // Grows to 1.12 in 0.1 seconds; the next feedback shrinks back over 0.2. Its delay equals this
  // duration, so the two run one after the other, and a change to one needs the same change to the
  // other.
  pulse->Add(ScaleFeedback(b, {1, 1, 1}, {1.12f, 1.12f, 1}, {.duration = 0.1, .ease = Ease::OutQuad}));
  pulse->Add(ScaleFeedback(b, {1.12f, 1.12f, 1}, {1, 1, 1}, {.duration = 0.2, .delay = 0.1, .ease = Ease::OutBack}));
  panel.pulse = pulse;
  panel.countLabel = Label(Box("CountLabel", canvas, 560, 280, 430, 130), "Taps: <color=#E0609A>0</color>", 56, kPlum,
                           TextAnchor::MiddleLeft, true);
  // The listener holds a Ref and tests it at each tap, so it does nothing once the panel is gone.
  // The name field and the slider use the same pattern.
  Ref<DemoPanel> ref(&panel);
  click->onClick.AddListener([ref] {
    if (ref) ref->OnTap();
  });
}

void BuildNameInput(SceneObject& canvas, DemoPanel& panel) {
  RectTransform* frame = Box("NameInput", canvas, 90, 450, 900, 110);
  Paint(frame, Color::White(), true, 30);
  RectTransform* textRect = Filling("Text", frame->sceneObject());
  textRect->sizeDelta = {-60, 0};  // 30 px padding each side
  // Same rect and padding as the text, so the hint stands exactly where typed letters will appear.
  RectTransform* hintRect = Filling("Placeholder", frame->sceneObject());
  hintRect->sizeDelta = {-60, 0};
  auto* field = frame->sceneObject().AddComponent<TextInput>();
  field->textComponent = Label(textRect, "", 48, kPlum, TextAnchor::MiddleLeft);
  field->placeholder = Label(hintRect, "Type your doll's name", 48, kMist, TextAnchor::MiddleLeft);
  field->characterLimit = 24;
  panel.greeting = Label(Box("Greeting", canvas, 90, 570, 900, 70), "Hello, doll!", 44, kOrchid, TextAnchor::MiddleLeft);
  Ref<DemoPanel> ref(&panel);
  // Runs on each change of the text, so the greeting follows the typing without waiting for the
  // input to be confirmed.
  field->onValueChanged.AddListener([ref](const std::string& name) {
    if (ref) ref->OnName(name);
  });
}

void BuildSliderAndProgress(SceneObject& canvas, DemoPanel& panel) {
  RectTransform* track = Box("VolumeSlider", canvas, 90, 670, 560, 50);
  Paint(track, kLilac, true, 25);
  RectTransform* fill = Filling("Fill", track->sceneObject());
  // The fill takes no pointer input, so a touch on the filled part goes through to the track,
  // which carries the slider.
  Paint(fill, kLavender, false, 25);
  RectTransform* handle = CreateUIObject("Handle", &track->sceneObject());
  handle->anchorMin = handle->anchorMax = {0.5f, 0.5f};
  // Larger than the 50 pixel track, so the handle stands out 7 pixels above and below it.
  handle->sizeDelta = {64, 64};
  Paint(handle, kOrchid, true, 32);
  auto* slider = track->sceneObject().AddComponent<Slider>();
  slider->fillRect = fill;
  slider->handleRect = handle;
  panel.volumeLabel = Label(Box("VolumeLabel", canvas, 690, 655, 300, 80), "Volume 50%", 44, kPlum, TextAnchor::MiddleLeft);

  RectTransform* bar = Box("Progress", canvas, 90, 760, 900, 44);
  Paint(bar, Hex(0xF6E6F0), false, 22);
  Image* progress = Paint(Filling("Fill", bar->sceneObject()), kPetal, false, 22);
  // The filled type is what lets OnVolume draw part of the bar through fillAmount.
  progress->type = Image::Type::Filled;
  panel.progress = progress;

  Ref<DemoPanel> ref(&panel);
  slider->onValueChanged.AddListener([ref](float v) {
    if (ref) ref->OnVolume(v);
  });
  // Sets the start value without calling the listener, then calls OnVolume directly. That call has
  // to come after volumeLabel and progress are assigned, since it skips references that are not
  // set; it leaves "Volume 50%" and a half-full bar.
  slider->SetValueWithoutNotify(0.5f);
  panel.OnVolume(0.5f);
}

void BuildList(SceneObject& canvas) {
  RectTransform* view = Box("List", canvas, 90, 840, 900, 480);
  Paint(view, Hex(0xF7EEFA));
  // Clips the rows to the view's rectangle; without it the long content would show above and below
  // the list.
  view->sceneObject().AddComponent<Mask>();
  auto* scroll = view->sceneObject().AddComponent<ScrollRect>();
  RectTransform* content = CreateUIObject("Content", &view->sceneObject());
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  content->pivot = {0.5f, 1};
  // Together with the shift of -20 below, this keeps the left edge in place and frees 40 pixels on
  // the right: in the 900 wide view the content covers 0 to 860. The 28 pixel bar starts at 872,
  // which leaves a gap of 12.
  content->sizeDelta = {-40, 0};  // room for the bar
  content->anchoredPosition = {-20, 0};
  auto* list = content->sceneObject().AddComponent<VerticalLayoutGroup>();
  // The layout group sets the rows' width and grows the content to their total height. That is why
  // the rows are created with width 0 and the content with height 0.
  list->childControlWidth = true;
  list->fitToContent = true;
  for (int i = 1; i <= kRows; ++i) {
    RectTransform* row = CreateUIObject(Numbered("Row", i), &content->sceneObject());
    row->sizeDelta = {0, 90};
    // Odd rows are white and even ones tinted. They take no pointer input, so a drag that starts
    // on a row goes to the view behind it, which holds the ScrollRect.
    Paint(row, i % 2 ? Color::White() : Hex(0xF3E6FA), false);
    RectTransform* text = Filling("Label", row->sceneObject());
    text->sizeDelta = {-60, 0};
    // Every fifth row gets a heart, from row 5 to row 30.
    Label(text, "Row " + std::to_string(i) + (i % 5 == 0 ? "  <color=#E0609A>♥</color>" : ""), 40, kPlum,
          TextAnchor::MiddleLeft);
  }
  // A child of the view and not of the content, so the bar stays in place while the rows scroll.
  RectTransform* track = CreateUIObject("Scrollbar", &view->sceneObject());
  track->anchorMin = {1, 0};
  track->anchorMax = {1, 1};
  track->pivot = {1, 0.5f};
  track->sizeDelta = {28, 0};
  Paint(track, kLilac, true, 14);
  RectTransform* handle = CreateUIObject("Handle", &track->sceneObject());
  Paint(handle, Hex(0xC79BE3), true, 14);
  auto* bar = track->sceneObject().AddComponent<Scrollbar>();
  bar->handleRect = handle;
  scroll->content = content;
  scroll->verticalScrollbar = bar;
}

void BuildPalette(SceneObject& canvas) {
  // The size matches the grid exactly: six cells of 135 with five gaps of 18 make 900, and two
  // rows of 105 with one gap make 228.
  RectTransform* grid = Box("Palette", canvas, 90, 1360, 900, 228);
  auto* layout = grid->sceneObject().AddComponent<GridLayoutGroup>();
  layout->cellSize = {135, 105};
  layout->spacing = {18, 18};
  layout->columns = 6;
  int n = 0;
  for (unsigned rgb : kSwatches) Paint(CreateUIObject(Numbered("Swatch", ++n), &grid->sceneObject()), Hex(rgb), false, 18);
}

void BuildStar(SceneObject& canvas) {
  Label(Box("StarHint", canvas, 90, 1700, 460, 100), "Tap the star!", 52, kOrchid, TextAnchor::MiddleLeft, true);

  SceneObject* star = SceneObject::Create("Star");
  // World units, at 100 reference pixels each. Being 7.9 below the centre puts the star 1750
  // pixels from the top of a 1920 high screen, level with the middle of its hint, which runs from
  // 1700 to 1800.
  star->transform().localPosition = {2.6f, -7.9f, 0};
  auto* sprite = star->AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite("sprites/fx/star.png");
  // The tap area, 220 reference pixels square; it is a fixed size and does not follow from the
  // sprite.
  star->AddComponent<BoxCollider2D>()->size = {2.2f, 2.2f};

  // A child of the star, so the burst starts from wherever the star is placed.
  SceneObject* burst = SceneObject::Create("Sparkles", star);
  auto* sparkles = burst->AddComponent<ParticleSystem>();
  sparkles->sprite = Sprite("sprites/fx/heart.png");
  sparkles->bursts = {{0, 24}};
  sparkles->duration = 0.5f;
  // The hearts live longer than the 0.5 second duration, so they go on falling and shrinking after
  // emission has ended.
  sparkles->lifetime = {0.8f, 1.2f};
  sparkles->speed = {2.5f, 5};
  sparkles->startSize = {0.35f, 0.6f};
  sparkles->endScale = 0.4f;
  sparkles->gravity = {0, -6};
  sparkles->angularVelocity = {-90, 90};
  sparkles->startColor = kPetal;
  sparkles->sortingOrder = 1;

  auto* bounce = star->AddComponent<FeedbackPlayer>();
  bounce->Add(ScaleFeedback(*star, {1, 1, 1}, {1.25f, 1.25f, 1}, {.duration = 0.12, .ease = Ease::OutQuad}));
  // Starts at 0.12 seconds, just as the growth ends, and springs back by 0.47. Keep this delay
  // equal to the duration above.
  bounce->Add(ScaleFeedback(*star, {1.25f, 1.25f, 1}, {1, 1, 1}, {.duration = 0.35, .delay = 0.12, .ease = Ease::OutElastic}));

  auto* tap = star->AddComponent<DemoStar>();
  tap->sparkles = sparkles;
  tap->bounce = bounce;
}

}  // namespace

void BuildDemoScene(Scene&) {
  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = 9.6f;  // 100 reference pixels a world unit
  camera->backgroundColor = kBlush;

  RectTransform* canvasRect = CreateUIObject("Canvas", nullptr);
  canvasRect->sceneObject().AddComponent<Canvas>();
  SceneObject& canvas = canvasRect->sceneObject();
  // Created before the widgets so that they are drawn on top of it, and closed to pointer input
  // because it is only a background.
  Paint(Box("Card", canvas, 40, 40, 1000, 1580), kCard, false, 48);
  auto* panel = canvas.AddComponent<DemoPanel>();

  BuildTitle(canvas);
  BuildCounter(canvas, *panel);
  BuildNameInput(canvas, *panel);
  BuildSliderAndProgress(canvas, *panel);
  BuildList(canvas);
  BuildPalette(canvas);
  BuildStar(canvas);
  scenes::BuildDemoAdsPage(canvas);
}

// Only stores the builder under its name; no object is created until the scene is loaded.
void RegisterDemoScene() { SceneManager::Register("Demo", BuildDemoScene); }
