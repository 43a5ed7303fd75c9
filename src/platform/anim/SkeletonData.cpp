/*
 * Reads a skeleton template from JSON text and evaluates its timelines at a given time. Load reads
 * the file and hands its text to Parse, which fills bones, then slots, then animations, because
 * each later part refers to earlier ones by name and stores their indices. The readers check as
 * they go and leave through Fail on the first bad element; Parse catches that and returns null
 * with the message. Once loaded, Timeline::Evaluate picks the two keys around a time and blends
 * them with the first key's Curve.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/storage/AssetLoader.h"
#include "platform/storage/Resources.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Thrown inside the parser only and turned into the `error` text: the message names the
// element ("slots[3] \"arm_l\".bone") so a broken template can be found and fixed.
struct Malformed {
  // Holds the place and the problem already joined, ready to be shown as the error text.
  std::string message;
};

// Being marked as never returning lets callers go on without a return value after it, as
// ParseCurve does at its end.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw Malformed{where + ": " + what}; }

// A missing key gives the fallback, but a key of the wrong type is an error, never silently
// replaced. An explicit null counts as a wrong type.
float Number(const Json& object, const char* key, float fallback, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_number()) Fail(where + "." + key, "expected a number");
  float value = it->get<float>();
  // Checked after the conversion to float, so a number that fits a double but becomes infinite as
  // a float, such as 1e300, is refused as well.
  if (!std::isfinite(value)) Fail(where + "." + key, "expected a finite number");
  return value;
}

// Only a missing key fails when `required` is set; a key that is present with an empty text
// passes. An optional missing key and an empty text look the same to the caller.
std::string Text(const Json& object, const char* key, const std::string& where, bool required) {
  auto it = object.find(key);
  if (it == object.end()) {
    if (required) Fail(where, std::string("missing \"") + key + "\"");
    return {};
  }
  if (!it->is_string()) Fail(where + "." + key, "expected a text");
  return it->get<std::string>();
}

const Json& Member(const Json& object, const char* key, Json::value_t type, const std::string& where) {
  // A missing list or object becomes a shared JSON null, which has size 0 and yields no items, so
  // callers can loop over it without a check. It is static because the function returns a
  // reference.
  static const Json kNone;
  auto it = object.find(key);
  if (it == object.end()) return kNone;
  if (it->type() != type) Fail(where + "." + key, type == Json::value_t::array ? "expected a list" : "expected an object");
  return *it;
}

// Gives 0 to 15, or -1 for a character that is not a hex digit; both cases of letters are
// accepted.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
Color ParseColor(const Json& value, const std::string& where) {
  if (!value.is_string()) Fail(where, "expected a colour \"#RRGGBBAA\"");
  const std::string& s = value.get_ref<const std::string&>();
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') Fail(where, "expected a colour \"#RRGGBBAA\", got \"" + s + "\"");
  // Alpha starts at 1, so the six-digit form is opaque.
  float channels[4] = {1, 1, 1, 1};
  // Steps over the '#' and takes two digits per channel: "#FF8000" gives 255, 128 and 0, stored as
  // 1, about 0.502 and 0. The length check above keeps `c` within 0..3.
  for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
    int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) Fail(where, "expected a colour \"#RRGGBBAA\", got \"" + s + "\"");
    channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

// The curve belongs to the key it is written on and shapes the way to the next key; without one
// the segment is linear.
Curve ParseCurve(const Json& key, const std::string& where) {
  auto it = key.find("curve");
  if (it == key.end()) return {};
  if (it->is_string() && *it == "linear") return {};
  if (it->is_string() && *it == "stepped") return {Curve::Kind::Stepped};
  if (it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](const Json& v) { return v.is_number(); })) {
    Curve c{Curve::Kind::Bezier, (*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
    // SolveBezier's bisection depends on this range. The value controls cy1 and cy2 are not
    // limited, so a curve may overshoot its keys' values.
    if (!(c.cx1 >= 0 && c.cx1 <= 1 && c.cx2 >= 0 && c.cx2 <= 1)) Fail(where + ".curve", "Bézier times must lie in 0..1");
    return c;
  }
  Fail(where + ".curve", "expected \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
}

// Brings its own leading space, so an unnamed element adds nothing to the message.
std::string Quoted(const std::string& name) { return name.empty() ? std::string() : " \"" + name + "\""; }

// Keeps each parent at a lower index than its child, so one pass in list order meets parents first
// and no cycle can form.
void ReadBones(const Json& root, SkeletonData& data) {
  const Json& bones = Member(root, "bones", Json::value_t::array, "skeleton");
  if (bones.empty()) Fail("bones", "a skeleton needs at least one bone");
  for (size_t i = 0; i < bones.size(); ++i) {
    std::string where = "bones[" + std::to_string(i) + "]";
    if (!bones[i].is_object()) Fail(where, "expected an object");
    BoneData bone;
    bone.name = Text(bones[i], "name", where, true);
    where += Quoted(bone.name);
    // The bone joins the list only at the end of the loop body, so this search and the parent
    // search see earlier bones only. A bone that names itself as parent is therefore refused.
    if (data.FindBone(bone.name) >= 0) Fail(where, "a bone of that name comes earlier");
    std::string parent = Text(bones[i], "parent", where, false);
    // The first bone has no earlier bone to name, so it can only be read as the root, with parent
    // -1.
    if (!parent.empty()) {
      bone.parent = data.FindBone(parent);
      if (bone.parent < 0) Fail(where + ".parent", "\"" + parent + "\" is not an earlier bone");
    } else if (i > 0) {
      Fail(where, "only the first bone may be without a parent");
    }
    bone.x = Number(bones[i], "x", 0, where);
    bone.y = Number(bones[i], "y", 0, where);
    bone.rotation = Number(bones[i], "rotation", 0, where);
    bone.scaleX = Number(bones[i], "scaleX", 1, where);
    bone.scaleY = Number(bones[i], "scaleY", 1, where);
    data.bones.push_back(std::move(bone));
  }
}

// A picture that is not in the content folder leaves the attachment empty: the rest of the
// template still shows, and the one warning names what is missing.
std::shared_ptr<const SpriteAsset> LoadPicture(const std::string& picture, const std::string& cell,
                                               const std::string& source, const std::string& where) {
  // Looked up before loading so that a picture that is absent only costs a warning, and parsing
  // goes on.
  if (!Resources::PathOf(picture)) {
    Log::Warning("SkeletonData: " + source + ": " + where + ": no picture \"" + picture + "\"; it shows nothing");
    return nullptr;
  }
  auto sprite = std::dynamic_pointer_cast<const SpriteAsset>(AssetLoader::Load(picture, cell));
  return sprite;  // the loader has said why when it is null
}

// Malformed fields still fail the whole template, even when the picture itself is missing.
RegionAttachment ReadAttachment(const Json& json, const std::string& source, const std::string& where) {
  if (!json.is_object()) Fail(where, "expected an object");
  RegionAttachment region;
  region.name = Text(json, "name", where, false);
  std::string picture = Text(json, "picture", where, true);
  std::string cell = Text(json, "cell", where, false);
  region.sprite = LoadPicture(picture, cell, source, where);
  region.x = Number(json, "x", 0, where);
  region.y = Number(json, "y", 0, where);
  region.rotation = Number(json, "rotation", 0, where);
  region.scaleX = Number(json, "scaleX", 1, where);
  region.scaleY = Number(json, "scaleY", 1, where);
  // The picture's own size is the default for each side separately: a 120 by 80 picture with only
  // "width": 60 becomes 60 by 80. Without a sprite the defaults are 0.
  float pictureWidth = region.sprite ? static_cast<float>(region.sprite->region().width) : 0;
  float pictureHeight = region.sprite ? static_cast<float>(region.sprite->region().height) : 0;
  region.width = Number(json, "width", pictureWidth, where);
  region.height = Number(json, "height", pictureHeight, where);
  return region;
}

// Must run after ReadBones, since the bone name is turned into an index here. The order of the
// list is kept, and with it the draw order.
void ReadSlots(const Json& root, SkeletonData& data, const std::string& source) {
  const Json& slots = Member(root, "slots", Json::value_t::array, "skeleton");
  for (size_t i = 0; i < slots.size(); ++i) {
    std::string where = "slots[" + std::to_string(i) + "]";
    if (!slots[i].is_object()) Fail(where, "expected an object");
    SlotData slot;
    slot.name = Text(slots[i], "name", where, true);
    where += Quoted(slot.name);
    if (data.FindSlot(slot.name) >= 0) Fail(where, "a slot of that name comes earlier");
    std::string bone = Text(slots[i], "bone", where, true);
    slot.bone = data.FindBone(bone);
    if (slot.bone < 0) Fail(where + ".bone", "no bone \"" + bone + "\"");
    if (auto c = slots[i].find("color"); c != slots[i].end()) slot.color = ParseColor(*c, where + ".color");
    if (auto a = slots[i].find("attachment"); a != slots[i].end())
      slot.attachment = ReadAttachment(*a, source, where + ".attachment");
    data.slots.push_back(std::move(slot));
  }
}

// Fills only the values its kind uses; the rest stay 0 from the key's defaults. Missing numbers
// count as 0 for rotation and translation and as 1 for scale, while a colour key must state its
// colour.
void ReadKeyValues(const Json& key, Timeline& timeline, Timeline::Key& out, const std::string& where) {
  switch (timeline.kind) {
    case Timeline::Kind::Rotate:
      out.value[0] = Number(key, "angle", 0, where);
      break;
    case Timeline::Kind::Translate:
      out.value[0] = Number(key, "x", 0, where);
      out.value[1] = Number(key, "y", 0, where);
      break;
    case Timeline::Kind::Scale:
      out.value[0] = Number(key, "x", 1, where);
      out.value[1] = Number(key, "y", 1, where);
      break;
    case Timeline::Kind::Color: {
      auto c = key.find("color");
      if (c == key.end()) Fail(where, "missing \"color\"");
      Color color = ParseColor(*c, where + ".color");
      out.value[0] = color.r, out.value[1] = color.g, out.value[2] = color.b, out.value[3] = color.a;
      break;
    }
  }
}

Timeline ReadTimeline(const Json& keys, Timeline::Kind kind, int target, const std::string& where) {
  // An empty list is refused because Evaluate and the duration in ReadAnimation both take the last
  // key without checking.
  if (!keys.is_array() || keys.empty()) Fail(where, "expected a list of keys");
  Timeline timeline{kind, target, {}};
  for (size_t k = 0; k < keys.size(); ++k) {
    std::string keyWhere = where + "[" + std::to_string(k) + "]";
    if (!keys[k].is_object()) Fail(keyWhere, "expected an object");
    Timeline::Key key;
    key.time = Number(keys[k], "time", 0, keyWhere);
    // Equal times are allowed and make a jump: with keys at 1, 2, 2 and 3 seconds, the value runs
    // up to the first key at 2, and from 2 on the second one applies.
    if (key.time < 0 || (!timeline.keys.empty() && key.time < timeline.keys.back().time))
      Fail(keyWhere + ".time", "keys must be in increasing time from 0");
    ReadKeyValues(keys[k], timeline, key, keyWhere);
    key.curve = ParseCurve(keys[k], keyWhere);
    timeline.keys.push_back(key);
  }
  return timeline;
}

// Resolves bone and slot names to indices while reading, so a timeline's target is an index into
// the template's own lists. An unknown name fails the template instead of being skipped.
Animation ReadAnimation(const std::string& name, const Json& json, const SkeletonData& data) {
  std::string where = "animations \"" + name + "\"";
  if (!json.is_object()) Fail(where, "expected an object");
  Animation animation{name, 0, {}};
  const Json& bones = Member(json, "bones", Json::value_t::object, where);
  for (auto& [boneName, timelines] : bones.items()) {
    std::string boneWhere = where + ".bones \"" + boneName + "\"";
    int bone = data.FindBone(boneName);
    if (bone < 0) Fail(boneWhere, "no such bone");
    if (!timelines.is_object()) Fail(boneWhere, "expected an object");
    static const std::pair<const char*, Timeline::Kind> kKinds[] = {
        {"rotate", Timeline::Kind::Rotate}, {"translate", Timeline::Kind::Translate}, {"scale", Timeline::Kind::Scale}};
    for (auto& [kindName, keys] : timelines.items()) {
      // The name is captured through a new variable because C++17 lambdas cannot capture a
      // structured binding directly.
      auto kind = std::find_if(std::begin(kKinds), std::end(kKinds), [&name = kindName](auto& k) { return name == k.first; });
      if (kind == std::end(kKinds)) Fail(boneWhere + "." + kindName, "expected rotate, translate or scale");
      animation.timelines.push_back(ReadTimeline(keys, kind->second, bone, boneWhere + "." + kindName));
    }
  }
  const Json& slots = Member(json, "slots", Json::value_t::object, where);
  for (auto& [slotName, timelines] : slots.items()) {
    std::string slotWhere = where + ".slots \"" + slotName + "\"";
    int slot = data.FindSlot(slotName);
    if (slot < 0) Fail(slotWhere, "no such slot");
    if (!timelines.is_object()) Fail(slotWhere, "expected an object");
    for (auto& [kindName, keys] : timelines.items()) {
      if (kindName != "color") Fail(slotWhere + "." + kindName, "expected color");
      animation.timelines.push_back(ReadTimeline(keys, Timeline::Kind::Color, slot, slotWhere + ".color"));
    }
  }
  // The longest timeline decides: last keys at 0.5 and 2 seconds give 2. With no timelines at all
  // the duration stays 0.
  for (const Timeline& t : animation.timelines) animation.duration = std::max(animation.duration, t.keys.back().time);
  return animation;
}

void ReadAnimations(const Json& root, SkeletonData& data) {
  const Json& animations = Member(root, "animations", Json::value_t::object, "skeleton");
  // The JSON library keeps object members sorted by key, so the animations end up in name order,
  // not in the order of the file.
  for (auto& [name, json] : animations.items()) data.animations.push_back(ReadAnimation(name, json, data));
}

// One Bézier segment: finds the curve parameter whose time is `t` by bisection (the time
// polynomial is monotonic because both control times lie in 0..1), then returns its value.
float SolveBezier(const Curve& c, float t) {
  // A cubic Bézier with its ends fixed at 0 and 1: the start term vanishes and the end term is s³.
  // It serves both axes, first for time and then for value.
  auto at = [](float p1, float p2, float s) {
    float u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
  };
  float lo = 0, hi = 1, s = t;
  // Each round halves the interval, so 24 rounds leave a width of about 0.00000006, close to what
  // a float can tell apart near 1. The fixed count also bounds the work.
  for (int i = 0; i < 24; ++i) {
    s = (lo + hi) / 2;
    if (at(c.cx1, c.cx2, s) < t) lo = s;
    else hi = s;
  }
  return at(c.cy1, c.cy2, s);
}

}  // namespace

float Curve::Apply(float t) const {
  switch (kind) {
    case Kind::Linear: return t;
    // Holds the first key's value for the whole segment; the jump comes when Evaluate moves on to
    // the next key.
    case Kind::Stepped: return 0;
    case Kind::Bezier: return SolveBezier(*this, t);
  }
  return t;
}

void Timeline::Evaluate(float time, float out[4]) const {
  // Finds the first key strictly later than `time`, so a time that falls exactly on a key starts
  // the segment after it, and of several keys at one time the last wins.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  // Before the first key, or at or after the last, there is no pair to blend, so the nearest key's
  // values are copied as they are.
  if (next == keys.begin() || next == keys.end()) {
    const Key& k = next == keys.begin() ? keys.front() : keys.back();
    std::copy(std::begin(k.value), std::end(k.value), out);
    return;
  }
  const Key& a = *(next - 1);
  const Key& b = *next;
  float span = b.time - a.time;
  // For keys of 10 at 1 second and 30 at 3 seconds, time 1.5 is fraction 0.25: a linear curve
  // gives 15 and a stepped one 10. The check on `span` guards the division.
  float f = a.curve.Apply(span > 0 ? (time - a.time) / span : 1);
  for (int i = 0; i < 4; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
}

// A linear search by exact name, giving -1 when nothing matches. The readers also use it on the
// half-built list to detect duplicates.
int SkeletonData::FindBone(std::string_view boneName) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == boneName) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlot(std::string_view slotName) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == slotName) return static_cast<int>(i);
  return -1;
}

// The pointer leads into the `animations` list, so it is good only while this template lives and
// the list is not changed.
const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
  for (const Animation& a : animations)
    if (a.name == animationName) return &a;
  return nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, std::string_view source,
                                                        std::string& error) {
  // With exceptions turned off, a syntax error gives a discarded value rather than a throw; the
  // handler below catches only Malformed.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object";
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>();
  try {
    data->name = Text(root, "name", "skeleton", false);
    // The order is fixed: slots look up bones, and animations look up both.
    ReadBones(root, *data);
    ReadSlots(root, *data, std::string(source));
    ReadAnimations(root, *data);
    if (auto c = root.find("components"); c != root.end()) {
      if (!c->is_object()) Fail("components", "expected an object");
      // Stored as JSON text written anew from the parsed object, so the file's spacing is not
      // kept.
      data->components = c->dump();
    }
  } catch (const Malformed& m) {
    error = m.message;
    // The half-filled template is dropped here, so a caller never receives a partial one.
    return nullptr;
  }
  return data;
}

std::shared_ptr<const Asset> SkeletonData::Load(const std::filesystem::path& file, std::string_view subObject,
                                                std::string& error) {
  // Refused before the file is opened, since a template is one whole asset.
  if (!subObject.empty()) {
    error = "a skeleton template has no sub-objects";
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the file";
    return nullptr;
  }
  std::stringstream text;
  // An empty file leaves the text empty, which Parse then reports as not being a JSON object.
  text << in.rdbuf();
  std::error_code ec;
  // Messages name the file relative to the content folder. The overload with an error code does
  // not throw on a file system error; on failure or an empty result the path as given is used.
  std::string source = std::filesystem::relative(file, Resources::Folder(), ec).generic_string();
  if (ec || source.empty()) source = file.generic_string();
  return Parse(text.str(), source, error);
}

}  // namespace engine
