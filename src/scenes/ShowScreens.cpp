/*
 * Assembles the screens of the show and wires them together: the draw of a theme, the popup that
 * recommends items for it, the judges' vote, the feed of posts and the popup for replaying a post.
 * Each builder makes the objects, puts the logic component on them, fills its fields and hands it
 * callbacks, so the screens reach each other through those callbacks and the UIManager. The
 * callbacks hold engine::Ref handles and test them before use. BuildShowScreens runs the builders
 * in the order of their needs: the replay popup needs the theme screen, the feed needs the popup,
 * and the vote needs the feed. It then adds the submit button and the theme's title to the home
 * screen.
 */
#include "scenes/ShowScreens.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextInput.h"
#include "scenes/ScreenKit.h"
#include "scenes/UiBuild.h"
#include "rewards/BtnDaily.h"
#include "rewards/BtnGift.h"
#include "rewards/BtnOnlineReward.h"
#include "screens/BtnShowInstagram.h"
#include "screens/BtnSupmitConfirm.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/ParticleImages.h"
#include "platform/core/Engine.h"
#include "screens/PopupPlayAgain.h"
#include "screens/PopupRecomment.h"
#include "screens/StageBackdrop.h"
#include "screens/PopupVoting.h"
#include "screens/ScreenshotHandler.h"
#include "screens/ShowFeed.h"
#include "doll/BtnRandomDress.h"
#include "doll/ChooseStylePanel.h"
#include "screens/UIHome.h"
#include "screens/UIInstagram.h"
#include "screens/UIManager.h"
#include "screens/UISelectTheme.h"
#include "startup/TouchManager.h"

namespace scenes {

namespace {

using engine::Vector2;
using kit::Label;
using kit::OnClick;
using kit::PillButton;
namespace colors = kit::colors;

// Keeps the submit bar off the bottom edge of the home screen: with the 20 added there, the bar
// starts 180 up.
constexpr float kBannerSpace = 160;
// The theme screen and the feed show the MREC along the bottom edge (its lowest 750).
constexpr float kMRecSpace = 770;

// A tile: under the card, the highlight (a spotlight glow and a rose frame) the draw moves.
ThemeRender* ThemeTile(engine::SceneObject* parent) {
  // No size is set on the tile, because the grid it is put in gives it a cell of 300 by 310.
  auto* rect = engine::CreateUIObject("Theme", parent);
  auto* tile = rect->sceneObject().AddComponent<ThemeRender>();
  // Made before the card, so it is drawn behind it, and what shows is the part that sticks out:
  // 130 on each side for the glow and 10 for the frame.
  auto* border = Fill("Border", &rect->sceneObject());
  auto* glow = Fill("Glow", &border->sceneObject());
  glow->sizeDelta = {260, 260};
  auto* light = glow->sceneObject().AddComponent<engine::Image>();
  light->sprite = engine::Sprite("sprites/ui/theme_spotlight.png");
  light->raycastTarget = false;
  auto* frame = Fill("Frame", &border->sceneObject());
  frame->sizeDelta = {20, 20};
  kit::Rounded(frame, palette::Rose, 44);
  // The glow and the frame are both children of this one object, so switching it on or off moves
  // the whole highlight.
  tile->boderTheme = &border->sceneObject();
  auto* card = Fill("Card", &rect->sceneObject());
  kit::Rounded(card, colors::White, 36);
  // The picture takes 16 to 226 of the tile's height of 310 and the name 226 to 296, so they meet
  // without overlapping. Making one taller needs the other to shrink.
  auto* picture = Place("Picture", &card->sceneObject(), {0.5f, 1}, {260, 210}, {0, -16});
  tile->image = picture->sceneObject().AddComponent<engine::Image>();
  tile->image->preserveAspect = true;
  tile->textTheme = Label("Name", &card->sceneObject(), {0.5f, 0}, {280, 70}, {0, 14}, "", 42, palette::Ink,
                          engine::TextAnchor::MiddleCenter, true);
  // A coin-like turn: the tile narrows to an edge and opens again.
  auto* spin = rect->sceneObject().AddComponent<engine::FeedbackPlayer>();
  // The delay of the second half equals the length of the first, so the tile opens from the exact
  // width it narrowed to. The whole turn takes 0.07 + 0.16 = 0.23 s; change the two values
  // together.
  spin->Add(engine::ScaleFeedback(rect->sceneObject(), {1, 1, 1}, {0.05f, 1.06f, 1},
                                  {.duration = 0.07, .ease = engine::Ease::InQuad}));
  spin->Add(engine::ScaleFeedback(rect->sceneObject(), {0.05f, 1.06f, 1}, {1, 1, 1},
                                  {.duration = 0.16, .delay = 0.07, .ease = engine::Ease::OutBack}));
  tile->spin = spin;
  auto* stars = Place("Sparkles", &rect->sceneObject(), {0.5f, 0.5f}, {10, 10});
  auto* burst = stars->sceneObject().AddComponent<engine::ParticleSystem>();
  auto* view = stars->sceneObject().AddComponent<engine::ParticleImages>();
  view->system = burst;
  view->sprite = engine::Sprite("sprites/fx/sparkle.png");
  // A single burst of 28 sparkles at the start, with no steady stream set beside it.
  burst->bursts = {{0, 28}};
  burst->duration = 0.3f;
  burst->lifetime = {0.7f, 1.1f};
  burst->speed = {4, 8};
  burst->startSize = {0.25f, 0.5f};
  burst->endScale = 0.3f;
  burst->gravity = {0, -4};
  burst->shapeRadius = 0.8f;
  burst->startColor = Hex(0xFFD166);
  tile->sparkles = burst;
  return tile;
}

// Fills a cell of the theme grid but carries no ThemeRender, so it has no theme, highlight or spin
// of its own.
engine::SceneObject* ComingSoonTile(engine::SceneObject* parent) {
  auto* rect = engine::CreateUIObject("ThemeCommingSoon", parent);
  auto* card = Fill("Card", &rect->sceneObject());
  kit::Rounded(card, engine::Color{1, 1, 1, 0.35f}, 36);
  Label("Mark", &card->sceneObject(), {0.5f, 1}, {270, 200}, {0, -26}, "?", 140, colors::White,
        engine::TextAnchor::MiddleCenter, true);
  Label("Name", &card->sceneObject(), {0.5f, 0}, {280, 70}, {0, 14}, "More soon", 38, colors::White,
        engine::TextAnchor::MiddleCenter, true);
  return &rect->sceneObject();
}

// Laid out clear of the bottom of the screen, where the MREC sits.
UISelectTheme* BuildThemeScreen(engine::SceneObject& place, UIManager& manager) {
  // `place` is an object that already exists and has a RectTransform; the screen is built onto it,
  // not under it.
  auto* rect = place.GetComponent<engine::RectTransform>();
  AddPanel(rect, colors::White)->sprite = engine::Sprite("sprites/ui/theme_curtains.png");
  auto* screen = place.AddComponent<UISelectTheme>();
  screen->userData = manager.userSaveData;
  screen->themeData = &ThemeData::Instance();
  // The title between the back button and the hearts; the row of rewards and the feed below.
  Label("Title", &place, {0.5f, 1}, {600, 120}, {-30, -55}, "Pick of the show", 60, colors::White,
        engine::TextAnchor::MiddleCenter, true);
  // On a canvas 1080 wide the card starts at 1080 - 40 - 230 = 810, just where the title ends
  // (centre 510 plus half of 600). Widening either one makes them overlap.
  auto* hearts = kit::Card("Hearts", &place, {1, 1}, {230, 90}, {-40, -70}, colors::White, 45);
  auto* heartIcon = Place("Heart", &hearts->sceneObject(), {0, 0.5f}, {54, 54}, {34, 0});
  auto* heartImage = heartIcon->sceneObject().AddComponent<engine::Image>();
  heartImage->sprite = engine::Sprite("sprites/fx/heart.png");
  heartImage->color = palette::Rose;
  screen->textHeart = Label("Count", &hearts->sceneObject(), {0.5f, 0.5f}, {140, 84}, {30, 0}, "0", 48, palette::Rose,
                            engine::TextAnchor::MiddleCenter, true);
  // The click handlers capture this handle instead of the bare pointer, so a click that comes
  // after the screen is gone finds null and does nothing.
  engine::Ref<UISelectTheme> self(screen);
  OnClick(kit::IconButton("BtnBack", &place, {0, 1}, 130, {40, -50}, "←", colors::White, palette::Rose), [self] {
    if (UISelectTheme* s = self.get()) s->ShowUiMain();
  });
  // During the draw the stage darkens around the tiles and the back button cannot be pressed.
  auto* blocker = Fill("PanelRaycast", &place);
  // Its place among the siblings decides what it covers: the title, hearts and back button were
  // made before it and lie under it, while the tiles and the start button come after it and stay
  // on top.
  AddPanel(blocker, HexA(0x1A0A2A90));
  screen->panelRaycast = &blocker->sceneObject();
  // The size is that of two rows of three cells with their gaps: 3 * 300 + 2 * 24 = 948 wide and 2
  // * 310 + 24 = 644 high. A change of cell, gap or column count has to be carried over here.
  auto* group = Place("Themes", &place, {0.5f, 1}, {948, 644}, {0, -335});
  auto* grid = group->sceneObject().AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {300, 310};
  grid->spacing = {24, 24};
  grid->columns = 3;
  screen->themeGroupTransform = &group->sceneObject();
  screen->themeTemplate = ThemeTile;
  // Already a child of the grid when InitGroupSelectTheme runs; the field gives the screen a
  // handle to it.
  screen->themeCommingSoon = ComingSoonTile(&group->sceneObject());
  // Over the tiles, so what points at it is seen; the draw turns it off instead of covering it.
  screen->StartTheme = PillButton("BtnStartTheme", &place, {0.5f, 0}, {560, 140}, {0, kMRecSpace + 10},
                                  "Start the show", palette::Rose, colors::White);
  // Looks the screen up through `self` at the time of the click, as the back button does.
  OnClick(screen->StartTheme.get(), [self] {
    if (UISelectTheme* s = self.get()) s->SelectTheme();
  });
  engine::Ref<UIManager> managerRef(&manager);
  // The screen reports the drawn theme and the wish to go back through these two callbacks, and
  // the manager decides which screen or popup comes next.
  screen->onShowTheme = [managerRef](const Theme& theme) {
    if (UIManager* m = managerRef.get()) m->ShowPopupRecommentShow(theme);
  };
  screen->onBack = [managerRef] {
    if (UIManager* m = managerRef.get()) m->ShowUiMain();
  };
  // Kept last: by now the data, the grid, the tile template, the blocker and the callbacks are all
  // in place.
  screen->InitGroupSelectTheme();
  return screen;
}

// A white pill of the theme screen's button row: its name, and under it a countdown line.
engine::Button* RowPill(const std::string& name, engine::SceneObject* row, float x, const std::string& caption,
                        engine::Text** timeLine) {
  // `x` is the pill's left edge measured from the row's left edge. The callers step by 254, which
  // leaves 24 between pills 230 wide.
  auto* rect = Place(name, row, {0, 1}, {230, 120}, {x, 0});
  kit::ShadowUnder(rect, 60);
  auto* button = kit::Pressable(rect, kit::Rounded(rect, colors::White, 60));
  // Whether the caller passes a place for the time line chooses the layout. With one, the caption
  // takes 4 to 50 of the 120 height and the time 50 to 112. With null, a larger caption is centred
  // and `timeLine` is not touched.
  const bool twoLines = timeLine != nullptr;
  Label("Label", &rect->sceneObject(), {0.5f, twoLines ? 1.0f : 0.5f}, {210, twoLines ? 46.0f : 60}, {0, twoLines ? -4.0f : 0},
        caption, twoLines ? 34 : 40, palette::Rose, engine::TextAnchor::MiddleCenter, true);
  // The countdown takes two short lines ("Unlocks in" over the clock).
  if (twoLines)
    *timeLine = Label("Time", &rect->sceneObject(), {0.5f, 0}, {220, 62}, {0, 8}, "", 24, palette::Ink,
                      engine::TextAnchor::MiddleCenter, true);
  return button;
}

// Sticks out 4 past the pill's top right corner. As a child of the pill it sinks with it when
// pressed, and it is drawn over the labels made earlier.
engine::SceneObject* RowDot(engine::Button* pill) {
  auto* dot = Place("DotRed", &pill->sceneObject(), {1, 1}, {44, 44}, {4, 4});
  AddPanel(dot, colors::White)->sprite = engine::Sprite("sprites/ui/reward_dot.png");
  return &dot->sceneObject();
}

// Under the title, a row of four: the daily and online rewards, the gift packs and the feed;
// each reward screen returns here when it is closed.
void ThemeScreenButtons(UISelectTheme& screen, UIManager& manager) {
  // Wide enough for four pills (762 + 230 = 992). From 195 to 315 it fits between the back button,
  // which ends at 180, and the tiles, which start at 335.
  auto* row = Place("RewardButtons", &screen.sceneObject(), {0.5f, 1}, {992, 120}, {0, -195});
  // Under the draw's blocker: during the draw nothing but the tiles moves.
  if (engine::SceneObject* blocker = screen.panelRaycast.get()) row->sceneObject().SetSiblingIndex(blocker->SiblingIndex());
  engine::Ref<UIManager> managerRef(&manager);
  // Makes a callback out of a UIManager method, so the three reward buttons share one null test.
  // The handle and the method pointer are copied into the result, which can therefore outlive this
  // function.
  auto call = [managerRef](void (UIManager::*operation)()) {
    return [managerRef, operation] {
      if (UIManager* m = managerRef.get()) (m->*operation)();
    };
  };
  engine::Text* dailyTime = nullptr;
  engine::Button* dailyPill = RowPill("BtnDailyReward", &row->sceneObject(), 0, "Daily", &dailyTime);
  auto* daily = dailyPill->sceneObject().AddComponent<BtnDaily>();
  // Read once, here, so the manager's reward screens have to be set before this runs; the same
  // holds for the online reward below.
  daily->uiDailyReward = manager.UiDailyReward;
  daily->timeCDReward = dailyTime;
  daily->dotRed = RowDot(dailyPill);
  daily->openScreen = call(&UIManager::OpenUIDailyReward);
  // Inside the handler `daily` is a handle that hides the outer pointer of the same name. The
  // click goes to the button's component, which was given the way to open its screen as
  // `openScreen`.
  OnClick(dailyPill, [daily = engine::Ref<BtnDaily>(daily)] {
    if (BtnDaily* b = daily.get()) b->OpenDailyReward();
  });
  engine::Text* onlineTime = nullptr;
  engine::Button* onlinePill = RowPill("BtnOnlineReward", &row->sceneObject(), 254, "Gifts", &onlineTime);
  auto* online = onlinePill->sceneObject().AddComponent<BtnOnlineReward>();
  online->uiOnlineReward = manager.UiOnlineReward;
  online->textTime = onlineTime;
  online->redDot = RowDot(onlinePill);
  online->openScreen = call(&UIManager::OpenUIOnlineReward);
  OnClick(onlinePill, [online = engine::Ref<BtnOnlineReward>(online)] {
    if (BtnOnlineReward* b = online.get()) b->ShowUIOnlineReward();
  });
  // No time line is asked for, so this pill has the single large caption; it gets no dot either.
  engine::Button* giftPill = RowPill("BtnGift", &row->sceneObject(), 508, "Packs", nullptr);
  auto* gift = giftPill->sceneObject().AddComponent<BtnGift>();
  gift->openScreen = call(&UIManager::ShowUiGift);
  OnClick(giftPill, [gift = engine::Ref<BtnGift>(gift)] {
    if (BtnGift* b = gift.get()) b->ShowUIGift();
  });
  // The theme screen is given the two reward pills; the gift and feed pills stay unknown to it.
  screen.btnDailyReward = &dailyPill->sceneObject();
  screen.btnOnlineReward = &onlinePill->sceneObject();

  engine::Button* feedPill = RowPill("BtnShowInstagram", &row->sceneObject(), 762, "Feed", nullptr);
  // Unlike the three reward buttons, this one gets the manager itself and no `openScreen`
  // callback.
  auto* feed = feedPill->sceneObject().AddComponent<BtnShowInstagram>();
  feed->uiManager = managerRef;
  OnClick(feedPill, [feed = engine::Ref<BtnShowInstagram>(feed)] {
    if (BtnShowInstagram* b = feed.get()) b->ShowUiInstagram();
  });
}

// Tied to the width of the row: five slots of 154 at steps of 174 end at 4 * 174 + 154 = 850. One
// more slot would run past it.
constexpr int kRecommendationSlots = 5;

// Used as a template: the manager calls it with a holder when it wants the popup, so nothing here
// may count on being run while the other screens are built. The frame's title is empty because the
// popup gets the title's text object to fill in.
PopupRecomment* BuildRecommendation(engine::SceneObject* holder, UserSaveData* userData) {
  auto* card = kit::PopupFrame("PopupRecomment", holder, {940, 1420}, "");
  engine::SceneObject* root = card->sceneObject().parent();
  auto* popup = root->AddComponent<PopupRecomment>();
  popup->userData = userData;
  popup->themeData = &ThemeData::Instance();
  // Relies on the name PopupFrame gives its title. The result is used without a test, so the two
  // names have to stay the same.
  popup->title = card->sceneObject().Find("Title")->GetComponent<engine::Text>();
  auto* picture = Place("Picture", &card->sceneObject(), {0.5f, 1}, {840, 560}, {0, -190});
  kit::Rounded(picture, colors::Petal, 36);
  // The picture is a child of the frame and drawn over it; the 20 taken off its size leaves a rim
  // of 10 on each side.
  auto* framed = Fill("Image", &picture->sceneObject());
  framed->sizeDelta = {-20, -20};  // a rim of the rounded frame shows around the picture
  popup->imageBackGround = framed->sceneObject().AddComponent<engine::Image>();
  popup->imageBackGround->preserveAspect = true;
  popup->description = Label("Description", &card->sceneObject(), {0.5f, 1}, {820, 150}, {0, -770}, "", 44,
                             palette::Ink, engine::TextAnchor::MiddleCenter);
  Label("Caption", &card->sceneObject(), {0.5f, 1}, {820, 70}, {0, -920}, "Dress for it", 38, palette::Lilac,
        engine::TextAnchor::MiddleCenter, true);
  auto* row = Place("Items", &card->sceneObject(), {0.5f, 1}, {850, 160}, {0, -1000});
  popup->grupItem = &row->sceneObject();
  // This is the player PopupFrame has already filled with the fade and the pop of the card, so the
  // slots added below play as part of the same entrance.
  auto* entrance = root->GetComponent<engine::FeedbackPlayer>();
  for (int i = 0; i < kRecommendationSlots; ++i) {
    auto* slot = Place("Item" + std::to_string(i + 1), &row->sceneObject(), {0, 0.5f}, {154, 154},
                       {174.f * i, 0});
    // The icon is the first child; the face behind it is the slot's own picture.
    auto* icon = Fill("Icon", &slot->sceneObject());
    // The icon is 130 by 130 in a slot of 154, so 12 of the slot's face shows all round.
    icon->sizeDelta = {-24, -24};
    icon->sceneObject().AddComponent<engine::Image>()->preserveAspect = true;
    kit::Rounded(slot, colors::Blush, 40);
    // Added in the order of the loop, so an index in this list is also the slot's position from
    // the left.
    popup->itemRecomments.emplace_back(&slot->sceneObject());
    // Each filled slot pops out of nothing, one after another; unfilled ones stay as they are.
    auto grow = engine::ScaleFeedback(slot->sceneObject(), {0, 0, 1}, {1, 1, 1},
                                      {.duration = 0.2, .delay = 0.1 + 0.05 * i, .ease = engine::Ease::OutBack});
    grow->fromCurrent = true;
    // The delays grow by 0.05 s per slot: the first starts at 0.1 s, and the fifth at 0.1 + 0.05 *
    // 4 = 0.3 s and is done at 0.5 s.
    entrance->Add(std::move(grow));
  }
  popup->feedbacks = entrance;
  engine::Ref<PopupRecomment> self(popup);
  OnClick(PillButton("BtnStartShow", &card->sceneObject(), {0.5f, 0}, {520, 150}, {0, 70}, "Let's dress!",
                     palette::Rose, colors::White),
          [self] {
            if (PopupRecomment* p = self.get()) p->BtnStartShow();
          });
  return popup;
}

// The dress-up stage's background shows the drawn theme's stage during the show.
StageBackdrop* ThemeStage(UIManager& manager) {
  // The dress-up stage's, not the room's (RoomSpace/Background).
  engine::SceneObject* object = engine::Engine::Current().Scenes().Find("DollStage/Stage/Background");
  // The stage is looked up by its path in the running scenes, so it has to exist before the show
  // screens are built. If the object or its Background is not found, the result is null and the
  // theme screen is left without a backdrop.
  Background* stage = object ? object->GetComponent<Background>() : nullptr;
  if (!stage) return nullptr;
  auto* backdrop = stage->sceneObject().AddComponent<StageBackdrop>();
  backdrop->gameState = manager.gameState;
  backdrop->background = stage;
  return backdrop;
}

// Each row: the commenter's line on the left, then two or three emojis drawn at their own
// size in a holder scaled to the row; the vote fades a whole row near the panel's edges.
void CommentRows(engine::SceneObject* column) {
  // Both the height of a row and the step between rows. The first row starts 10 below the top of
  // the column and the sixth at 10 + 5 * 110 = 560.
  constexpr float kRow = 110;
  for (int i = 0; i < 6; ++i) {
    auto* row = Place("Comment" + std::to_string(i + 1), column, {0.5f, 1}, {820, kRow}, {0, -10.f - kRow * i});
    // One group per row, so a row's text and emojis can be faded together with a single alpha.
    row->sceneObject().AddComponent<engine::CanvasGroup>();
    auto* emojis = Place("Emojis", &row->sceneObject(), {1, 0.5f}, {420, 140}, {-10, 0});
    // Scaling the holder shrinks the emojis and their spacing at once: 420 by 140 is drawn as 231
    // by 77, which fits the row of 110.
    emojis->sceneObject().transform().localScale = {0.55f, 0.55f, 1};
    for (int slot = 0; slot < 3; ++slot) {
      auto* image = Place("Emoji" + std::to_string(slot + 1), &emojis->sceneObject(), {0, 0.5f}, {128, 128},
                          {70.f + 140 * slot, 0});
      // Place has put the anchor's side at the offset; with the pivot in the middle, 70 + 140 *
      // slot becomes the centre. The centres 70, 210 and 350 share the holder's 420 evenly, and an
      // emoji that is scaled grows about its own middle.
      image->pivot = {0.5f, 0.5f};
      image->sceneObject().AddComponent<engine::Image>()->raycastTarget = false;
    }
    Label("Text", &row->sceneObject(), {0, 0.5f}, {570, kRow}, {10, 0}, "", 36, palette::Ink,
          engine::TextAnchor::MiddleLeft);
  }
}

// Hearts drawn over the popup: a particle system simulated on a rect and shown as images.
engine::ParticleSystem* HeartParticles(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchor,
                                       engine::Vector2 offset) {
  // The 10 by 10 rect only marks the point the hearts come from. What the two users share is set
  // here; rate, bursts, speed and gravity are set by the caller.
  auto* rect = Place(name, parent, anchor, {10, 10}, offset);
  auto* hearts = rect->sceneObject().AddComponent<engine::ParticleSystem>();
  auto* view = rect->sceneObject().AddComponent<engine::ParticleImages>();
  view->system = hearts;
  view->sprite = engine::Sprite("sprites/fx/heart.png");
  hearts->shapeRadius = 0.8f;
  hearts->lifetime = {1.0f, 1.6f};
  hearts->startSize = {0.35f, 0.7f};
  hearts->endScale = 0.6f;
  return hearts;
}

// Draws the bar and gives the popup its two rects. The colours do not decide the bonus, so the
// widths here have to agree with the limits the vote uses.
void BonusBar(PopupVoting* vote, engine::SceneObject* card) {
  // The zones are fixed: x3 within 41 of the middle, x2 to 149, x1.5 beyond, on a 600 wide bar.
  auto* bar = Place("XRewardBar", card, {0.5f, 0}, {600, 90}, {0, 300});
  kit::ShadowUnder(bar, 45);
  kit::Rounded(bar, colors::Petal, 45);
  auto zone = [&](const char* name, float width, engine::Color color) {
    auto* z = Place(name, &bar->sceneObject(), {0.5f, 0.5f}, {width, 90});
    kit::Rounded(z, color, 45);
  };
  // Each zone is centred and twice as wide as its limit: 2 * 149 = 298 and 2 * 41 = 82. The
  // narrower one comes second so that it is drawn over the wider one; what is left of the bar on
  // both sides is the x1.5 part.
  zone("Zone2", 298, colors::Mint);
  zone("Zone3", 82, palette::Rose);
  auto mark = [&](const char* name, float x, const char* text, engine::Color color) {
    Label(name, &bar->sceneObject(), {0.5f, 0.5f}, {110, 70}, {x, 0}, text, 34, color,
          engine::TextAnchor::MiddleCenter, true);
  };
  // The marks stand in the middle of the visible part of their zone: (149 + 300) / 2 is about 225
  // for x1.5, and (41 + 149) / 2 = 95 for x2.
  mark("Left", -225, "x1.5", palette::Ink);
  mark("Left2", -95, "x2", colors::White);
  mark("Middle", 0, "x3", colors::White);
  mark("Right2", 95, "x2", colors::White);
  mark("Right", 225, "x1.5", palette::Ink);
  auto* arrow = Place("Arrow", &bar->sceneObject(), {0.5f, 1}, {84, 98}, {0, 70});
  auto* pointer = arrow->sceneObject().AddComponent<engine::Image>();
  pointer->sprite = engine::Sprite("sprites/ui/vote_arrow.png");
  pointer->preserveAspect = true;
  pointer->raycastTarget = false;
  // The arrow is a child of the bar and anchored at its middle, so its x is the distance from the
  // centre that the zones are measured by: at 100 it points at x2.
  vote->arrow = arrow;
  vote->XRewardBar = bar;
}

// The judges' breakdown beside the photo, under the hearts: a row per worn item (its picture,
// its slot, what it earned) and, where the player owns better, a chip with that item's
// picture and what it would add. Ten rows fill the column down to the comments.
constexpr float kColumnX = 200, kColumnWidth = 500, kBreakdownRow = 58;

engine::SceneObject* BreakdownRow(engine::SceneObject* parent) {
  // The row is 52 high in a step of 58, which leaves 6 between rows. Across its 500 it holds the
  // icon to 50, the name from 56 to 252, the score to 330 and the chip from 336. The parts are not
  // stored in any field, so their names and order are the way to find them in the returned object.
  auto* row = Place("Item", parent, {0.5f, 1}, {kColumnWidth, kBreakdownRow - 6});
  auto* icon = Place("Icon", &row->sceneObject(), {0, 0.5f}, {50, 50}, {0, 0});
  auto* picture = icon->sceneObject().AddComponent<engine::Image>();
  picture->preserveAspect = true;
  picture->raycastTarget = false;
  // A long name must stay on its one line, since the row has no height for a second.
  Label("Name", &row->sceneObject(), {0, 0.5f}, {196, 52}, {56, 0}, "", 28, palette::Ink, engine::TextAnchor::MiddleLeft)
      ->wrap = false;
  Label("Score", &row->sceneObject(), {0, 0.5f}, {78, 52}, {252, 0}, "", 30, palette::Rose,
        engine::TextAnchor::MiddleRight, true);
  // One object holds everything about the better item, so the chip can be hidden as a whole for a
  // slot where there is none.
  auto* better = kit::Card("Try", &row->sceneObject(), {1, 0.5f}, {164, 54}, {0, 0}, colors::Blush, 27);
  Label("Label", &better->sceneObject(), {0, 0.5f}, {44, 44}, {10, 0}, "Try", 22, palette::Ink,
        engine::TextAnchor::MiddleLeft);
  auto* betterIcon = Place("Icon", &better->sceneObject(), {0, 0.5f}, {46, 46}, {52, 0});
  auto* betterPicture = betterIcon->sceneObject().AddComponent<engine::Image>();
  betterPicture->preserveAspect = true;
  betterPicture->raycastTarget = false;
  Label("Gain", &better->sceneObject(), {1, 0.5f}, {58, 44}, {-8, 0}, "", 26, palette::Rose,
        engine::TextAnchor::MiddleRight, true);
  return &row->sceneObject();
}

// Takes the home screen and the feed as well as the manager, because the end of the vote hides the
// first and opens the second; both have to be built already.
PopupVoting* BuildVote(UIManager& manager, UIHome& home, UIInstagram& feed) {
  auto* card = kit::PopupFrame("PopupVoting", manager.UIPopupHolder.get(), {960, 1600}, "The judges say");
  card->anchoredPosition = {0, 30};
  engine::SceneObject* root = card->sceneObject().parent();
  auto* vote = root->AddComponent<PopupVoting>();
  vote->userData = manager.userSaveData;
  vote->dressDb = &DressDb::Asset();
  vote->themeData = &ThemeData::Instance();
  // On the card of 960 the picture spans 50 to 390, and the column with the hearts and the
  // breakdown, centred 200 right of the middle, spans 430 to 930.
  auto* picture = Place("Picture", &card->sceneObject(), {0.5f, 1}, {340, 604}, {-260, -170});
  kit::ShadowUnder(picture, 30);
  kit::Rounded(picture, colors::Petal, 30);
  auto* shot = Fill("Shot", &picture->sceneObject());
  shot->sizeDelta = {-16, -16};
  vote->imageShow = shot->sceneObject().AddComponent<engine::Image>();
  vote->imageShow->preserveAspect = true;
  // The picture flashes in like a camera shot, then settles.
  auto* flash = Fill("Flash", &picture->sceneObject());
  // Starts with an alpha of 0, so until the effect plays the white sheet does not hide the
  // picture.
  auto* flashImage = kit::Rounded(flash, engine::Color{1, 1, 1, 0}, 30);
  flashImage->raycastTarget = false;
  // A player of its own on the picture, separate from the entrance on the root, so the popup can
  // fire the flash at its own moment.
  auto* shotEffect = picture->sceneObject().AddComponent<engine::FeedbackPlayer>();
  shotEffect->Add(engine::AlphaFeedback(*flashImage, 0.9f, 0, {.duration = 0.45}));
  shotEffect->Add(engine::ScaleFeedback(picture->sceneObject(), {1.08f, 1.08f, 1}, {1, 1, 1},
                                        {.duration = 0.4, .ease = engine::Ease::OutBack}));
  vote->feedbacksEfectShot = shotEffect;
  auto* heart = kit::Card("Hearts", &card->sceneObject(), {0.5f, 1}, {360, 110}, {kColumnX, -170}, palette::Rose, 55);
  auto* countHeart = Place("Heart", &heart->sceneObject(), {0, 0.5f}, {60, 60}, {40, 0});
  countHeart->sceneObject().AddComponent<engine::Image>()->sprite = engine::Sprite("sprites/fx/heart.png");
  vote->textHeart = Label("Count", &heart->sceneObject(), {0.5f, 0.5f}, {220, 100}, {30, 0}, "0", 60, colors::White,
                          engine::TextAnchor::MiddleCenter, true);
  // Stretched across the card: the opening sets only its height. While tall it covers the
  // bonus with the first comments, then shrinks to let the bonus in.
  auto* panel = Place("Comments", &card->sceneObject(), {0.5f, 1}, {0, 200}, {0, -910});
  // With the anchors on both edges a width of 0 means as wide as the card, so setting the height
  // alone leaves the width right.
  panel->anchorMin = {0, 1};
  panel->anchorMax = {1, 1};
  AddPanel(panel, palette::Card)->raycastTarget = false;
  // The mask cuts off the rows that lie outside the panel, and its own picture stays visible as
  // the background of the comments.
  panel->sceneObject().AddComponent<engine::Mask>()->showMaskGraphic = true;
  vote->textPanel = panel;
  // Hung from the panel's bottom edge, with its own lower edge 600 below it. Being 660 high, it
  // starts with only its top 60 inside the panel, and the rest comes into view as it is moved up.
  auto* column = Place("Column", &panel->sceneObject(), {0.5f, 0}, {820, 660}, {0, -600});
  CommentRows(&column->sceneObject());
  vote->textTransform = column;
  BonusBar(vote, &card->sceneObject());
  // The label is left empty, since this button shows two parts of its own instead: the words on
  // the left and a chip with the reward on the right.
  vote->bonusButton = PillButton("BtnBonus", &card->sceneObject(), {0.5f, 0}, {680, 140}, {0, 140}, "",
                                 colors::White, palette::Rose);
  engine::SceneObject& bonus = vote->bonusButton->sceneObject();
  Label("Watch", &bonus, {0, 0.5f}, {380, 100}, {50, 0}, "▶ Watch an ad", 44, palette::Rose,
        engine::TextAnchor::MiddleLeft, true);
  auto* chip = Place("Reward", &bonus, {1, 0.5f}, {230, 100}, {-20, 0});
  kit::Rounded(chip, palette::Rose, 50);
  // The number fills 14 to 150 of the chip and is aligned right, so it stays next to the heart,
  // which starts at 158, however many digits it has.
  vote->textBonusReward = Label("Bonus", &chip->sceneObject(), {0, 0.5f}, {136, 90}, {14, 0}, "", 44, colors::White,
                                engine::TextAnchor::MiddleRight, true);
  auto* heartIcon = Place("Heart", &chip->sceneObject(), {1, 0.5f}, {56, 56}, {-16, 0});
  auto* heartImage = heartIcon->sceneObject().AddComponent<engine::Image>();
  heartImage->sprite = engine::Sprite("sprites/fx/heart.png");
  heartImage->color = colors::White;
  // The height of 100 is raised to the 120 minimum, so the button reaches from 20 to 140 above the
  // card's edge and touches the bonus button, which starts at 140.
  vote->noThankButton = PillButton("BtnNoThanks", &card->sceneObject(), {0.5f, 0}, {360, 100}, {0, 20}, "No, thanks",
                                   colors::White, palette::Ink);
  // PillButton puts the shadow beside the button and not inside it. Hiding the button would leave
  // the shadow on the card, so the popup gets both; the name is the button's name with "Shadow"
  // added.
  vote->noThankShadow = card->sceneObject().Find("BtnNoThanksShadow");
  // Ten rows of 58 make 580, so the column ends at 880 and leaves 30 above the comments at 910.
  auto* breakdown = Place("Breakdown", &card->sceneObject(), {0.5f, 1}, {kColumnWidth, 10 * kBreakdownRow},
                          {kColumnX, -300});
  vote->breakdown = breakdown->sceneObject().AddComponent<VoteBreakdown>();
  vote->breakdown->rowTemplate = BreakdownRow;
  // The same constant sizes the rows in BreakdownRow, so the step and the row height change
  // together.
  vote->breakdown->rowStep = kBreakdownRow;
  // The centre of the count: its card starts at 170 and is 110 high, so 170 + 55 = 225. The burst
  // below uses the same point; move them along with the card.
  vote->heartParticle = HeartParticles("HeartStream", &card->sceneObject(), {0.5f, 1}, {kColumnX, -225});
  vote->heartParticle->loop = true;
  vote->heartParticle->rateOverTime = 16;
  vote->heartParticle->speed = {2.5f, 4.5f};
  vote->heartParticle->spread = 80;
  vote->heartParticle->gravity = {0, -1};
  vote->heartParticle->startColor = palette::Rose;
  vote->heartParticle2 = HeartParticles("HeartBurst", &card->sceneObject(), {0.5f, 1}, {kColumnX, -225});
  vote->heartParticle2->loop = true;
  // Two bursts per cycle, 36 hearts at once and 24 half a second later, and looping repeats the
  // pair. This system has no steady rate set here, unlike the stream.
  vote->heartParticle2->bursts = {{0, 36}, {0.5f, 24}};
  vote->heartParticle2->speed = {6, 12};
  vote->heartParticle2->gravity = {0, -5};
  vote->heartParticle2->startSize = {0.5f, 0.9f};
  vote->heartParticle2->startColor = Hex(0xFF8DB5);
  // Both fly out from behind the count, over the picture and the comments: the count is drawn
  // after the comments panel (it sits clear above it) and the hearts just before the count.
  // Drawn under the panel, a heart was cut off flat at its top edge.
  heart->sceneObject().SetSiblingIndex(panel->sceneObject().SiblingIndex());
  // The count's index is read again on each turn because putting a system before it can move it.
  // With the count at 5, the stream takes 5, the count moves to 6, and the burst takes 6: the
  // order becomes stream, burst, count.
  for (engine::ParticleSystem* hearts : {vote->heartParticle.get(), vote->heartParticle2.get()})
    hearts->sceneObject().SetSiblingIndex(heart->sceneObject().SiblingIndex());
  engine::Ref<PopupVoting> self(vote);
  // Both buttons end in the same method: true asks for the bonus, false declines it.
  OnClick(vote->bonusButton.get(), [self] {
    if (PopupVoting* v = self.get()) v->BonusHeartBtn(true);
  });
  OnClick(vote->noThankButton.get(), [self] {
    if (PopupVoting* v = self.get()) v->BonusHeartBtn(false);
  });
  engine::Ref<UIManager> managerRef(&manager);
  engine::Ref<UIHome> homeRef(&home);
  engine::Ref<UIInstagram> feedRef(&feed);
  // Lets the feed refresh its posts and followers as soon as the vote has stored its result,
  // before the feed is opened by the callback below.
  vote->onResultStored = [feedRef] {
    if (UIInstagram* f = feedRef.get()) f->UpdatePostAndFollowInstagram();
  };
  // The order matters: the home screen goes away, the manager brings up the feed, and then the
  // feed starts its transition while it is the screen being shown. Each handle is tested
  // separately, so one missing screen does not stop the others.
  vote->onShowFeed = [managerRef, homeRef, feedRef] {
    if (UIHome* h = homeRef.get()) h->sceneObject().SetActive(false);
    if (UIManager* m = managerRef.get()) m->ShowUiInstagram();
    if (UIInstagram* f = feedRef.get()) f->TransitionVotingToInstagram();
  };
  return vote;
}

// A post: the owner's line, the square picture, the hearts and one comment.
ItemInstagram* FeedTile(engine::SceneObject* parent) {
  // The grid sizes this outer object, while everything visible hangs on its child "Back".
  auto* rect = engine::CreateUIObject("Post", parent);
  auto* tile = rect->sceneObject().AddComponent<ItemInstagram>();
  auto* back = Fill("Back", &rect->sceneObject());
  auto* face = kit::Rounded(back, colors::White, 30);
  // The button sits on the child, so the sinking scales the picture of the post and leaves the
  // cell that the grid lays out untouched.
  auto* button = kit::Pressable(back, face);
  engine::Ref<ItemInstagram> self(tile);
  OnClick(button, [self] {
    if (ItemInstagram* t = self.get()) t->SelectItemInstagram();
  });
  engine::SceneObject* card = &back->sceneObject();
  // The ItemInstagram stays on the outer object, so its content can be switched off without
  // switching off the component itself.
  tile->content = card;
  auto* avatar = Place("Avatar", card, {0, 1}, {64, 64}, {16, -14});
  // The pictures on the card let touches pass, so a tap anywhere on the post reaches the button's
  // face behind them.
  kit::Circle(avatar, colors::Petal)->raycastTarget = false;
  tile->avatar = Fill("Picture", &avatar->sceneObject())->sceneObject().AddComponent<engine::Image>();
  tile->avatar->raycastTarget = false;
  tile->nameUser = Label("Name", card, {0, 1}, {250, 64}, {92, -14}, "", 30, palette::Ink,
                         engine::TextAnchor::MiddleLeft, true);
  tile->theme = Label("Theme", card, {1, 1}, {140, 64}, {-16, -14}, "", 28, palette::Lilac,
                      engine::TextAnchor::MiddleRight, true);
  // The parts follow each other down the cell of 660: the owner's line to 78, the picture from 92
  // to 552, the hearts from 566 and the comment from 614 to exactly 660. Growing one means moving
  // those below it.
  auto* frame = Place("Frame", card, {0.5f, 1}, {460, 460}, {0, -92});
  kit::Rounded(frame, colors::Petal, 16)->raycastTarget = false;
  tile->dollShow = Fill("Picture", &frame->sceneObject())->sceneObject().AddComponent<engine::Image>();
  tile->dollShow->raycastTarget = false;
  // Made after the picture, so while it is shown it covers it.
  auto* placeholder = Fill("Placeholder", &frame->sceneObject());
  kit::Rounded(placeholder, colors::Petal, 16)->raycastTarget = false;
  Label("Text", &placeholder->sceneObject(), {0.5f, 0.5f}, {300, 120}, {}, "Photo\nmissing", 36, palette::Ink);
  tile->placeholder = &placeholder->sceneObject();
  auto* heart = Place("Heart", card, {0, 1}, {44, 44}, {18, -566});
  auto* heartImage = heart->sceneObject().AddComponent<engine::Image>();
  heartImage->sprite = engine::Sprite("sprites/fx/heart.png");
  heartImage->color = palette::Rose;
  heartImage->raycastTarget = false;
  tile->heartCount = Label("Hearts", card, {0, 1}, {200, 50}, {72, -563}, "0", 34, palette::Rose,
                           engine::TextAnchor::MiddleLeft, true);
  tile->comment = Label("Comment", card, {0, 1}, {460, 46}, {18, -614}, "", 28, palette::Ink,
                        engine::TextAnchor::MiddleLeft);
  // The comment has one line of height at the very bottom of the post, so a long one must not
  // wrap.
  tile->comment->wrap = false;
  return tile;
}

// Opened over the feed: kept above the MREC along the bottom edge.
PopupPlayAgain* BuildPlayAgain(UIManager& manager, UISelectTheme& themes) {
  auto* card = kit::PopupFrame("PopupPlayAgain", manager.UIPopupHolder.get(), {880, 1120}, "Your show");
  // On a screen 1920 high the card's lower edge ends up at 960 - 560 + 350 = 750 above the bottom.
  card->anchoredPosition = {0, 350};
  auto* popup = card->sceneObject().parent()->AddComponent<PopupPlayAgain>();
  popup->userData = manager.userSaveData;
  popup->themeData = &ThemeData::Instance();
  auto* avatar = Place("Avatar", &card->sceneObject(), {0.5f, 1}, {80, 80}, {-160, -160});
  kit::Circle(avatar, colors::Petal);
  popup->avatarUser = Fill("Picture", &avatar->sceneObject())->sceneObject().AddComponent<engine::Image>();
  popup->nameUser = Label("Name", &card->sceneObject(), {0.5f, 1}, {300, 80}, {40, -160}, "", 38, palette::Ink,
                          engine::TextAnchor::MiddleLeft, true);
  // The picture ends at 820, the hearts take 840 to 936, and the buttons start at 1120 - 40 - 130
  // = 950, so there is little room to make any of them taller.
  auto* picture = Place("Picture", &card->sceneObject(), {0.5f, 1}, {560, 560}, {0, -260});
  kit::Rounded(picture, colors::Petal, 30);
  auto* shot = Fill("Shot", &picture->sceneObject());
  shot->sizeDelta = {-20, -20};
  popup->itemImg = shot->sceneObject().AddComponent<engine::Image>();
  popup->itemImg->preserveAspect = true;
  auto* heart = kit::Card("Hearts", &card->sceneObject(), {0.5f, 1}, {300, 96}, {0, -840}, palette::Rose, 48);
  auto* heartIcon = Place("Heart", &heart->sceneObject(), {0, 0.5f}, {50, 50}, {36, 0});
  auto* heartImage = heartIcon->sceneObject().AddComponent<engine::Image>();
  heartImage->sprite = engine::Sprite("sprites/fx/heart.png");
  popup->heartCurrent = Label("Count", &heart->sceneObject(), {0.5f, 0.5f}, {180, 90}, {30, 0}, "0", 54, colors::White,
                              engine::TextAnchor::MiddleCenter, true);
  engine::Ref<PopupPlayAgain> self(popup);
  // The two buttons share the card's width of 880: this one takes 60 to 500 and the other 520 to
  // 820.
  OnClick(PillButton("BtnPlayAgain", &card->sceneObject(), {0, 0}, {440, 130}, {60, 40}, "Play again", palette::Rose,
                     colors::White),
          [self] {
            if (PopupPlayAgain* p = self.get()) p->PlayAgain();
          });
  OnClick(PillButton("BtnClose", &card->sceneObject(), {1, 0}, {300, 130}, {-60, 40}, "Close", colors::Petal,
                     palette::Ink),
          [self] {
            if (PopupPlayAgain* p = self.get()) p->ClosePopupPlayAgain();
          });
  engine::Ref<UISelectTheme> themesRef(&themes);
  // Hands the post's theme straight to the theme screen. This callback does not hide the popup or
  // change the screen.
  popup->onPlayAgain = [themesRef](const Theme& theme) {
    if (UISelectTheme* screen = themesRef.get()) screen->PlayTheme(theme);
  };
  return popup;
}

// Needs the replay popup, which opens when a post is chosen. `place` must already have its
// RectTransform.
UIInstagram* BuildFeed(engine::SceneObject& place, UIManager& manager, PopupPlayAgain& playAgain) {
  auto* rect = place.GetComponent<engine::RectTransform>();
  AddPanel(rect, colors::Blush);
  auto* feed = place.AddComponent<UIInstagram>();
  feed->userData = manager.userSaveData;
  feed->themeData = &ThemeData::Instance();
  auto* profile = kit::Card("Profile", &place, {0.5f, 1}, {1020, 280}, {0, -30}, colors::White, 48);
  auto* avatar = Place("Avatar", &profile->sceneObject(), {0, 0.5f}, {200, 200}, {40, 0});
  kit::Circle(avatar, colors::Petal);
  feed->userAvater = Fill("Picture", &avatar->sceneObject())->sceneObject().AddComponent<engine::Image>();
  auto* nameFrame = Place("NameUser", &profile->sceneObject(), {0, 1}, {700, 96}, {280, -30});
  kit::Rounded(nameFrame, colors::Blush, 30);
  auto* input = nameFrame->sceneObject().AddComponent<engine::TextInput>();
  // At this size the longest name kept fits the frame; the placeholder shows until one is chosen.
  input->textComponent = Label("Text", &nameFrame->sceneObject(), {0.5f, 0.5f}, {660, 90}, {}, "", 40, palette::Ink,
                               engine::TextAnchor::MiddleLeft, true);
  // Shows the name that a freshly made UserInfo has, so the default name is kept in one place.
  input->placeholder = Label("Placeholder", &nameFrame->sceneObject(), {0.5f, 0.5f}, {660, 90}, {},
                             UserInfo{}.nameUser, 40, palette::Lilac, engine::TextAnchor::MiddleLeft, true);
  // The field stops typing at the same length the feed keeps, because both come from one constant.
  input->characterLimit = static_cast<int>(show_feed::kMaxNameLength);
  feed->nameUser = input;
  engine::Ref<UIInstagram> self(feed);
  // The text handed to the listener is not used: ChangerNameUser takes no argument, so the feed
  // has to hold the input field, which is set just above.
  input->onEndEdit.AddListener([self](const std::string&) {
    if (UIInstagram* f = self.get()) f->ChangerNameUser();
  });
  // Builds one figure with its caption. The number is returned and the caption goes out through
  // `words`, so the feed can change both texts later.
  auto count = [&](const char* name, float x, const char* caption, engine::Ref<engine::Text>& words) {
    auto* box = Place(name, &profile->sceneObject(), {0, 0}, {300, 130}, {x, 20});
    words = Label("Caption", &box->sceneObject(), {0.5f, 0}, {300, 50}, {0, 0}, caption, 34, palette::Lilac);
    return Label("Count", &box->sceneObject(), {0.5f, 1}, {300, 80}, {0, 0}, "0", 56, palette::Ink,
                 engine::TextAnchor::MiddleCenter, true);
  };
  feed->post = count("Posts", 300, "posts", feed->postCaption);
  feed->follow = count("Followers", 640, "followers", feed->followCaption);
  // The posts scroll between the profile and the next-show button, above the MREC.
  auto* view = Place("Posts", &place, {0.5f, 1}, {1020, 660}, {0, -330});
  // The mask needs a picture to cut by; this one has the colour of the screen behind it, so
  // showing it makes no visible edge.
  AddPanel(view, colors::Blush);
  view->sceneObject().AddComponent<engine::Mask>()->showMaskGraphic = true;
  auto* scroller = view->sceneObject().AddComponent<engine::ScrollRect>();
  scroller->movementType = engine::ScrollRect::MovementType::Clamped;
  auto* content = engine::CreateUIObject("Content", &view->sceneObject());
  // Fixed to the top of the view with its pivot there, so the content grows downwards as posts are
  // added and the first row keeps its place.
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  content->pivot = {0.5f, 1};
  // Leaves room for the scrollbar: 1020 - 24 = 996, which is exactly two cells of 492 and the gap
  // of 12.
  content->sizeDelta = {-24, 0};
  auto* layout = content->sceneObject().AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = {492, 660};
  layout->spacing = {12, 20};
  layout->columns = 2;
  // A lone first post stands in the middle, not in the left half of an empty row.
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  layout->fitToContent = true;
  scroller->content = content;
  auto* track = Place("Scrollbar", &view->sceneObject(), {1, 0.5f}, {10, 600}, {-2, 0});
  // The track is fully transparent, so what is seen of the scrollbar is its handle.
  kit::Rounded(track, engine::Color{0, 0, 0, 0}, 5);
  auto* handle = engine::CreateUIObject("Handle", &track->sceneObject());
  kit::Rounded(handle, palette::Lilac, 5);
  auto* bar = track->sceneObject().AddComponent<engine::Scrollbar>();
  bar->handleRect = handle;
  // The same bar is given to the scroll view and to the feed, so both work on one scroll position.
  scroller->verticalScrollbar = bar;
  feed->scroll = bar;
  feed->grupItem = &content->sceneObject();
  feed->viewport = view;
  feed->itemDollTemplate = FeedTile;
  OnClick(PillButton("BtnCloseInstagram", &place, {0.5f, 0}, {520, 140}, {0, kMRecSpace + 10}, "Next show",
                     palette::Rose, colors::White),
          [self] {
            if (UIInstagram* f = self.get()) f->CloseUIInstagram();
          });
  // A new post is presented over the feed: it pops out at the size of a phone picture.
  // A second's flourish: taps go through to the feed.
  auto* present = Fill("PanelShow", &place);
  // Made after the profile, the posts and the button, so it is drawn over all of them.
  AddPanel(present, colors::Dim)->raycastTarget = false;
  feed->panelShowTransform = &present->sceneObject();
  auto* frame = Place("ShowTransform", &present->sceneObject(), {0.5f, 1}, {520, 924}, {0, -70});
  kit::Rounded(frame, colors::White, 30)->raycastTarget = false;
  auto* shown = Fill("Picture", &frame->sceneObject());
  shown->sizeDelta = {-24, -24};
  // This image is not stored in a field of the feed; it is reached as the child of
  // `showTransform`.
  auto* shownImage = shown->sceneObject().AddComponent<engine::Image>();
  shownImage->preserveAspect = true;
  shownImage->raycastTarget = false;
  feed->showTransform = frame;
  auto* presentation = present->sceneObject().AddComponent<engine::FeedbackPlayer>();
  presentation->Add(engine::ScaleFeedback(frame->sceneObject(), {0.6f, 0.6f, 1}, {1, 1, 1},
                                          {.duration = 0.35, .ease = engine::Ease::OutBack}));
  feed->feedbacks = presentation;
  engine::Ref<UIManager> managerRef(&manager);
  feed->onClose = [managerRef] {
    if (UIManager* m = managerRef.get()) m->ShowUiSelectTheme();
  };
  engine::Ref<PopupPlayAgain> playAgainRef(&playAgain);
  // The popup is filled before it is shown, so it does not appear with the picture of the post
  // chosen earlier. If the popup is gone, the tap has no effect.
  feed->onSelectItem = [playAgainRef](const std::string& id, const engine::Sprite& sprite) {
    PopupPlayAgain* popup = playAgainRef.get();
    if (!popup) return;
    popup->InitPopupPlayAgain(id, sprite);
    popup->sceneObject().SetActive(true);
  };
  // Comes after every field and callback of the feed is set, for the same reason as the theme
  // screen's last step.
  feed->InitInstagram();
  return feed;
}

}  // namespace

// The manager must already have its theme and feed places, its popup holder and its reward
// screens, since they are used here without a test. Building twice would add every component and
// button a second time.
void BuildShowScreens(engine::SceneObject& canvas, UIManager& manager, UIHome& home) {
  (void)canvas;
  // Without a main camera no ScreenshotHandler is added, and the rest of the screens are still
  // built.
  if (engine::Camera* camera = engine::Camera::main()) {
    auto* photographer = camera->sceneObject().AddComponent<ScreenshotHandler>();
    photographer->userData = manager.userSaveData;
  }
  UISelectTheme* themes = BuildThemeScreen(*manager.uiSelectTheme.get(), manager);
  themes->background = ThemeStage(manager);
  ThemeScreenButtons(*themes, manager);
  UserSaveData* userData = manager.userSaveData;
  // This popup is made when the manager calls the template, not now. The lambda keeps the plain
  // pointer to the save data, which therefore has to live as long as the template.
  manager.PopupRecommentTemplate = [userData](engine::SceneObject* holder) {
    return BuildRecommendation(holder, userData);
  };
  PopupPlayAgain* playAgain = BuildPlayAgain(manager, *themes);
  UIInstagram* feed = BuildFeed(*manager.uiInstagram.get(), manager, *playAgain);
  PopupVoting* vote = BuildVote(manager, home, *feed);

  // The dress-up grid puts the items that suit the drawn theme first; the random dress
  // dresses her for it.
  engine::Ref<UISelectTheme> themesRef(themes);
  // Reads the theme at the moment of the call, so the users of this function follow each new draw.
  // It gives null when the theme screen is gone, so they have to accept null.
  auto drawnTheme = [themesRef]() -> const Theme* {
    UISelectTheme* screen = themesRef.get();
    return screen ? screen->themeSelected : nullptr;
  };
  // The `true` includes hidden objects in the search, since parts of the home screen may be off
  // while this runs. If the grid or the button is not found, it is passed over.
  if (auto* grid = home.sceneObject().GetComponentInChildren<ChooseStylePanel>(true)) grid->themeSelected = drawnTheme;
  if (auto* random = home.sceneObject().GetComponentInChildren<BtnRandomDress>(true)) random->themeSelected = drawnTheme;

  // Placed on the manager's object and not on the home screen, which is switched off when the vote
  // opens the feed.
  auto* submit = manager.sceneObject().AddComponent<BtnSupmitConfirm>();
  submit->userData = manager.userSaveData;
  submit->feed = feed;
  submit->vote = vote;
  submit->themes = themes;
  // From the send to the vote the dress-up takes no taps: the vote scores the outfit in the picture.
  auto* blocker = Fill("SendBlocker", &home.sceneObject());
  // Fully transparent, yet still a panel that catches touches. It starts switched off, and
  // BtnSupmitConfirm gets it to switch.
  AddPanel(blocker, engine::Color::Clear());
  blocker->sceneObject().SetActive(false);
  submit->sendBlocker = &blocker->sceneObject();

  auto* bar = Place("SubmitBar", &home.sceneObject(), {1, 0}, {420, 200}, {-240, kBannerSpace + 20});
  engine::Ref<UIManager> managerRef(&manager);
  // Opens the confirmation first and then moves the tutorial on. Step 17 is marked before
  // NextTouchStep is called, and with no tutorial, or with step 17 already done, a tap just opens
  // the confirmation.
  OnClick(PillButton("BtnSubmitShow", &bar->sceneObject(), {0.5f, 0.5f}, {400, 140}, {}, "Submit", palette::Rose,
                     colors::White),
          [managerRef] {
            if (UIManager* m = managerRef.get()) m->ShowPopupSubmitConfirm();
            if (TouchManager* tutorial = TouchManager::instance.get(); tutorial && !TouchManager::IsDone(17)) {
              tutorial->SkipSaveTouch(17);
              tutorial->NextTouchStep();
            }
          });
  home.showBuilderOnlyUIObjects.emplace_back(&bar->sceneObject());

  // In the top bar, where the room's camera button sits: lower down it covered the doll's raised hands.
  auto* title = kit::Card("ShowTitle", &home.sceneObject(), {0.5f, 1}, {290, 80}, {215, -70}, colors::White, 40);
  // The label lives on the home screen but belongs to the theme screen, which holds it so that it
  // can write the theme's name there.
  themes->textTitleShow = Label("TextTitleShow", &title->sceneObject(), {0.5f, 0.5f}, {270, 76}, {}, "", 44,
                                palette::Rose, engine::TextAnchor::MiddleCenter, true);
  home.showBuilderOnlyUIObjects.emplace_back(&title->sceneObject());
}

}  // namespace scenes
