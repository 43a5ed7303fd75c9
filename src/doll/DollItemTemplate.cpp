/*
 * Builds a doll item's scene object in a fixed order: object, skeleton animation, first pose, then
 * the extra components named in the template's JSON settings, which are given a pointer to the
 * finished animation.
 */
#include "doll/DollItemTemplate.h"

#include <nlohmann/json.hpp>

#include "doll/BodyColor.h"
#include "doll/Hair.h"
#include "framework/ColorJsonConverter.h"
#include "platform/core/Log.h"

namespace DollItemTemplate {

namespace {

// The settings were checked to be a JSON object when the template loaded; a wrong value
// inside is reported and that setting keeps its default.
void AddComponents(const engine::SkeletonData& data, engine::SkeletonAnimation& animation) {
  if (data.components.empty()) return;
  // Parsing with exceptions off yields a discarded value on bad text; find on that returns end, so
  // no component is added and nothing is thrown.
  auto settings = nlohmann::json::parse(data.components, nullptr, false);
  if (auto body = settings.find("BodyColor"); body != settings.end() && body->is_object()) {
    auto* bodyColor = animation.sceneObject().AddComponent<BodyColor>();
    bodyColor->_skeletonAnimation = &animation;
    // A missing skinColor, one that is not a string and one that does not parse all end as
    // nullopt, and so take the same warning branch below.
    auto skin = body->find("skinColor");
    auto parsed = skin != body->end() && skin->is_string() ? Kova::ColorJsonConverter::Parse(skin->get<std::string>())
                                                           : std::nullopt;
    if (parsed) bodyColor->skinColor = *parsed;
    else engine::Log::Warning("DollItemTemplate: \"" + data.name + "\": components.BodyColor.skinColor is not a colour");
  }
  if (auto hair = settings.find("Hair"); hair != settings.end() && hair->is_object()) {
    auto* hairPart = animation.sceneObject().AddComponent<Hair>();
    hairPart->_skeletonAnimation = &animation;
    if (auto slot = hair->find("hairSlot"); slot != hair->end() && slot->is_string()) hairPart->hairSlot = *slot;
  }
}

}  // namespace

engine::SkeletonAnimation* Instantiate(const std::shared_ptr<const engine::SkeletonData>& data,
                                       engine::SceneObject& parent) {
  auto* object = engine::SceneObject::Create(data->name.empty() ? "Skeleton" : data->name, &parent);
  auto* animation = object->AddComponent<engine::SkeletonAnimation>();
  animation->Initialize(data);
  // A template without "idle" starts no animation here. Stepping by 0 applies the first frame
  // without advancing time.
  if (data->FindAnimation("idle")) {
    animation->AnimationState()->SetAnimation(0, "idle", true);
    animation->Step(0);
  }
  AddComponents(*data, *animation);
  return animation;
}

}  // namespace DollItemTemplate
