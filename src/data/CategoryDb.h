// The category catalogue (the tabs of the dress-up panels and whether each can be
// recoloured). Filled once at start-up from the text asset "CategoryDb", read-only after.
// Used by the panels, the random dress and the lock rule. Pointers it returns stay valid
// until the next import.
#pragma once

#include <string_view>

#include "data/CategoryData.h"
#include "data/IDataJsonLoader.h"

class CategoryDb : public IDataJsonLoader {
 public:
  static constexpr std::string_view CategoryDataFileName = "CategoryDb";

  /// The app's category catalogue, the one the start-up import fills.
  static CategoryDb& Asset();

  CategoryData data;

  /// The first dress category of that slot, or null.
  const DressCategoryData* FindDressCategory(DressItemType type) const;
  const ItemCategoryData* FindItemCategory(ItemType type) const;

  /// Loads "CategoryDb" and renumbers. False, with the file and the parser's message logged,
  /// when the text is missing or cannot be read; `data` is then left as it was.
  bool ImportFromJson() override;
  bool ImportFromText(std::string_view text, std::string_view source);
  /// Renumbers, then writes "CategoryDb.json" under "_Kova/Resources" in the data folder.
  bool ExportToJson() override;
  /// Each category's order becomes its position in its list.
  void ReOrder();
};
