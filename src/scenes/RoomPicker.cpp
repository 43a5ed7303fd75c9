#include "scenes/RoomPicker.h"

#include "doll/BtnCategoryItem.h"
#include "doll/BtnStyleItem.h"
#include "doll/ChooseCategoryPanel.h"
#include "doll/ChooseStylePanel.h"
#include "framework/ComfortSettings.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/ScreenKit.h"
#include "screens/HomeGallery.h"
#include "screens/HomeItemController.h"

namespace scenes {

namespace {

constexpr float kTab = 124;
// Five columns fill the grid exactly: 5 x 184 + 4 x 20 = 1000, which is the view's 1080 less 40 of
// padding on each side. A larger cell or gap drops a column.
constexpr float kCell = 184;
constexpr float kGap = 20;

// White pictures, tinted by the image colour (the dress-up panels' card).
constexpr const char* kCardSprite = "sprites/ui/dress_card.png";
constexpr engine::Color kTabColor = Hex(0xF3E8FF);
constexpr engine::Color kTabOpen = Hex(0xE8588F);
constexpr engine::Color kItemColor = Hex(0xFFFFFF);

// `sprite` may be null, which leaves the image without a picture for the owner to set later.
// Raycasts are off so that taps reach the card underneath.
engine::Image* Picture(const char* name, engine::SceneObject* parent, engine::Vector2 anchor, engine::Vector2 size,
                       engine::Vector2 offset, const char* sprite) {
  auto* image = Place(name, parent, anchor, size, offset)->sceneObject().AddComponent<engine::Image>();
  if (sprite) image->sprite = engine::Sprite(sprite);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

// A card that sinks when pressed, tinted `color` (`openColor` while chosen), with the icon
// shown once it has loaded and the ad tag.
template <class T>
T* Card(engine::SceneObject* parent, const char* name, float size, float iconSize, engine::Color color,
        engine::Color openColor) {
  auto* rect = Place(name, parent, {0.5f, 0.5f}, {size, size});
  auto* face = AddPanel(rect, color);
  face->sprite = engine::Sprite(kCardSprite);
  T* card = rect->sceneObject().AddComponent<T>();
  engine::Ref<T> self(card);
  kit::OnClick(kit::Pressable(rect, face), [self] {
    if (T* c = self.get()) c->OnClick();
  });
  card->background = face;
  card->deselectSprite = card->selectSprite = engine::Sprite(kCardSprite);
  card->deselectColor = color;
  card->selectColor = openColor;
  // The icon keeps its margin inside the card, whatever size bigger buttons give the card.
  auto* iconRect = Fill("Icon", &rect->sceneObject());
  iconRect->sizeDelta = {iconSize - size, iconSize - size};
  card->icon = iconRect->sceneObject().AddComponent<engine::Image>();
  card->icon->preserveAspect = true;
  card->icon->raycastTarget = false;
  card->icon->sceneObject().SetActive(false);
  card->adsImage =
      Picture("Ad", &rect->sceneObject(), {1, 1}, {size * 0.6f, size * 0.26f}, {-2, -2}, "sprites/ui/dress_ad_tag.png");
  card->adsImage->sceneObject().SetActive(false);
  return card;
}

float TabSize() { return kTab * Kova::ComfortSettings::ButtonScale(); }
float CellSize() { return kCell * Kova::ComfortSettings::ButtonScale(); }

BtnCategoryItem* RoomTab(engine::SceneObject* parent) {
  return Card<BtnCategoryItem>(parent, "BtnCategory", TabSize(), TabSize() - 24, kTabColor, kTabOpen);
}

BtnStyleItem* DecorationCard(engine::SceneObject* parent) {
  return Card<BtnStyleItem>(parent, "BtnItem", CellSize(), CellSize() - 34, kItemColor, kItemColor);
}

// Lays the room's tabs and decoration cards out again, at once, when the player changes a
// comfort choice: with bigger buttons the tab row is taller and the grid under it shorter
// (it scrolls), tabs and cards made before take the new size, new ones are made at it.
class RoomPickerLayout : public engine::Component {
 public:
  float gridHeight = 0;  // the grid's view at the usual size

  void LateUpdate() override {
    if (applied_ != Kova::ComfortSettings::Generation()) Apply();
  }
  void Apply() {
    applied_ = Kova::ComfortSettings::Generation();
    const float tab = TabSize(), cell = CellSize();
    engine::SceneObject& gallery = sceneObject();
    if (engine::SceneObject* tabs = gallery.Find("CategoryPanel")) {
      auto* view = tabs->GetComponent<engine::RectTransform>();
      view->sizeDelta.y = tab + 24;
      if (engine::SceneObject* row = tabs->Find("Content"))
        for (engine::SceneObject* child : row->Children())
          if (auto* rect = child->GetComponent<engine::RectTransform>()) rect->sizeDelta = {tab, tab};
    }
    if (engine::SceneObject* items = gallery.Find("StylePanel")) {
      items->GetComponent<engine::RectTransform>()->sizeDelta.y = gridHeight - (tab - kTab);
      if (engine::SceneObject* content = items->Find("Content"))
        if (auto* grid = content->GetComponent<engine::GridLayoutGroup>()) grid->cellSize = {cell, cell};
    }
  }

 private:
  int applied_ = -1;
};

// A masked, scrolling view whose content grows with its children.
engine::RectTransform* ScrollContent(engine::RectTransform* view, bool horizontal) {
  view->sceneObject().AddComponent<engine::Mask>()->showMaskGraphic = false;
  view->sceneObject().AddComponent<engine::Image>()->color = {1, 1, 1, 0.01f};  // takes the drags between cards
  auto* scroll = view->sceneObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal = horizontal;
  scroll->vertical = !horizontal;
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  auto* content = engine::CreateUIObject("Content", &view->sceneObject());
  // A horizontal strip is pinned to the left edge at full height and grows to the right; a
  // vertical one is pinned to the top at full width and grows downwards. The size along the scroll
  // starts at zero, and the caller's layout group sets it through fitToContent.
  content->anchorMin = horizontal ? engine::Vector2{0, 0} : engine::Vector2{0, 1};
  content->anchorMax = horizontal ? engine::Vector2{0, 1} : engine::Vector2{1, 1};
  content->pivot = horizontal ? engine::Vector2{0, 0.5f} : engine::Vector2{0.5f, 1};
  content->sizeDelta = {0, 0};
  scroll->content = content;
  return content;
}

// The view is 148 high, 24 more than a tab, and the row centres the tabs in it.
ChooseCategoryPanel* Tabs(engine::SceneObject* gallery, const RoomPickerRefs& refs, float width) {
  auto* view = Place("CategoryPanel", gallery, {0, 1}, {width, kTab + 24}, {0, -10});
  auto* content = ScrollContent(view, true);
  auto* row = content->sceneObject().AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 12;
  row->padding = {28, 28, 0, 0};
  row->childAlignment = engine::TextAnchor::MiddleLeft;
  row->fitToContent = true;
  auto* panel = view->sceneObject().AddComponent<ChooseCategoryPanel>();
  panel->_gameState = refs.gameState;
  panel->_userSaveData = refs.userSaveData;
  panel->categoryDb = refs.categoryDb;
  panel->viewContent = &content->sceneObject();
  panel->btnCategoryTemplate = RoomTab;
  return panel;
}

}  // namespace

void BuildRoomPicker(engine::SceneObject* gallery, engine::SceneObject* dollList, const RoomPickerRefs& refs,
                     float tabsWidth, float gridHeight) {
  Tabs(gallery, refs, tabsWidth);

  auto* view = Place("StylePanel", gallery, {0.5f, 0}, {1080, gridHeight}, {0, 20});
  auto* content = ScrollContent(view, false);
  auto* grid = content->sceneObject().AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {kCell, kCell};
  grid->spacing = {kGap, kGap};
  grid->padding = {40, 40, 16, 16};
  grid->childAlignment = engine::TextAnchor::UpperLeft;  // a short last row starts at the left like the others
  grid->fitToContent = true;

  // On the card itself, which is shown all the time the room is: the grid is rebuilt on every
  // change of tab, even while the doll row is the one shown.
  auto* items = gallery->AddComponent<ChooseStylePanel>();
  items->_gameState = refs.gameState;
  items->itemDb = refs.itemDb;
  items->userSaveData = refs.userSaveData;
  items->viewContent = &content->sceneObject();
  items->btnStyleTemplate = DecorationCard;
  engine::Ref<HomeItemController> room(refs.room);
  items->HomeItemController = [room](const ItemData& item) {
    if (HomeItemController* r = room.get()) r->AddItem(item);
  };

  auto* layout = gallery->AddComponent<RoomPickerLayout>();
  layout->gridHeight = gridHeight;
  layout->Apply();

  auto* switcher = gallery->AddComponent<HomeGallery>();
  switcher->gameState = refs.gameState;
  switcher->dollList = dollList;
  switcher->decorations = &view->sceneObject();
  switcher->decorationsScroll = view->sceneObject().GetComponent<engine::ScrollRect>();
}

}  // namespace scenes
