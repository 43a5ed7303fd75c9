// Which build this is. Chosen in BuildSettings; read by remote configuration (key prefix),
// the environment label and the ad policy. Written in JSON as the value's name.
#pragma once

#include <optional>
#include <string_view>

#include "framework/JsonSafety.h"

namespace Kova {

enum class RuntimeEnvironment { Development = 0, Production = 1 };

std::string_view RuntimeEnvironmentName(RuntimeEnvironment environment);
std::optional<RuntimeEnvironment> RuntimeEnvironmentFromName(std::string_view name);

void to_json(Json& json, RuntimeEnvironment environment);
/// An unknown name fails the record that holds it.
void from_json(const Json& json, RuntimeEnvironment& environment);

}  // namespace Kova
