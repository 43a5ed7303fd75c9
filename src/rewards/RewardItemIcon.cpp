/*
 * Turns a catalogue record or a picture reference into a sprite, giving nullopt at the first step
 * that fails: no record, no valid key or no asset.
 */
#include "rewards/RewardItemIcon.h"

namespace rewards {

namespace {

std::optional<engine::Sprite> IconOf(const BaseItemData* record) {
  if (!record) return std::nullopt;
  auto asset = record->GetIConRef();
  if (!asset) return std::nullopt;
  return engine::Sprite(*asset);
}

}  // namespace

std::optional<engine::Sprite> DressIcon(const DressDb& dressDb, std::string_view code) {
  return IconOf(dressDb.Find(code).get());
}

std::optional<engine::Sprite> ItemIcon(const ItemDb& itemDb, std::string_view code) {
  return IconOf(itemDb.Find(code).get());
}

std::optional<engine::Sprite> Picture(const Kova::AssetReference& reference) {
  // Checked before loading, so a reference without a valid key never reaches GetAsset.
  if (!reference.RuntimeKeyIsValid()) return std::nullopt;
  auto asset = Kova::AssetReferenceUntils::GetAsset<engine::SpriteAsset>(reference);
  if (!asset) return std::nullopt;
  return engine::Sprite(*asset);
}

}  // namespace rewards
