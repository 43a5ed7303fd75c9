/*
 * Reads one stored text as JSON and keeps a copy of whatever cannot be read. Parse hands a text
 * that fails to parse to SetAside, and ElementKeeper builds the callback that sends single list
 * elements the same way. SetAside first looks for an earlier copy of the same text; failing that,
 * it picks a free name, writes the copy and logs it.
 */
#include "data/StoredUserKey.h"

#include "platform/core/Log.h"
#include "platform/core/LogText.h"
#include "platform/storage/AsideName.h"
#include "platform/storage/DataFolder.h"

namespace stored_user_key {
namespace {

// A key whose text could not be read stays unreadable until the next save, so every start
// would otherwise add one more copy of the same (possibly large) text.
std::optional<std::string> ExistingCopy(const engine::Prefs& prefs, std::string_view name, std::string_view text) {
  for (const std::string& aside : prefs.KeysStartingWith(std::string(name) + ".corrupt-")) {
    if (prefs.GetString(aside) == text) return aside;
  }
  return std::nullopt;
}

}  // namespace

std::string SetAside(engine::Prefs& prefs, std::string_view who, std::string_view name, std::string_view text,
                     std::string_view reason, std::string_view consequence) {
  const std::string head = std::string(who) + " - cannot read " + engine::LogText(name) + ": " + engine::LogText(reason);
  if (auto existing = ExistingCopy(prefs, name, text)) {
    engine::Log::Error(head + "; the text is already kept as " + *existing + "; " + std::string(consequence));
    return *existing;
  }
  // A store with no file behind it (tests, a failed open) has no data folder to copy into.
  const engine::DataFolder* folder = prefs.FilePath().empty() ? nullptr : &engine::DataFolder::Main();
  // A name counts as taken when either the store or the data folder already has it, so a new copy
  // replaces neither.
  std::string asideKey = engine::AsideName(name, [&](const std::string& candidate) {
    auto file = folder ? folder->Resolve(candidate + ".txt") : std::nullopt;
    std::error_code ec;
    return prefs.HasKey(candidate) || (file && std::filesystem::exists(*file, ec));
  });
  prefs.SetString(asideKey, text);
  // Saved at once rather than left to the next save of the player's data, which writes over the
  // original key.
  const bool stored = prefs.Save();
  const bool filed = folder && folder->WriteFile(asideKey + ".txt", text);
  engine::Log::Error(head + "; the text is kept as " + asideKey + (stored ? "" : " (not stored)") +
                     (filed ? " and in the data folder" : "") + "; " + std::string(consequence));
  return asideKey;
}

Parsed Parse(engine::Prefs& prefs, std::string_view who, std::string_view key) {
  Parsed parsed;
  if (!prefs.HasKey(key)) return parsed;
  parsed.present = true;
  parsed.text = prefs.GetString(key);
  Kova::JsonParseResult json = Kova::ParseJsonLimited(parsed.text, kMaxDepth);
  if (json) {
    parsed.json = std::move(json.value);
  } else {
    // present stays true while json stays empty, which lets Read return false here but true for an
    // absent key.
    SetAside(prefs, who, key, parsed.text, json.error, "loading its default");
  }
  return parsed;
}

// The handler holds prefs by reference, so the store must outlive it; who is copied.
Kova::JsonReadContext::ElementHandler ElementKeeper(engine::Prefs& prefs, std::string who) {
  return [&prefs, who](const std::string& path, const Kova::Json& element, const std::string& why) {
    SetAside(prefs, who, path, element.dump(-1, ' ', false, Kova::Json::error_handler_t::replace), why,
             "the other elements load");
  };
}

}  // namespace stored_user_key
