// Pointer routing: what a press hits (UI over world, blockers, masks, top-most collider),
// click against drag, drags reaching the nearest drag handler, and text input focus.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "platform/core/SceneObject.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;

// Counts the callbacks it receives. It handles both drags and clicks, so one object can show which
// of the two a gesture became. The last field is set by OnDrag alone and not by the begin or end
// of a drag.
class DragProbe : public Component, public IDragHandler, public IPointerClickHandler {
 public:
  void OnBeginDrag(PointerEventData&) override { ++begins; }
  void OnDrag(PointerEventData& e) override { last = e.position; ++drags; }
  void OnEndDrag(PointerEventData&) override { ++ends; }
  void OnPointerClick(PointerEventData&) override { ++clicks; }
  int begins = 0, drags = 0, ends = 0, clicks = 0;
  Vector2 last;
};

class EventSystemTest : public ::testing::Test {
 protected:
  // The hook makes the engine's frames route the injected pointers, so input takes effect when
  // te.Frames runs. The te member is declared before canvas and is therefore ready when this body
  // creates scene objects.
  EventSystemTest() {
    EventSystem::InstallFrameHook(te.engine());
    canvas = CreateUIObject("Canvas", nullptr);
    canvas->sceneObject().AddComponent<Canvas>();
  }
  // The 200 by 100 button is centred on a point measured from its parent's top-left corner, so a
  // button inside a panel uses the panel's coordinates. The Image gives pointers something to hit.
  // The listener keeps the counter's address, so the counter must outlive the clicks.
  Button* MakeButton(const char* name, Vector2 center, int* clicks, SceneObject* parent = nullptr) {
    RectTransform* rt = CreateUIObject(name, parent ? parent : &canvas->sceneObject());
    rt->SetAnchor({0, 1}, {200, 100});
    rt->anchoredPosition = {center.x, -center.y};  // reference point (y down) from the top-left
    rt->sceneObject().AddComponent<Image>();
    auto* b = rt->sceneObject().AddComponent<Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  // Runs a frame after each event, so the press is handled before the release arrives.
  void Tap(Vector2 p) {
    Input::InjectPointer(0, PointerPhase::Down, p);
    te.Frames(1);
    Input::InjectPointer(0, PointerPhase::Up, p);
    te.Frames(1);
  }
  void Drag(Vector2 from, Vector2 to, int steps = 4) {
    Input::InjectPointer(0, PointerPhase::Down, from);
    te.Frames(1);
    for (int i = 1; i <= steps; ++i) {
      // Moves in equal parts and ends exactly on the target: from y 500 to 700 in 4 steps gives
      // 550, 600, 650, 700. The cast matters, since whole-number division would give 0 until the
      // last step.
      Input::InjectPointer(0, PointerPhase::Move, from + (to - from) * (static_cast<float>(i) / steps));
      te.Frames(1);
    }
    Input::InjectPointer(0, PointerPhase::Up, to);
    te.Frames(1);
  }
  testing_support::TestEngine te;
  RectTransform* canvas;
};

TEST_F(EventSystemTest, ClickFiresOnlyForPressAndReleaseOnTheSameButtonWithoutDrag) {
  int a = 0, b = 0;
  MakeButton("A", {300, 300}, &a);
  MakeButton("B", {700, 300}, &b);
  te.Frames(1);
  Tap({300, 300});
  EXPECT_EQ(a, 1);
  // Button A covers x 200..400 and B covers 600..800. The release at 360 is therefore still on A,
  // and the distance alone cancels that click.
  struct Case {
    Vector2 down, up;
    int wantA;
  } cases[] = {
      {{300, 300}, {310, 305}, 1},  // a wobble under the threshold still clicks
      {{300, 300}, {360, 300}, 0},  // moved beyond it: no click, even on the same button
      {{300, 300}, {700, 300}, 0},  // released on another button
      {{700, 300}, {300, 300}, 0},  // pressed elsewhere, released here
  };
  for (const Case& c : cases) {
    a = 0;
    // A single step sends one move straight to the end point, so the distance in the table is the
    // distance the pointer travels.
    Drag(c.down, c.up, 1);
    EXPECT_EQ(a, c.wantA) << c.down.x << "->" << c.up.x << "," << c.up.y;
  }
  // Unlike a, this counter is never reset, so it covers the first tap and all the cases together.
  EXPECT_EQ(b, 0);
}

TEST_F(EventSystemTest, ListenersAreRemovedByIdAndDisabledButtonsIgnoreTaps) {
  int clicks = 0, other = 0;
  Button* btn = MakeButton("A", {300, 300}, &clicks);
  int id = btn->onClick.AddListener([&] { ++other; });
  te.Frames(1);
  Tap({300, 300});
  // The id removes this one listener: the second tap still raises clicks to 2 while other stays at
  // 1.
  btn->onClick.RemoveListener(id);
  Tap({300, 300});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(other, 1);
  btn->interactable = false;
  Tap({300, 300});
  EXPECT_EQ(clicks, 2);
  te.Frames(1);
  EXPECT_EQ(btn->sceneObject().GetComponent<Image>()->stateTint, btn->colors.disabled);
}

TEST_F(EventSystemTest, PressedButtonShowsThePressedTint) {
  int clicks = 0;
  Button* btn = MakeButton("A", {300, 300}, &clicks);
  te.Frames(1);
  Input::InjectPointer(0, PointerPhase::Down, {300, 300});
  te.Frames(1);
  EXPECT_TRUE(btn->IsPressed());
  // DrawColor combines the image's colour with the button's tint. The colour was left alone, so
  // the pressed tint shows unchanged here, and plain white returns after the release.
  EXPECT_EQ(btn->sceneObject().GetComponent<Image>()->DrawColor(), btn->colors.pressed);
  Input::InjectPointer(0, PointerPhase::Up, {300, 300});
  te.Frames(1);
  EXPECT_EQ(btn->sceneObject().GetComponent<Image>()->DrawColor(), Color::White());
}

TEST_F(EventSystemTest, PressedButtonSinksAndComesBackToItsOwnScale) {
  int clicks = 0;
  Button* btn = MakeButton("A", {300, 300}, &clicks);
  btn->pressedScale = 0.9f;
  btn->sceneObject().transform().localScale = {2, 2, 1};
  te.Frames(1);
  Input::InjectPointer(0, PointerPhase::Down, {300, 300});
  te.Frames(1);
  // The pressed scale multiplies the object's own scale, 2 * 0.9 = 1.8, and the release has to
  // bring back 2, not 1.
  EXPECT_FLOAT_EQ(btn->sceneObject().transform().localScale.x, 1.8f);
  Input::InjectPointer(0, PointerPhase::Up, {300, 300});
  te.Frames(1);
  EXPECT_FLOAT_EQ(btn->sceneObject().transform().localScale.x, 2);
  EXPECT_EQ(clicks, 1);
  // Hidden while held down (a popup closing under the finger): the scale is put back too.
  Input::InjectPointer(0, PointerPhase::Down, {300, 300});
  te.Frames(1);
  // No frame runs before the check, so the scale must be restored by the deactivation itself; a
  // hidden button may get no further update to do it in.
  btn->sceneObject().SetActive(false);
  EXPECT_FLOAT_EQ(btn->sceneObject().transform().localScale.x, 2);
}

TEST_F(EventSystemTest, SpriteSwapShowsPressedAndDisabledSprites) {
  int clicks = 0;
  Button* btn = MakeButton("A", {300, 300}, &clicks);
  Image* img = btn->sceneObject().GetComponent<Image>();
  // Set before the press, because this is the sprite the button must bring back on release.
  img->sprite = Sprite("normal.png", {0, 0, 10, 10});
  btn->transition = Selectable::Transition::SpriteSwap;
  btn->pressedSprite = Sprite("pressed.png", {0, 0, 10, 10});
  btn->disabledSprite = Sprite("disabled.png", {0, 0, 10, 10});
  te.Frames(1);
  Input::InjectPointer(0, PointerPhase::Down, {300, 300});
  te.Frames(1);
  EXPECT_EQ(img->sprite.texture, "pressed.png");
  Input::InjectPointer(0, PointerPhase::Up, {300, 300});
  te.Frames(1);
  EXPECT_EQ(img->sprite.texture, "normal.png");
  btn->interactable = false;
  te.Frames(1);
  EXPECT_EQ(img->sprite.texture, "disabled.png");
  EXPECT_EQ(img->stateTint, Color::White());  // no tint on top of the swap
}

TEST_F(EventSystemTest, UiOverWorldAndFullScreenBlocker) {
  auto* cam = SceneObject::Create("Camera")->AddComponent<Camera>();
  cam->orthographicSize = 10;
  SceneObject* doll = SceneObject::Create("Doll");
  // At 96 reference pixels a unit, the doll covers x 348..732 and y 768..1152. The button covers y
  // 910..1010, so a tap at y 1100 meets the doll alone.
  doll->AddComponent<BoxCollider2D>()->size = {4, 4};
  auto* probe = doll->AddComponent<DragProbe>();
  int clicks = 0;
  MakeButton("Btn", {540, 960}, &clicks);  // over the doll's middle
  te.Frames(1);

  EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(probe->clicks, 0);
  // The pointer is already up here: the answer is kept from where it last was.
  EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
  Tap({540, 1100});  // doll, no UI
  EXPECT_EQ(probe->clicks, 1);
  EXPECT_FALSE(EventSystem::IsPointerOverUI(0));

  RectTransform* blocker = CreateUIObject("Blocker", &canvas->sceneObject());
  blocker->Stretch();
  // A fully transparent image still takes pointers. Created after the button in the same canvas,
  // it lies over both the button and the doll, so the two counts below stay at 1.
  blocker->sceneObject().AddComponent<Image>()->color = Color::Clear();
  Tap({540, 960});
  Tap({540, 1100});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(probe->clicks, 1);
  EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
}

TEST_F(EventSystemTest, CanvasGroupsPassPointersThroughOrOnlyDisableWidgets) {
  int under = 0, over = 0;
  MakeButton("Under", {300, 300}, &under);
  RectTransform* popup = CreateUIObject("Popup", &canvas->sceneObject());
  popup->Stretch();
  auto* group = popup->sceneObject().AddComponent<CanvasGroup>();
  // Its parent, the popup, was created after the first button, so this one lies on top at the same
  // point.
  MakeButton("Over", {300, 300}, &over, &popup->sceneObject());
  te.Frames(1);
  group->interactable = false;  // the popup still covers the button under it
  Tap({300, 300});
  // The disabled button on top still absorbs the tap; it does not fall through to the one below.
  EXPECT_EQ(under + over, 0);
  // The group is still not interactable. Letting pointers through is a separate switch, and it
  // takes the upper button out of the hit test.
  group->blocksRaycasts = false;  // a fading-out popup lets taps through
  Tap({300, 300});
  EXPECT_EQ(under, 1);
  EXPECT_EQ(over, 0);
}

TEST_F(EventSystemTest, ClickHandlerDestroyingItsButtonAndListenersChangingDuringInvoke) {
  int clicks = 0, late = 0, removed = 0;
  Button* btn = MakeButton("A", {300, 300}, &clicks);
  // Declared ahead of the lambda that captures it by reference. The id is assigned after that
  // lambda is added but before the tap runs it, so the right listener is removed.
  int second = 0;
  btn->onClick.AddListener([&] {
    btn->onClick.AddListener([&] { ++late; });  // first called by the next click
    btn->onClick.RemoveListener(second);        // not called any more, not even now
  });
  second = btn->onClick.AddListener([&] { ++removed; });
  // Destroys the button while its own listeners are still being called, so the click has to finish
  // without relying on the object afterwards.
  btn->onClick.AddListener([&] { Destroy(&btn->sceneObject()); });
  te.Frames(1);
  Tap({300, 300});
  EXPECT_EQ(clicks, 1);
  // A listener added during a call waits for the next one, which never comes here because the
  // button is destroyed.
  EXPECT_EQ(late, 0);
  EXPECT_EQ(removed, 0);
  Tap({300, 300});  // the button is gone
  EXPECT_EQ(clicks, 1);
}

// How the home room drags a doll: a world object with a collider and a drag handler.
class DollDrag : public Component, public IDragHandler {
 public:
  void OnDrag(PointerEventData& e) override {
    // Needs a main camera. The position is set outright from the pointer and not added up from
    // moves, so no error builds up, and the object's centre goes to the pointer wherever it was
    // grabbed.
    Vector2 w = Camera::main()->ReferenceToWorld(e.position);
    transform().localPosition = {w.x, w.y, 0};
  }
};

TEST_F(EventSystemTest, WorldObjectsFollowADragThroughTheCamera) {
  SceneObject::Create("Camera")->AddComponent<Camera>()->orthographicSize = 10;  // 96 reference px a unit
  SceneObject* doll = SceneObject::Create("Doll");
  doll->AddComponent<CircleCollider2D>()->radius = 1;
  doll->AddComponent<DollDrag>();
  te.Frames(1);
  // 192 / 96 = 2 units to the right. Reference y points down and world y up, so 96 pixels less
  // becomes 1 unit up.
  Drag({540, 960}, {540 + 192, 960 - 96});
  EXPECT_NEAR(doll->transform().localPosition.x, 2, 1e-4);
  EXPECT_NEAR(doll->transform().localPosition.y, 1, 1e-4);
  Drag({0, 0}, {100, 100});  // misses the doll
  EXPECT_NEAR(doll->transform().localPosition.x, 2, 1e-4);
}

TEST_F(EventSystemTest, MasksHideTheirOverflowFromPointers) {
  RectTransform* view = CreateUIObject("View", &canvas->sceneObject());
  view->SetAnchor({0, 1}, {400, 200});
  view->pivot = {0, 1};
  view->sceneObject().AddComponent<Mask>();
  // The view must not be a target itself, so the count below depends on the buttons and the mask
  // alone.
  view->sceneObject().AddComponent<Image>()->raycastTarget = false;
  int clicks = 0;
  MakeButton("Inside", {100, 150}, &clicks, &view->sceneObject());  // spans y 100..200 of a 0..200 view
  // Spans y 210..310, so the tap at 290 would hit it if the mask did not cut off pointers at 200.
  // Both buttons share one counter, which must end at 1.
  MakeButton("Outside", {100, 260}, &clicks, &view->sceneObject());  // beyond the view's bottom
  te.Frames(1);
  Tap({100, 150});
  Tap({100, 290});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DragsGoToTheNearestDragHandlerAndCancelTheClick) {
  RectTransform* panel = CreateUIObject("Panel", &canvas->sceneObject());
  panel->Stretch();
  auto* probe = panel->sceneObject().AddComponent<DragProbe>();
  int clicks = 0;
  // The button has no drag handler of its own, so the drag goes up to the panel that holds it,
  // while the press still belongs to the button.
  MakeButton("Btn", {540, 500}, &clicks, &panel->sceneObject());
  te.Frames(1);
  Drag({540, 500}, {540, 700});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(probe->begins, 1);
  // A lower bound, because some of the four moves may be used up in crossing the drag threshold.
  // The last position is exact.
  EXPECT_GE(probe->drags, 2);
  EXPECT_EQ(probe->ends, 1);
  EXPECT_EQ(probe->last, (Vector2{540, 700}));
}

TEST_F(EventSystemTest, TextInputTakesTextWhileSelected) {
  RectTransform* rt = CreateUIObject("Name", &canvas->sceneObject());
  rt->SetAnchor({0.5f, 0.5f}, {600, 100});
  rt->sceneObject().AddComponent<Image>();
  auto* field = rt->sceneObject().AddComponent<TextInput>();
  field->characterLimit = 5;
  std::vector<std::string> changes, ends;
  field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
  field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
  te.Frames(1);
  // Comes ahead of the press that selects the field, so it must appear neither in the text nor in
  // the changes.
  Input::InjectText("ignored");  // nothing selected yet
  Tap({540, 960});
  EXPECT_TRUE(field->isFocused());
  Input::InjectText("Zoë");
  // "Zoë" is 3 code points but 4 bytes in UTF-8. Counting code points leaves room for "<b", while
  // counting bytes would stop after "<". The tag characters are kept as plain text.
  Input::InjectText("<b>x");  // cut to the 5 code point limit
  Input::InjectKey(SDLK_BACKSPACE);
  te.Frames(1);
  EXPECT_EQ(field->text(), "Zoë<");
  Tap({540, 1500});  // elsewhere ends the edit
  EXPECT_FALSE(field->isFocused());
  // The edit ends once and reports the final text, after the backspace.
  EXPECT_EQ(ends, (std::vector<std::string>{"Zoë<"}));
  // Both texts and the backspace arrive in the same frame, yet each reports its own change, in
  // order.
  EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zoë<b", "Zoë<"}));
}

}  // namespace
