// The item catalogue: backgrounds, emoticons, chat frames, letters and pets, one list per
// kind, and every item by code. Filled once at start-up by ImportFromJson (text asset
// "ItemDb"), read-only after. Used by the home room, the panels, the rewards and the save data.
#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "data/CodeTable.h"
#include "data/IDataJsonLoader.h"
#include "data/ItemData.h"
#include "data/SortKind.h"

class ItemDb : public IDataJsonLoader {
 public:
  using Record = ItemData;
  using Type = ItemType;
  using List = std::vector<ItemDataRef>;

  static constexpr std::string_view DataFile = "ItemDb";

  /// The app's item catalogue, the one the start-up import fills and every screen reads.
  static ItemDb& Asset();

  List backgrounds, emoticons, chatFrames, alphabet, pets;
  /// Every item by code, in the catalogue file's order.
  CodeTable<ItemData> itemsDictionary;

  /// Which list holds which kind. Character (placed dolls) has no list.
  static const std::array<std::pair<ItemType, List ItemDb::*>, 5>& typeMaping();

  ItemDataRef Find(std::string_view code) const { return itemsDictionary.Find(code); }
  const List* ListOf(ItemType type) const;
  /// The items of one kind in the catalogue file's order.
  std::vector<ItemDataRef> ItemsOfType(ItemType type) const;

  /// Loads "ItemDb". False, with the file and the parser's message logged, when the text is
  /// missing or cannot be read: the catalogue loader must then stop. The catalogue is left
  /// as it was.
  bool ImportFromJson() override;
  bool ImportFromText(std::string_view text, std::string_view source);
  bool ExportToJson() override;

  /// Sorts every list and recomputes each code from the record's own type.
  void SortBy(SortKind kind);
  /// Sorts by order, then rebuilds itemsDictionary from the lists.
  void LoadDataToDictionary();
  std::string CheckIdDuplicate() const;
};

std::string_view TypeName(ItemType type);
