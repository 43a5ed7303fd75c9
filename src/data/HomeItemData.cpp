#include "data/HomeItemData.h"

#include <cmath>

#include "framework/JsonUtils.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

void to_json(Kova::Json& json, const HomeItemSerializedData& item) {
  json = Kova::Json::object();
  json["position"] = item.position;
  json["rotation"] = item.rotation;
  json["scale"] = item.scale;
  json["_type"] = item._type;
  json["_dollData"] = item._dollData ? Kova::Json(*item._dollData) : Kova::Json(nullptr);
  json["_itemData"] = item._itemData ? Kova::Json(*item._itemData) : Kova::Json(nullptr);
  json["LayerIndex"] = item.LayerIndex;
}

namespace {

template <class T>
void ReadOptional(const Kova::Json& json, std::string_view key, std::optional<T>& field) {
  auto it = json.find(key);
  if (it == json.end()) return;
  if (it->is_null()) {
    field.reset();
    return;
  }
  T value;
  from_json(*it, value);
  field = std::move(value);
}

}  // namespace

void from_json(const Kova::Json& json, HomeItemSerializedData& item) {
  Kova::JsonUtils::RequireObject(json, "HomeItemSerializedData");
  Kova::JsonUtils::ReadField(json, "position", item.position);
  Kova::JsonUtils::ReadField(json, "rotation", item.rotation);
  Kova::JsonUtils::ReadField(json, "scale", item.scale);
  Kova::JsonUtils::ReadField(json, "_type", item._type);
  ReadOptional(json, "_dollData", item._dollData);
  ReadOptional(json, "_itemData", item._itemData);
  Kova::JsonUtils::ReadField(json, "LayerIndex", item.LayerIndex);
}

HomeItemData::HomeItemData(engine::Prefs& prefs) : prefs_(prefs) {
  const std::string text = prefs_.GetString(HomeItemDataKey, "[]");
  Kova::JsonParseResult parsed = Kova::ParseJsonLimited(text);
  std::string error = parsed.error;
  if (parsed && !parsed.value->is_array()) error = "expected an array of placed items";
  if (error.empty()) {
    try {
      parsed.value->get_to(items);
      return;
    } catch (const Kova::Json::exception& e) {
      error = e.what();
      items.clear();
    }
  }
  // Kept aside, so a later Save of the empty room does not destroy what the player had.
  prefs_.SetString(UnreadableKey, text);
  prefs_.DeleteKey(HomeItemDataKey);
  prefs_.Save();
  engine::Log::Error("HomeItemData: cannot read the stored room (" + error + "); kept aside under \"" +
                     std::string(UnreadableKey) + "\", the room starts empty");
}

engine::Vector3 HomeItemData::NormalizedRotation(engine::Vector3 eulerDegrees) {
  auto wrap = [](float angle) {
    float wrapped = std::fmod(angle, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;  // -1e-9 + 360 rounds to 360
  };
  return {wrap(eulerDegrees.x), wrap(eulerDegrees.y), wrap(eulerDegrees.z)};
}

namespace {

// A NaN or infinite component would be written as text the room cannot read back, and the
// whole stored room would be set aside at the next start; one bad transform must not cost
// the player every placed item.
engine::Vector3 Finite(engine::Vector3 value, float fallback, const char* what) {
  bool replaced = false;
  float* parts[] = {&value.x, &value.y, &value.z};
  for (float* part : parts) {
    if (!std::isfinite(*part)) {
      *part = fallback;
      replaced = true;
    }
  }
  if (replaced) {
    engine::Log::Warning(std::string("HomeItemData: a placed item had a broken ") + what + "; stored it as " +
                         std::to_string(static_cast<int>(fallback)));
  }
  return value;
}

}  // namespace

bool HomeItemData::Save(const std::vector<HomeItemSerializedData>& list) {
  items.clear();
  for (const auto& placed : list) {
    items.push_back(placed);
    HomeItemSerializedData& stored = items.back();
    stored.position = Finite(placed.position, 0, "position");
    stored.rotation = NormalizedRotation(Finite(placed.rotation, 0, "rotation"));
    stored.scale = Finite(placed.scale, 1, "scale");
  }
  Kova::Json json = items;
  prefs_.SetString(HomeItemDataKey, json.dump(-1, ' ', false, Kova::Json::error_handler_t::replace));
  return prefs_.Save();
}
