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
  // Wide enough for the caption on one line, narrow enough to leave the controls beside it clear.
  float captionWidth = 600;
};

// The editor and the show share the dress-up panels: each has its own layer of hints there,
// shown only on its screen, so a hint left up by one is never seen in the other. (The panels
// show all their own children on entering either screen: the two layers sit one level down.)
constexpr const char* kEditorHints = "Hints/Editor";
constexpr const char* kShowHints = "Hints/Show";

// Where the hand sits on the mode cards and on the dress-up strip (see HintSpot::shift).
constexpr Vector2 kModeCardHand{264, 176};
constexpr Vector2 kStripHand{0, 30};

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
  auto* pill = Place("Caption", &hint->sceneObject(), spot.captionAnchor, {spot.captionWidth, 96},
                     spot.captionOffset - spot.shift);
  kit::Rounded(pill, palette::Ink, 48)->raycastTarget = false;
  AddLabel(Fill("Label", &pill->sceneObject()), spot.caption, 40, colors::White, engine::TextAnchor::MiddleCenter, true)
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
      // Both over the first card's last line, below its title (the list clips what sticks out
      // above it, and the gap between the cards is narrower than a caption), so the two take
      // turns in one place. The hand points at the card's upper right, clear of its title,
      // picture and caption.
      {0, {"UIMain/ScrollView/PanelChooseMode/ShowMode/BtnModeShow", "...or put on a fashion show", {0.5f, 1}, {0, 183},
           nullptr, kModeCardHand, 720}},
      {1, {"UIMain/ScrollView/PanelChooseMode/DressUpMode/BtnModeDressUp", "Dress up your first doll!", {0.5f, 0},
           {0, 27}, nullptr, kModeCardHand, 720}},
      // The hand on the strip stays above the bar's title below it.
      {2, {"UIHome/DressUpPanels/StylePanel", "Tap something to wear", {0.5f, 1}, {0, 70}, kEditorHints, kStripHand}},
      {3, {"UIHome/DressUpPanels/CategoryPanel", "Try another tab", {0, 0.3f}, {-620, 0}, kEditorHints}},
      {4, {"UIHome/DressUpPanels/StylePanel", "Pick one more", {0.5f, 1}, {0, 70}, kEditorHints, kStripHand}},
      // The hand on the button's upper right, clear of its word and of the banner below.
      {5, {"UIHome/DollBuildBar/BtnSave", "Happy with her? Save!", {0.5f, 1}, {-300, 124}, nullptr, {100, 55}}},
      // The hand on her picture beside her face, clear of the card's edit and delete buttons
      // below it.
      {6, {"UIHome/Gallery/DollList", "Tap her card to place her", {0.5f, 1}, {0, 220}, "Hints", {30, 114}}},
      // Beside the button on the top bar, over the badge: the room's items and their handles
      // stay in sight below.
      {7, {"UIHome/TopBar/BtnCamera", "Snap a photo of her!", {0, 0.5f}, {-540, 0}, nullptr, {}, 520}},
      // The camera panel's hands end above the buttons' names.
      {8, {"UIHome/PanelScreenShot/BtnShoot", "Shoot!", {0.5f, 1}, {0, 170}, nullptr, {12, 50}}},
      // Above the panel's confirmation, which shows while this hint does.
      {9, {"UIHome/PanelScreenShot/BtnBack", "Back to your room", {0.5f, 1}, {360, 386}, nullptr, {18, 49}}},
      // Over the new-doll card, the first of the row: the row clips what sticks out of it. The
      // hand on its plus, ending above its name.
      {10, {"UIHome/Gallery/DollList", "Now make another doll!", {0.5f, 1}, {0, 220}, "Hints", {-340, 80}}},
      // Over the hearts above the tiles, the one band clear of every tile's picture and name;
      // the hand on the button's right end, clear of its words and of the ad below.
      {12, {"UISelectTheme/BtnStartTheme", "Draw the show's theme!", {0.5f, 1}, {0, 932}, nullptr, {236, 65}}},
      {14, {"UIHome/DressUpPanels/StylePanel", "Dress her for the theme", {0.5f, 1}, {0, 70}, kShowHints, kStripHand}},
      {15, {"UIHome/DressUpPanels/CategoryPanel", "Try another tab", {0, 0.3f}, {-620, 0}, kShowHints}},
      {16, {"UIHome/DressUpPanels/StylePanel", "One more piece", {0.5f, 1}, {0, 70}, kShowHints, kStripHand}},
      // The hand on the button's right end, clear of its word and of the banner below.
      {17, {"UIHome/SubmitBar/BtnSubmitShow", "Ready? Submit her!", {0.5f, 1}, {-100, 110}, nullptr, {138, 51}}},
  };
  touch->ListTransformTouchs.resize(kHints);
  for (const auto& [index, spot] : spots) touch->ListTransformTouchs[index] = MakeHint(canvas, index, spot);
  engine::Ref<TouchManager> touchRef(touch);
  // The hands on the popups' buttons at their right ends, clear of their words.
  HintOnPopup(manager.PopupRecommentTemplate, touchRef, 13,
              {"Card/BtnStartShow", "Dress for the theme!", {0.5f, 1}, {0, 100}, nullptr, {204, -13}});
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
