/*
 * Turns the environment into its name and back, for plain text and JSON alike, through one shared
 * name table.
 */
#include "framework/RuntimeEnvironment.h"

#include "framework/EnumNames.h"

namespace Kova {
namespace {

// Entries stand in the order of the enum's values: Production, 1, is the second.
constexpr std::array<std::string_view, 2> kNames = {"Development", "Production"};

}  // namespace

std::string_view RuntimeEnvironmentName(RuntimeEnvironment environment) { return EnumName(kNames, environment); }

std::optional<RuntimeEnvironment> RuntimeEnvironmentFromName(std::string_view name) {
  return EnumFromName<RuntimeEnvironment>(kNames, name);
}

void to_json(Json& json, RuntimeEnvironment environment) { json = RuntimeEnvironmentName(environment); }

void from_json(const Json& json, RuntimeEnvironment& environment) {
  EnumFromJson(kNames, json, environment, "RuntimeEnvironment");
}

}  // namespace Kova
