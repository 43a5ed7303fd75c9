// The reward screens: big rounded cards on a soft pink backdrop, one bold action per card,
// countdowns in large figures.
#include "scenes/RewardScreens.h"

#include "ads/MRecCover.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ParticleImages.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "rewards/BtnDaily.h"
#include "rewards/BtnGift.h"
#include "rewards/BtnOnlineReward.h"
#include "rewards/RewardReveal.h"
#include "rewards/UIGift.h"
#include "scenes/UiBuild.h"

namespace scenes {

namespace {

namespace look {
inline constexpr engine::Color Backdrop = Hex(0xFFE4EF);
inline constexpr engine::Color DayCard = Hex(0xFFFFFF);
// Handed to the daily screen together with DayCard, as its choose and defause colours; the day
// panels themselves start untinted.
inline constexpr engine::Color Today = Hex(0xFFF3C4);
inline constexpr engine::Color Pink = Hex(0xFFD6E7);
inline constexpr engine::Color Yellow = Hex(0xFFF0B8);
inline constexpr engine::Color Green = Hex(0x2E9E63);
// A locked day is veiled lightly: its name, items and what it gives still read.
inline constexpr engine::Color Shade = HexA(0xEFE6EC70);
// The last byte is the opacity: 0x99 is 153 of 255, so the page behind a popup still shows through
// at 40%.
inline constexpr engine::Color Veil = HexA(0x3A1B3399);
inline constexpr engine::Color Muted = Hex(0x9A7F95);
}  // namespace look

// Reference pixels (1080 × 1920). The daily and online screens show the MREC, the gift screen
// the banner, both on the bottom edge (the ads' placement, scenes/AdsManagerTemplate.cpp):
// nothing of these screens goes into that band.
constexpr engine::Vector2 kReference{1080, 1920};
// Comes to 770, which leaves 1920 - 280 - 770 = 870 for the daily and online lists. Two rows of
// day cards take 2 × 416 + 28 = 860 of that, so a taller card or a wider gap soon runs into the
// ad's band.
constexpr float kMRecBand = 750 + 20;
constexpr float kBannerBand = 150 + 50;
// Where the day cards and the card lists start, under the page's title and subtitle.
constexpr float kListTop = 280;
// The day cards and the online list stop above the MREC, the gift list above the banner.
constexpr float kAboveMRec = kReference.y - kListTop - kMRecBand;
// Comes to 1920 - 280 - 200 = 1440. Three pack cards with their gaps and the list's top padding
// take 3 × 440 + 2 × 36 + 10 = 1402, so three are visible without scrolling.
constexpr float kAboveBanner = kReference.y - kListTop - kBannerBand;

// The name is joined into the path as it stands, so it may climb out of the folder: "../fx/heart"
// gives sprites/ui/../fx/heart.png, which is how the hearts on these screens are found.
engine::Sprite UiSprite(const char* name) { return engine::Sprite(std::string("sprites/ui/") + name + ".png"); }

engine::Image* AddSprite(engine::RectTransform* rect, const char* name, engine::Color tint = engine::Color::White()) {
  auto* image = AddPanel(rect, tint);
  image->sprite = UiSprite(name);
  return image;
}

// The picture and the Button share one object, and CreatePackCard relies on that when it recolours
// a pill through GetComponent. The label is sized from the height: a pill 100 tall gets 40 point
// text, one 120 tall gets 48.
engine::Button* PillButton(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 offset, const std::string& label,
                           const char* sprite = "reward_pill") {
  auto* rect = Place(name, parent, anchor, size, offset);
  AddSprite(rect, sprite);
  auto* button = rect->sceneObject().AddComponent<engine::Button>();
  AddLabel(Fill("Label", &rect->sceneObject()), label, size.y * 0.4f, engine::Color::White(),
           engine::TextAnchor::MiddleCenter, true);
  return button;
}

/// A full-screen page with a title, a line under it and a close button.
engine::RectTransform* Page(const std::string& name, engine::SceneObject* parent, const std::string& title,
                            const std::string& subtitle, engine::Button** close) {
  // The close button is only created here and handed back through close, because the component
  // that reacts to it is added by the caller afterwards. The page is left active; each screen
  // builder switches it off as its last step.
  auto* page = Fill(name, parent);
  AddPanel(page, look::Backdrop);
  AddLabel(Place("Title", &page->sceneObject(), {0.5f, 1}, {900, 130}, {0, -70}), title, 84, palette::Rose,
           engine::TextAnchor::MiddleCenter, true);
  // Starts 200 below the top and is 70 tall, so it ends at 270, 10 above kListTop. A taller
  // subtitle has to move the lists down too.
  AddLabel(Place("Subtitle", &page->sceneObject(), {0.5f, 1}, {900, 70}, {0, -200}), subtitle, 40, palette::Ink);
  auto* closeRect = Place("BtnClose", &page->sceneObject(), {1, 1}, {120, 120}, {-36, -76});
  AddSprite(closeRect, "reward_round");
  *close = closeRect->sceneObject().AddComponent<engine::Button>();
  AddLabel(Fill("Label", &closeRect->sceneObject()), "\xC3\x97", 76, palette::Rose, engine::TextAnchor::MiddleCenter, true);
  return page;
}

/// A slot: rounded square, an item icon as its first child, a tick in the corner.
engine::RectTransform* Slot(const std::string& name, engine::SceneObject* parent, float size) {
  auto* slot = Place(name, parent, {0.5f, 0.5f}, {size, size});
  AddSprite(slot, "reward_slot");
  // The icon must stay the first child: the daily and online builders fetch it with Child(0), so
  // ticks and shadows are added after it. At 80% of the slot, a 230 slot has a 184 icon, the size
  // PopupSlots gives its flyers.
  auto* icon = Place("Icon", &slot->sceneObject(), {0.5f, 0.5f}, {size * 0.8f, size * 0.8f});
  AddPanel(icon, engine::Color::White())->preserveAspect = true;
  return slot;
}

// The offset pushes the tick 12 past the slot's top right corner, so it overlaps the edge instead
// of covering the icon. The object is returned so that the caller can show and hide it.
engine::SceneObject* Tick(engine::SceneObject* slot, float size) {
  auto* tick = Place("Tick", slot, {1, 1}, {size, size}, {12, 12});
  AddSprite(tick, "reward_tick");
  return &tick->sceneObject();
}

engine::HorizontalLayoutGroup* Row(engine::RectTransform* rect, float spacing) {
  auto* row = rect->sceneObject().AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = spacing;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  return row;
}

/// A clamped vertical scroll list `height` tall under the page's title; its content grows with
/// its cards.
engine::ScrollRect* ScrollList(const std::string& name, engine::SceneObject* page, float height) {
  // The mask and the scroll sit on the fixed window, while the cards go under Content, which is
  // what moves. Callers must therefore add cards to scroll->content; a card placed on the window
  // itself would not scroll.
  auto* view = Place(name, page, {0.5f, 1}, {1000, height}, {0, -kListTop});
  view->sceneObject().AddComponent<engine::Mask>();
  auto* scroll = view->sceneObject().AddComponent<engine::ScrollRect>();
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  auto* content = engine::CreateUIObject("Content", &view->sceneObject());
  // Anchored across the window's top edge with its pivot there, the content takes the window's
  // width and grows downwards. With fitToContent its height follows the cards, so the starting
  // height of 0 is only a placeholder.
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  content->pivot = {0.5f, 1};
  content->sizeDelta = {0, 0};
  scroll->content = content;
  auto* column = content->sceneObject().AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 36;
  // Two online cards need 10 + 2 × 400 + 36 = 846 of the 870 available, so both are seen whole.
  // The 40 at the bottom brings the content to 886, which leaves a scroll of 16 even with only
  // two.
  column->padding.top = 10;
  column->padding.bottom = 40;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  column->fitToContent = true;
  return scroll;
}

/// A popup over a veil: a card with a title, slots and one button; hidden.
engine::RectTransform* PopupCard(const std::string& name, engine::SceneObject* parent, const std::string& title,
                                 engine::Button** ok, const std::string& okLabel) {
  // Returns the card, not the popup: callers reach the veil object through parent() and put their
  // popup component there. The whole popup is a child of the page, so it also disappears when the
  // page is hidden.
  auto* popup = Fill(name, parent);
  AddPanel(popup, look::Veil);
  // Added to the popup and not to the card or page, so that it is active just while the popup is.
  popup->sceneObject().AddComponent<Kova::AdsManager::MRecCover>();
  auto* card = Place("Card", &popup->sceneObject(), {0.5f, 0.5f}, {900, 760});
  AddSprite(card, "reward_card");
  AddLabel(Place("Title", &card->sceneObject(), {0.5f, 1}, {800, 120}, {0, -50}), title, 64, palette::Rose,
           engine::TextAnchor::MiddleCenter, true);
  *ok = PillButton("BtnOk", &card->sceneObject(), {0.5f, 0}, {400, 120}, {0, 60}, okLabel);
  // Switched off before returning, so whatever the callers add to the popup later joins an object
  // that is already inactive.
  popup->sceneObject().SetActive(false);
  return card;
}

/// Confetti of the game's colours and a few hearts, fired together from the card's middle.
engine::ParticleSystem* Confetti(engine::SceneObject* card) {
  // Builds one silent root with five emitters under it: four colours of 14 pieces and 8 hearts, 64
  // in one firing. The root is what gets returned, so the caller needs to start only that one.
  auto* rect = Place("Confetti", card, {0.5f, 0.5f}, {10, 10}, {0, 20});
  auto* root = rect->sceneObject().AddComponent<engine::ParticleSystem>();  // emits nothing: it starts its children
  // Sets up one emitter and the view that draws it on the same object. Everything leaves at time
  // 0. A piece shot straight up at the top speed of 11 against gravity 14 turns after 11 / 14 =
  // 0.79 seconds, before the shortest lifetime of 1.1, so the confetti is seen falling and not
  // just rising.
  auto burst = [](engine::SceneObject& at, engine::ParticleSystem* system, engine::Color color, const char* sprite,
                  int count) {
    system->bursts = {{0, count}};
    system->duration = 0.2f;
    system->speed = {5, 11};
    system->direction = 90;
    system->spread = 150;
    system->gravity = {0, -14};
    system->lifetime = {1.1f, 1.7f};
    system->startSize = {0.14f, 0.24f};
    system->startColor = color;
    system->shapeRadius = 0.4f;
    auto* view = at.AddComponent<engine::ParticleImages>();
    view->system = system;
    if (sprite) view->sprite = UiSprite(sprite);  // none: a plain square of confetti
  };
  const engine::Color colors[] = {palette::Rose, palette::Lilac, Hex(0xFFD05C), Hex(0x7FD1B9)};
  int n = 0;
  for (engine::Color color : colors) {
    auto* child = Place("Colour" + std::to_string(++n), &rect->sceneObject(), {0.5f, 0.5f}, {10, 10});
    burst(child->sceneObject(), child->sceneObject().AddComponent<engine::ParticleSystem>(), color, nullptr, 14);
  }
  auto* hearts = Place("Hearts", &rect->sceneObject(), {0.5f, 0.5f}, {10, 10});
  auto* heartSystem = hearts->sceneObject().AddComponent<engine::ParticleSystem>();
  burst(hearts->sceneObject(), heartSystem, palette::Rose, "../fx/heart", 8);
  // These two must follow the burst call, which sets the same fields and would overwrite them.
  // With gravity at 6 a heart launched at 11 rises for 1.83 seconds, longer than its longest life
  // of 1.7, so the quickest ones float up until they vanish.
  heartSystem->startSize = {0.3f, 0.5f};
  heartSystem->gravity = {0, -6};
  return root;
}

/// The popup's item slots, and the opening played over them each time it shows: a gift box
/// that shakes and bursts, the slots popping out, the items flying into the wardrobe badge.
std::vector<engine::Ref<engine::SceneObject>> PopupSlots(engine::RectTransform* card, int count) {
  // The row is 820 wide and holds three slots: 3 × 230 + 2 × 30 = 750. A fourth would need 1010,
  // more than the 900 of the card, so count should stay at three unless the sizes change too.
  auto* row = Place("Items", &card->sceneObject(), {0.5f, 0.5f}, {820, 260}, {0, 20});
  Row(row, 30);
  std::vector<engine::Ref<engine::SceneObject>> slots;
  // The card's parent is the popup made by PopupCard, so this only works with a card from there.
  // RewardReveal ends up on the same object as the popup component, the one that is switched on
  // and off.
  auto* reveal = card->sceneObject().parent()->AddComponent<RewardReveal>();
  reveal->card = card;
  for (int i = 0; i < count; ++i) {
    engine::RectTransform* slot = Slot("Slot" + std::to_string(i + 1), &row->sceneObject(), 230);
    slots.emplace_back(&slot->sceneObject());
    reveal->slots.emplace_back(slot);
  }
  // Placed low on the right, beside the OK button: it starts 285 from the card's middle, while the
  // button, 400 wide, ends at 200. From here on the parts are added after the slots, so they are
  // drawn over them.
  auto* wardrobe = Place("Wardrobe", &card->sceneObject(), {0.5f, 0.5f}, {110, 110}, {340, -250});
  AddSprite(wardrobe, "reward_wardrobe");
  reveal->wardrobe = wardrobe;
  reveal->wardrobeCount = AddLabel(Place("Count", &wardrobe->sceneObject(), {0.5f, 0.5f}, {120, 60}, {0, 80}), "", 44,
                                   palette::Rose, engine::TextAnchor::MiddleCenter, true);
  // One flyer per slot in the same order, so the two lists in the reveal match by index. Flyers
  // start hidden, and they ignore taps because they lie above the OK button in drawing order and
  // would otherwise block it.
  for (int i = 0; i < count; ++i) {
    auto* flyer = Place("Flyer" + std::to_string(i + 1), &card->sceneObject(), {0.5f, 0.5f}, {184, 184});
    auto* image = AddPanel(flyer, engine::Color::White());
    image->preserveAspect = true;
    image->raycastTarget = false;
    flyer->sceneObject().SetActive(false);
    reveal->flyers.emplace_back(image);
  }
  auto* box = Place("GiftBox", &card->sceneObject(), {0.5f, 0.5f}, {240, 188}, {0, 0});
  // The box and its lid let taps through too, for the same reason as the flyers.
  AddSprite(box, "reward_box")->raycastTarget = false;
  auto* lid = Place("Lid", &box->sceneObject(), {0.5f, 0.5f}, {270, 140}, {0, 124});
  AddSprite(lid, "reward_lid")->raycastTarget = false;
  reveal->box = box;
  reveal->lid = lid;
  reveal->confetti = Confetti(&card->sceneObject());
  // Called once every part has been assigned; a new part of the opening has to be set above this
  // line.
  reveal->Build();
  return slots;
}

// ---- daily ------------------------------------------------------------------------------

constexpr int kDailySlots = 3;
// Three columns of two rows: the six days fit between the title and the MREC.
constexpr engine::Vector2 kDayCard{316, 416};
// Across, 3 × 316 + 2 × 26 = 1000, exactly the width of the Days area, so neither the card nor the
// gap can widen without changing that area.
constexpr engine::Vector2 kDaySpacing{26, 28};

// Makes one day card; the daily screen receives this function as its template. The card is built
// with the parts of every state at once, and none is hidden here: claim button, received mark,
// locked mark and countdown share the bottom strip, so the panel has to choose which of them show.
DayDailyRewardRender* CreateDayPanel(engine::SceneObject* parent) {
  const engine::Vector2 size = kDayCard;
  // The number comes from the children already under the parent, counted before this one is added:
  // the first card is Day1. Cards left over from an earlier fill would push the numbers up.
  auto* root = engine::CreateUIObject("Day" + std::to_string(parent->ChildCount() + 1), parent);
  root->sizeDelta = size;
  auto* panel = root->sceneObject().AddComponent<DayDailyRewardRender>();

  // First child, so it is drawn behind the card. On a stretched rect the 48 is extra size, 24 on
  // each side, which still fits in the gaps of 26 and 28 without touching the neighbouring cards.
  auto* glow = Fill("Glow", &root->sceneObject());
  glow->sizeDelta = {48, 48};  // spills around the card
  AddSprite(glow, "reward_glow");
  panel->glow = &glow->sceneObject();
  panel->background = AddSprite(Fill("Card", &root->sceneObject()), "reward_card");
  panel->textDay = AddLabel(Place("TextDay", &root->sceneObject(), {0.5f, 1}, {size.x - 20, 80}, {0, -16}), "Day", 50,
                            palette::Ink, engine::TextAnchor::MiddleCenter, true);

  // Three slots and their gaps take 3 × 94 + 2 × 6 = 294 of the 300 the row has; a larger slot
  // would spill over the card.
  constexpr float kSlot = 94;
  auto* items = Place("Items", &root->sceneObject(), {0.5f, 0.5f}, {size.x - 16, kSlot + 20}, {0, 58});
  Row(items, 6);
  for (int i = 0; i < kDailySlots; ++i) {
    auto* slot = Slot("Item" + std::to_string(i + 1), &items->sceneObject(), kSlot);
    auto* render = slot->sceneObject().AddComponent<ItemDailyRewardRender>();
    render->itemReward = slot->sceneObject().Child(0)->GetComponent<engine::Image>();
    render->tick = Tick(&slot->sceneObject(), 44)->AddComponent<engine::Image>();
    render->tick->sprite = UiSprite("reward_tick");
    panel->itemRewards.emplace_back(render);
  }
  panel->textGives = AddLabel(Place("TextGives", &root->sceneObject(), {0.5f, 0}, {size.x - 20, 78}, {0, 134}), "", 23,
                              palette::Ink, engine::TextAnchor::MiddleCenter);
  panel->btnClaim = PillButton("BtnClaim", &root->sceneObject(), {0.5f, 0}, {size.x - 50, 100}, {0, 30}, "Claim");
  // The listener holds a bare pointer to the panel. The button sits under the panel's own object
  // and so shares its lifetime; moving it elsewhere would break that.
  panel->btnClaim->onClick.AddListener([panel] { panel->ClaimBtn(); });

  auto* received = Place("Received", &root->sceneObject(), {0.5f, 0}, {size.x - 30, 100}, {0, 30});
  AddLabel(received, "\xE2\x9C\x93 Received", 42, look::Green, engine::TextAnchor::MiddleCenter, true);
  panel->received = &received->sceneObject();

  // The order of children matters here: the veil dims what was added before it, while the locked
  // mark and the countdown come after it and keep their full colour.
  auto* shadow = Fill("Shadow", &root->sceneObject());
  AddSprite(shadow, "reward_card", look::Shade);
  panel->shadow = &shadow->sceneObject();
  auto* locked = Place("Locked", &root->sceneObject(), {0.5f, 0}, {size.x - 30, 100}, {0, 30});
  AddLabel(locked, "Locked", 40, look::Muted, engine::TextAnchor::MiddleCenter, true);
  panel->locked = &locked->sceneObject();
  panel->textClaimIn = AddLabel(Place("TextClaimIn", &root->sceneObject(), {0.5f, 0}, {size.x - 20, 120}, {0, 22}),
                                "", 42, palette::Rose, engine::TextAnchor::MiddleCenter, true);
  return panel;
}

}  // namespace

// Builds the frame and the popup but no day cards: the screen is given the grid as the place for
// them and CreateDayPanel as the way to make them. The page is hidden at the end, so it takes a
// later call to show it.
UIDailyReward* CreateDailyRewardScreen(engine::SceneObject* parent) {
  engine::Button* close = nullptr;
  auto* page = Page("UiDailyReward", parent, "Daily Reward", "A new gift every day you play", &close);
  auto* screen = page->sceneObject().AddComponent<UIDailyReward>();
  close->onClick.AddListener([screen] { screen->OnCloseUIDaily(); });

  auto* days = Place("Days", &page->sceneObject(), {0.5f, 1}, {1000, kAboveMRec}, {0, -kListTop});
  auto* grid = days->sceneObject().AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kDayCard;
  grid->spacing = kDaySpacing;
  grid->columns = 3;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  screen->dailyRewardTransform = days;
  screen->dayDailePref = CreateDayPanel;
  screen->defause = look::DayCard;
  screen->choose = look::Today;
  // The claim pills are built with reward_pill, so the first of these restores the look they start
  // with and the second is the alternative.
  screen->imgClaimBtn = UiSprite("reward_pill");
  screen->imgClaimAdsBtn = UiSprite("reward_pill_ad");

  engine::Button* ok = nullptr;
  // Added after the grid, so the popup and its veil cover the day cards. Its slot count is the
  // same constant as a day card's, so everything one day holds has a place.
  auto* card = PopupCard("PopupGetDailyReward", &page->sceneObject(), "You got a gift!", &ok, "Lovely!");
  auto* popup = card->sceneObject().parent()->AddComponent<PopupGetDailyReward>();
  popup->itemsReward = PopupSlots(card, kDailySlots);
  screen->popupGetReward = popup;
  ok->onClick.AddListener([popup] { popup->ClosePopupGetDailyReward(); });

  page->sceneObject().SetActive(false);
  return screen;
}

// The screen is stored without a check and lives elsewhere in the scene, so it has to be built
// before this button. The position is measured from the parent's top left corner, which makes a
// lower place a negative y.
BtnDaily* CreateDailyRewardButton(engine::SceneObject* parent, UIDailyReward* screen, float x, float y) {
  auto* rect = Place("BtnDailyReward", parent, {0, 1}, {200, 200}, {x, y});
  AddSprite(rect, "reward_round");
  auto* tap = rect->sceneObject().AddComponent<engine::Button>();
  AddLabel(Place("Label", &rect->sceneObject(), {0.5f, 0.5f}, {190, 80}, {0, 10}), "Daily", 46, palette::Rose,
           engine::TextAnchor::MiddleCenter, true);
  auto* button = rect->sceneObject().AddComponent<BtnDaily>();
  tap->onClick.AddListener([button] { button->OpenDailyReward(); });
  button->uiDailyReward = screen;
  auto* dot = Place("DotRed", &rect->sceneObject(), {1, 1}, {56, 56}, {0, 0});
  AddSprite(dot, "reward_dot");
  button->dotRed = &dot->sceneObject();
  // Hangs below the button: 72 tall and shifted down by 76, it ends 4 under the round picture.
  button->timeCDReward = AddLabel(Place("TimeCDReward", &rect->sceneObject(), {0.5f, 0}, {260, 72}, {0, -76}), "", 29,
                                  palette::Ink, engine::TextAnchor::MiddleCenter, true);
  return button;
}

// ---- online -----------------------------------------------------------------------------

namespace {

// A card's row has room for this many: 4 × 110 + 3 × 16 = 488 of 600. A fifth slot would need 614.
constexpr int kOnlineSlots = 4;

// Layers the slot from back to front: icon, then a white shade at two thirds opacity (0xAA is 170
// of 255), then the tick. Adding the tick last keeps it bright over a shaded item.
ItemOnlineRewradRender* CreateOnlineSlot(engine::SceneObject* parent) {
  auto* slot = Slot("Item" + std::to_string(parent->ChildCount() + 1), parent, 110);
  auto* render = slot->sceneObject().AddComponent<ItemOnlineRewradRender>();
  render->itemImage = slot->sceneObject().Child(0)->GetComponent<engine::Image>();
  auto* shadow = Fill("Shadow", &slot->sceneObject());
  AddSprite(shadow, "reward_slot", HexA(0xFFFFFFAA));
  render->shadow = &shadow->sceneObject();
  render->tick = Tick(&slot->sceneObject(), 50);
  return render;
}

// Like the day card, this one is built with every state on top of the others. The ready line and
// the remaining time take the same strip, and the four buttons share nearly the same place under
// it, so the card's component must keep just the fitting ones active.
PopupOnlineRewardRender* CreateOnlineCard(engine::SceneObject* parent) {
  auto* root = engine::CreateUIObject("Group" + std::to_string(parent->ChildCount() + 1), parent);
  root->sizeDelta = {980, 400};  // two cards fit above the MREC
  auto* card = root->sceneObject().AddComponent<PopupOnlineRewardRender>();
  // Starts pink; both colours are also given to the card so that it can switch between them.
  card->background = AddSprite(Fill("Card", &root->sceneObject()), "reward_wide_card", look::Pink);
  card->popupPink = look::Pink;
  card->popupYellow = look::Yellow;

  // The outfit covers 30 to 330 from the left. The right-hand column is 600 wide and ends 30 from
  // the edge of a 980 card, so it starts at 350, leaving 20 between them.
  auto* costume = Place("CostumeShow", &root->sceneObject(), {0, 0.5f}, {300, 360}, {30, 0});
  card->costumeShow = AddPanel(costume, engine::Color::White());
  card->costumeShow->preserveAspect = true;

  auto* items = Place("Items", &root->sceneObject(), {1, 1}, {600, 130}, {-30, -24});
  Row(items, 16);
  card->grupItemOnline = &items->sceneObject();
  card->itemOnlineRewardRender = CreateOnlineSlot;

  // Centres a part in that 600 column although it is anchored to the right edge. A full-width part
  // gets -30; one 400 wide would get -30 - 200 / 2 = -130, the very offset the buttons below use,
  // so texts and buttons share one middle line.
  auto right = [&](const std::string& name, engine::Vector2 size, float y) {
    return Place(name, &root->sceneObject(), {1, 0}, size, {-30 - (600 - size.x) / 2, y});
  };
  card->textDescription = AddLabel(right("TextDescription", {600, 120}, 50), "Keep playing to unlock this outfit", 40,
                                   palette::Ink, engine::TextAnchor::MiddleCenter);
  auto* time = right("TimeReward", {600, 90}, 140);
  // The holder, not the text in it, is what timeReward refers to, so hiding the time leaves
  // textTime free to be updated.
  card->timeReward = &time->sceneObject();
  card->textTime = AddLabel(Fill("TextTime", &time->sceneObject()), "", 52, palette::Ink, engine::TextAnchor::MiddleCenter, true);
  card->btnGetNow = PillButton("BtnGetNow", &root->sceneObject(), {1, 0}, {400, 110}, {-130, 30}, "   Get now", "reward_pill_ad");
  card->textReceive = AddLabel(right("TextReceive", {600, 90}, 140), "Ready to open!", 48, palette::Rose,
                               engine::TextAnchor::MiddleCenter, true);
  card->btnReceive = PillButton("BtnReceive", &root->sceneObject(), {1, 0}, {400, 110}, {-130, 30}, "Receive");
  card->btnAds = PillButton("BtnAds", &root->sceneObject(), {1, 0}, {400, 110}, {-130, 30}, "   Watch", "reward_pill_ad");
  card->btnTryIt = PillButton("BtnTryIt", &root->sceneObject(), {1, 0}, {400, 110}, {-130, 50}, "Try it on");
  card->btnGetNow->onClick.AddListener([card] { card->GetNowButton(); });
  card->btnReceive->onClick.AddListener([card] { card->ReceiveButton(); });
  card->btnAds->onClick.AddListener([card] { card->AdsButton(); });
  card->btnTryIt->onClick.AddListener([card] { card->TryItButton(); });
  return card;
}

}  // namespace

// Besides the page this creates the countdown, which goes under countdownParent. That parent has
// to stay active outside the page: the page is switched off below, and anything under it would go
// with it.
UIOnlineReward* CreateOnlineRewardScreen(engine::SceneObject* parent, engine::SceneObject* countdownParent) {
  engine::Button* close = nullptr;
  auto* page = Page("UiOnlineReward", parent, "Online Gifts", "Play to unlock new outfits", &close);
  auto* screen = page->sceneObject().AddComponent<UIOnlineReward>();
  close->onClick.AddListener([screen] { screen->CloseUIOnlineRewrad(); });

  screen->groupList = ScrollList("Groups", &page->sceneObject(), kAboveMRec);
  // Cards must be added under the scroll's content, where the column layout stacks them and the
  // list measures its height.
  screen->OnlineRewardGroup = &screen->groupList->content->sceneObject();
  screen->popupOnlineReward = CreateOnlineCard;

  engine::Button* ok = nullptr;
  auto* card = PopupCard("PopupColectReward", &page->sceneObject(), "New for your doll!", &ok, "Yay!");
  auto* popup = card->sceneObject().parent()->AddComponent<PopupColectReward>();
  // One fewer than kOnlineSlots, because three is as many as the popup's row can take at this slot
  // size.
  popup->itemTransform = PopupSlots(card, kOnlineSlots - 1);
  ok->onClick.AddListener([popup] { popup->ReceiveButton(); });
  screen->popupColectReward = popup;

  auto* countdown = engine::SceneObject::Create("OnlineCountdown", countdownParent)->AddComponent<TimeCountDownManager>();
  countdown->uiOnlineReward = screen;
  page->sceneObject().SetActive(false);
  return screen;
}

// Built like the daily button, with its own dot and hanging time label. The tap goes to
// BtnOnlineReward and not to the screen directly, so the button's component decides what a tap
// does.
BtnOnlineReward* CreateOnlineRewardButton(engine::SceneObject* parent, UIOnlineReward* screen, float x, float y) {
  auto* rect = Place("BtnOnlineReward", parent, {0, 1}, {200, 200}, {x, y});
  AddSprite(rect, "reward_round");
  auto* tap = rect->sceneObject().AddComponent<engine::Button>();
  AddLabel(Place("Label", &rect->sceneObject(), {0.5f, 0.5f}, {190, 80}, {0, 10}), "Gifts", 46, palette::Rose,
           engine::TextAnchor::MiddleCenter, true);
  auto* button = rect->sceneObject().AddComponent<BtnOnlineReward>();
  tap->onClick.AddListener([button] { button->ShowUIOnlineReward(); });
  button->uiOnlineReward = screen;
  auto* dot = Place("RedDot", &rect->sceneObject(), {1, 1}, {56, 56}, {0, 0});
  AddSprite(dot, "reward_dot");
  button->redDot = &dot->sceneObject();
  button->textTime = AddLabel(Place("TextTime", &rect->sceneObject(), {0.5f, 0}, {260, 72}, {0, -76}), "", 29,
                              palette::Ink, engine::TextAnchor::MiddleCenter, true);
  return button;
}

// ---- gift packs -------------------------------------------------------------------------

namespace {

// Makes one pack card for the gift screen. The locked line and the received mark lie on the same
// strip, so one of them has to be hidden by the card's component; the two buttons below stand side
// by side and can show together.
GiftPack* CreatePackCard(engine::SceneObject* parent) {
  auto* root = engine::CreateUIObject("Pack" + std::to_string(parent->ChildCount() + 1), parent);
  root->sizeDelta = {980, 440};
  auto* card = root->sceneObject().AddComponent<GiftPack>();
  AddSprite(Fill("Card", &root->sceneObject()), "reward_wide_card");
  auto* picture = Place("PackGift", &root->sceneObject(), {0, 0.5f}, {340, 340}, {40, 0});
  card->packGift = AddPanel(picture, engine::Color::White());
  card->packGift->preserveAspect = true;

  card->heartText = AddLabel(Place("HeartText", &root->sceneObject(), {1, 1}, {400, 90}, {-50, -40}), "0", 56,
                             palette::Rose, engine::TextAnchor::MiddleLeft, true);
  // The number is 400 wide and ends 50 from the right, so it begins at 450; the heart ends at 460,
  // 10 to its left.
  AddSprite(Place("Heart", &root->sceneObject(), {1, 1}, {70, 70}, {-460, -50}), "../fx/heart", palette::Rose);
  auto* bar = Place("Progress", &root->sceneObject(), {1, 1}, {460, 44}, {-90, -150});
  AddSprite(bar, "reward_bar", Hex(0xF6D3E2));
  auto* fill = Fill("Fill", &bar->sceneObject());
  card->process_2 = AddSprite(fill, "reward_bar", palette::Rose);
  // A filled image shows part of its picture by an amount and keeps its size, so progress is a
  // matter of that amount and the rect stays as wide as the bar.
  card->process_2->type = engine::Image::Type::Filled;

  auto* locked = Place("Locked", &root->sceneObject(), {1, 0}, {540, 100}, {-50, 150});
  AddLabel(locked, "Earn more hearts in shows", 38, palette::Ink);
  // Mind the names: receive is the line shown while the pack is still locked, receiveImg is the
  // received mark, and receiveBtn is the button that claims it.
  card->receive = &locked->sceneObject();
  auto* received = Place("Received", &root->sceneObject(), {1, 0}, {540, 100}, {-50, 150});
  AddLabel(received, "\xE2\x9C\x93 Received", 46, look::Green, engine::TextAnchor::MiddleCenter, true);
  card->receiveImg = &received->sceneObject();
  // This button spans 300 to 600 from the right edge and the next one 50 to 280, a gap of 20. Its
  // left side meets the picture, which ends at 40 + 340 = 380 of 980, so there is no room to widen
  // it.
  card->receiveBtn = PillButton("BtnReceive", &root->sceneObject(), {1, 0}, {300, 104}, {-300, 40}, "Receive");
  card->tryItBtn = PillButton("BtnTryIt", &root->sceneObject(), {1, 0}, {230, 104}, {-50, 40}, "Try on");
  card->tryItBtn->sceneObject().GetComponent<engine::Image>()->color = palette::Lilac;
  card->receiveBtn->onClick.AddListener([card] { card->ReceiveGiftBtn(); });
  card->tryItBtn->onClick.AddListener([card] { card->TryItGiftbtn(); });
  return card;
}

}  // namespace

constexpr int kPackSlots = 3;

// Same frame as the other two, with one difference: the popup has no component of its own. The
// screen keeps the popup object and its slots and closes it itself.
UIGift* CreateGiftScreen(engine::SceneObject* parent) {
  engine::Button* close = nullptr;
  // The subtitle stays empty because the heart and the number take its place, at nearly the same
  // height.
  auto* page = Page("UiGift", parent, "Gift Packs", "", &close);
  auto* screen = page->sceneObject().AddComponent<UIGift>();
  close->onClick.AddListener([screen] { screen->CloseUiGift(); });
  AddSprite(Place("Heart", &page->sceneObject(), {0.5f, 1}, {80, 80}, {-30, -195}), "../fx/heart", palette::Rose);
  screen->textHear = AddLabel(Place("TextHeart", &page->sceneObject(), {0.5f, 1}, {300, 80}, {190, -195}), "0", 56,
                              palette::Rose, engine::TextAnchor::MiddleLeft, true);

  // The list stops above the banner the gift screen asks for.
  screen->packList = ScrollList("Packs", &page->sceneObject(), kAboveBanner);
  screen->giftContentGrup = &screen->packList->content->sceneObject();
  screen->giftPackTemplate = CreatePackCard;

  engine::Button* ok = nullptr;
  auto* card = PopupCard("PopupReceive", &page->sceneObject(), "Your gift pack!", &ok, "Wonderful!");
  // The veil object and not the card, so that switching it off takes the veil and the MREC cover
  // with it.
  screen->popupReceive = card->sceneObject().parent();
  // The pack opens on what was inside.
  screen->packItems = PopupSlots(card, kPackSlots);
  ok->onClick.AddListener([screen] { screen->ClosePopupReceive(); });

  page->sceneObject().SetActive(false);
  return screen;
}

// Unlike the daily and online buttons this one is not handed its screen, and it has neither a dot
// nor a time label, so the word can fill the whole circle.
BtnGift* CreateGiftButton(engine::SceneObject* parent, float x, float y) {
  auto* rect = Place("BtnGift", parent, {0, 1}, {200, 200}, {x, y});
  AddSprite(rect, "reward_round");
  auto* tap = rect->sceneObject().AddComponent<engine::Button>();
  AddLabel(Fill("Label", &rect->sceneObject()), "Packs", 46, palette::Rose, engine::TextAnchor::MiddleCenter, true);
  auto* button = rect->sceneObject().AddComponent<BtnGift>();
  tap->onClick.AddListener([button] { button->ShowUIGift(); });
  return button;
}

}  // namespace scenes
