// The show themes and the vote's comment texts (asset "ThemeData"). Read by the theme
// screen, the recommendation popup and the vote; loaded on first use, read-only after.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DressDb.h"
#include "data/ItemDb.h"
#include "data/LoadedDataAsset.h"
#include "data/Theme.h"

/// The judges' words for shows scoring under `belowScore`.
struct CommentTier {
  std::int32_t belowScore = 0;
  std::vector<std::string> comments;
};

class ThemeData : public LoadedDataAsset<ThemeData> {
 public:
  static constexpr std::string_view kAssetName = "ThemeData";

  /// The catalogues the recommended codes are looked up in (the app's own by default).
  const DressDb* dressDb = &DressDb::Asset();
  const ItemDb* itemDb = &ItemDb::Asset();
  /// In the order shown on the theme screen.
  std::vector<Theme> themes;
  /// Lowest tier first; a show scoring at or above every tier hears CommentShows.
  std::vector<CommentTier> commentTiers;
  std::vector<std::string> CommentShows;
  std::vector<std::string> nameComments;
  std::vector<Kova::AssetReference> emojis;

  /// What the judges may say of a show with this score: the first tier it is under, else
  /// CommentShows (the praise of a well-dressed doll).
  const std::vector<std::string>& CommentsFor(std::int32_t score) const;
  /// The first theme with that name id, or null.
  const Theme* GetThemeById(std::string_view nameId) const;
  /// The stage picture of that theme, or null.
  const Kova::AssetReference* GetBackGroundThemeById(std::string_view id) const;
};

void to_json(Kova::Json& json, const CommentTier& tier);
void from_json(const Kova::Json& json, CommentTier& tier);
void to_json(Kova::Json& json, const ThemeData& data);
void from_json(const Kova::Json& json, ThemeData& data);
