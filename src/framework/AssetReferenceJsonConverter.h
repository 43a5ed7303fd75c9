// The JSON forms of asset references: a reference is written as its run-time key ("abc" or
// "abc[icon_1]"), a texture reference as the asset id alone. Used by the catalogue records.
// Include this header wherever a record holding a reference is converted.
#pragma once

#include <string>
#include <string_view>

#include "framework/AssetReference.h"
#include "framework/JsonSafety.h"

namespace Kova {

class AssetReferenceJsonConverter {
 public:
  static std::string Write(const AssetReference& reference) { return reference.RuntimeKey(); }
  /// Split at "[": the first part is the id; from the second part every "]" is removed and the
  /// rest is the sub-object name.
  static AssetReference Read(std::string_view text);
};

class AssetReferenceTexture2DJsonConverter {
 public:
  static std::string Write(const AssetReferenceTexture2D& reference) { return reference.assetId(); }
  static AssetReferenceTexture2D Read(std::string_view text) { return AssetReferenceTexture2D(std::string(text)); }
};

/// A JSON null reads as an empty reference, as a record with no art would be written by hand.
void to_json(Json& json, const AssetReference& reference);
void from_json(const Json& json, AssetReference& reference);
void to_json(Json& json, const AssetReferenceTexture2D& reference);
void from_json(const Json& json, AssetReferenceTexture2D& reference);

}  // namespace Kova
