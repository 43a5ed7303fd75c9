// One show theme: its name (title and id, the key of the theme scores), its pictures, the
// recommendation texts and the recommended dress codes. Held by ThemeData.
#pragma once

#include <string>
#include <vector>

#include "framework/AssetReference.h"
#include "framework/JsonSafety.h"

struct Theme {
  std::string nameId;
  Kova::AssetReference bgIcon;      // on the theme button
  Kova::AssetReference bgShow;      // the recommendation popup
  Kova::AssetReference backGround;  // the show stage
  std::vector<std::string> descriptions;
  /// Recommendation slot i shows the dress item idCode[i].
  std::vector<std::string> idCode;
};

void to_json(Kova::Json& json, const Theme& theme);
void from_json(const Kova::Json& json, Theme& theme);
