// The fields every catalogue entry has (icon, order, lock flags), and the typed level that
// adds `type`. Base of the categories and of the dress and scene items. Records are loaded
// once and then shared read-only; JSON keys are the field names.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/AssetReference.h"
#include "framework/AssetReferenceJsonConverter.h"
#include "framework/AssetReferenceUntils.h"
#include "framework/JsonUtils.h"
#include "platform/storage/SpriteAsset.h"

struct BaseItemData {
  /// The thumbnail shown on buttons.
  Kova::AssetReferenceTexture2D icon;
  /// Showing order on the user interface.
  std::int32_t order = 0;
  /// Listed only once the player owns it; when clear, listed by default and free of ownership.
  bool isHideByDefault = true;
  /// Above 0: a rewarded ad unlocks it.
  std::int32_t adsPrice = 0;

  /// The icon's sprite, fetched synchronously; null when there is none.
  std::shared_ptr<const engine::SpriteAsset> GetIConRef() const {
    return Kova::AssetReferenceUntils::GetAsset<engine::SpriteAsset>(icon);
  }
};

template <class T>
struct BaseItemDataOf : BaseItemData {
  T type{};
};

template <class T>
void WriteBaseItemFields(Kova::Json& json, const BaseItemDataOf<T>& record) {
  json["icon"] = record.icon;
  json["order"] = record.order;
  json["isHideByDefault"] = record.isHideByDefault;
  json["adsPrice"] = record.adsPrice;
  json["type"] = record.type;
}

template <class T>
void ReadBaseItemFields(const Kova::Json& json, BaseItemDataOf<T>& record) {
  Kova::JsonUtils::RequireObject(json, "catalogue record");
  Kova::JsonUtils::ReadField(json, "icon", record.icon);
  Kova::JsonUtils::ReadField(json, "order", record.order);
  Kova::JsonUtils::ReadField(json, "isHideByDefault", record.isHideByDefault);
  Kova::JsonUtils::ReadField(json, "adsPrice", record.adsPrice);
  Kova::JsonUtils::ReadField(json, "type", record.type);
}
