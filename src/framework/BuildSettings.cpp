/*
 * Converts the record to and from JSON under one key, while OnEnable overrides the environment in
 * development builds.
 */
#include "framework/BuildSettings.h"

namespace Kova {

void to_json(Json& json, const BuildSettings& settings) {
  json = Json::object();
  json["runtimeEnvironment"] = settings.runtimeEnvironment;
}

void from_json(const Json& json, BuildSettings& settings) {
  JsonUtils::ReadField(json, "runtimeEnvironment", settings.runtimeEnvironment);
}

void BuildSettings::OnEnable() {
#if PINAFORE_DEVELOPMENT_BUILD
  runtimeEnvironment = RuntimeEnvironment::Development;
#endif
}

}  // namespace Kova
