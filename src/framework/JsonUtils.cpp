/*
 * Does the untemplated work behind JsonUtils: checking whole numbers, finding keys a record does
 * not know, and moving text between records and the persistent data folder. A load reads the text,
 * the header's templates parse it, and a text that fails there is moved aside under another name.
 * Failures to read or move a file are logged rather than thrown, while ToInteger throws for its
 * caller to catch.
 */
#include "framework/JsonUtils.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/core/LogText.h"
#include "platform/storage/AsideName.h"
#include "platform/storage/DataFolder.h"

namespace Kova {
namespace {

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

// Used for log lines only: a name that does not resolve is still shown, joined to the folder's
// path.
std::filesystem::path DisplayPath(std::string_view fileName) {
  auto& folder = engine::DataFolder::Main();
  return folder.Resolve(fileName).value_or(folder.Path() / std::string(fileName));
}

}  // namespace

namespace {

// Walks both values together. With {"a":{"b":1}} read and {"a":{}} written back, it reports "a.b".
// An unknown key is reported once, without descending into its value, and values of differing
// kinds are not compared.
void CollectUnknown(const Json& read, const Json& written, const std::string& path, std::vector<std::string>& out) {
  if (read.is_object() && written.is_object()) {
    for (const auto& [key, value] : read.items()) {
      const std::string inner = path.empty() ? key : path + "." + key;
      auto known = written.find(key);
      if (known == written.end()) {
        out.push_back(inner);
      } else {
        CollectUnknown(value, *known, inner, out);
      }
    }
  } else if (read.is_array() && written.is_array()) {
    for (size_t i = 0; i < read.size() && i < written.size(); ++i) {
      CollectUnknown(read[i], written[i], path + "[" + std::to_string(i) + "]", out);
    }
  }
}

}  // namespace

std::vector<std::string> JsonUtils::UnknownKeys(const Json& read, const Json& written) {
  std::vector<std::string> unknown;
  CollectUnknown(read, written, "", unknown);
  return unknown;
}

// Called after the record was read successfully, so an unknown key never makes a load fail.
void JsonUtils::WarnUnknownKeys(std::string_view who, std::string_view source, const std::vector<std::string>& keys) {
  for (const auto& key : keys) {
    engine::Log::Warning(std::string(who) + ": unknown key \"" + engine::LogText(key) + "\" in " + std::string(source) +
                         ", ignored");
  }
}

long long JsonUtils::ToInteger(const Json& json, long long min, long long max) {
  // The library's is_number_integer is also true for unsigned numbers, and its parser stores
  // non-negative whole numbers as unsigned. They are excluded here so that a huge one is compared
  // as unsigned below instead of wrapping to a negative value.
  if (json.is_number_integer() && !json.is_number_unsigned()) {
    long long value = json.get<long long>();
    if (value >= min && value <= max) return value;
  } else if (json.is_number_unsigned()) {
    auto value = json.get<unsigned long long>();
    if (value <= static_cast<unsigned long long>(max)) return static_cast<long long>(value);
  } else if (json.is_number_float()) {
    double value = json.get<double>();
    if (value >= static_cast<double>(min) && value <= static_cast<double>(max) && value == std::floor(value)) {
      return static_cast<long long>(value);
    }
  }
  // Reached by non-numbers and by numbers that failed their branch's test: 3000000000 for a 32-bit
  // field exceeds 2147483647 and ends here.
  throw Json::type_error::create(302, "expected a whole number in " + std::to_string(min) + ".." + std::to_string(max) +
                                          ", got " + json.dump(), &json);
}

std::optional<std::string> JsonUtils::ReadPersistentFile(std::string_view fileName) {
  auto& folder = engine::DataFolder::Main();
  engine::Log::Info("LoadFromPersistentData: Load file " + Quoted(DisplayPath(fileName)));
  auto path = folder.Resolve(fileName);
  std::error_code ec;
  // The error_code overload does not throw; a failed check counts as a file not found.
  if (!path || !std::filesystem::exists(*path, ec)) {
    engine::Log::Info("LoadFromPersistentData: File not found");
    return std::nullopt;
  }
  auto text = folder.ReadFile(fileName);
  // A file that exists but cannot be read is an error in the log, yet returns nothing just as a
  // missing one does, so the caller does not move it aside.
  if (!text) {
    engine::Log::Error("LoadFromPersistentData: cannot read " + Quoted(*path));
    return std::nullopt;
  }
  engine::Log::Info("LoadFromPersistentData: File content: " + engine::LogText(*text));
  return text;
}

void JsonUtils::SetAsideUnreadable(std::string_view fileName, const std::string& error) {
  auto path = engine::DataFolder::Main().Resolve(fileName);
  if (!path) return;
  const std::filesystem::path aside = engine::AsidePath(*path);
  std::error_code ec;
  // If the rename fails, the file stays under its own name and the log line gives the system's
  // reason.
  std::filesystem::rename(*path, aside, ec);
  engine::Log::Error("LoadFromPersistentData: cannot read " + Quoted(*path) + " (" + engine::LogText(error) + "); " +
                     (ec ? "could not move it aside: " + ec.message() : "kept aside as " + Quoted(aside)));
}

// The path and content are logged before the write, so they appear in the log even when WriteFile
// reports failure through the returned value.
bool JsonUtils::WritePersistentFile(std::string_view fileName, const Json& json) {
  engine::Log::Info("SaveToPersistentData: Save to file " + Quoted(DisplayPath(fileName)));
  // Replacing bytes that are not UTF-8 keeps a stray text field from failing the whole save.
  std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
  engine::Log::Info("SaveToPersistentData: File content: " + engine::LogText(text));
  return engine::DataFolder::Main().WriteFile(fileName, text);
}

}  // namespace Kova
