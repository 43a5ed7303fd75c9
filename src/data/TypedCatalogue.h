// The work DressDb and ItemDb share: a catalogue text parsed into the code table, the type
// lists filled from it, sorting with code recomputation, duplicate-id check and export.
// A catalogue type Db provides Record, Type, List (std::vector<std::shared_ptr<const Record>>),
// `itemsDictionary` and `static const auto& typeMaping()` (pairs of Type and List Db::*).
// Rule: records are never changed in place once shared; a change makes a new record and
// re-points the lists and the table at it, so holders of the old record see no tear.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/CodeTable.h"
#include "data/ItemCode.h"
#include "data/SortKind.h"
#include "framework/CommonUtilities.h"
#include "framework/Constants.h"
#include "framework/JsonSafety.h"
#include "framework/JsonUtils.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

namespace catalogue {

/// The code table of a catalogue text: one object, keys are codes, values records. Nothing
/// (and `error` set) when the text or any record cannot be read. Keys no record has are
/// ignored and listed in `unknownKeys` ("Body_00001.ordr").
template <class Record>
std::optional<CodeTable<Record>> ParseCodeTable(std::string_view text, std::string& error,
                                                std::vector<std::string>& unknownKeys) {
  Kova::JsonParseResult parsed = Kova::ParseJsonLimited(text);
  if (!parsed) {
    error = parsed.error;
    return std::nullopt;
  }
  if (!parsed.value->is_object()) {
    error = "expected one object of item code to record";
    return std::nullopt;
  }
  CodeTable<Record> table;
  for (const auto& [code, value] : parsed.value->items()) {
    auto record = std::make_shared<Record>();
    try {
      from_json(value, *record);
    } catch (const Kova::Json::exception& e) {
      error = "item \"" + code + "\": " + e.what();
      return std::nullopt;
    }
    for (const auto& key : Kova::JsonUtils::UnknownKeys(value, Kova::Json(*record))) unknownKeys.push_back(code + "." + key);
    table.Add(code, std::move(record));
  }
  return table;
}

/// Every list emptied, then filled in table order with the records of its type.
template <class Db>
void FillListsFromTable(Db& db) {
  for (const auto& [type, list] : Db::typeMaping()) {
    auto& target = db.*list;
    target.clear();
    for (const auto& [code, record] : db.itemsDictionary) {
      if (record->type == type) target.push_back(record);
    }
  }
}

/// Sorts each list (not stable: equal keys come in any order), then gives each record its
/// list's type when `listTypeWins`, and the code of the rule. The table keeps its keys.
template <class Db>
void SortLists(Db& db, SortKind kind, bool listTypeWins) {
  std::unordered_map<const typename Db::Record*, typename Db::List::value_type> updates;
  for (const auto& [type, list] : Db::typeMaping()) {
    auto& target = db.*list;
    std::sort(target.begin(), target.end(), [kind](const auto& a, const auto& b) {
      return kind == SortKind::ById ? a->id < b->id : a->order < b->order;
    });
    for (auto& record : target) {
      const auto newType = listTypeWins ? type : record->type;
      std::string code = MakeItemCode(TypeName(newType), record->id);
      if (record->type == newType && record->code == code) continue;
      auto updated = std::make_shared<typename Db::Record>(*record);
      updated->type = newType;
      updated->code = std::move(code);
      updates[record.get()] = updated;
      record = std::move(updated);
    }
  }
  db.itemsDictionary.ReplaceRecords(updates);
}

/// The table rebuilt from the lists, in typeMaping order; a code met twice keeps its first record.
template <class Db>
void RebuildTable(Db& db, std::string_view catalogueName) {
  db.itemsDictionary.clear();
  for (const auto& [type, list] : Db::typeMaping()) {
    for (const auto& record : db.*list) {
      if (!db.itemsDictionary.Add(record->code, record)) {
        engine::Log::Warning(std::string(catalogueName) + ": code " + record->code + " listed twice; keeping the first");
      }
    }
  }
}

template <class Db>
std::string CheckIdDuplicate(const Db& db) {
  for (const auto& [type, list] : Db::typeMaping()) {
    std::unordered_set<int> seen;
    for (const auto& record : db.*list) {
      if (!seen.insert(record->id).second) {
        return "Duplicated. Type = " + std::string(TypeName(type)) + ", Id = " + std::to_string(record->id);
      }
    }
  }
  return "No duplicated";
}

/// Writes the table as "<name>.json" under "_Kova/Resources" in the persistent data folder.
template <class Db>
bool ExportTable(const Db& db, std::string_view name) {
  Kova::Json json = Kova::Json::object();
  for (const auto& [code, record] : db.itemsDictionary) json[code] = *record;
  std::string text = json.dump(2, ' ', false, Kova::Json::error_handler_t::replace);
  engine::Log::Info(text);
  if (Kova::CommonUtilities::GetDataSavePath(Kova::Constants::BaseResourcePath()).empty()) return false;
  auto relative = (Kova::Constants::BaseResourcePath() / (std::string(name) + ".json")).generic_string();
  return engine::DataFolder::Main().WriteFile(relative, text);
}

}  // namespace catalogue
