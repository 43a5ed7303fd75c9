// Reading and writing records as JSON: the "populate" rule the whole game uses (a key that
// is present sets its field, replacing lists and nested records whole; an absent key leaves
// the field alone) and the settings files in the persistent data folder.
// Used by the settings assets, the catalogues and the save data; LoadTextAsset is the one way a
// record is read from the content folder. A record type provides
// to_json(Json&, const T&) and from_json(const Json&, T&) written with ReadField.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/JsonReadContext.h"
#include "framework/JsonSafety.h"
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"

namespace Kova {

class JsonUtils {
 public:
  /// Sets `field` from `json[key]` when the key is present. Throws the library's exception
  /// when the value has the wrong shape, so the whole record fails (see PopulateFromText).
  template <class T>
  static void ReadField(const Json& json, std::string_view key, T& field) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      field = static_cast<T>(ToInteger(*it, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else {
      it->get_to(field);
    }
  }

  /// Throws the library's type_error 302 unless `json` is an object: a record written as a
  /// number or text is a fault, not a record of defaults.
  static void RequireObject(const Json& json, std::string_view recordName) {
    if (!json.is_object()) {
      throw Json::type_error::create(302, std::string(recordName) + " must be an object, got " + json.type_name(), &json);
    }
  }

  /// A whole number within [min, max]; "2.0" is accepted, "2.5" and 1e20 are not (they would
  /// be truncated or overflow). Throws the library's type_error 302 otherwise.
  static long long ToInteger(const Json& json, long long min, long long max);

  /// Populates `record` from `text`. On a failure of the whole text (not JSON, too deep, not
  /// an object, a record of strict fields with a value of the wrong shape) `record` is left
  /// exactly as it was, `error` says why and the result is false; records read by field table
  /// default a bad field with a warning opened by `who` and naming `source`. Keys the record
  /// does not have are ignored; `unknownKeys`, when given, receives their paths.
  template <class T>
  static bool PopulateFromText(std::string_view text, T& record, std::string& error,
                               std::vector<std::string>* unknownKeys = nullptr, std::string_view who = "JSON",
                               std::string_view source = {}) {
    JsonParseResult parsed = ParseJsonLimited(text);
    if (!parsed) {
      error = parsed.error;
      return false;
    }
    JsonReadContext read{std::string(who), std::string(source)};
    if (!PopulateFromJson(*parsed.value, record, error)) return false;
    if (unknownKeys) {
      Json written;
      to_json(written, record);
      *unknownKeys = UnknownKeys(*parsed.value, written);
    }
    return true;
  }

  template <class T>
  static bool PopulateFromJson(const Json& json, T& record, std::string& error) {
    if (!json.is_object()) {
      error = "expected a JSON object";
      return false;
    }
    try {
      T copy = record;  // a record half-filled by a bad value would be worse than no change
      from_json(json, copy);
      record = std::move(copy);
      return true;
    } catch (const Json::exception& e) {
      error = e.what();
      return false;
    }
  }

  /// Fills `record` from the text asset `name` of the content folder. A missing asset logs
  /// "<who>: no asset <path>", an unreadable one "<who>: cannot read <path>: <why>" (errors;
  /// the record keeps its values); each unknown key is a warning. True when it was read.
  template <class T>
  static bool LoadTextAsset(std::string_view name, T& record, std::string_view who) {
    const std::string source = engine::Resources::TextPath(name).string();
    auto text = engine::Resources::LoadText(name);
    if (!text) {
      engine::Log::Error(std::string(who) + ": no asset " + source);
      return false;
    }
    return PopulateFromAsset(*text, record, who, source);
  }
  /// LoadTextAsset for a text already read from `source`.
  template <class T>
  static bool PopulateFromAsset(std::string_view text, T& record, std::string_view who, std::string_view source) {
    std::string error;
    std::vector<std::string> unknown;
    if (!PopulateFromText(text, record, error, &unknown, who, source)) {
      engine::Log::Error(std::string(who) + ": cannot read " + std::string(source) + ": " + error);
      return false;
    }
    WarnUnknownKeys(who, source, unknown);
    return true;
  }

  /// Paths ("themes[0].nameID") of the keys in `read` that `written` (the record read from it,
  /// written back) does not have: typing mistakes that would otherwise go unnoticed.
  static std::vector<std::string> UnknownKeys(const Json& read, const Json& written);
  /// One warning a key: "<who>: unknown key "<path>" in <source>, ignored".
  static void WarnUnknownKeys(std::string_view who, std::string_view source, const std::vector<std::string>& keys);

  /// Fills `record` from `fileName` in the persistent data folder. A missing file is logged
  /// and leaves the record as it is (returns false). A file that cannot be read as the record
  /// is renamed to "<fileName>.corrupt-<time>" so it is neither lost nor read again, and the
  /// record keeps its values.
  template <class T>
  static bool LoadFromPersistentData(T& record, std::string_view fileName) {
    auto text = ReadPersistentFile(fileName);
    if (!text) return false;
    std::string error;
    if (PopulateFromText(*text, record, error, nullptr, "LoadFromPersistentData", fileName)) return true;
    SetAsideUnreadable(fileName, error);
    return false;
  }

  /// Writes `record` (one key per field, in declaration order) to `fileName` in the
  /// persistent data folder, replacing the file in one step. Logs and returns false on failure.
  template <class T>
  static bool SaveToPersistentData(const T& record, std::string_view fileName) {
    Json json;
    to_json(json, record);
    return WritePersistentFile(fileName, json);
  }

 private:
  static std::optional<std::string> ReadPersistentFile(std::string_view fileName);
  static void SetAsideUnreadable(std::string_view fileName, const std::string& error);
  static bool WritePersistentFile(std::string_view fileName, const Json& json);
};

}  // namespace Kova
