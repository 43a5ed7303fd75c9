// The room's tabs and decorations on the home gallery card: a row of item-category tabs (the
// saved dolls first) and, under it, a grid of the open category's decorations; a pick places
// the decoration in the room (a background becomes the room's backdrop); tabs and cards are
// 1.3 times larger with bigger buttons, laid out again at once when it changes. Used by the game
// screens' gallery. Rule: the tabs and the grid are the dress-up panels' components; the
// gallery's HomeGallery shows the doll row or the grid.
#pragma once

class CategoryDb;
class GameState;
class HomeItemController;
class ItemDb;
class UserSaveData;

namespace engine {
class SceneObject;
}

namespace scenes {

struct RoomPickerRefs {
  GameState* gameState = nullptr;
  UserSaveData* userSaveData = nullptr;
  const CategoryDb* categoryDb = nullptr;
  const ItemDb* itemDb = nullptr;
  HomeItemController* room = nullptr;
};

/// Adds "CategoryPanel" (tabs "Content/BtnCategory<Type>", `tabsWidth` wide along the card's
/// top) and "StylePanel" (items "Content/BtnItem<Code>", filling the card's lower
/// `gridHeight`) to `gallery`, and the HomeGallery that switches `dollList` and the grid.
void BuildRoomPicker(engine::SceneObject* gallery, engine::SceneObject* dollList, const RoomPickerRefs& refs,
                     float tabsWidth, float gridHeight);

}  // namespace scenes
