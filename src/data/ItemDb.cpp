/*
 * Turns the catalogue text into a table by code and derives the per-kind lists from it. An import
 * parses the text, replaces the table, fills the lists and then sorts them; an export runs the
 * other way and rebuilds the table from the lists before writing. Look-ups by code read the table
 * alone, so an edit made to a list stays invisible to them until LoadDataToDictionary has run.
 */
#include "data/ItemDb.h"

#include "data/TypedCatalogue.h"
#include "platform/storage/Resources.h"

std::string_view TypeName(ItemType type) { return ItemTypeName(type); }

// Created empty on the first call; nothing is loaded until one of the import methods runs on it.
ItemDb& ItemDb::Asset() {
  static ItemDb asset;
  return asset;
}

const std::array<std::pair<ItemType, ItemDb::List ItemDb::*>, 5>& ItemDb::typeMaping() {
  static const std::array<std::pair<ItemType, List ItemDb::*>, 5> pairs = {{
      {ItemType::Background, &ItemDb::backgrounds},
      {ItemType::Emoticon, &ItemDb::emoticons},
      {ItemType::ChatFrame, &ItemDb::chatFrames},
      {ItemType::Alphabet, &ItemDb::alphabet},
      {ItemType::Pet, &ItemDb::pets},
  }};
  return pairs;
}

const ItemDb::List* ItemDb::ListOf(ItemType type) const {
  for (const auto& [listType, list] : typeMaping()) {
    if (listType == type) return &(this->*list);
  }
  // Character ends here, so a caller passing a kind it did not choose itself must check for null.
  return nullptr;
}

std::vector<ItemDataRef> ItemDb::ItemsOfType(ItemType type) const {
  std::vector<ItemDataRef> items;
  for (const auto& [code, record] : itemsDictionary) {
    if (record->type == type) items.push_back(record);
  }
  return items;
}

bool ItemDb::ImportFromJson() {
  const std::string source = engine::Resources::TextPath(DataFile).string();
  auto text = engine::Resources::LoadText(DataFile);
  if (!text) {
    engine::Log::Error("ItemDb: no catalogue text at " + source);
    return false;
  }
  return ImportFromText(*text, source);
}

bool ItemDb::ImportFromText(std::string_view text, std::string_view source) {
  std::string error;
  std::vector<std::string> unknown;
  auto table = catalogue::ParseCodeTable<ItemData>(text, error, unknown);
  if (!table) {
    engine::Log::Error("ItemDb: cannot read " + std::string(source) + ": " + error);
    return false;
  }
  Kova::JsonUtils::WarnUnknownKeys("ItemDb", source, unknown);
  // Reached after a successful parse, so a failed one leaves the old table and lists in step. The
  // lists are derived from the new table, so it has to be in place before they are filled and
  // sorted.
  itemsDictionary = std::move(*table);
  catalogue::FillListsFromTable(*this);
  SortBy(SortKind::ByOrder);
  return true;
}

bool ItemDb::ExportToJson() {
  LoadDataToDictionary();
  return catalogue::ExportTable(*this, DataFile);
}

void ItemDb::SortBy(SortKind kind) { catalogue::SortLists(*this, kind, /*listTypeWins=*/false); }

void ItemDb::LoadDataToDictionary() {
  // Sorting comes first because it refreshes the codes, which are the keys of the rebuilt table.
  SortBy(SortKind::ByOrder);
  catalogue::RebuildTable(*this, "ItemDb");
}

std::string ItemDb::CheckIdDuplicate() const { return catalogue::CheckIdDuplicate(*this); }
