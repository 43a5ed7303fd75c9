// One table of fields per record, from which both of its JSON directions are derived, and the
// lenient reading every stored record gets from that table: an absent key keeps the field, a
// null reads as the field's default, a value of the wrong kind defaults that one field with a
// warning naming where it was ("UserData.dolls[3].hat"), and a list keeps the elements it can
// read; an element that cannot be read at all is handed to the read's element handler (the
// save data keeps it aside) and left out. Used by the save-data records, the home room and the
// settings records.
// Rule: a record's to_json / from_json are WriteFields / ReadFields over its one table; no other
// code lists the record's keys.
//
//   const auto kFields = std::tuple{Kova::Field("code", &DollItemData::code), ...};
//   void to_json(Json& j, const DollItemData& r) { Kova::WriteFields(j, r, kFields); }
//   void from_json(const Json& j, DollItemData& r) { Kova::ReadFields(j, r, kFields, "doll slot"); }
//
//   Kova::JsonReadContext read("UserSaveData", "UserData.dolls", keepElementAside);
//   if (auto why = read.Read(json, dolls)) { ... the whole value does not fit ... }
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "framework/JsonReadContext.h"
#include "framework/JsonSafety.h"
#include "framework/JsonUtils.h"

namespace Kova {

template <class Record, class T>
struct JsonField {
  std::string_view key;
  T Record::*member;
};

template <class Record, class T>
constexpr JsonField<Record, T> Field(std::string_view key, T Record::*member) {
  return {key, member};
}

namespace json_fields {

std::string KindMisfit(std::string_view expected, const Json& json);

template <class T>
struct Reader {
  static JsonMisfit Read(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!json.is_boolean()) return KindMisfit("true or false", json);
      value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
      try {
        value = static_cast<T>(JsonUtils::ToInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
      } catch (const Json::exception& e) {
        return std::string(e.what());
      }
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!json.is_number()) return KindMisfit("a number", json);
      value = json.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!json.is_string()) return KindMisfit("a text", json);
      value = json.get_ref<const std::string&>();
    } else {
      // Records, enumerations, colours, dates: their own from_json, which throws on a misfit.
      try {
        T read = value;
        json.get_to(read);
        value = std::move(read);
      } catch (const Json::exception& e) {
        return std::string(e.what());
      }
    }
    return std::nullopt;
  }
};

template <class T>
struct Reader<std::vector<T>> {
  static JsonMisfit Read(const Json& json, std::vector<T>& list) {
    if (!json.is_array()) return KindMisfit("a list", json);
    JsonReadContext& context = JsonReadContext::Current();
    std::vector<T> read;
    read.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
      JsonReadContext::Step step(context, "[" + std::to_string(i) + "]");
      const Json& element = json[i];
      T value{};
      JsonMisfit why = element.is_null() ? JsonMisfit("null") : Reader<T>::Read(element, value);
      if (why) {
        context.LeaveOut(element, *why);
      } else {
        read.push_back(std::move(value));
      }
    }
    list = std::move(read);
    return std::nullopt;
  }
};

// An absent optional record is written as the object of an empty record; null and that
// object both read back as absent.
template <class T>
struct Reader<std::optional<T>> {
  static JsonMisfit Read(const Json& json, std::optional<T>& field) {
    T value{};
    if (!json.is_null()) {
      if (JsonMisfit why = Reader<T>::Read(json, value)) return why;
    }
    if (json.is_null() || Json(value) == Json(T{})) {
      field.reset();
    } else {
      field = std::move(value);
    }
    return std::nullopt;
  }
};

template <class T>
Json Write(const T& value) {
  return Json(value);
}

template <class T>
Json Write(const std::optional<T>& value) {
  return value ? Json(*value) : Json(T{});
}

}  // namespace json_fields

template <class T>
JsonMisfit JsonReadContext::Read(const Json& json, T& value) {
  return json_fields::Reader<T>::Read(json, value);
}

namespace json_fields {

template <class F>
struct IsFieldGroup : std::false_type {};
template <class Record, class T, size_t N>
struct IsFieldGroup<std::array<JsonField<Record, T>, N>> : std::true_type {};

/// Calls `visit` on every field of a table: a tuple of fields and of arrays of fields of one
/// type (a doll's 21 slots), in order.
template <class Table, class Visit>
void ForEachField(const Table& table, Visit&& visit) {
  auto one = [&](const auto& entry) {
    if constexpr (IsFieldGroup<std::decay_t<decltype(entry)>>::value) {
      for (const auto& field : entry) visit(field);
    } else {
      visit(entry);
    }
  };
  std::apply([&](const auto&... entry) { (one(entry), ...); }, table);
}

}  // namespace json_fields

/// The record as an object holding one key per field, in table order.
template <class Record, class Table>
void WriteFields(Json& json, const Record& record, const Table& table) {
  json = Json::object();
  auto& object = json.get_ref<Json::object_t&>();
  size_t count = 0;
  json_fields::ForEachField(table, [&](const auto&) { ++count; });
  object.reserve(count);
  // Appended without operator[]'s key look-up: the table's keys are distinct, and a heavy player
  // writes tens of thousands of fields per save.
  json_fields::ForEachField(table, [&](const auto& field) {
    object.emplace_back(std::string(field.key), json_fields::Write(record.*field.member));
  });
}

/// Fills `record` from an object by the lenient rules. Throws the library's type_error when
/// `json` is not an object, so the caller (a list, a field, a stored key) sees a misfit.
template <class Record, class Table>
void ReadFields(const Json& json, Record& record, const Table& table, std::string_view recordName) {
  JsonUtils::RequireObject(json, recordName);
  JsonReadContext& context = JsonReadContext::Current();
  const Record defaults{};
  json_fields::ForEachField(table, [&](const auto& field) {
    auto found = json.find(field.key);
    if (found == json.end()) return;
    JsonReadContext::Step step(context, "." + std::string(field.key));
    if (found->is_null()) {
      record.*field.member = defaults.*field.member;
    } else if (JsonMisfit why = context.Read(*found, record.*field.member)) {
      context.WarnDefaulted(*why);
      record.*field.member = defaults.*field.member;
    }
  });
}

}  // namespace Kova
