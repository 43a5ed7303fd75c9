// Reading one key of the player's stored data from the preferences store, losing nothing:
// a text that is not JSON at all (bad JSON, nested too deep, invalid UTF-8) or whose whole
// value does not fit (an object where a list belongs) is kept aside and the field gets its
// default; inside a readable value the lenient rules of framework/JsonFields.h hold (one bad
// field defaults that field with a warning, a list element that cannot be read is kept aside
// on its own and the rest load). A copy kept aside is stored under "<key>.corrupt-<UTC time>"
// (for an element "<key>[i].corrupt-<UTC time>") in the store and as a file of that name plus
// ".txt" in the data folder, logged as an error naming the key and index. Used by UserSaveData and the home room.
// Rule: a copy is made once per distinct text, and never deleted here; the next save writes
// what was read over the key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/JsonFields.h"
#include "framework/JsonSafety.h"
#include "platform/storage/Prefs.h"

namespace stored_user_key {

/// Enough for every saved record (a show result's slot is 4 levels down).
inline constexpr int kMaxDepth = 16;

/// Copies `text` aside for `name` (a key, or a key and index) unless a copy of the same text
/// is already kept; logs the error, ending with `consequence`. Returns the key of the copy.
std::string SetAside(engine::Prefs& prefs, std::string_view who, std::string_view name, std::string_view text,
                     std::string_view reason, std::string_view consequence);

/// The parsed text under `key`; nothing when absent, or (kept aside) when it is not JSON.
struct Parsed {
  bool present = false;
  std::string text;
  std::optional<Kova::Json> json;
};
Parsed Parse(engine::Prefs& prefs, std::string_view who, std::string_view key);

/// Keeps each unreadable list element aside on its own.
Kova::JsonReadContext::ElementHandler ElementKeeper(engine::Prefs& prefs, std::string who);

/// Reads `key` into `field`, which holds its default when the key is absent or kept aside
/// whole; `who` opens the log lines. False when anything (the text or some elements) had to
/// be kept aside.
template <class T>
bool Read(engine::Prefs& prefs, std::string_view who, std::string_view key, T& field) {
  field = T{};
  Parsed parsed = Parse(prefs, who, key);
  if (!parsed.present) return true;
  if (!parsed.json) return false;
  Kova::JsonReadContext read(std::string(who), std::string(key), ElementKeeper(prefs, std::string(who)));
  if (Kova::JsonMisfit why = read.Read(*parsed.json, field)) {
    SetAside(prefs, who, key, parsed.text, *why, "loading its default");
    field = T{};
    return false;
  }
  return read.leftOut() == 0;
}

}  // namespace stored_user_key
