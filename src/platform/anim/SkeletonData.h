// The immutable template of a skeleton: bones with their parent and setup transform, slots
// (draw order) with their bone, region attachment and colour, and named animations of bone
// rotate / translate / scale and slot colour keys. Loaded from a JSON text (format in
// assets/README.md) by the asset loader's ".skel" kind; shared by every Skeleton made
// from it. Rule: never changed after loading; a live pose lives in Skeleton.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector.h"
#include "platform/storage/Asset.h"
#include "platform/storage/SpriteAsset.h"

namespace engine {

/// How a key moves on to the next one: straight, holding its value, or along a cubic
/// Bézier through (0,0), (cx1,cy1), (cx2,cy2), (1,1) in (time, value) fractions.
struct Curve {
  enum class Kind { Linear, Stepped, Bezier };
  Kind kind = Kind::Linear;
  float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

  /// The value fraction reached at time fraction `t` (0..1) of the segment.
  float Apply(float t) const;
};

struct BoneData {
  std::string name;
  int parent = -1;  // index of an earlier bone; -1 for the root
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

/// A textured rectangle of `width` × `height` centred at (x, y) in its bone's space.
/// `sprite` is null when its picture could not be found: the slot then draws nothing.
struct RegionAttachment {
  std::string name;
  std::shared_ptr<const SpriteAsset> sprite;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color = Color::White();
  std::optional<RegionAttachment> attachment;
};

struct Timeline {
  enum class Kind { Rotate, Translate, Scale, Color };
  struct Key {
    float time = 0;
    float value[4] = {0, 0, 0, 0};  // rotate: degrees; translate/scale: x, y; colour: r, g, b, a
    Curve curve;                     // from this key to the next
  };
  Kind kind = Kind::Rotate;
  int target = 0;  // bone index, or slot index for colour
  std::vector<Key> keys;  // by increasing time, never empty

  /// The timeline's values at `time` (clamped to its first and last key).
  void Evaluate(float time, float out[4]) const;
};

struct Animation {
  std::string name;
  float duration = 0;  // time of the last key of any timeline
  std::vector<Timeline> timelines;
};

class SkeletonData : public Asset {
 public:
  std::string name;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Animation> animations;
  /// Settings for the game's components on the template ("components" in the file), as JSON
  /// text; empty when the file has none. The runtime itself does not read it.
  std::string components;

  int FindBone(std::string_view boneName) const;
  int FindSlot(std::string_view slotName) const;
  const Animation* FindAnimation(std::string_view animationName) const;

  /// Reads a template. `source` names the file in messages. Pictures are loaded through the
  /// asset loader; one that is not in the content folder leaves its attachment empty with one
  /// warning. Null, with `error` naming the bad element, when the text is malformed.
  static std::shared_ptr<const SkeletonData> Parse(std::string_view text, std::string_view source,
                                                   std::string& error);
  /// The asset loader's kind loader for ".skel" files (skeleton templates, JSON text).
  static std::shared_ptr<const Asset> Load(const std::filesystem::path& file, std::string_view subObject,
                                           std::string& error);
};

}  // namespace engine
