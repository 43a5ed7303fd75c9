/*
 * Sets up a placed doll or decoration and keeps its drawing order and handles right. SetData needs
 * LayerIndex to be set already: it shifts the item by it, fills the body, then stamps the layer on
 * the renderers. Later moves go through OnReOrderLayer, which changes LayerIndex and the renderers
 * together.
 */
#include "screens/HomeItem.h"

#include "platform/core/SceneObject.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldDrawable.h"
#include "platform/storage/SpriteAsset.h"

namespace {

// Brings any order into 0..99: 205 gives 5. The remainder of a negative number is negative in C++,
// so -3 gets 100 added and becomes 97.
int OwnOrder(int sortingOrder) {
  int own = sortingOrder % HomeItem::OrderInLayerFactor;
  return own < 0 ? own + HomeItem::OrderInLayerFactor : own;
}

}  // namespace

void HomeItem::SetData(const DollData& dollData) {
  OffsetFromTemplatePosition();
  _dollData = dollData;
  _type = ItemType::Character;
  if (engine::SceneObject* body = _collider.get(); body && _dollTemplate) _dollTemplate(*body, *_dollData);
  // Comes after the doll is made, since her renderers must exist to be given the item's layer.
  ApplySortingOrder();
}

void HomeItem::SetData(const ItemData& itemData) {
  OffsetFromTemplatePosition();
  _itemData = itemData;
  _type = itemData.type;
  if (engine::SceneObject* body = _collider.get()) {
    auto* renderer = body->GetComponent<engine::SpriteRenderer>();
    if (auto asset = itemData.GetAssetRef<engine::SpriteAsset>(); renderer && asset) {
      // The sprite is replaced first because the size is read from it: 200 pixels at 100 per unit
      // make a body 2 units wide. Without an asset the template's sprite, collider and frame stay
      // as they are.
      renderer->sprite = engine::Sprite(*asset);
      // The body is as large as its picture, so the whole picture can be picked up.
      engine::Vector2 size = renderer->sprite.size() * (1 / renderer->sprite.pixelsPerUnit);
      if (auto* box = body->GetComponent<engine::BoxCollider2D>()) box->size = size;
      if (fitFrame) fitFrame(size);
    }
  }
  ApplySortingOrder();
}

void HomeItem::OffsetFromTemplatePosition() {
  // Layer 3 is moved 0.3 units right and up, and so is layer 13.
  float step = static_cast<float>(LayerIndex % 10) * PlacementStep;
  engine::Transform& t = sceneObject().transform();
  t.localPosition = t.localPosition + engine::Vector3{step, step, 0};
}

// Sprites and the doll's skeletons alike: everything under the item that draws in the world.
template <class Change>
void HomeItem::ForEachRenderer(Change change) {
  for (auto* renderer : sceneObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
    change(renderer->sortingOrder);
  for (auto* drawable : sceneObject().GetComponentsInChildren<engine::WorldDrawable>(true))
    change(drawable->sortingOrder);
}

void HomeItem::ApplySortingOrder() {
  ForEachRenderer([this](int& order) { order = LayerIndex * OrderInLayerFactor + OwnOrder(order); });
}

void HomeItem::OnReOrderLayer(int additionLayerNumber) {
  LayerIndex += additionLayerNumber;
  // Whole hundreds are added, so each renderer's own order survives: 207 moved up three layers
  // becomes 507.
  ForEachRenderer([additionLayerNumber](int& order) { order += additionLayerNumber * OrderInLayerFactor; });
}

void HomeItem::IsSelected(bool flag) {
  if (engine::SceneObject* frame = ui.get()) frame->SetActive(flag);
}

void HomeItem::LateUpdate() {
  engine::SceneObject* frame = ui.get();
  if (!frame || !frame->activeSelf()) return;
  const engine::Vector3 scale = sceneObject().transform().localScale;
  // A zero scale has no inverse, so the handles keep their last size. Otherwise an item at scale 2
  // gives its handles 0.5, which cancels out.
  if (scale.x == 0 || scale.y == 0) return;
  for (const auto& ref : handles)
    if (engine::SceneObject* handle = ref.get()) handle->transform().localScale = {1 / scale.x, 1 / scale.y, 1};
}
