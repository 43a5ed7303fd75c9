// The loading screen: a pastel backdrop with the game's name, a progress bar with its
// percentage, a hidden error card for content that cannot be read, the "Privacy" corner
// button and, in development builds, the environment label.
#include "framework/EnvironmentDebug.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"
#include "startup/PrivacyOptionsCorner.h"
#include "startup/TextLabel.h"
#include "startup/UILoading.h"

namespace scenes {

namespace {

// The fill hangs on the bar's left edge over its full height. Both horizontal anchors are 0 and
// its sizeDelta is zero, so it has no width until the slider, which holds it as fillRect, changes
// that. An untouched bar therefore looks empty, in step with the label's starting "0%".
engine::Slider* BuildProgressBar(engine::SceneObject* parent) {
  auto* bar = Place("ProgressBar", parent, {0.5f, 0}, {760, 44}, {0, 330});
  AddPanel(bar, HexA(0xFFFFFFCC));
  auto* fill = engine::CreateUIObject("Fill", &bar->sceneObject());
  fill->anchorMin = {0, 0};
  fill->anchorMax = {0, 1};
  fill->pivot = {0, 0.5f};
  fill->sizeDelta = {0, 0};
  AddPanel(fill, palette::Rose);
  auto* slider = bar->sceneObject().AddComponent<engine::Slider>();
  slider->fillRect = fill;
  slider->interactable = false;  // it shows progress; the player cannot drag it
  return slider;
}

// Writes the message label straight into loading->errorText but returns the card for the caller to
// store in errorPanel, so loading must already exist. The card is left inactive with an empty
// message: showing it takes both a text and an activation.
engine::SceneObject* BuildErrorCard(engine::SceneObject* parent, UILoading* loading) {
  auto* card = Place("ErrorPanel", parent, {0.5f, 0.5f}, {900, 520});
  AddPanel(card, palette::Card);
  AddLabel(Place("Title", &card->sceneObject(), {0.5f, 1}, {820, 110}, {0, -30}), "Something went wrong", 54, palette::Ink,
           engine::TextAnchor::MiddleCenter, true);
  loading->errorText = AddLabel(Place("Message", &card->sceneObject(), {0.5f, 1}, {820, 320}, {0, -150}), "", 40,
                                palette::Ink, engine::TextAnchor::UpperCenter);
  card->sceneObject().SetActive(false);
  return &card->sceneObject();
}

// PrivacyOptionsCorner sits on the holder, not on the button, so hiding the button does not switch
// off the object that carries the component.
void BuildPrivacyCorner(engine::SceneObject* parent) {
  auto* corner = Place("PrivacyCorner", parent, {1, 1}, {260, 100}, {-150, -70});
  auto* privacy = corner->sceneObject().AddComponent<PrivacyOptionsCorner>();
  privacy->button = MakePillButton("BtnPrivacy", &corner->sceneObject(), {0.5f, 0.5f}, {240, 90}, {}, "Privacy",
                                   HexA(0xFFFFFFCC), palette::Ink);
}

void BuildEnvironmentLabel(engine::SceneObject* parent) {
  auto* rect = Place("EnvironmentDebug", parent, {0, 0}, {600, 60}, {40, 40});
  AddLabel(rect, "", 32, palette::Ink, engine::TextAnchor::MiddleLeft);
  // Since C++17 the right side of an assignment is evaluated first, so the TextLabel joins the
  // label on this object before EnvironmentDebug does.
  rect->sceneObject().AddComponent<Kova::EnvironmentDebug>()->text = rect->sceneObject().AddComponent<TextLabel>();
}

}  // namespace

// Returns the canvas root, not the UILoading object under it, and gives it no parent. Both
// arguments are handed on to UILoading unchecked.
engine::SceneObject* CreateLoadingScreen(Kova::Utilities::NotificationCenter* adsCenter, ConsentDialog* consentDialog) {
  auto* root = engine::CreateUIObject("Canvas", nullptr);
  root->Stretch();
  root->sceneObject().AddComponent<engine::Canvas>();
  auto* screen = Fill("UILoading", &root->sceneObject());
  AddPanel(screen, engine::Color::White())->sprite = engine::Sprite("sprites/ui/loading_background.png");
  AddLabel(Place("Title", &screen->sceneObject(), {0.5f, 0.5f}, {1000, 200}, {0, 220}), "Pinafore", 150, palette::Rose,
           engine::TextAnchor::MiddleCenter, true);
  AddLabel(Place("Tagline", &screen->sceneObject(), {0.5f, 0.5f}, {1000, 90}, {0, 80}),
           "Dress up  \xC2\xB7  Decorate  \xC2\xB7  Shine", 48, palette::Ink);

  // UILoading has to exist before the bar and the error card are built: their results are stored
  // in it, and BuildErrorCard also writes to it directly.
  auto* loading = screen->sceneObject().AddComponent<UILoading>();
  loading->adsCenter = adsCenter;
  loading->consentDialog = consentDialog;
  loading->progressBar = BuildProgressBar(&screen->sceneObject());
  loading->loadingText =
      AddLabel(Place("LoadingText", &screen->sceneObject(), {0.5f, 0}, {400, 80}, {0, 230}), "0%", 44, palette::Ink);
  loading->errorPanel = BuildErrorCard(&screen->sceneObject(), loading);
  BuildPrivacyCorner(&screen->sceneObject());
  BuildEnvironmentLabel(&screen->sceneObject());
  return &root->sceneObject();
}

}  // namespace scenes
