// Reading one key of the player's stored data from the preferences store, strictly: a text
// that does not parse (bad JSON, nested too deep, invalid UTF-8) or does not fit the field
// (wrong type, a number out of range, an unknown name) is kept aside under
// "<key>.corrupt-<UTC time>" in the store and as a file of that name in the data folder,
// logged as an error naming the key, and the field gets its default. Used by UserSaveData.
// Rule: the original text is never deleted here; the next save overwrites the key.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/JsonSafety.h"
#include "platform/storage/Prefs.h"

namespace stored_user_key {

/// Enough for every saved record (a show result's slot is 4 levels down).
inline constexpr int kMaxDepth = 16;

/// Fills a field from a parsed value; throws the library's exception when it does not fit.
using Converter = std::function<void(const Kova::Json&)>;

/// Parses the text under `key` and hands it to `convert`. False when the key held an
/// unreadable value, which is then kept aside (see above); `convert` is not called for an
/// absent key. The caller resets the field to its default before and on failure.
bool Read(engine::Prefs& prefs, std::string_view key, const Converter& convert);

/// Copies `text` to "<key>.corrupt-<time>" in the store (flushed at once) and to a file of
/// that name plus ".txt" in the data folder; returns the key used.
std::string SetAside(engine::Prefs& prefs, std::string_view key, std::string_view text, std::string_view reason);

}  // namespace stored_user_key
