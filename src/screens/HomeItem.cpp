#include "screens/HomeItem.h"

#include "platform/core/SceneObject.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/SpriteAsset.h"

namespace {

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
  ApplySortingOrder();
}

void HomeItem::SetData(const ItemData& itemData) {
  OffsetFromTemplatePosition();
  _itemData = itemData;
  _type = itemData.type;
  if (engine::SceneObject* body = _collider.get()) {
    auto* renderer = body->GetComponent<engine::SpriteRenderer>();
    if (auto asset = itemData.GetAssetRef<engine::SpriteAsset>(); renderer && asset) {
      renderer->sprite = engine::Sprite(*asset);
      // The body is as large as its picture, so the whole picture can be picked up.
      if (auto* box = body->GetComponent<engine::BoxCollider2D>())
        box->size = renderer->sprite.size() * (1 / renderer->sprite.pixelsPerUnit);
    }
  }
  ApplySortingOrder();
}

void HomeItem::OffsetFromTemplatePosition() {
  float step = static_cast<float>(LayerIndex % 10) * PlacementStep;
  engine::Transform& t = sceneObject().transform();
  t.localPosition = t.localPosition + engine::Vector3{step, step, 0};
}

void HomeItem::ApplySortingOrder() {
  for (auto* renderer : sceneObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
    renderer->sortingOrder = LayerIndex * OrderInLayerFactor + OwnOrder(renderer->sortingOrder);
}

void HomeItem::OnReOrderLayer(int additionLayerNumber) {
  LayerIndex += additionLayerNumber;
  for (auto* renderer : sceneObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
    renderer->sortingOrder += additionLayerNumber * OrderInLayerFactor;
}

void HomeItem::IsSelected(bool flag) {
  if (engine::SceneObject* frame = ui.get()) frame->SetActive(flag);
}
