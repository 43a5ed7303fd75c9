// The consent texts and the privacy-policy address, a settings asset loaded from
// "ConsentFlowSettings". Product settings for a consent dialog of the game's own; nothing
// in the flow reads them on this platform.
#pragma once

#include <string>
#include <string_view>

#include "framework/SingletonSettingsAsset.h"

namespace Kova::ConsentFlow {

class ConsentFlowSettings : public Utilities::SingletonSettingsAsset<ConsentFlowSettings> {
 public:
  static constexpr std::string_view kTypeName = "ConsentFlowSettings";

  std::string PolicyTitle =
      "To use \"{app_name}\" you must agree to our Privacy Policy. We put a lot of love into this app and we hope "
      "you enjoy it!";
  std::string PolicyMessage = "Please press \"Continue\" to agree our {privacy_policy} and start using our app.";
  std::string PolicyUrl = "https://pinafore.example.com/privacy-policy";
  std::string NSUserTrackingUsageDescription = "This only uses device info for more interesting and relevant ads";
};

void to_json(Json& json, const ConsentFlowSettings& settings);
void from_json(const Json& json, ConsentFlowSettings& settings);

}  // namespace Kova::ConsentFlow
