// The arrangement of the home room: every placed doll and decoration, stored whole as one
// JSON array under the preferences key "HomeItemData". Held by the home gallery, which
// reads it when the room is built and rewrites it after each change with Save.
// Rule: stored text that cannot be read (the whole room, or one placed item) is kept aside
// under a unique "HomeItemData….corrupt-<time>" key and the rest loads; nothing is
// overwritten unseen.
#pragma once

#include <string_view>
#include <vector>

#include "data/HomeItemSerializedData.h"

namespace engine {
class Prefs;
}

class HomeItemData {
 public:
  static constexpr std::string_view HomeItemDataKey = "HomeItemData";

  /// Reads the stored arrangement from `prefs` (none stored: an empty room).
  explicit HomeItemData(engine::Prefs& prefs);

  std::vector<HomeItemSerializedData> items;

  /// Replaces the stored arrangement with `list`, in order; each rotation angle is brought
  /// into 0..360 first (-90 is stored as 270), and a NaN or infinite component is stored as
  /// 0 (1 for a scale) with a warning. Flushes the store; false when that fails.
  bool Save(const std::vector<HomeItemSerializedData>& list);

  /// Each angle of `eulerDegrees` brought into [0, 360).
  static engine::Vector3 NormalizedRotation(engine::Vector3 eulerDegrees);

 private:
  engine::Prefs& prefs_;
};
