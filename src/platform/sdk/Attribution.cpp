/*
 * Answers each attribution call with a warning and nothing else: no value is kept or passed on,
 * and only an event's name reaches the log, not its values.
 */
#include "platform/sdk/Attribution.h"

#include "platform/core/Log.h"

namespace engine::sdk {

void DisabledAttribution::Start(std::string_view, std::string_view) {
  Log::Warning("Attribution: switched off in this build; start ignored");
}

void DisabledAttribution::SendEvent(std::string_view name, const Values&) {
  Log::Warning("Attribution: switched off in this build; event " + std::string(name) + " dropped");
}

void DisabledAttribution::LogAdRevenue(std::string_view, std::string_view, double, const Values&) {
  Log::Warning("Attribution: switched off in this build; ad revenue dropped");
}

}  // namespace engine::sdk
