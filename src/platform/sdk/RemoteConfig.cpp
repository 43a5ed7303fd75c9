/*
 * Converts a configuration value's stored text on request and gives the enums their printable
 * names. The conversions look at the text alone, not at its source, and one that does not fit
 * answers nullopt, so the fallback is the caller's choice.
 */
#include "platform/sdk/RemoteConfig.h"

#include "platform/core/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine::sdk {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // Taken as unsigned char because tolower is undefined for the negative values that bytes above
  // 127 become where char is signed.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

std::string_view ValueSourceName(ValueSource source) {
  switch (source) {
    case ValueSource::Static: return "StaticValue";
    case ValueSource::Remote: return "RemoteValue";
    case ValueSource::Default: return "DefaultValue";
  }
  return "StaticValue";
}

std::string_view ConfigUpdateErrorName(ConfigUpdateError error) {
  switch (error) {
    case ConfigUpdateError::Unavailable: return "ConfigUpdateUnavailable";
    case ConfigUpdateError::MessageInvalid: return "ConfigUpdateMessageInvalid";
  }
  return "ConfigUpdateUnavailable";
}

std::optional<double> ConfigValue::DoubleValue() const {
  std::optional<double> value = ParseDouble(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<std::int64_t> ConfigValue::LongValue() const {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that does not fit, so the end check is what refuses
  // "1.5" and "12abc"; a number out of range is reported in ec.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

std::optional<bool> ConfigValue::BooleanValue() const {
  std::string lower = Lower(text);
  for (std::string_view yes : {"true", "1", "yes", "y", "on"})
    if (lower == yes) return true;
  // Empty text counts as false, while " true" with its leading space matches neither list and
  // answers nothing.
  for (std::string_view no : {"false", "0", "no", "n", "off", ""})
    if (lower == no) return false;
  return std::nullopt;
}

}  // namespace engine::sdk
