// Feeds arbitrary bytes to the readers of input from outside the content folder: the remote
// configuration's answer (and the settings record it is written into), the services file and
// the automation script. The first byte picks the reader. None may crash; a configuration
// answer that reads must read back the same from its own values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzOptions.h"
#include "framework/GameSettings.h"
#include "platform/app/ScriptParser.h"
#include "platform/core/Log.h"
#include "platform/sdk/LocalRemoteConfig.h"
#include "platform/sdk/ServicesConfig.h"

namespace {

void RemoteAnswer(std::string_view text) {
  std::string error;
  auto values = engine::sdk::LocalRemoteConfig::ParseValues(text, error);
  if (!values) return;
  nlohmann::json again = nlohmann::json::object();
  for (const auto& [key, value] : *values) {
    engine::sdk::ConfigValue reading{engine::sdk::ValueSource::Remote, value};
    (void)reading.LongValue();
    (void)reading.DoubleValue();
    (void)reading.BooleanValue();
    again[key] = value;
  }
  const std::string rewritten = again.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  auto reread = engine::sdk::LocalRemoteConfig::ParseValues(rewritten, error);
  if (!reread || *reread != *values) __builtin_trap();
}

void SettingsRecord(std::string_view text) {
  Kova::GameSettings settings;
  std::string error;
  if (!Kova::JsonUtils::PopulateFromText(text, settings, error)) return;
  Kova::Json written = settings;
  Kova::GameSettings again;
  if (!Kova::JsonUtils::PopulateFromText(written.dump(-1, ' ', false, Kova::Json::error_handler_t::replace), again,
                                         error) ||
      Kova::Json(again) != written)
    __builtin_trap();
}

void Script(std::string_view text) {
  engine::Script script = engine::ParseScript(text);
  if (script.errors.size() > engine::kMaxReportedErrors) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
  (void)quiet;
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0: RemoteAnswer(text); break;
    case 1: SettingsRecord(text); break;
    case 2: (void)engine::ServicesConfig::Parse(text, "fuzz"); break;
    case 3: Script(text); break;
  }
  return 0;
}
