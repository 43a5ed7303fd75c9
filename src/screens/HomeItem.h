// One thing placed in the home room: a saved doll or a decoration, with its drawing layer.
// Made by HomeItemController from its templates; the selection frame `ui` carries the delete
// and turn-and-resize handles. Rule: every sprite under an item draws at
// LayerIndex × OrderInLayerFactor + (its own order modulo 100), so a template keeps its own
// order in 0..99 and a whole item sits in front of every item with a lower LayerIndex
// (skeletons count as sprites here).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/DollData.h"
#include "data/ItemData.h"
#include "data/ItemType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vector.h"

namespace engine {
class SceneObject;
}

class HomeItem : public engine::Component {
 public:
  static constexpr int OrderInLayerFactor = 100;
  /// How far each new item is moved from the last, world units (the pattern repeats every 10).
  static constexpr float PlacementStep = 0.1f;

  ItemType _type = ItemType::Character;
  std::optional<DollData> _dollData;
  std::optional<ItemData> _itemData;
  /// Back-to-front place in the room: 0 is the back.
  std::int32_t LayerIndex = 0;
  /// The item's body: its collider, and the doll or the item's sprite.
  engine::Ref<engine::SceneObject> _collider;
  /// The selection frame with the two handles; shown only while selected.
  engine::Ref<engine::SceneObject> ui;
  /// The frame's handles: they keep their size however the item is resized, so a finger can
  /// still hit them on a small item (set in the template).
  std::vector<engine::Ref<engine::SceneObject>> handles;
  /// Shows `doll` on a new doll instance under `holder` (set in the template).
  std::function<void(engine::SceneObject& holder, const DollData& doll)> _dollTemplate;
  /// Lays the selection frame and its handles around a body of this size, world units (set
  /// in the template; a decoration's body takes the size of its picture).
  std::function<void(engine::Vector2 bodySize)> fitFrame;

  /// A placed doll (a copy: later edits of the saved doll leave it as it is).
  void SetData(const DollData& dollData);
  /// A placed decoration, showing the item's sprite.
  void SetData(const ItemData& itemData);
  /// Moves the item `additionLayerNumber` layers (negative: towards the back).
  void OnReOrderLayer(int additionLayerNumber);
  void IsSelected(bool flag);

  void LateUpdate() override;

 private:
  void OffsetFromTemplatePosition();
  void ApplySortingOrder();
  template <class Change>
  void ForEachRenderer(Change change);
};
