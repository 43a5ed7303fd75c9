// The dress-up stage and panels: the stage doll in its slide holder with its builder before
// the chosen background, the tap sparkles, the category tabs down the right edge, the item
// strip (with its clothes / backdrops tabs) and the palette row along the bottom, and the
// random, reset and hide-interface buttons by the left thumb. Used by the game screens for
// the doll editor and the show dress-up. Rule: the panels reach the doll only through the
// save data.
#pragma once

class CategoryDb;
class DollBuilder;
class DressDb;
class GameState;
class ItemDb;
class LoopTransformDoll;
class UserSaveData;
struct ListColor;

namespace engine {
class SceneObject;
}

namespace scenes {

struct DressUpRefs {
  GameState* gameState = nullptr;
  UserSaveData* userSaveData = nullptr;
  const CategoryDb* categoryDb = nullptr;
  const ItemDb* itemDb = nullptr;
  const DressDb* dressDb = nullptr;
  const ListColor* colors = nullptr;
};

struct DressUpStage {
  DollBuilder* builder = nullptr;
  LoopTransformDoll* slide = nullptr;
};

/// The world stage "DollStage" (GameSpace): "Stage" (shown in the editor and the show) holding
/// "Background" and "Doll", which slides between its places; `homeSpace`, when given, is shown
/// at home instead. Also the root object "TapEffect".
DressUpStage BuildDressUpStage(const DressUpRefs& refs, engine::SceneObject* homeSpace);

/// "DressUpPanels" (with RightLayout) filling `screen`: "CategoryPanel", "StylePanel",
/// "ColorPanel", "SheetTabs" and the buttons "BtnRandomDress", "BtnResetDoll" and "BtnLoop".
/// Keep it always active.
engine::SceneObject* BuildDressUpPanels(engine::SceneObject* screen, const DressUpRefs& refs,
                                        const DressUpStage& stage);

}  // namespace scenes
