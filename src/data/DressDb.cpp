/*
 * Keeps the dress catalogue in two linked forms, a table by code and one list per slot. An import
 * parses the text into the table, derives the lists from it and then sorts them; an export goes
 * the other way, rebuilding the table from the lists first. The pairs in typeMaping tie each slot
 * to its list, and the lists share their records with the table through DressDataRef.
 */
#include "data/DressDb.h"

#include <cctype>
#include <charconv>

#include "data/TypedCatalogue.h"
#include "platform/storage/Resources.h"

std::string_view TypeName(DressItemType type) { return DressItemTypeName(type); }

DressDb& DressDb::Asset() {
  static DressDb asset;
  return asset;
}

const std::array<std::pair<DressItemType, DressDb::List DressDb::*>, 20>& DressDb::typeMaping() {
  using T = DressItemType;
  // Member pointers rather than addresses, so one table serves any DressDb instance; ListOf
  // applies them to its own object.
  static const std::array<std::pair<DressItemType, List DressDb::*>, 20> pairs = {{
      {T::Body, &DressDb::bodies},         {T::HairBeside, &DressDb::hairBesides}, {T::HairFront, &DressDb::hairFronts},
      {T::Eyes, &DressDb::eyes},           {T::Eyebrow, &DressDb::eyeBrows},       {T::Wings, &DressDb::wings},
      {T::Pants, &DressDb::pants},         {T::ShortSkirt, &DressDb::shortSkirts}, {T::LongSkirt, &DressDb::longSkirts},
      {T::Socks, &DressDb::socks},         {T::Shoes, &DressDb::shoes},            {T::Stickers, &DressDb::stickers},
      {T::Hat, &DressDb::hats},            {T::Mouth, &DressDb::mouths},           {T::Earring, &DressDb::earrings},
      {T::Bag, &DressDb::bags},            {T::Necklace, &DressDb::necklaces},     {T::Glasses, &DressDb::glasses},
      {T::TShirt, &DressDb::tShirts},      {T::Jacket, &DressDb::jacket},
  }};
  return pairs;
}

std::vector<DressItemType> DressDb::DefaultRandomTypeList() {
  // Everything but the body: a random outfit keeps the doll's skin tone.
  using T = DressItemType;
  return {T::HairFront, T::HairBeside, T::Eyebrow, T::Eyes, T::Mouth,  T::TShirt,   T::Pants,   T::ShortSkirt,
          T::LongSkirt, T::Socks,      T::Shoes,   T::Hat,  T::Glasses, T::Earring, T::Necklace, T::Bag,
          T::Jacket,    T::Wings,      T::Stickers};
}

const DressDb::List* DressDb::ListOf(DressItemType type) const {
  for (const auto& [listType, list] : typeMaping()) {
    if (listType == type) return &(this->*list);
  }
  return nullptr;
}

std::vector<DressDataRef> DressDb::ItemsOfType(DressItemType type) const {
  std::vector<DressDataRef> items;
  // Filters the table by each record's own type instead of using ListOf, so the result keeps table
  // order and a type without a list, such as Nose, can still return items.
  for (const auto& [code, record] : itemsDictionary) {
    if (record->type == type) items.push_back(record);
  }
  return items;
}

bool DressDb::ImportFromJson() {
  auto text = engine::Resources::LoadText(DataFile);
  if (!text) {
    engine::Log::Error("DressDb: no catalogue text at " + engine::Resources::TextPath(DataFile).string() +
                       "; the dress catalogue is empty");
    // The lists are refilled from the emptied table, so both forms agree when the text is missing.
    itemsDictionary.clear();
    catalogue::FillListsFromTable(*this);
    return true;
  }
  return ImportFromText(*text, engine::Resources::TextPath(DataFile).string());
}

bool DressDb::ImportFromText(std::string_view text, std::string_view source) {
  // Cleared before parsing, so a failed parse leaves an empty table and not the previous content.
  // Unknown keys only cause a warning; the parsed table is still taken.
  itemsDictionary.clear();
  std::string error;
  std::vector<std::string> unknown;
  if (auto table = catalogue::ParseCodeTable<DressData>(text, error, unknown)) {
    Kova::JsonUtils::WarnUnknownKeys("DressDb", source, unknown);
    itemsDictionary = std::move(*table);
  } else {
    engine::Log::Error("DressDb: cannot read " + std::string(source) + ": " + error + "; the dress catalogue is empty");
  }
  catalogue::FillListsFromTable(*this);
  SortBy(SortKind::ByOrder);
  return true;
}

bool DressDb::ExportToJson() {
  // Changes made in the lists must reach the table before it is exported.
  LoadDataToDictionary();
  return catalogue::ExportTable(*this, DataFile);
}

void DressDb::SortBy(SortKind kind) { catalogue::SortLists(*this, kind, /*listTypeWins=*/true); }

void DressDb::LoadDataToDictionary() { catalogue::RebuildTable(*this, "DressDb"); }

std::string DressDb::CheckIdDuplicate() const { return catalogue::CheckIdDuplicate(*this); }

bool DressDb::LoadVersion() {
  auto text = engine::Resources::LoadText(DataVersionFile);
  // A view into text, which must stay alive until the parse below is done; a missing text gives an
  // empty view.
  std::string_view digits = text ? std::string_view(*text) : std::string_view();
  while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back()))) digits.remove_suffix(1);
  while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front()))) digits.remove_prefix(1);
  std::int32_t version = 0;
  // from_chars skips no white space, hence the trimming above, and it stops at the first character
  // that is not a digit. "12\n" gives 12, while "1.2" stops at the point and is refused because
  // end is not the end of the text. A number too large for 32 bits sets ec, and dataVersion keeps
  // its old value.
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), version);
  if (!text || digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
    engine::Log::Error("DressDb: cannot read the version from " + engine::Resources::TextPath(DataVersionFile).string());
    return false;
  }
  dataVersion = version;
  return true;
}
