/*
 * Converts the four consent texts to and from JSON under keys spelled like the members; both
 * functions must keep the same spelling, or a written text is not found when read back.
 */
#include "services/consent/ConsentFlowSettings.h"

namespace Kova::ConsentFlow {

void to_json(Json& json, const ConsentFlowSettings& s) {
  json = Json::object();
  json["PolicyTitle"] = s.PolicyTitle;
  json["PolicyMessage"] = s.PolicyMessage;
  json["PolicyUrl"] = s.PolicyUrl;
  json["NSUserTrackingUsageDescription"] = s.NSUserTrackingUsageDescription;
}

void from_json(const Json& json, ConsentFlowSettings& s) {
  JsonUtils::ReadField(json, "PolicyTitle", s.PolicyTitle);
  JsonUtils::ReadField(json, "PolicyMessage", s.PolicyMessage);
  JsonUtils::ReadField(json, "PolicyUrl", s.PolicyUrl);
  JsonUtils::ReadField(json, "NSUserTrackingUsageDescription", s.NSUserTrackingUsageDescription);
}

}  // namespace Kova::ConsentFlow
