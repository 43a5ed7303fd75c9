#include "scenes/TutorialHints.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/ScreenKit.h"
#include "scenes/UiBuild.h"
#include "screens/PopupRecomment.h"
#include "screens/UIHome.h"
#include "screens/UIManager.h"
#include "startup/TouchHint.h"
#include "startup/TouchManager.h"

namespace scenes {

namespace {

using engine::Vector2;
namespace colors = kit::colors;

constexpr int kHints = 19;

// Where a hint sits and what it says. Its pictures never catch a touch meant for the control.
// The caption sits beside the hand, never over the control it points at nor over the doll's
// face (tests/scenes/TutorialHintsTest.cpp measures every one).
struct HintSpot {
  const char* control;  // path under the canvas, or under the popup for a popup's hint
  const char* caption;
  Vector2 captionAnchor;
  Vector2 captionOffset;
  // Scrolling strips clip their children: their hint is a sibling covering the same rect,
  // in this layer (a path) beside the strip.
  const char* layer = nullptr;
  // Moves the hand off the control's centre (it points a little below and right of the hint's
  // centre), e.g. clear of the control's own words or of an ad along the bottom edge. The
  // caption stays where its anchor and offset put it on the control.
  Vector2 shift{};
  // Wide enough for the caption's lines, narrow enough to leave the controls beside it clear.
  Vector2 captionSize{600, 96};
  float fontSize = 40;
};

// The editor and the show share the dress-up panels: each has its own layer of hints there,
// shown only on its screen, so a hint left up by one is never seen in the other. (The panels
// show all their own children on entering either screen: the two layers sit one level down.)
constexpr const char* kEditorHints = "Hints/Editor";
constexpr const char* kShowHints = "Hints/Show";

// Where the hand sits on the mode cards and on the dress-up strip (see HintSpot::shift).
constexpr Vector2 kModeCardHand{264, 184};
constexpr Vector2 kStripHand{0, 60};
// The mode cards' captions share the narrow band between the cards (and above the first).
constexpr Vector2 kModeCaption{600, 56};
constexpr float kModeFont = 30;
// Two short lines, where a caption has only a narrow place beside its control.
constexpr float kTwoLineFont = 34;

engine::RectTransform* BesideRect(engine::SceneObject& control, const char* layerName, const std::string& name) {
  // Under a layer filling the control's parent: screens that show or hide their children by
  // themselves (the dress-up panels) leave what is inside that layer alone.
  engine::SceneObject* layer = control.parent();
  for (std::string_view rest = layerName; !rest.empty();) {
    const std::string_view name = rest.substr(0, rest.find('/'));
    rest.remove_prefix(std::min(rest.size(), name.size() + 1));
    engine::SceneObject* next = layer->Find(name);
    layer = next ? next : &Fill(std::string(name), layer)->sceneObject();
  }
  auto* hint = engine::CreateUIObject(name, layer);
  if (auto* rect = control.GetComponent<engine::RectTransform>()) {
    hint->anchorMin = rect->anchorMin;
    hint->anchorMax = rect->anchorMax;
    hint->pivot = rect->pivot;
    hint->sizeDelta = rect->sizeDelta;
    hint->anchoredPosition = rect->anchoredPosition;
  }
  return hint;
}

engine::SceneObject* MakeHint(engine::SceneObject& root, int index, const HintSpot& spot) {
  engine::SceneObject* control = root.Find(spot.control);
  if (!control) {
    engine::Log::Warning(std::string("Tutorial: no control ") + spot.control + " for hint " + std::to_string(index));
    return nullptr;
  }
  const std::string name = "Hint" + std::to_string(index);
  engine::RectTransform* hint =
      spot.layer && control->parent() ? BesideRect(*control, spot.layer, name) : Fill(name, control);
  hint->anchoredPosition = hint->anchoredPosition + spot.shift;
  hint->sceneObject().AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  auto* keeper = hint->sceneObject().AddComponent<TouchHint>();
  keeper->control = control;
  keeper->beside = hint->sceneObject().parent() != control;
  keeper->shift = spot.shift;
  auto* pill = Place("Caption", &hint->sceneObject(), spot.captionAnchor, spot.captionSize,
                     spot.captionOffset - spot.shift);
  kit::Rounded(pill, palette::Ink, std::min(48.0f, spot.captionSize.y / 2))->raycastTarget = false;
  AddLabel(Fill("Label", &pill->sceneObject()), spot.caption, spot.fontSize, colors::White,
           engine::TextAnchor::MiddleCenter, true)
      ->raycastTarget = false;
  hint->sceneObject().SetActive(false);
  return &hint->sceneObject();
}

// A popup made on its first showing gets its hint then; when the step that shows that hint
// ran before, the pulse finds the hint at its next beat.
template <typename P>
void HintOnPopup(UIManager::Template<P>& make, engine::Ref<TouchManager> touch, int index, HintSpot spot) {
  make = [base = std::move(make), touch, index, spot](engine::SceneObject* holder) -> P* {
    P* popup = base ? base(holder) : nullptr;
    TouchManager* manager = touch.get();
    if (popup && manager) manager->ListTransformTouchs[index] = MakeHint(popup->sceneObject(), index, spot);
    return popup;
  };
}

void BuildHand(TouchManager& touch, engine::SceneObject& firstHint) {
  // The fingertip sits a little below and right of the control's centre.
  auto* hand = Place("Hand", &firstHint, {0.5f, 0.5f}, {130, 162}, {40, -85});
  auto* picture = hand->sceneObject().AddComponent<engine::Image>();
  picture->sprite = engine::Sprite("sprites/ui/tutorial_hand.png");
  picture->raycastTarget = false;
  auto* pulse = hand->sceneObject().AddComponent<engine::FeedbackPlayer>();
  pulse->Add(engine::ScaleFeedback(hand->sceneObject(), {0.8f, 0.8f, 1}, {1, 1, 1}, {.duration = 0.5}));
  auto* glow = hand->sceneObject().AddComponent<engine::FeedbackPlayer>();
  glow->Add(engine::AlphaFeedback(*picture, 0.5f, 1, {.duration = 0.3}));
  touch.effectTouch = &hand->sceneObject();
  touch.effect = pulse;
  touch.effect2 = glow;
}

}  // namespace

void BuildTutorial(engine::SceneObject& canvas, UIManager& manager, GameState* gameState) {
  engine::BuildScope scope;
  auto* touch = engine::SceneObject::Create("TouchManager")->AddComponent<TouchManager>();
  touch->gameState = gameState;
  // Hint n follows step n - 1; a step whose control has no hint leaves its slot empty.
  const std::vector<std::pair<int, HintSpot>> spots = {
      // Both in the list's view (it clips what leaves it): the show card's in the band between
      // the cards, the dress-up card's in the band above it, each just by its hand on the
      // card's upper right, clear of its title, picture and words.
      {0, {"UIMain/ScrollView/PanelChooseMode/ShowMode/BtnModeShow", "...or put on a fashion show", {0.5f, 1}, {0, 58},
           nullptr, kModeCardHand, kModeCaption, kModeFont}},
      {1, {"UIMain/ScrollView/PanelChooseMode/DressUpMode/BtnModeDressUp", "Dress up your first doll!", {0.5f, 1},
           {0, 58}, nullptr, kModeCardHand, kModeCaption, kModeFont}},
      // Above the strip, over the colour row; the hand on the strip's first row.
      {2, {"UIHome/DressUpPanels/StylePanel", "Tap something to wear", {0.5f, 1}, {0, 102}, kEditorHints, kStripHand}},
      // Under the tab column, right of the doll; the hand on the column's lowest tab.
      {3, {"UIHome/DressUpPanels/CategoryPanel", "Try another tab", {1, 0}, {-2, -166}, kEditorHints, {-32, -167},
           {420, 96}}},
      {4, {"UIHome/DressUpPanels/StylePanel", "Pick one more", {0.5f, 1}, {0, 102}, kEditorHints, kStripHand}},
      // The hand on the button's upper right, clear of its word and of the banner below.
      {5, {"UIHome/DollBuildBar/BtnSave", "Happy with her? Save!", {0.5f, 1}, {-300, 124}, nullptr, {100, 55}}},
      // Over the gallery's tabs above her card (the row clips what sticks out of it, and the
      // cards beside hers are the new-doll and import cards), by the hand on her picture beside
      // her face, clear of the card's edit and delete buttons below it.
      {6, {"UIHome/Gallery/DollList", "Tap her card to place her", {0, 1}, {240, 98}, "Hints", {30, 114},
           {560, 96}, 36}},
      // Under the top bar, left of the hand on the camera: the bar stays in sight, and the room's
      // doll below.
      {7, {"UIHome/TopBar/BtnCamera", "Snap a photo of her!", {0, 0}, {-490, -122}, nullptr, {}, {520, 96}}},
      // Right of the camera panel's buttons, by their hands (which end above the buttons'
      // names); the photo's preview and the confirmation keep clear of them.
      {8, {"UIHome/PanelScreenShot/BtnShoot", "Shoot!", {1, 0.5f}, {325, 7}, nullptr, {32, 75}, {260, 96}}},
      {9, {"UIHome/PanelScreenShot/BtnBack", "Back to your room", {1, 0.5f}, {490, 9}, nullptr, {18, 94},
           {400, 96}, 35}},
      // Over the gallery's tabs above the new-doll card (the first of the row, which clips what
      // sticks out of it); the hand on the card's top.
      {10, {"UIHome/Gallery/DollList", "Now make another doll!", {0, 1}, {40, 98}, "Hints", {-340, 150},
            {560, 96}, 36}},
      // Right of the button, by the hand on its right end (clear of its words); the tiles above
      // and the ad below stay clear.
      {12, {"UISelectTheme/BtnStartTheme", "Draw a\ntheme!", {1, 0.5f}, {250, 0}, nullptr, {236, 65}, {180, 120},
            kTwoLineFont}},
      {14, {"UIHome/DressUpPanels/StylePanel", "Dress her for the theme", {0.5f, 1}, {0, 102}, kShowHints, kStripHand}},
      {15, {"UIHome/DressUpPanels/CategoryPanel", "Try another tab", {1, 0}, {-2, -166}, kShowHints, {-32, -167},
            {420, 96}}},
      {16, {"UIHome/DressUpPanels/StylePanel", "One more piece", {0.5f, 1}, {0, 102}, kShowHints, kStripHand}},
      // The hand on the button's right end, clear of its word and of the banner below.
      {17, {"UIHome/SubmitBar/BtnSubmitShow", "Ready? Submit her!", {0.5f, 1}, {-100, 110}, nullptr, {138, 51}}},
  };
  touch->ListTransformTouchs.resize(kHints);
  for (const auto& [index, spot] : spots) touch->ListTransformTouchs[index] = MakeHint(canvas, index, spot);
  engine::Ref<TouchManager> touchRef(touch);
  // The hands on the popups' buttons at their right ends, clear of their words.
  // Under the button, left of its hand: the recommended items above stay in sight.
  HintOnPopup(manager.PopupRecommentTemplate, touchRef, 13,
              {"Card/BtnStartShow", "Dress for the theme!", {0.5f, 0}, {-100, -102}, nullptr, {204, -13}, {520, 96}, 38});
  HintOnPopup(manager.PopupSubmitConfirmTemplate, touchRef, 18,
              {"Card/BtnYes", "Tap Send for the vote", {0.5f, 1}, {-200, 104}, nullptr, {124, -19}});
  if (UIHome* home = manager.UiHome.get())
    if (engine::SceneObject* panels = home->sceneObject().Find("DressUpPanels")) {
      if (engine::SceneObject* layer = panels->Find(kEditorHints)) home->dollBuilderOnlyUIObjects.emplace_back(layer);
      if (engine::SceneObject* layer = panels->Find(kShowHints)) home->showBuilderOnlyUIObjects.emplace_back(layer);
    }
  if (engine::SceneObject* first = touch->ListTransformTouchs[1].get()) BuildHand(*touch, *first);
}

}  // namespace scenes
