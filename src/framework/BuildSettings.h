// The build record: which environment this build is for. Loaded from the text asset
// "BuildSettings" through SingletonSettingsAsset (the shipped one says Production); a build
// configured with -DPINAFORE_DEVELOPMENT_BUILD=ON is Development whatever the asset says.
// Rule: never changes while the game runs.
#pragma once

#include <string_view>

#include "framework/RuntimeEnvironment.h"
#include "framework/SingletonSettingsAsset.h"

namespace Kova {

class BuildSettings : public Utilities::SingletonSettingsAsset<BuildSettings> {
 public:
  RuntimeEnvironment runtimeEnvironment = RuntimeEnvironment::Development;

 protected:
  void OnEnable() override;
};

void to_json(Json& json, const BuildSettings& settings);
void from_json(const Json& json, BuildSettings& settings);

}  // namespace Kova
