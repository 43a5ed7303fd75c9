// The dress catalogue: every body part and garment, one list per dress slot, and every item
// by code. Filled once at start-up by ImportFromJson (text asset "DressDb"), read-only after.
// Used by the doll, the panels, the save data, the rewards and the show vote.
// Rule: keep the records you are given (DressDataRef); never expect a code to be present.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/CodeTable.h"
#include "data/DressData.h"
#include "data/IDataJsonLoader.h"
#include "data/SortKind.h"

class DressDb : public IDataJsonLoader {
 public:
  using Record = DressData;
  using Type = DressItemType;
  using List = std::vector<DressDataRef>;

  static constexpr std::string_view DataVersionFile = "DressDbVersion";
  static constexpr std::string_view DataFile = "DressDb";

  /// The app's dress catalogue, the one the start-up import fills and every screen reads.
  static DressDb& Asset();

  /// Version number of the content (set by LoadVersion).
  std::int32_t dataVersion = 0;
  List bodies, hairFronts, hairBesides, eyes, eyeBrows, wings, pants, shortSkirts, longSkirts, socks, shoes,
      stickers, hats, mouths, earrings, glasses, bags, necklaces, tShirts, jacket;
  /// Every item by code, in the catalogue file's order.
  CodeTable<DressData> itemsDictionary;
  /// The slots the random dress fills, in this order.
  std::vector<DressItemType> randomTypeList = DefaultRandomTypeList();

  /// Which list holds which slot, in the order lists are walked. Nose has no list.
  static const std::array<std::pair<DressItemType, List DressDb::*>, 20>& typeMaping();
  static std::vector<DressItemType> DefaultRandomTypeList();

  /// Null for a code that is not in the catalogue.
  DressDataRef Find(std::string_view code) const { return itemsDictionary.Find(code); }
  /// The list of a slot, or null for a slot without one (Nose).
  const List* ListOf(DressItemType type) const;
  /// The items of one slot in the catalogue file's order (not by `order`).
  std::vector<DressDataRef> ItemsOfType(DressItemType type) const;

  /// Loads "DressDb". A text that cannot be read is logged and leaves the catalogue empty;
  /// the game goes on (returns true), with an empty dress-up.
  bool ImportFromJson() override;
  /// The same from a text already read; `source` names it in messages.
  bool ImportFromText(std::string_view text, std::string_view source);
  bool ExportToJson() override;

  /// Sorts every list, then gives each record its list's type and the code of the rule.
  void SortBy(SortKind kind);
  /// Rebuilds itemsDictionary from the lists.
  void LoadDataToDictionary();
  /// "Duplicated. Type = {type}, Id = {id}" for the first repeated id, else "No duplicated".
  std::string CheckIdDuplicate() const;
  /// Sets dataVersion from the text asset "DressDbVersion"; false when missing or not a number.
  bool LoadVersion();
};

std::string_view TypeName(DressItemType type);
