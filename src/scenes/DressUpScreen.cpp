#include "scenes/DressUpScreen.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "doll/BackdropPanel.h"
#include "doll/Background.h"
#include "doll/BtnLoop.h"
#include "doll/BtnRandomDress.h"
#include "doll/BtnResetDoll.h"
#include "doll/ChooseCategoryPanel.h"
#include "doll/ChooseColorPanel.h"
#include "doll/ChooseStylePanel.h"
#include "doll/DollBuilder.h"
#include "doll/DressUpHistory.h"
#include "doll/Effect.h"
#include "doll/GameSpace.h"
#include "doll/LoopTransformDoll.h"
#include "doll/RightLayout.h"
#include "doll/TapGrup.h"
#include "doll/SwipeControl.h"
#include "framework/ComfortSettings.h"
#include "framework/NotificationCenter.h"
#include "framework/NotificationHandlers.h"
#include "platform/anim/CalmMotion.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/DollTemplate.h"
#include "scenes/UiBuild.h"
#include "screens/UIManager.h"

namespace scenes {

namespace {

// Reference pixels (1080 × 1920, y up). The banner and the editor's own bar (back, save) take
// the bottom 460.
constexpr float kBarTop = 470;
// The item strip shows two rows of cards, so a tab's pieces can be compared side by side.
constexpr float kCell = 140;
constexpr float kStripGap = 10;
constexpr float kSwatch = 84;
// The chosen swatch's colour name, under it, with colour names on.
constexpr float kCaption = 30;
constexpr float kCaptionWidth = 160;
// The band under the tab column that holds its "more below" arrow, and the arrow's bob.
constexpr float kHintBand = 60;
constexpr float kHintPill = 44;
constexpr float kHintBob = 5;

// Stage places of the doll's feet (world units; the camera shows 19.2 units, 100 px a unit).
// 0: beside the palette, 1: the palette hidden, 2: the interface hidden (middle of the screen).
// She stands just above the palette whether it shows or not: a doll that hops each time the
// palette comes and goes looks restless.
constexpr float kDollScale = 0.88f;
const engine::Vector3 kAlone{0, -3.0f, 0};
// Her head stays under the top bar: she stands 12 px above the palette at full size while the
// palette's top is at most 886 px up, and is made smaller above that.
constexpr float kDollFeetAbovePalette = 12;
constexpr float kDollRoomAtFullSize = 1740 - (886 + kDollFeetAbovePalette);

// The sheet's sizes for the player's comfort choices: bigger buttons make every card, tab and
// swatch 1.3 times larger and move what stands above them up to make room (the doll a little
// smaller); colour names give the palette a line for the chosen swatch's name.
struct SheetGeometry {
  float scale = 1;
  bool names = false;

  static SheetGeometry Current() {
    return {Kova::ComfortSettings::ButtonScale(), Kova::ComfortSettings::On(Kova::Comfort::ColourNames)};
  }
  float Cell() const { return kCell * scale; }
  float StripHeight() const { return 2 * Cell() + 3 * kStripGap; }
  float Swatch() const { return kSwatch * scale; }
  float SwatchPadding() const { return 8 * scale; }
  // The row's ends leave room for the first and the last swatch's names.
  float SwatchRowEnds() const { return names ? std::max(14.0f, (kCaptionWidth - Swatch()) / 2 + 4) : 14; }
  float PaletteHeight() const { return Swatch() + 2 * SwatchPadding() + (names ? kCaption : 0); }
  float PaletteBottom() const { return kBarTop + StripHeight() + 6; }
  float PaletteTop() const { return PaletteBottom() + PaletteHeight(); }
  float Tab() const { return (kCell - 8) * scale; }
  float TabsWidth() const { return Tab() + 48; }
  float SheetTab() const { return 100 * scale; }
  float SheetTabsWidth() const { return SheetTab() + 20; }
  // The tab column stands on the band of its "more below" arrow, above the palette.
  float HintBandBottom() const { return PaletteTop() + 8; }
  float TabsBottom() const { return HintBandBottom() + kHintBand; }
  // Random and reset, the hide-interface button above them, undo and redo above that.
  float ButtonsY() const { return PaletteTop() + 50; }
  float LoopY() const { return ButtonsY() + 150 + 70; }
  float HistoryY() const { return LoopY() + 150 + 70; }
  engine::Vector3 DollFeet() const { return {-0.9f, (PaletteTop() + kDollFeetAbovePalette - 960) / 100, 0}; }
  float DollScale() const {
    const float room = 1740 - (PaletteTop() + kDollFeetAbovePalette);
    return kDollScale * std::min(1.0f, room / kDollRoomAtFullSize);
  }
};

// A rect filling its parent less `inset` on each side (a card's picture follows the card).
engine::RectTransform* Inset(const std::string& name, engine::SceneObject* parent, engine::Vector2 inset) {
  auto* rect = Fill(name, parent);
  rect->sizeDelta = {-2 * inset.x, -2 * inset.y};
  return rect;
}

// White pictures, tinted by the image colour.
constexpr const char* kCardSprite = "sprites/ui/dress_card.png";
constexpr const char* kRoundSprite = "sprites/ui/dress_swatch.png";
constexpr engine::Color kCard = Hex(0xFFF7FB);
constexpr engine::Color kSelected = Hex(0xFFD3E6);
constexpr engine::Color kTab = Hex(0xF3E8FF);
constexpr engine::Color kTabSelected = Hex(0xE8588F);

template <class T>
void OnClick(engine::Button* button, T* target, void (T::*handler)()) {
  engine::Ref<T> ref(target);
  button->onClick.AddListener([ref, handler] {
    if (T* t = ref.get()) (t->*handler)();
  });
}

engine::Image* Picture(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchor,
                       engine::Vector2 size, engine::Vector2 offset, const char* sprite) {
  auto* rect = Place(name, parent, anchor, size, offset);
  auto* image = rect->sceneObject().AddComponent<engine::Image>();
  if (sprite) image->sprite = engine::Sprite(sprite);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

// A picture that follows its card's size, `inset` in from each side.
engine::Image* InsetPicture(const std::string& name, engine::SceneObject* parent, engine::Vector2 inset,
                            const char* sprite) {
  auto* image = Inset(name, parent, inset)->sceneObject().AddComponent<engine::Image>();
  if (sprite) image->sprite = engine::Sprite(sprite);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

// A scrolling list: a masked view with a content rect that grows with its children.
struct ScrollList {
  engine::RectTransform* view;
  engine::RectTransform* content;
};

ScrollList MakeScrollList(engine::RectTransform* view, bool horizontal, engine::Vector2 twoRowCell = {}) {
  view->sceneObject().AddComponent<engine::Mask>()->showMaskGraphic = false;
  view->sceneObject().AddComponent<engine::Image>()->color = {1, 1, 1, 0.01f};
  auto* scroll = view->sceneObject().AddComponent<engine::ScrollRect>();
  auto* content = engine::CreateUIObject("Content", &view->sceneObject());
  if (horizontal && twoRowCell.x > 0) {
    content->anchorMin = {0, 0};
    content->anchorMax = {0, 1};
    content->pivot = {0, 0.5f};
    content->sizeDelta = {0, 0};
    auto* grid = content->sceneObject().AddComponent<engine::GridLayoutGroup>();
    grid->rows = 2;
    grid->cellSize = twoRowCell;
    grid->spacing = {kStripGap, kStripGap};
    grid->padding.left = grid->padding.right = 14;
    grid->padding.top = grid->padding.bottom = kStripGap;
    grid->childAlignment = engine::TextAnchor::MiddleLeft;
    grid->fitToContent = true;
    scroll->horizontal = true;
    scroll->vertical = false;
  } else if (horizontal) {
    content->anchorMin = {0, 0};
    content->anchorMax = {0, 1};
    content->pivot = {0, 0.5f};
    content->sizeDelta = {0, 0};
    auto* row = content->sceneObject().AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 14;
    row->padding.left = row->padding.right = 14;
    // Top-aligned: the chosen swatch's name hangs below the row.
    row->childAlignment = engine::TextAnchor::UpperLeft;
    row->fitToContent = true;
    scroll->horizontal = true;
    scroll->vertical = false;
  } else {
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 0};
    auto* column = content->sceneObject().AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 12;
    column->padding.top = column->padding.bottom = 12;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    column->fitToContent = true;
  }
  scroll->content = content;
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  return {view, content};
}

// A list's own panel, under its items (a masked view does not draw its own picture).
void Backing(engine::RectTransform* view, engine::Color color) {
  auto* backing = Fill("Backing", &view->sceneObject());
  AddPanel(backing, color)->raycastTarget = false;
  backing->sceneObject().SetSiblingIndex(0);
}

// A vertical list scrolls through a hidden scroll bar; a horizontal strip through its view.
void AddSwipe(ScrollList list, bool horizontal) {
  auto* swipe = list.view->sceneObject().AddComponent<SwipeControl>();
  auto* scroll = list.view->sceneObject().GetComponent<engine::ScrollRect>();
  swipe->scrollRect = scroll;
  if (horizontal) return;
  // A slim bar beside the column shows where the tabs are and that there are more.
  auto* barRect = Place("Scrollbar", &list.view->sceneObject(), {0, 0.5f}, {10, 0}, {7, 0});
  barRect->anchorMin = {0, 0};
  barRect->anchorMax = {0, 1};
  barRect->sizeDelta = {10, -24};
  auto* track = barRect->sceneObject().AddComponent<engine::Image>();
  track->shape = engine::Image::Shape::RoundedRect;
  track->cornerRadius = 5;
  track->color = HexA(0xB9A2E855);
  auto* handle = Fill("Handle", &barRect->sceneObject());
  auto* thumb = handle->sceneObject().AddComponent<engine::Image>();
  thumb->shape = engine::Image::Shape::RoundedRect;
  thumb->cornerRadius = 5;
  thumb->color = palette::Rose;
  thumb->raycastTarget = false;
  auto* bar = barRect->sceneObject().AddComponent<engine::Scrollbar>();
  bar->handleRect = handle;
  bar->targetGraphic = thumb;
  scroll->verticalScrollbar = bar;
  swipe->scrollbar = bar;
}

// A bobbing arrow under a scrolling column while tabs are hidden below it. It sits in a band
// of its own below the column's view (inside the view it covered the lowest tab), so the
// column's hint lives on the view and shows or hides the arrow beside it.
class MoreBelowHint : public engine::Component {
 public:
  engine::Ref<engine::ScrollRect> scroll;
  engine::Ref<engine::SceneObject> arrow;
  engine::Ref<engine::RectTransform> pill;

  void LateUpdate() override {
    engine::ScrollRect* list = scroll.get();
    engine::RectTransform* tabs = list ? list->content.get() : nullptr;
    auto* view = sceneObject().GetComponent<engine::RectTransform>();
    engine::SceneObject* mark = arrow.get();
    engine::RectTransform* bob = pill.get();
    if (!tabs || !view || !mark || !bob) return;
    // More than the column's bottom padding of tabs below the view; a column whose tabs all
    // fit has nothing below it.
    const bool more = view->WorldRect().y - tabs->WorldRect().y > 24;
    if (mark->activeSelf() != more) mark->SetActive(more);
    const double phase = std::fmod(engine::Time::time(), 1.2) / 1.2;
    bob->anchoredPosition.y = engine::SwayDistance(kHintBob) * static_cast<float>(std::sin(phase * 2 * 3.14159265358979));
  }
};

// The arrow's band is a sibling of the column (the hide-interface slide moves it with the
// tabs); its pill bobs inside the band.
engine::SceneObject* AddMoreBelowHint(engine::RectTransform* view, engine::SceneObject* root, float bandBottom) {
  auto* band = Place("CategoryMoreBelow", root, {1, 0}, {SheetGeometry::Current().TabsWidth(), kHintBand}, {-8, bandBottom});
  auto* pillRect = Place("Pill", &band->sceneObject(), {0.5f, 0.5f}, {96, kHintPill});
  auto* pill = pillRect->sceneObject().AddComponent<engine::Image>();
  pill->shape = engine::Image::Shape::RoundedRect;
  pill->cornerRadius = kHintPill / 2;
  pill->color = palette::Rose;
  pill->raycastTarget = false;
  Picture("Arrow", &pillRect->sceneObject(), {0.5f, 0.5f}, {48, 30}, {0, -2}, "sprites/ui/dress_chevron.png");
  auto* hint = view->sceneObject().AddComponent<MoreBelowHint>();
  hint->scroll = view->sceneObject().GetComponent<engine::ScrollRect>();
  hint->arrow = &band->sceneObject();
  hint->pill = pillRect;
  return &band->sceneObject();
}

BtnCategoryItem* CategoryTab(engine::SceneObject* parent) {
  // A little under the strip's cards, so five tabs fit the column above the two-row strip.
  const float side = SheetGeometry::Current().Tab();
  auto* rect = Place("BtnCategory", parent, {0.5f, 1}, {side, side});
  auto* tab = rect->sceneObject().AddComponent<BtnCategoryItem>();
  auto* background = AddPanel(rect, kTab);
  background->sprite = engine::Sprite(kCardSprite);
  auto* button = rect->sceneObject().AddComponent<engine::Button>();
  button->targetGraphic = background;
  // The open tab is the one not interactable: it shows its own rose, not a greyed look.
  button->colors.disabled = engine::Color::White();
  OnClick(button, tab, &BtnCategoryItem::OnClick);
  tab->background = background;
  tab->deselectColor = kTab;
  tab->selectColor = kTabSelected;
  tab->icon = InsetPicture("Icon", &rect->sceneObject(), {13, 13}, nullptr);
  tab->icon->sceneObject().SetActive(false);
  tab->adsImage = Picture("Ad", &rect->sceneObject(), {1, 1}, {84, 36}, {-2, -2}, "sprites/ui/dress_ad_tag.png");
  tab->adsImage->sceneObject().SetActive(false);
  return tab;
}

// A pressable card of the item strip: its rounded background is what the button tints and
// what the card recolours when it is picked.
template <class Card>
Card* StripCard(const char* name, engine::SceneObject* parent, engine::Vector2 size, engine::Color selectColor) {
  auto* rect = Place(name, parent, {0, 0.5f}, size);
  auto* card = rect->sceneObject().AddComponent<Card>();
  auto* background = AddPanel(rect, kCard);
  background->sprite = engine::Sprite(kCardSprite);
  auto* button = rect->sceneObject().AddComponent<engine::Button>();
  button->targetGraphic = background;
  OnClick(button, card, &Card::OnClick);
  card->background = background;
  card->deselectColor = kCard;
  card->selectColor = selectColor;
  return card;
}

BtnStyleItem* ItemCard(engine::SceneObject* parent) {
  const float side = SheetGeometry::Current().Cell();
  auto* item = StripCard<BtnStyleItem>("BtnItem", parent, {side, side}, kSelected);
  engine::SceneObject* object = &item->sceneObject();
  item->icon = InsetPicture("Icon", object, {7, 7}, nullptr);
  item->icon->sceneObject().SetActive(false);
  item->starImage = Picture("Star", object, {0, 1}, {48, 48}, {4, -4}, "sprites/fx/star.png");
  item->starImage->sceneObject().SetActive(false);
  item->adsImage = Picture("Ad", object, {1, 1}, {92, 40}, {-3, -3}, "sprites/ui/dress_ad_tag.png");
  item->adsImage->sceneObject().SetActive(false);
  return item;
}

// A swatch's round parts follow its size: the colour inside, the ring of the colour in use
// around it; its name hangs under it.
void SizeSwatch(engine::RectTransform& swatch, float side) {
  swatch.sizeDelta = {side, side};
  for (auto [name, part] : {std::pair{"Fill", 68.0f / kSwatch}, std::pair{"Ring", 98.0f / kSwatch}})
    if (engine::SceneObject* child = swatch.sceneObject().Find(name))
      if (auto* rect = child->GetComponent<engine::RectTransform>()) rect->sizeDelta = {side * part, side * part};
}

BtnColorItem* Swatch(engine::SceneObject* parent) {
  auto* rect = Place("BtnColor", parent, {0, 0.5f}, {kSwatch, kSwatch});
  auto* swatch = rect->sceneObject().AddComponent<BtnColorItem>();
  auto* ring = rect->sceneObject().AddComponent<engine::Image>();
  ring->sprite = engine::Sprite(kRoundSprite);
  ring->color = Hex(0xE9DDF7);
  auto* button = rect->sceneObject().AddComponent<engine::Button>();
  button->targetGraphic = ring;
  OnClick(button, swatch, &BtnColorItem::OnClick);
  swatch->_image = Picture("Fill", &rect->sceneObject(), {0.5f, 0.5f}, {68, 68}, {}, nullptr);
  swatch->_image->sprite = engine::Sprite(kRoundSprite);
  swatch->ring = Picture("Ring", &rect->sceneObject(), {0.5f, 0.5f}, {98, 98}, {}, "sprites/ui/dress_ring.png");
  swatch->ring->color = palette::Rose;
  swatch->ring->sceneObject().SetActive(false);
  auto* caption = Place("Name", &rect->sceneObject(), {0.5f, 0}, {kCaptionWidth, kCaption}, {0, -(kCaption + 6)});
  swatch->caption = AddLabel(caption, "", 24, palette::Ink, engine::TextAnchor::MiddleCenter, true);
  swatch->caption->raycastTarget = false;
  caption->sceneObject().SetActive(false);
  SizeSwatch(*rect, SheetGeometry::Current().Swatch());
  // Each swatch is named after its place so scripts can pick a colour.
  int place = 0;
  for (engine::SceneObject* child : parent->Children())
    if (!child->IsDestroyed()) ++place;
  rect->sceneObject().SetName("BtnColor" + std::to_string(place));
  return swatch;
}

// The tab column down the right edge, and under it the band of its "more below" arrow.
struct CategoryColumn {
  engine::SceneObject* panel;
  engine::SceneObject* moreBelow;
};

CategoryColumn CategoryPanel(engine::SceneObject* root, const DressUpRefs& refs) {
  const SheetGeometry g = SheetGeometry::Current();
  const float bandBottom = g.HintBandBottom();
  const float bottom = g.TabsBottom();
  auto* view = Place("CategoryPanel", root, {1, 0}, {g.TabsWidth(), 1700 - bottom}, {-8, bottom});
  ScrollList list = MakeScrollList(view, false);
  AddSwipe(list, false);
  engine::SceneObject* moreBelow = AddMoreBelowHint(view, root, bandBottom);
  auto* panel = view->sceneObject().AddComponent<ChooseCategoryPanel>();
  panel->_gameState = refs.gameState;
  panel->_userSaveData = refs.userSaveData;
  panel->categoryDb = refs.categoryDb;
  panel->viewContent = &list.content->sceneObject();
  panel->btnCategoryTemplate = CategoryTab;
  return {&view->sceneObject(), moreBelow};
}

engine::SceneObject* StylePanel(engine::SceneObject* root, const DressUpRefs& refs) {
  const SheetGeometry g = SheetGeometry::Current();
  auto* view = Place("StylePanel", root, {0, 0}, {1080 - g.SheetTabsWidth(), g.StripHeight()}, {g.SheetTabsWidth(), kBarTop});
  ScrollList list = MakeScrollList(view, true, {g.Cell(), g.Cell()});
  Backing(view, HexA(0xFBEAF3F0));
  AddSwipe(list, true);
  auto* panel = view->sceneObject().AddComponent<ChooseStylePanel>();
  panel->_gameState = refs.gameState;
  panel->itemDb = refs.itemDb;
  panel->dressDb = refs.dressDb;
  panel->userSaveData = refs.userSaveData;
  panel->viewContent = &list.content->sceneObject();
  panel->btnBodyTemplate = ItemCard;
  panel->btnStyleTemplate = ItemCard;
  return &view->sceneObject();
}

BackdropCard* BackdropCardTemplate(engine::SceneObject* parent) {
  const float side = SheetGeometry::Current().Cell();
  auto* card = StripCard<BackdropCard>("BtnBackdrop", parent, {side * 1.25f, side}, kTabSelected);
  card->icon = InsetPicture("Icon", &card->sceneObject(), {12, 12}, nullptr);
  card->icon->sceneObject().SetActive(false);
  return card;
}

// Keeps the bottom sheet's tabs in line with the game: a category chosen while the backdrops
// show brings the clothes tab back (the player wants that category's items); the backdrops
// tab is the editor's only (the show's stage is dressed by its theme).
class SheetTabsFollow : public engine::Component,
                        public IGameStageChangeHandler,
                        public Kova::Utilities::HandlerHost {
 public:
  GameState* gameState = nullptr;
  engine::Ref<TapGrup> group;
  engine::Ref<TapButton> clothes;
  engine::Ref<engine::SceneObject> backdropTab;

  void OnEnable() override {
    auto* center = Kova::Utilities::NotificationCenter::DefaultCenter();
    center->AddObserver(this, GameState::OnScreenChangeEvent);
    center->AddObserver(this, GameState::OnCategoryChangeEvent);
    FollowScreen();
  }
  void OnScreenChange(const Kova::Utilities::Notification&) override { FollowScreen(); }
  void OnCategoryChange(const Kova::Utilities::Notification&) override { OpenClothes(); }
  bool CallHandler(std::string_view handler, const Kova::Utilities::Notification& n) override {
    return CallStageHandler(handler, n);
  }

 private:
  void FollowScreen() {
    engine::SceneObject* tab = backdropTab.get();
    if (!gameState || !tab) return;
    const bool editor = gameState->screen == GameScreen::DollBuild;
    if (!editor) OpenClothes();
    tab->SetActive(editor);
  }
  void OpenClothes() {
    TapGrup* tabs = group.get();
    TapButton* tab = clothes.get();
    if (tabs && tab && tabs->sellectTap.get() && tabs->sellectTap.get() != tab) tabs->OnTapSelect(tab);
  }
};

// One tab of the bottom sheet: a card with a picture; the open tab is rose.
TapButton* SheetTab(const std::string& name, engine::SceneObject* parent, float y, TapGrup* group) {
  const SheetGeometry g = SheetGeometry::Current();
  auto* rect = Place(name, parent, {0.5f, 1}, {g.SheetTab(), g.Cell()}, {0, -y});
  auto* card = AddPanel(rect, kTab);
  card->sprite = engine::Sprite(kCardSprite);
  auto* tab = rect->sceneObject().AddComponent<TapButton>();
  tab->tapGrup = group;
  engine::Ref<engine::Image> look(card);
  tab->onTapSelected.push_back([look] {
    if (engine::Image* c = look.get()) c->color = kTabSelected;
  });
  tab->onTapDeselected.push_back([look] {
    if (engine::Image* c = look.get()) c->color = kTab;
  });
  return tab;
}

// The bottom sheet's two tabs beside the strip: the clothes (the item strip and its palette)
// and the backdrops (the background behind the doll, its tab showing the chosen one).
engine::SceneObject* SheetTabs(engine::SceneObject* root, const DressUpRefs& refs, RightLayout* layout,
                               const DressUpStage& stage) {
  const SheetGeometry g = SheetGeometry::Current();
  auto* bar = Place("SheetTabs", root, {0, 0}, {g.SheetTabsWidth(), g.StripHeight()}, {0, kBarTop});
  AddPanel(bar, HexA(0xF3E8FFF0));
  auto* group = bar->sceneObject().AddComponent<TapGrup>();

  auto* view = Place("BackdropPanel", &bar->sceneObject(), {0, 0}, {1080 - g.SheetTabsWidth(), g.StripHeight()},
                     {g.SheetTabsWidth(), 0});
  ScrollList list = MakeScrollList(view, true, {g.Cell() * 1.25f, g.Cell()});
  Backing(view, HexA(0xFBEAF3F0));
  auto* backdrops = view->sceneObject().AddComponent<BackdropPanel>();
  backdrops->itemDb = refs.itemDb;
  backdrops->userSaveData = refs.userSaveData;
  backdrops->viewContent = &list.content->sceneObject();
  backdrops->cardTemplate = BackdropCardTemplate;

  // A tab's place among its siblings picks its page, so the two tabs have a parent of their own.
  auto* tabs = Fill("Tabs", &bar->sceneObject());
  TapButton* clothes = SheetTab("TabClothes", &tabs->sceneObject(), kStripGap, group);
  InsetPicture("Icon", &clothes->sceneObject(), {15, 35}, "sprites/icons/categories/TShirt.png");
  TapButton* backdrop = SheetTab("TabBackdrop", &tabs->sceneObject(), 2 * kStripGap + g.Cell(), group);
  auto* chosen = InsetPicture("Chosen", &backdrop->sceneObject(), {8, 32}, nullptr);
  auto* shown = backdrop->sceneObject().AddComponent<Background1>();
  shown->itemDb = refs.itemDb;
  shown->userSaveData = refs.userSaveData;
  shown->background = chosen;
  if (auto* look = clothes->sceneObject().GetComponent<engine::Image>()) look->color = kTabSelected;

  // The clothes tab shows the open category's items (the hidden strip heard no category
  // change) and gives the palette back to it; the backdrops have none.
  engine::Ref<RightLayout> layoutRef(layout);
  clothes->onTapSelected.push_back([layoutRef] {
    RightLayout* l = layoutRef.get();
    if (!l) return;
    if (engine::SceneObject* strip = l->stylePanel.get())
      if (auto* grid = strip->GetComponent<ChooseStylePanel>()) grid->OnCategoryChange({});
    l->ToggleColorPanel();
  });
  auto* follow = bar->sceneObject().AddComponent<SheetTabsFollow>();
  follow->gameState = refs.gameState;
  follow->group = group;
  follow->clothes = clothes;
  follow->backdropTab = &backdrop->sceneObject();
  engine::Ref<BackdropPanel> backdropsRef(backdrops);
  engine::Ref<LoopTransformDoll> slide(stage.slide);
  backdrop->onTapSelected.push_back([layoutRef, backdropsRef, slide] {
    if (RightLayout* l = layoutRef.get())
      if (engine::SceneObject* palette = l->colorPanel.get()) palette->SetActive(false);
    if (LoopTransformDoll* doll = slide.get()) doll->Move(1);
    if (BackdropPanel* strip = backdropsRef.get()) strip->Refill();
  });
  group->objectsToSwap = {layout->stylePanel, &view->sceneObject()};
  return &bar->sceneObject();
}

engine::SceneObject* ColorPanel(engine::SceneObject* root, const DressUpRefs& refs) {
  const SheetGeometry g = SheetGeometry::Current();
  auto* view = Place("ColorPanel", root, {0, 0}, {1080, g.PaletteHeight()}, {0, g.PaletteBottom()});
  ScrollList list = MakeScrollList(view, true);
  auto* row = list.content->sceneObject().GetComponent<engine::HorizontalLayoutGroup>();
  row->padding.top = g.SwatchPadding();
  row->padding.left = row->padding.right = g.SwatchRowEnds();
  Backing(view, HexA(0xF3E8FFF0));
  auto* panel = view->sceneObject().AddComponent<ChooseColorPanel>();
  panel->colorList = refs.colors;
  panel->userSaveData = refs.userSaveData;
  panel->viewContent = &list.content->sceneObject();
  panel->choseColorButtonTemplate = Swatch;
  view->sceneObject().SetActive(false);
  return &view->sceneObject();
}

engine::Button* RoundButton(const std::string& name, engine::SceneObject* parent, engine::Vector2 offset,
                            const std::string& label, engine::Color fill) {
  auto* button = MakeButton(name, parent, {0, 0}, {150, 150}, offset, label, fill, engine::Color::White());
  if (auto* image = button->sceneObject().GetComponent<engine::Image>()) image->sprite = engine::Sprite(kRoundSprite);
  return button;
}

void StageButtons(engine::SceneObject* root, const DressUpRefs& refs, const DressUpStage& stage) {
  float y = SheetGeometry::Current().ButtonsY();
  engine::Button* randomButton = RoundButton("BtnRandomDress", root, {24, y}, "?", palette::Rose);
  auto* random = randomButton->sceneObject().AddComponent<BtnRandomDress>();
  random->userSaveData = refs.userSaveData;
  random->dressDb = refs.dressDb;
  random->dollBuilder = stage.builder;
  OnClick(randomButton, random, &BtnRandomDress::OnClick);
  auto* badge = Place("Badge", &randomButton->sceneObject(), {1, 1}, {72, 72}, {10, 10});
  random->baggle = badge->sceneObject().AddComponent<engine::Image>();
  random->baggle->raycastTarget = false;
  random->numberBg = engine::Sprite("sprites/ui/dress_badge.png");
  random->adBg = engine::Sprite("sprites/ui/dress_badge_ad.png");
  random->baggle->sprite = random->numberBg;
  random->text = AddLabel(Place("Number", &badge->sceneObject(), {0.5f, 0.5f}, {64, 64}, {0, 3}), "3", 36,
                          engine::Color::White(), engine::TextAnchor::MiddleCenter, true);
  AddLabel(Place("Caption", &randomButton->sceneObject(), {0.5f, 0}, {220, 44}, {0, -46}), "Random", 30,
           palette::Ink, engine::TextAnchor::MiddleCenter, true);

  engine::Button* resetButton = RoundButton("BtnResetDoll", root, {200, y}, "↺", palette::Lilac);
  auto* reset = resetButton->sceneObject().AddComponent<BtnResetDoll>();
  reset->_userSaveData = refs.userSaveData;
  reset->dollBuilder = stage.builder;
  resetButton->onClick.AddListener([] {  // asks first; the question's yes resets (ResetDoll)
    if (UIManager* manager = UIManager::instance.get()) manager->ShowPopupResetDoll();
  });
  AddLabel(Place("Caption", &resetButton->sceneObject(), {0.5f, 0}, {220, 44}, {0, -46}), "Reset", 30, palette::Ink,
           engine::TextAnchor::MiddleCenter, true);
}

// Undo and redo, side by side above the hide-interface button, clear of the doll's head.
std::pair<engine::SceneObject*, engine::SceneObject*> HistoryButtons(engine::SceneObject* root, const DressUpRefs& refs,
                                                                     const DressUpStage& stage) {
  auto* history = root->AddComponent<DressUpHistory>();
  history->userSaveData = refs.userSaveData;
  history->dollBuilder = stage.builder;
  float y = SheetGeometry::Current().HistoryY();
  auto make = [&](const char* name, float x, const char* glyph, void (DressUpHistory::*step)()) {
    engine::Button* button = MakeButton(name, root, {0, 0}, {120, 120}, {x, y}, glyph, palette::Lilac,
                                        engine::Color::White());
    if (auto* image = button->sceneObject().GetComponent<engine::Image>()) image->sprite = engine::Sprite(kRoundSprite);
    OnClick(button, history, step);
    return button;
  };
  history->btnUndo = make("BtnUndo", 24, "↶", &DressUpHistory::Undo);
  history->btnRedo = make("BtnRedo", 160, "↷", &DressUpHistory::Redo);
  return {&history->btnUndo->sceneObject(), &history->btnRedo->sceneObject()};
}

// The background the player chose, behind the doll (picks the default one on a first start).
void StageBackground(engine::SceneObject* stage, const DressUpRefs& refs) {
  auto* picture = engine::SceneObject::Create("Background", stage);
  picture->transform().localScale = {2, 2, 1};  // backgrounds are drawn at half the reference size
  auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
  sprite->sortingOrder = -90;
  auto* background = picture->AddComponent<Background>();
  background->itemDb = refs.itemDb;
  background->userSaveData = refs.userSaveData;
  background->background = sprite;
}

// Sparkles where the player touches the screen: a burst of stars and a soft flash (a child
// of the burst, so it restarts with it), over the stage and the room, under the interface.
// The bursts start a frame after the press: a press clears the last sparkles at once, so a
// picture of the stage taken on a button's press (the show's photo) never shows any.
void BuildTapEffect() {
  auto* object = engine::SceneObject::Create("TapEffect");
  auto* burstObject = engine::SceneObject::Create("Burst", object);
  auto* burst = burstObject->AddComponent<engine::ParticleSystem>();
  burst->duration = 0.1f;
  burst->bursts = {{0.01f, 10}};
  burst->lifetime = {0.4f, 0.6f};
  burst->speed = {2.0f, 4.0f};
  burst->startSize = {0.45f, 0.7f};
  burst->angularVelocity = {-200, 200};
  burst->endScale = 0.3f;
  burst->startColor = engine::Color::White();
  burst->sprite = engine::Sprite("sprites/fx/star.png");
  burst->sortingOrder = 400;
  auto* flashObject = engine::SceneObject::Create("Flash", burstObject);
  auto* flash = flashObject->AddComponent<engine::ParticleSystem>();
  flash->duration = 0.1f;
  flash->bursts = {{0.01f, 1}};
  flash->lifetime = {0.3f, 0.3f};
  flash->speed = {0, 0};
  flash->startSize = {0.8f, 0.8f};
  flash->endScale = 2.5f;
  flash->startColor = HexA(0xFFFFFFC0);
  flash->sprite = engine::Sprite("sprites/fx/particle.png");
  flash->sortingOrder = 399;
  auto* effect = object->AddComponent<Effect>();
  effect->effect = burst;
  effect->effect2 = flash;
}

// The hide-interface button's eye: "Eye" while the interface shows, "EyeOff" while hidden.
class LoopIcon : public engine::Component {
 public:
  engine::Ref<BtnLoop> loop;
  engine::Ref<engine::SceneObject> open, struck;

  void LateUpdate() override {
    BtnLoop* button = loop.get();
    engine::SceneObject* eye = open.get();
    engine::SceneObject* eyeOff = struck.get();
    if (!button || !eye || !eyeOff || eyeOff->activeSelf() == button->hideUi) return;
    eye->SetActive(!button->hideUi);
    eyeOff->SetActive(button->hideUi);
  }
};

// The hide-interface button: the panels' entrance animation, played backwards, takes the
// tabs off to the right, the buttons off to the left and the strip and palette down; the
// doll moves to the middle. Leaving the screen brings the interface back for the next visit.
// One object the hide-interface button slides away, and its way off screen for a geometry.
struct SheetSlide {
  engine::SceneObject* object;
  engine::Vector2 (*away)(const SheetGeometry&);
};

BtnLoop* HideInterfaceButton(engine::SceneObject* root, const DressUpStage& stage, const std::vector<SheetSlide>& moves) {
  auto* player = root->AddComponent<engine::FeedbackPlayer>();
  const SheetGeometry g = SheetGeometry::Current();
  for (auto [object, away] : moves) {
    auto* rect = object->GetComponent<engine::RectTransform>();
    auto* group = object->AddComponent<engine::CanvasGroup>();
    player->Add(engine::AnchoredPositionFeedback(*rect, rect->anchoredPosition + away(g), rect->anchoredPosition,
                                                 {.duration = 0.3}));
    player->Add(engine::AlphaFeedback(*group, 0, 1, {.duration = 0.3}));
  }
  float y = SheetGeometry::Current().LoopY();
  engine::Button* button = RoundButton("BtnLoop", root, {24, y}, "", palette::Card);
  if (auto* image = button->sceneObject().GetComponent<engine::Image>()) image->color = Hex(0xF3E8FF);
  auto* eye = Picture("Eye", &button->sceneObject(), {0.5f, 0.5f}, {84, 84}, {}, "sprites/ui/dress_eye.png");
  auto* eyeOff = Picture("EyeOff", &button->sceneObject(), {0.5f, 0.5f}, {84, 84}, {}, "sprites/ui/dress_eye_off.png");
  eye->color = eyeOff->color = palette::Rose;
  eyeOff->sceneObject().SetActive(false);
  auto* loop = button->sceneObject().AddComponent<BtnLoop>();
  loop->feedbacks = player;
  loop->transformDoll = stage.slide;
  OnClick(button, loop, &BtnLoop::OnClick);
  auto* icon = button->sceneObject().AddComponent<LoopIcon>();
  icon->loop = loop;
  icon->open = &eye->sceneObject();
  icon->struck = &eyeOff->sceneObject();
  return loop;
}

// Lays the sheet out again, at once, when the player changes a comfort choice: the panels
// take their new sizes and places, the cards, tabs and swatches already made their new sizes
// (new ones are made at the new size), the doll her new place and size, and the
// hide-interface slide its new ends (a sheet hidden at the time stays hidden).
class SheetLayout : public engine::Component {
 public:
  engine::Ref<engine::FeedbackPlayer> hideSlide;
  engine::Ref<BtnLoop> hideButton;
  engine::Ref<LoopTransformDoll> doll;
  // Each sliding object with its way off screen, in the order of the slide's moves.
  std::vector<std::pair<engine::Ref<engine::RectTransform>, engine::Vector2 (*)(const SheetGeometry&)>> slides;

  void LateUpdate() override {
    if (applied_ != Kova::ComfortSettings::Generation()) Apply(SheetGeometry::Current());
  }

  void Apply(const SheetGeometry& g) {
    applied_ = Kova::ComfortSettings::Generation();
    engine::SceneObject& root = sceneObject();
    const float sheetTabs = g.SheetTabsWidth();
    Place(root, "StylePanel", {1080 - sheetTabs, g.StripHeight()}, {sheetTabs, kBarTop});
    Place(root, "SheetTabs", {sheetTabs, g.StripHeight()}, {0, kBarTop});
    Place(root, "SheetTabs/BackdropPanel", {1080 - sheetTabs, g.StripHeight()}, {sheetTabs, 0});
    Place(root, "SheetTabs/Tabs/TabClothes", {g.SheetTab(), g.Cell()}, {0, -kStripGap});
    Place(root, "SheetTabs/Tabs/TabBackdrop", {g.SheetTab(), g.Cell()}, {0, -(2 * kStripGap + g.Cell())});
    Place(root, "ColorPanel", {1080, g.PaletteHeight()}, {0, g.PaletteBottom()});
    Place(root, "CategoryPanel", {g.TabsWidth(), 1700 - g.TabsBottom()}, {-8, g.TabsBottom()});
    Place(root, "CategoryMoreBelow", {g.TabsWidth(), kHintBand}, {-8, g.HintBandBottom()});
    Place(root, "BtnRandomDress", {150, 150}, {24, g.ButtonsY()});
    Place(root, "BtnResetDoll", {150, 150}, {200, g.ButtonsY()});
    Place(root, "BtnLoop", {150, 150}, {24, g.LoopY()});
    Place(root, "BtnUndo", {120, 120}, {24, g.HistoryY()});
    Place(root, "BtnRedo", {120, 120}, {160, g.HistoryY()});
    if (auto* grid = Component<engine::GridLayoutGroup>(root, "StylePanel/Content")) grid->cellSize = {g.Cell(), g.Cell()};
    if (auto* grid = Component<engine::GridLayoutGroup>(root, "SheetTabs/BackdropPanel/Content"))
      grid->cellSize = {g.Cell() * 1.25f, g.Cell()};
    if (auto* row = Component<engine::HorizontalLayoutGroup>(root, "ColorPanel/Content")) {
      row->padding.top = g.SwatchPadding();
      row->padding.left = row->padding.right = g.SwatchRowEnds();
      for (engine::SceneObject* swatch : row->sceneObject().Children())
        if (auto* rect = swatch->GetComponent<engine::RectTransform>()) SizeSwatch(*rect, g.Swatch());
    }
    if (engine::SceneObject* tabs = root.Find("CategoryPanel/Content"))
      for (engine::SceneObject* tab : tabs->Children())
        if (auto* rect = tab->GetComponent<engine::RectTransform>()) rect->sizeDelta = {g.Tab(), g.Tab()};
    PlaceDoll(g);
    FollowSlide(g);
  }

 private:
  int applied_ = -1;

  template <class C>
  static C* Component(engine::SceneObject& root, std::string_view path) {
    engine::SceneObject* object = root.Find(path);
    return object ? object->GetComponent<C>() : nullptr;
  }
  static void Place(engine::SceneObject& root, std::string_view path, engine::Vector2 size, engine::Vector2 at) {
    if (auto* rect = Component<engine::RectTransform>(root, path)) {
      rect->sizeDelta = size;
      rect->anchoredPosition = at;
    }
  }
  void PlaceDoll(const SheetGeometry& g) {
    LoopTransformDoll* slide = doll.get();
    if (!slide || slide->positions.size() < 3) return;
    const bool settled = slide->currentPos >= 0 && slide->currentPos < 3 &&
                         slide->transform().localPosition == slide->positions[static_cast<size_t>(slide->currentPos)];
    slide->positions[0] = slide->positions[1] = g.DollFeet();
    if (settled) slide->transform().localPosition = slide->positions[static_cast<size_t>(slide->currentPos)];
    slide->transform().localScale = {g.DollScale(), g.DollScale(), 1};
  }
  // The slide's moves run from off screen to each object's place; a sheet hidden now is put
  // off screen at its new place's way out.
  void FollowSlide(const SheetGeometry& g) {
    engine::FeedbackPlayer* player = hideSlide.get();
    if (!player) return;
    const bool hidden = hideButton && hideButton->hideUi;
    std::vector<engine::Feedback*> moves = player->FeedbacksOf(engine::FeedbackKind::AnchoredPosition);
    for (std::size_t i = 0; i < moves.size() && i < slides.size(); ++i) {
      auto* move = dynamic_cast<engine::PropertyFeedback<engine::Vector2>*>(moves[i]);
      engine::RectTransform* rect = slides[i].first.get();
      if (!move || !rect) continue;
      if (hidden) rect->anchoredPosition = rect->anchoredPosition - move->from + move->to;  // its place, as if shown
      move->to = rect->anchoredPosition;
      move->from = move->to + slides[i].second(g);
      move->SetRestoreValue(move->to);
      if (hidden) rect->anchoredPosition = move->from;
    }
  }
};

}  // namespace

DressUpStage BuildDressUpStage(const DressUpRefs& refs, engine::SceneObject* homeSpace) {
  auto* spaceObject = engine::SceneObject::Create("DollStage");
  auto* space = spaceObject->AddComponent<GameSpace>();
  auto* buildSpace = engine::SceneObject::Create("Stage", spaceObject);
  Doll* doll = CreateDoll(buildSpace, refs.dressDb);
  AddFloorShadow(*doll);
  AddPickSparkle(*doll);
  const SheetGeometry g = SheetGeometry::Current();
  doll->transform().localPosition = g.DollFeet();
  doll->transform().localScale = {g.DollScale(), g.DollScale(), 1};
  auto* slide = doll->sceneObject().AddComponent<LoopTransformDoll>();
  slide->positions = {g.DollFeet(), g.DollFeet(), kAlone};
  StageBackground(buildSpace, refs);
  auto* builder = buildSpace->AddComponent<DollBuilder>();
  builder->userSaveData = refs.userSaveData;
  builder->doll = doll;
  builder->_categoryDb = refs.categoryDb;
  space->_gameState = refs.gameState;
  space->dollBuildSpace = buildSpace;
  space->homeSpace = homeSpace;
  space->dollBuilder = builder;
  buildSpace->SetActive(false);
  BuildTapEffect();
  return {builder, slide};
}

engine::SceneObject* BuildDressUpPanels(engine::SceneObject* screen, const DressUpRefs& refs,
                                        const DressUpStage& stage) {
  auto* root = Fill("DressUpPanels", screen);
  auto* layoutRect = root;
  auto* layout = layoutRect->sceneObject().AddComponent<RightLayout>();
  layout->gameState = refs.gameState;
  layout->dollTransform = stage.slide;
  layout->stylePanel = StylePanel(&layoutRect->sceneObject(), refs);
  layout->colorPanel = ColorPanel(&layoutRect->sceneObject(), refs);
  CategoryColumn tabs = CategoryPanel(&layoutRect->sceneObject(), refs);
  layout->categoryPanel = tabs.panel;
  engine::SceneObject* sheetTabs = SheetTabs(&layoutRect->sceneObject(), refs, layout, stage);
  StageButtons(&root->sceneObject(), refs, stage);
  engine::SceneObject* panels = &root->sceneObject();
  auto* random = panels->Find("BtnRandomDress");
  auto* reset = panels->Find("BtnResetDoll");
  auto [undo, redo] = HistoryButtons(panels, refs, stage);
  auto right = [](const SheetGeometry& g) { return engine::Vector2{g.TabsWidth() + 40, 0}; };
  auto down = [](const SheetGeometry& g) { return engine::Vector2{0, -(kBarTop + g.StripHeight())}; };
  auto paletteDown = [](const SheetGeometry& g) {
    return engine::Vector2{0, -(kBarTop + g.StripHeight() + g.PaletteHeight())};
  };
  auto left = [](const SheetGeometry&) { return engine::Vector2{-400, 0}; };
  const std::vector<SheetSlide> slides{{layout->categoryPanel.get(), right}, {tabs.moreBelow, right},
                                       {layout->stylePanel.get(), down},     {sheetTabs, down},
                                       {layout->colorPanel.get(), paletteDown}, {random, left},
                                       {reset, left},                        {undo, left},
                                       {redo, left}};
  BtnLoop* loop = HideInterfaceButton(panels, stage, slides);
  auto* sheet = panels->AddComponent<SheetLayout>();
  sheet->hideSlide = loop->feedbacks;
  sheet->hideButton = loop;
  sheet->doll = stage.slide;
  for (const SheetSlide& slide : slides) sheet->slides.emplace_back(slide.object->GetComponent<engine::RectTransform>(), slide.away);
  sheet->Apply(SheetGeometry::Current());
  return panels;
}

}  // namespace scenes
