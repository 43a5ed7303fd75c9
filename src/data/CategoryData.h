// The categories shown as tabs: item kinds and dress slots, each list in tab order.
// Held by CategoryDb; its JSON form is the "CategoryDb" text asset.
#pragma once

#include <vector>

#include "data/CategoryItemData.h"

struct CategoryData {
  std::vector<ItemCategoryData> itemCategories;
  std::vector<DressCategoryData> dressCategories;
};

void to_json(Kova::Json& json, const CategoryData& data);
void from_json(const Kova::Json& json, CategoryData& data);
