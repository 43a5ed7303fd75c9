/*
 * Builds the shared pieces of the screens out of a handful of UI components: coloured shapes, soft
 * shadows, buttons, labels and the frame of a popup. The pieces stack: Rounded and Circle put an
 * image on a rect, ShadowUnder adds a larger blurred sibling behind it, and the cards, buttons and
 * popups are made from those. ShadowUnder copies the rect as it stands, so a rect needs its
 * parent, size and position before it is called. PopupFrame joins a dimmed root, a card, a title
 * and an entrance, and leaves the root hidden for its screen to show.
 */
#include "scenes/ScreenKit.h"

#include "ads/MRecCover.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "startup/SoundManager.h"

namespace scenes::kit {

engine::Image* Rounded(engine::RectTransform* rect, engine::Color color, float radius) {
  auto* image = AddPanel(rect, color);
  image->shape = engine::Image::Shape::RoundedRect;
  image->cornerRadius = radius;
  return image;
}

engine::Image* Circle(engine::RectTransform* rect, engine::Color color) {
  auto* image = AddPanel(rect, color);
  image->shape = engine::Image::Shape::Circle;
  return image;
}

// Copies the rect's anchors, pivot, size and position once. Nothing links the two afterwards, so a
// rect that is later moved, resized or hidden by itself leaves its shadow as it was.
void ShadowUnder(engine::RectTransform* rect, float radius, bool circle) {
  constexpr float kSoft = 28;
  engine::SceneObject& object = rect->sceneObject();
  engine::SceneObject* parent = object.parent();
  // The shadow has to be a sibling to be drawn behind the rect, so a rect without a parent gets
  // none.
  if (!parent) return;
  auto* shadow = engine::CreateUIObject(object.name() + "Shadow", parent);
  shadow->anchorMin = rect->anchorMin;
  shadow->anchorMax = rect->anchorMax;
  shadow->pivot = rect->pivot;
  // The shadow grows by 28 on each side, 56 in all. With a pivot of {0.5, 1} the shift that
  // follows is 0.5 * 56 = 28 up, which centres it again before the drop of 12.
  shadow->sizeDelta = rect->sizeDelta + engine::Vector2{2 * kSoft, 2 * kSoft};
  // The pivot sits at the same point of both rects, so the larger shadow is moved back by the
  // pivot's share of the growth, then dropped a little.
  shadow->anchoredPosition = rect->anchoredPosition +
                             engine::Vector2{(rect->pivot.x - 0.5f) * 2 * kSoft, (rect->pivot.y - 0.5f) * 2 * kSoft} +
                             engine::Vector2{0, -12};
  auto* image = AddPanel(shadow, colors::Shadow);
  image->shape = circle ? engine::Image::Shape::Circle : engine::Image::Shape::RoundedRect;
  // Adding the growth to the radius keeps the two outlines parallel: a corner of 60 gets a shadow
  // corner of 88.
  image->cornerRadius = radius + kSoft;
  image->softness = kSoft * 1.4f;
  image->raycastTarget = false;
  // Taking the rect's own index pushes the rect one place later, so the shadow is drawn first.
  shadow->sceneObject().SetSiblingIndex(object.SiblingIndex());
}

engine::RectTransform* Card(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 offset, engine::Color color, float radius) {
  // The picture and its shadow are the card's first children, so showing and hiding the
  // card takes its shadow along and the card's own children draw over both.
  auto* rect = Place(name, parent, anchor, size, offset);
  // Back's parent is the card, so the shadow made for Back also lands inside the card, under the
  // name "BackShadow".
  auto* back = Fill("Back", &rect->sceneObject());
  Rounded(back, color, radius);
  ShadowUnder(back, radius);
  return rect;
}

// The button goes on `rect` and tints `face`, which may sit on the same object. The rect needs a
// picture that takes touches, which the callers here add first.
engine::Button* Pressable(engine::RectTransform* rect, engine::Image* face) {
  auto* button = rect->sceneObject().AddComponent<engine::Button>();
  button->targetGraphic = face;
  button->pressedScale = 0.94f;
  button->colors.pressed = {0.9f, 0.9f, 0.9f, 1};
  return button;
}

engine::Button* PillButton(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 offset, const std::string& label,
                           engine::Color fill, engine::Color textColor) {
  // Raised before anything is derived from it, so the corner, shadow and font follow the final
  // size: {360, 100} becomes {360, 120}, with a corner of 60 and a font of 43.2. The font stops
  // growing at a height of 150.
  size = {std::max(size.x, kMinTouch), std::max(size.y, kMinTouch)};
  auto* rect = Place(name, parent, anchor, size, offset);
  auto* face = Rounded(rect, fill, size.y / 2);
  ShadowUnder(rect, size.y / 2);
  AddLabel(Fill("Label", &rect->sceneObject()), label, std::min(size.y * 0.36f, 54.0f), textColor,
           engine::TextAnchor::MiddleCenter, true);
  return Pressable(rect, face);
}

engine::Button* IconButton(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchor,
                           float diameter, engine::Vector2 offset, const std::string& glyph, engine::Color fill,
                           engine::Color glyphColor) {
  diameter = std::max(diameter, kMinTouch);
  auto* rect = Place(name, parent, anchor, {diameter, diameter}, offset);
  auto* face = Circle(rect, fill);
  ShadowUnder(rect, diameter / 2, true);
  AddLabel(Fill("Icon", &rect->sceneObject()), glyph, diameter * 0.48f, glyphColor, engine::TextAnchor::MiddleCenter,
           true);
  return Pressable(rect, face);
}

// Adds to the button's listeners, so a second call makes both actions run on a click.
void OnClick(engine::Button* button, std::function<void()> action) { button->onClick.AddListener(std::move(action)); }

engine::Text* Label(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchor,
                    engine::Vector2 size, engine::Vector2 offset, const std::string& text, float fontSize,
                    engine::Color color, engine::TextAnchor alignment, bool bold) {
  return AddLabel(Place(name, parent, anchor, size, offset), text, fontSize, color, alignment, bold);
}

namespace {
// Every popup sounds as it opens and closes, however its screen shows and hides it.
class PopupSounds : public engine::Component {
 public:
  void OnEnable() override { Kova::Scripts::SoundManager::PlaySfx(Sfx::PopupOpen); }
  void OnDisable() override {
    // Hiding a popup sounds, but one that goes away because its object is being destroyed stays
    // silent.
    if (!sceneObject().IsDestroyed()) Kova::Scripts::SoundManager::PlaySfx(Sfx::PopupClose);
  }
};
}  // namespace

// The returned card is a child of the root that carries the name, the dimming and the entrance.
// Callers put their content on the card, and reach the root through the card's parent to add the
// popup's component or to show it.
engine::RectTransform* PopupFrame(const std::string& name, engine::SceneObject* holder, engine::Vector2 cardSize,
                                  const std::string& title) {
  auto* root = Fill(name, holder);
  AddPanel(root, colors::Dim);  // blocks the screen behind while the popup is up
  auto* group = root->sceneObject().AddComponent<engine::CanvasGroup>();
  root->sceneObject().AddComponent<Kova::AdsManager::MRecCover>();  // the MREC would sit over the card
  auto* card = Card("Card", &root->sceneObject(), {0.5f, 0.5f}, cardSize, {}, palette::Card, 56);
  Label("Title", &card->sceneObject(), {0.5f, 1}, {cardSize.x - 280, 150}, {0, -30}, title, 60, palette::Ink,
        engine::TextAnchor::MiddleCenter, true);
  auto* entrance = root->sceneObject().AddComponent<engine::FeedbackPlayer>();
  // Both effects start together: the fade is over after 0.18 s while the card is still growing
  // until 0.28 s. The group is on the root, so the dimming fades in with the card.
  entrance->Add(engine::AlphaFeedback(*group, 0, 1, {.duration = 0.18}));
  entrance->Add(engine::ScaleFeedback(card->sceneObject(), {0.9f, 0.9f, 1}, {1, 1, 1},
                                      {.duration = 0.28, .ease = engine::Ease::OutBack}));
  root->sceneObject().SetActive(false);
  // Added hidden, so building the popup (with or without a build batch) is not heard.
  root->sceneObject().AddComponent<PopupSounds>();
  return card;
}

}  // namespace scenes::kit
