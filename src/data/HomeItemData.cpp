#include "data/HomeItemData.h"

#include <cmath>
#include <tuple>

#include "data/StoredUserKey.h"
#include "framework/JsonFields.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

namespace {

const auto kHomeItemFields = std::tuple{
    Kova::Field("position", &HomeItemSerializedData::position),
    Kova::Field("rotation", &HomeItemSerializedData::rotation),
    Kova::Field("scale", &HomeItemSerializedData::scale),
    Kova::Field("_type", &HomeItemSerializedData::_type),
    Kova::Field("_dollData", &HomeItemSerializedData::_dollData),
    Kova::Field("_itemData", &HomeItemSerializedData::_itemData),
    Kova::Field("LayerIndex", &HomeItemSerializedData::LayerIndex),
};

}  // namespace

void to_json(Kova::Json& json, const HomeItemSerializedData& item) { Kova::WriteFields(json, item, kHomeItemFields); }

void from_json(const Kova::Json& json, HomeItemSerializedData& item) {
  Kova::ReadFields(json, item, kHomeItemFields, "HomeItemSerializedData");
}

HomeItemData::HomeItemData(engine::Prefs& prefs) : prefs_(prefs) {
  // A placed item that cannot be read is kept aside on its own and the rest of the room
  // loads; a text that is not JSON at all is kept aside whole and the room starts empty.
  // Either way the next Save cannot destroy what the player had.
  stored_user_key::Read(prefs_, "HomeItemData", HomeItemDataKey, items);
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
