/*
 * Builds a doll as a tree of scene objects: a root with the Doll component, then one child per
 * item type, each carrying the path component that will show that item. The layout file gives the
 * order and the places of the children, and a list kept for the whole run feeds every doll after
 * the first. For each place CreateDoll makes the child and AddPath picks its component and stores
 * it in the matching field of Doll. The shadow and the pick stars are optional extras, added to a
 * doll that already exists.
 */
#include "scenes/DollTemplate.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "data/DressItemType.h"
#include "doll/Doll.h"
#include "doll/PickSparkle.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Resources.h"

namespace scenes {

namespace {

constexpr const char* kLayoutFile = "skeletons/DollLayout.json";
// Shared by the layout and the shadow's sprite, so the two stay in proportion.
constexpr float kPixelsPerUnit = 100;

// One path's type and its offset from the doll's feet, in layout pixels.
struct PathPlace {
  DressItemType type;
  float x = 0, y = 0;
};

// Every shown type once (Nose has no path), in the layout's order; types the layout leaves
// out come last, at the feet.
std::vector<PathPlace> ReadLayout() {
  std::vector<PathPlace> places;
  auto file = engine::Resources::PathOf(kLayoutFile);
  std::stringstream text;
  if (file) text << std::ifstream(*file).rdbuf();
  // With exceptions off, broken or empty text gives a discarded value, which is not an object, so
  // a missing file and a malformed one both end in the error below.
  auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (!file || !json.is_object() || !json.contains("paths") || !json["paths"].is_array())
    engine::Log::Error(std::string("DollTemplate: cannot read ") + kLayoutFile + "; the parts stand at the feet");
  else
    for (const auto& entry : json["paths"]) {
      // The object test must come first: value() throws when called on anything but an object.
      auto type = entry.is_object() && entry.value("type", nlohmann::json()).is_string()
                      ? DressItemTypeFromName(entry["type"].get<std::string>())
                      : std::nullopt;
      // Nose is refused here because AddPath has no component for it, and its child would stay
      // empty.
      if (!type || *type == DressItemType::Nose) {
        engine::Log::Warning(std::string("DollTemplate: ") + kLayoutFile + ": skipping " + entry.dump());
        continue;
      }
      // A missing coordinate counts as 0: an entry with only y = 700 gives {0, 700}.
      float x = entry.value("x", 0.0f), y = entry.value("y", 0.0f);
      places.push_back({*type, x, y});
    }
  // Runs after a failed read too, so every doll gets its full set of paths. The index is cast
  // straight to the type, so the name table must keep the enum's order.
  for (size_t t = 0; t < kDressItemTypeNames.size(); ++t) {
    auto type = static_cast<DressItemType>(t);
    bool listed = false;
    for (const PathPlace& p : places) listed = listed || p.type == type;
    if (!listed && type != DressItemType::Nose) places.push_back({type, 0, 0});
  }
  return places;
}

// Slots that keep their drawn colours when the part is recoloured: prints, buttons and
// trims on garments, bows in hair, sparkles on wings, the body's underwear.
const std::vector<std::string>& IgnoredSlots(DressItemType type) {
  // Static because the function returns references to these lists, which must outlive the call.
  static const std::vector<std::string> none, garment{"print", "buttons", "trim"}, hair{"ribbon"}, wings{"sparkle"},
      body{"dolot"};
  switch (type) {
    case DressItemType::TShirt:
    case DressItemType::Jacket:
    case DressItemType::ShortSkirt:
    case DressItemType::LongSkirt: return garment;
    case DressItemType::HairFront:
    case DressItemType::HairBeside: return hair;
    case DressItemType::Wings: return wings;
    case DressItemType::Body: return body;
    default: return none;
  }
}

template <class TPath>
TPath* AddSkeletonPath(engine::SceneObject& object, DressItemType type) {
  auto* path = object.AddComponent<TPath>();
  path->ignoreChangeColorSlots = IgnoredSlots(type);
  return path;
}

// The renderer sits on its own child, so hiding the picture leaves the path awake.
template <class TPath>
TPath* AddSpritePath(engine::SceneObject& object) {
  auto* path = object.AddComponent<TPath>();
  auto* picture = engine::SceneObject::Create("Sprite", &object);
  path->item = picture->AddComponent<engine::SpriteRenderer>();
  // Off from the start, so a new doll shows no picture here.
  picture->SetActive(false);
  return path;
}

// Adds the component and records it in the doll's own field for that type. A new item type needs a
// case here, or its child is created with no path and its field is never set.
void AddPath(Doll& doll, engine::SceneObject& object, DressItemType type) {
  using T = DressItemType;
  switch (type) {
    case T::Wings: doll.wings = AddSkeletonPath<DollPathSkeletonAnimation>(object, type); break;
    case T::HairBeside: doll.hairBeside = AddSkeletonPath<DollPathSkeletonAnimation>(object, type); break;
    case T::Body: doll.body = AddSkeletonPath<Body>(object, type); break;
    case T::HairFront: doll.hairFront = AddSkeletonPath<DollPathSkeletonAnimation>(object, type); break;
    case T::TShirt: doll.tShirt = AddSkeletonPath<DollPathSkeletonAnimation>(object, type); break;
    case T::ShortSkirt: doll.shortSkirt = AddSkeletonPath<DollPathSkeletonAnimation>(object, type); break;
    case T::LongSkirt: doll.longSkirt = AddSkeletonPath<DollPathSkeletonAnimation>(object, type); break;
    case T::Jacket: doll.jacket = AddSkeletonPath<DollPathSkeletonAnimation>(object, type); break;
    case T::Eyebrow: doll.eyebrow = AddSpritePath<Eyebrow>(object); break;
    case T::Eyes: doll.eyes = AddSpritePath<Eyes>(object); break;
    case T::Mouth: doll.mouth = AddSpritePath<DollPathSpriteRenderer>(object); break;
    case T::Earring: doll.earring = AddSpritePath<DollPathSpriteRenderer>(object); break;
    case T::Stickers: doll.stickers = AddSpritePath<DollPathSpriteRenderer>(object); break;
    case T::Glasses: doll.glasses = AddSpritePath<DollPathSpriteRenderer>(object); break;
    case T::Hat: doll.hat = AddSpritePath<DollPathSpriteRenderer>(object); break;
    case T::Pants: doll.pants = AddSpritePath<DollPathSpriteRenderer>(object); break;
    case T::Socks: doll.socks = AddSpritePath<DollPathSpriteRenderer>(object); break;
    case T::Shoes: doll.shoes = AddSpritePath<DollPathSpriteRenderer>(object); break;
    case T::Necklace: doll.necklace = AddSpritePath<DollPathSpriteRenderer>(object); break;
    case T::Bag: doll.bag = AddSpritePath<DollPathSpriteRenderer>(object); break;
    case T::Nose: break;
  }
}

}  // namespace

Doll* CreateDoll(engine::SceneObject* parent, const DressDb* dressDb) {
  // Read on the first call only; later changes to the file show after a restart.
  static const std::vector<PathPlace> layout = ReadLayout();
  auto* root = engine::SceneObject::Create("Doll", parent);
  auto* doll = root->AddComponent<Doll>();
  doll->dressDb = dressDb;
  // Children are created in list order, and that is also their drawing order, so the layout must
  // list the paths from back to front.
  for (const PathPlace& place : layout) {
    // The layering rule finds the four upper garments by these names.
    auto* object = engine::SceneObject::Create(std::string(DressItemTypeName(place.type)), root);
    // Pixels become world units: a place of {50, 250} puts the child at {0.5, 2.5} from the root.
    object->transform().localPosition = {place.x / kPixelsPerUnit, place.y / kPixelsPerUnit, 0};
    AddPath(*doll, *object, place.type);
  }
  return doll;
}

// Call it once per doll: it doesn't look for an existing shadow, so a second call would lay
// another over the first.
void AddFloorShadow(Doll& doll) {
  auto* shadow = engine::SceneObject::Create("Shadow", &doll.sceneObject());
  shadow->SetAsFirstSibling();  // the parts share one sorting order and draw in child order
  // Multiplied by the root's scale: on a doll scaled to 0.88 the shadow is 1.144 by 0.968.
  shadow->transform().localScale = {1.3f, 1.1f, 1};
  auto* sprite = shadow->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = engine::Sprite("sprites/fx/doll_shadow.png", {}, {0.5f, 0.5f}, kPixelsPerUnit);
}

// Stars on the garment just picked: a few small ones twinkling where it sits on her.
PickSparkle* AddPickSparkle(Doll& doll) {
  auto* object = engine::SceneObject::Create("PickSparkle", &doll.sceneObject());
  auto* stars = object->AddComponent<engine::ParticleSystem>();
  stars->duration = 0.1f;
  // A single burst of nine stars, 0.01 seconds after the system starts.
  stars->bursts = {{0.01f, 9}};
  stars->shapeRadius = 0.8f;
  stars->lifetime = {0.45f, 0.7f};
  stars->speed = {0.3f, 0.9f};
  stars->startSize = {0.45f, 0.8f};
  stars->angularVelocity = {-120, 120};
  stars->endScale = 0.2f;
  stars->startColor = engine::Color::White();
  stars->sprite = engine::Sprite("sprites/fx/star.png");
  stars->sortingOrder = 400;
  // The component sits on the doll's root, while the particles it drives have a child of their
  // own.
  auto* sparkle = doll.sceneObject().AddComponent<PickSparkle>();
  sparkle->doll = &doll;
  sparkle->stars = stars;
  return sparkle;
}

}  // namespace scenes
