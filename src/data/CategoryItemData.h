// A category shown as a tab (a dress slot or an item kind), with whether its items can be
// recoloured. Held by CategoryDb in tab order; panels read them through CategoryDb.
#pragma once

#include "data/BaseItemData.h"
#include "data/DressItemType.h"
#include "data/ItemType.h"

template <class T>
struct CategoryItemData : BaseItemDataOf<T> {
  bool canChangeColor = false;
};

using ItemCategoryData = CategoryItemData<ItemType>;
using DressCategoryData = CategoryItemData<DressItemType>;

template <class T>
void to_json(Kova::Json& json, const CategoryItemData<T>& record) {
  json = Kova::Json::object();
  WriteBaseItemFields(json, record);
  json["canChangeColor"] = record.canChangeColor;
}

template <class T>
void from_json(const Kova::Json& json, CategoryItemData<T>& record) {
  ReadBaseItemFields(json, record);
  Kova::JsonUtils::ReadField(json, "canChangeColor", record.canChangeColor);
}
