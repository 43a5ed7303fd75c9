// The player avatars (asset "AvatarData"): id ("avatar_01") and picture. Read by the photo
// feed and the profile; loaded on first use, read-only after.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/LoadedDataAsset.h"
#include "framework/AssetReference.h"

struct AvatarUser {
  std::string id;
  Kova::AssetReference avatar;
};

class AvatarData : public LoadedDataAsset<AvatarData> {
 public:
  static constexpr std::string_view kAssetName = "AvatarData";

  std::vector<AvatarUser> avatars;

  /// The picture of the first avatar with that id, or null.
  const Kova::AssetReference* GetAvatarUserById(std::string_view id) const;
};

void to_json(Kova::Json& json, const AvatarUser& avatar);
void from_json(const Kova::Json& json, AvatarUser& avatar);
void to_json(Kova::Json& json, const AvatarData& data);
void from_json(const Kova::Json& json, AvatarData& data);
