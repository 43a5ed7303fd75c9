/*
 * Loads, searches and saves the two category lists. Both imports parse into a fresh object and
 * swap it in only on success, then renumber, so a failed import changes nothing. Lookups scan the
 * lists directly, and the export renumbers before it writes, which keeps the saved order equal to
 * the list position.
 */
#include "data/CategoryDb.h"

#include "framework/CommonUtilities.h"
#include "framework/Constants.h"
#include "framework/JsonUtils.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Resources.h"

void to_json(Kova::Json& json, const CategoryData& data) {
  json = Kova::Json::object();
  json["itemCategories"] = data.itemCategories;
  json["dressCategories"] = data.dressCategories;
}

void from_json(const Kova::Json& json, CategoryData& data) {
  Kova::JsonUtils::RequireObject(json, "CategoryData");
  Kova::JsonUtils::ReadField(json, "itemCategories", data.itemCategories);
  Kova::JsonUtils::ReadField(json, "dressCategories", data.dressCategories);
}

CategoryDb& CategoryDb::Asset() {
  static CategoryDb asset;
  return asset;
}

const DressCategoryData* CategoryDb::FindDressCategory(DressItemType type) const {
  for (const auto& category : data.dressCategories) {
    // Returns the address of the vector's own element, so adding or removing categories can
    // invalidate it just as an import does.
    if (category.type == type) return &category;
  }
  return nullptr;
}

const ItemCategoryData* CategoryDb::FindItemCategory(ItemType type) const {
  for (const auto& category : data.itemCategories) {
    if (category.type == type) return &category;
  }
  return nullptr;
}

bool CategoryDb::ImportFromJson() {
  CategoryData fresh;  // the asset replaces the categories whole
  if (!Kova::JsonUtils::LoadTextAsset(CategoryDataFileName, fresh, "CategoryDb")) return false;
  data = std::move(fresh);
  // Overrides the order values from the text: an entry listed first with order 7 ends up with 0.
  ReOrder();
  return true;
}

bool CategoryDb::ImportFromText(std::string_view text, std::string_view source) {
  CategoryData fresh;
  if (!Kova::JsonUtils::PopulateFromAsset(text, fresh, "CategoryDb", source)) return false;
  data = std::move(fresh);
  ReOrder();
  return true;
}

bool CategoryDb::ExportToJson() {
  ReOrder();
  Kova::Json json = data;
  // Indents by two spaces; the replace handler substitutes invalid UTF-8, where the default
  // handler would throw.
  std::string text = json.dump(2, ' ', false, Kova::Json::error_handler_t::replace);
  engine::Log::Info(text);
  // The text is already logged by now, so it can be recovered from the log when there is no save
  // path.
  if (Kova::CommonUtilities::GetDataSavePath(Kova::Constants::BaseResourcePath()).empty()) return false;
  auto relative = (Kova::Constants::BaseResourcePath() / (std::string(CategoryDataFileName) + ".json")).generic_string();
  return engine::DataFolder::Main().WriteFile(relative, text);
}

void CategoryDb::ReOrder() {
  for (size_t i = 0; i < data.dressCategories.size(); ++i) data.dressCategories[i].order = static_cast<int>(i);
  for (size_t i = 0; i < data.itemCategories.size(); ++i) data.itemCategories[i].order = static_cast<int>(i);
}
