// JSON forms of the item records.
#include "data/DressData.h"
#include "data/ItemData.h"
#include "data/ScoreTheme.h"
#include "framework/ColorJsonConverter.h"

// Turns item and dress records into JSON and back, and looks up a theme's score by name. Both
// records pass their common fields through one pair of helpers; a dress then adds pose, colour and
// its scores as a nested object. Each key must be spelt alike in writer and reader.
void to_json(Kova::Json& json, const ItemData& record) {
  json = Kova::Json::object();
  WriteGameItemFields(json, record);
}

void from_json(const Kova::Json& json, ItemData& record) { ReadGameItemFields(json, record); }

void to_json(Kova::Json& json, const DressData& record) {
  json = Kova::Json::object();
  WriteGameItemFields(json, record);
  json["pose"] = record.pose;
  json["scoreTheme"] = record.scoreTheme;
  // White is left out of the output, so a written dress without this key was white.
  if (record.color != engine::Color::White()) json["color"] = record.color;
}

void from_json(const Kova::Json& json, DressData& record) {
  ReadGameItemFields(json, record);
  Kova::JsonUtils::ReadField(json, "pose", record.pose);
  Kova::JsonUtils::ReadField(json, "scoreTheme", record.scoreTheme);
  Kova::JsonUtils::ReadField(json, "color", record.color);
}

// Matching is exact and case-sensitive: "Beach" gives the beach score, but the JSON key spelling
// "beach" gives 0, as does an unknown or empty name. Callers can't tell that from a real score of
// 0.
std::int32_t ScoreTheme::ScoreFor(std::string_view themeNameId) const {
  if (themeNameId == "School") return school;
  if (themeNameId == "Beach") return beach;
  if (themeNameId == "Camping") return camping;
  if (themeNameId == "Concert") return concert;
  if (themeNameId == "Party") return party;
  return 0;
}

void to_json(Kova::Json& json, const ScoreTheme& score) {
  json = Kova::Json::object();
  json["school"] = score.school;
  json["beach"] = score.beach;
  json["camping"] = score.camping;
  json["concert"] = score.concert;
  json["party"] = score.party;
}

void from_json(const Kova::Json& json, ScoreTheme& score) {
  Kova::JsonUtils::RequireObject(json, "scoreTheme");
  Kova::JsonUtils::ReadField(json, "school", score.school);
  Kova::JsonUtils::ReadField(json, "beach", score.beach);
  Kova::JsonUtils::ReadField(json, "camping", score.camping);
  Kova::JsonUtils::ReadField(json, "concert", score.concert);
  Kova::JsonUtils::ReadField(json, "party", score.party);
}
