// A catalogue entry the player can use: id within its type, its code (see ItemCode.h) and
// its art. Base of ItemData and DressData. Shared read-only once the catalogue is loaded.
#pragma once

#include <functional>
#include <string>

#include "data/BaseItemData.h"

template <class T>
struct GameItemData : BaseItemDataOf<T> {
  /// Unique within the type.
  std::int32_t id = 0;
  /// The item's key everywhere in the game ("Body_00001").
  std::string code;
  /// The art: a sprite, or a skeleton template for the doll's skeletal parts.
  Kova::AssetReference item;

  /// The art as kind U, fetched synchronously; null when missing or of another kind.
  template <class U>
  std::shared_ptr<const U> GetAssetRef() const {
    return Kova::AssetReferenceUntils::GetAsset<U>(item);
  }
  template <class U>
  void GetAssetRefAsync(std::function<void(std::shared_ptr<const U>)> action) const {
    Kova::AssetReferenceUntils::GetAssetAsync<U>(item, std::move(action));
  }
};

template <class T>
void WriteGameItemFields(Kova::Json& json, const GameItemData<T>& record) {
  WriteBaseItemFields(json, record);
  json["id"] = record.id;
  json["code"] = record.code;
  json["item"] = record.item;
}

template <class T>
void ReadGameItemFields(const Kova::Json& json, GameItemData<T>& record) {
  ReadBaseItemFields(json, record);
  Kova::JsonUtils::ReadField(json, "id", record.id);
  Kova::JsonUtils::ReadField(json, "code", record.code);
  Kova::JsonUtils::ReadField(json, "item", record.item);
}
