/*
 * Builds the doll from an outfit by giving each body part or garment its own path, which holds the
 * loaded item and the dress data it came from. Skeleton paths instantiate a template, while sprite
 * paths swap the picture of an existing item. Each path has a changeCount that is raised on every
 * change, and asynchronous loads compare it on arrival to drop outdated results. When a skeleton
 * garment is put on, the garments it excludes are cleared, and RestartAnim then picks the pose
 * from what is still shown. Colour is applied after the item, because it belongs to the item on
 * the path.
 */
#include "doll/Doll.h"

#include <memory>

#include "data/GarmentLayers.h"
#include "doll/DollItemTemplate.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/SpriteAsset.h"
#include "platform/render/Sprite.h"

namespace {

constexpr int kDollPoseCount = 6;

// Both overloads accept a null path, so a doll set up without some part can still go through the
// full list of updates.
void SetColorOn(DollPathSkeletonAnimation* path, engine::Color color) {
  if (path) path->SetColor(color);
}
void SetColorOn(DollPathSpriteRenderer* path, engine::Color color) {
  if (path) path->SetColor(color);
}

// Null comes back for two different cases: a failed load, which stays quiet here, and an asset of
// the wrong kind, which is logged with the item's code and key.
std::shared_ptr<const engine::SkeletonData> AsTemplate(const std::shared_ptr<const engine::Asset>& asset,
                                                       const DressData& item) {
  auto data = std::dynamic_pointer_cast<const engine::SkeletonData>(asset);
  if (asset && !data)
    engine::Log::Warning("Doll: \"" + item.code + "\" names \"" + item.item.RuntimeKey() +
                         "\", which is not a skeleton template; it shows nothing");
  return data;  // a load that failed was reported by the asset loader, once
}

std::shared_ptr<const engine::SpriteAsset> AsPicture(const std::shared_ptr<const engine::Asset>& asset,
                                                     const DressData& item) {
  auto sprite = std::dynamic_pointer_cast<const engine::SpriteAsset>(asset);
  if (asset && !sprite)
    engine::Log::Warning("Doll: \"" + item.code + "\" names \"" + item.item.RuntimeKey() +
                         "\", which is not a picture; it shows nothing");
  return sprite;
}

// A null sprite blanks the picture and hides its object, so a failed load does not leave the
// previous item on the doll.
void ShowPicture(DollPathSpriteRenderer& path, const std::shared_ptr<const engine::SpriteAsset>& sprite) {
  if (!path.item) return;
  path.item->sprite = sprite ? engine::Sprite(*sprite) : engine::Sprite();
  path.item->sceneObject().SetActive(sprite != nullptr);
}

void SetActive(engine::Component* path, bool active) {
  if (path) path->sceneObject().SetActive(active);
}

}  // namespace

// Null covers both an unknown code and an entry whose own code is empty. Callers take it as leave
// the path alone, which differs from an empty code, which clears the path.
DressDataRef Doll::Shown(std::string_view code) const {
  DressDataRef found = dressDb ? dressDb->Find(code) : nullptr;
  return found && !found->code.empty() ? found : nullptr;
}

// --- skeleton paths ---------------------------------------------------------------------

void Doll::UpdatePath(DollPathSkeletonAnimation* path, std::string_view code) {
  if (!path) return;
  if (code.empty()) {
    // Raising the count also cancels a load still under way for this path; without it the late
    // result would put an item back on a cleared path.
    ++path->changeCount;
    path->ClearItem();
  } else {
    // An unknown code, or one without its own code, leaves the path and the layering as
    // they were.
    DressDataRef found = Shown(code);
    if (!found) return;
    // Wearing the same code again skips the reload, but the layering below still runs, so garments
    // that this one excludes are cleared even then.
    if (!path->dressData || path->dressData->code != found->code) {
      ++path->changeCount;
      path->ClearItem();
      // Recorded before the load, so a code whose template fails is still remembered and is not
      // loaded again on the next update.
      path->dressData = found;
      if (auto data = AsTemplate(found->item.LoadAsset(), *found))
        path->item = DollItemTemplate::Instantiate(data, path->sceneObject());
    }
  }
  UpdateComboPaths(*path);
}

void Doll::UpdatePathAsync(DollPathSkeletonAnimation* path, const DollItemData& part) {
  if (!path) return;
  if (part.code.empty()) {
    ++path->changeCount;
    path->ClearItem();
    return;
  }
  DressDataRef found = Shown(part.code);
  if (!found || (path->dressData && path->dressData->code == found->code)) return;
  // The old item goes at once and the path stays empty until the new one arrives. Setting
  // dressData now makes a repeated request for the same code return early while the load is
  // pending.
  path->ClearItem();
  path->dressData = found;
  // Example: a first request takes count 1 and a second, for another code, takes count 2. When the
  // first load completes it compares 1 with 2 and is dropped, whichever order the loads finish in.
  int change = ++path->changeCount;
  engine::Ref<Doll> self(this);
  engine::Ref<DollPathSkeletonAnimation> target(path);
  // The callback may run after this call has returned, so it holds Refs to the doll and the path,
  // and copies of the dress data and colour instead of the part reference.
  auto completed = [self, target, change, found, color = part.color](std::shared_ptr<const engine::Asset> asset) {
    // A newer change of the path, or a destroyed doll, makes this result stale.
    if (!self || !target || target->changeCount != change) return;
    auto data = AsTemplate(asset, *found);
    if (!data) return;
    target->item = DollItemTemplate::Instantiate(data, target->sceneObject());
    target->SetColor(color);
    // Excluded garments are cleared only now, when the new one is really there. This has to come
    // before RestartAnim, which chooses the pose from the garments that remain.
    self->UpdateComboPaths(*target);
    self->RestartAnim();
  };
  found->item.LoadAssetAsync()->OnCompleted(completed);
}

// --- sprite paths -----------------------------------------------------------------------

void Doll::UpdatePath(DollPathSpriteRenderer* path, std::string_view code) {
  if (!path) return;
  if (code.empty()) {
    ++path->changeCount;
    // The item object is kept and only hidden, because ShowPicture reuses it for the next picture.
    SetActive(path->item.get(), false);
    path->dressData = nullptr;
    return;
  }
  DressDataRef found = Shown(code);
  if (!found || (path->dressData && path->dressData->code == found->code)) return;
  ++path->changeCount;
  ShowPicture(*path, AsPicture(found->item.LoadAsset(), *found));
  path->dressData = found;
}

void Doll::UpdatePathAsync(DollPathSpriteRenderer* path, const DollItemData& part) {
  if (!path) return;
  if (part.code.empty()) {
    ++path->changeCount;
    SetActive(path->item.get(), false);
    path->dressData = nullptr;
    return;
  }
  DressDataRef found = Shown(part.code);
  if (!found || (path->dressData && path->dressData->code == found->code)) return;
  // Unlike the skeleton version, dressData is not touched until the load completes, so the old
  // picture stays visible in the meantime.
  int change = ++path->changeCount;
  engine::Ref<DollPathSpriteRenderer> target(path);
  // Sprite paths take no part in layering or pose, so the path alone is enough here and the doll
  // is not captured.
  auto completed = [target, change, found, color = part.color](std::shared_ptr<const engine::Asset> asset) {
    if (!target || target->changeCount != change) return;
    target->dressData = found;
    ShowPicture(*target, AsPicture(asset, *found));
    target->SetColor(color);
  };
  found->item.LoadAssetAsync()->OnCompleted(completed);
}

// --- whole doll -------------------------------------------------------------------------

void Doll::Init(const DollData& doll) {
  // The paths follow the outfit as garment_layers resolves it, held in a local copy, so the doll
  // passed in keeps its own parts.
  const DollData d = garment_layers::ShownOutfit(doll);
  UpdatePath(body.get(), d.body.code);
  UpdatePath(eyes.get(), d.eyes.code);
  UpdatePath(eyebrow.get(), d.eyebrow.code);

  UpdatePath(hairFront.get(), d.hairFront.code);
  UpdatePath(hairBeside.get(), d.hairBeside.code);
  // Both hair layers take the front layer's colour; the colour stored for hairBeside is not read
  // here.
  UpdateHairColor(d.hairFront.color);

  UpdatePath(wings.get(), d.wings.code);
  SetColorOn(wings.get(), d.wings.color);
  UpdatePath(pants.get(), d.pants.code);
  SetColorOn(pants.get(), d.pants.color);
  UpdatePath(shortSkirt.get(), d.shortSkirt.code);
  SetColorOn(shortSkirt.get(), d.shortSkirt.color);
  const std::pair<DollPathSpriteRenderer*, const DollItemData*> sprites[] = {
      {socks.get(), &d.socks},     {shoes.get(), &d.shoes},     {stickers.get(), &d.stickers},
      {hat.get(), &d.hat},         {mouth.get(), &d.mouth},     {earring.get(), &d.earring},
      {glasses.get(), &d.glasses}, {necklace.get(), &d.necklace}, {bag.get(), &d.bag}};
  for (auto [path, part] : sprites) {
    UpdatePath(path, part->code);
    // Set even when the code has not changed. UpdatePath returns early in that case, so this line
    // is what applies a change of colour alone.
    SetColorOn(path, part->color);
  }
  // Order matters: each update clears the garments its type excludes, so on a conflict the later
  // entry wins over an earlier one, including the short skirt handled above.
  const std::pair<DollPathSkeletonAnimation*, const DollItemData*> garments[] = {
      {tShirt.get(), &d.tShirt}, {jacket.get(), &d.jacket}, {longSkirt.get(), &d.longSkirt}};
  for (auto [path, part] : garments) {
    UpdatePath(path, part->code);
    SetColorOn(path, part->color);
  }
  // Runs once, after all the garments are settled, because the pose depends on which of them are
  // shown.
  RestartAnim();
}

// Starts the loads and leaves the rest to the callbacks. Each skeleton part restarts the animation
// when it arrives, so there is no RestartAnim at the end as in Init.
void Doll::InitAsync(const DollData& doll) {
  const DollData d = garment_layers::ShownOutfit(doll);
  UpdatePathAsync(body.get(), d.body);
  UpdatePathAsync(eyes.get(), d.eyes);
  UpdatePathAsync(eyebrow.get(), d.eyebrow);
  UpdatePathAsync(hairFront.get(), d.hairFront);
  UpdatePathAsync(hairBeside.get(), d.hairBeside);
  UpdatePathAsync(wings.get(), d.wings);
  UpdatePathAsync(pants.get(), d.pants);
  UpdatePathAsync(shortSkirt.get(), d.shortSkirt);
  UpdatePathAsync(socks.get(), d.socks);
  UpdatePathAsync(shoes.get(), d.shoes);
  UpdatePathAsync(stickers.get(), d.stickers);
  UpdatePathAsync(hat.get(), d.hat);
  UpdatePathAsync(mouth.get(), d.mouth);
  UpdatePathAsync(earring.get(), d.earring);
  UpdatePathAsync(glasses.get(), d.glasses);
  UpdatePathAsync(necklace.get(), d.necklace);
  UpdatePathAsync(bag.get(), d.bag);
  UpdatePathAsync(tShirt.get(), d.tShirt);
  UpdatePathAsync(jacket.get(), d.jacket);
  UpdatePathAsync(longSkirt.get(), d.longSkirt);
}

// --- single parts -----------------------------------------------------------------------

void Doll::UpdateBody(std::string_view code) { UpdatePath(body.get(), code); }
// The single-part updates load synchronously. Those on skeleton paths also settle the layering,
// but none of them sets a colour or calls RestartAnim, so the body keeps its pose until that is
// called.
void Doll::UpdateEyes(std::string_view code) { UpdatePath(eyes.get(), code); }
void Doll::UpdateEyebrow(std::string_view code) { UpdatePath(eyebrow.get(), code); }
void Doll::UpdateHairFront(std::string_view code) { UpdatePath(hairFront.get(), code); }
void Doll::UpdateHairBeside(std::string_view code) { UpdatePath(hairBeside.get(), code); }
void Doll::UpdatePants(std::string_view code) { UpdatePath(pants.get(), code); }
void Doll::UpdateWings(std::string_view code) { UpdatePath(wings.get(), code); }
void Doll::UpdateShortSkirt(std::string_view code) { UpdatePath(shortSkirt.get(), code); }
void Doll::UpdateLongSkirt(std::string_view code) { UpdatePath(longSkirt.get(), code); }
void Doll::UpdateSocks(std::string_view code) { UpdatePath(socks.get(), code); }
void Doll::UpdateShoes(std::string_view code) { UpdatePath(shoes.get(), code); }
void Doll::UpdateSticker(std::string_view code) { UpdatePath(stickers.get(), code); }
void Doll::UpdateHat(std::string_view code) { UpdatePath(hat.get(), code); }
void Doll::UpdateMouth(std::string_view code) { UpdatePath(mouth.get(), code); }
void Doll::UpdateEarring(std::string_view code) { UpdatePath(earring.get(), code); }
void Doll::UpdateGlasses(std::string_view code) { UpdatePath(glasses.get(), code); }
void Doll::UpdateNecklace(std::string_view code) { UpdatePath(necklace.get(), code); }
void Doll::UpdateBag(std::string_view code) { UpdatePath(bag.get(), code); }
void Doll::UpdateTShirt(std::string_view code) { UpdatePath(tShirt.get(), code); }
void Doll::UpdateJacket(std::string_view code) { UpdatePath(jacket.get(), code); }

// The two hair layers are separate paths but are recoloured together, so front and back cannot
// drift apart through this call.
void Doll::UpdateHairColor(engine::Color color) {
  SetColorOn(hairFront.get(), color);
  SetColorOn(hairBeside.get(), color);
}
void Doll::UpdatePantsColor(engine::Color color) { SetColorOn(pants.get(), color); }
void Doll::UpdateWingsColor(engine::Color color) { SetColorOn(wings.get(), color); }
void Doll::UpdateShortSkirtColor(engine::Color color) { SetColorOn(shortSkirt.get(), color); }
void Doll::UpdateLongSkirtColor(engine::Color color) { SetColorOn(longSkirt.get(), color); }
void Doll::UpdateSocksColor(engine::Color color) { SetColorOn(socks.get(), color); }
void Doll::UpdateShoesColor(engine::Color color) { SetColorOn(shoes.get(), color); }
void Doll::UpdateStickerColor(engine::Color color) { SetColorOn(stickers.get(), color); }
void Doll::UpdateHatColor(engine::Color color) { SetColorOn(hat.get(), color); }
void Doll::UpdateMouthColor(engine::Color color) { SetColorOn(mouth.get(), color); }
void Doll::UpdateEarringColor(engine::Color color) { SetColorOn(earring.get(), color); }
void Doll::UpdateGlassesColor(engine::Color color) { SetColorOn(glasses.get(), color); }
void Doll::UpdateNecklaceColor(engine::Color color) { SetColorOn(necklace.get(), color); }
void Doll::UpdateBagColor(engine::Color color) { SetColorOn(bag.get(), color); }
void Doll::UpdateTShirtColor(engine::Color color) { SetColorOn(tShirt.get(), color); }
void Doll::UpdateJacketColor(engine::Color color) { SetColorOn(jacket.get(), color); }

// --- layering and pose ------------------------------------------------------------------

DollPathSkeletonAnimation* Doll::GarmentPath(DressItemType type) const {
  // Only these four types can exclude one another. Other types give null, which UpdateComboPaths
  // takes as nothing to clear.
  switch (type) {
    case DressItemType::LongSkirt: return longSkirt.get();
    case DressItemType::TShirt: return tShirt.get();
    case DressItemType::Jacket: return jacket.get();
    case DressItemType::ShortSkirt: return shortSkirt.get();
    default: return nullptr;
  }
}

void Doll::UpdateComboPaths(DollPathSkeletonAnimation& path) {
  // A path that was just emptied excludes nothing, so taking a garment off does not clear others.
  if (!path.dressData) return;
  for (DressItemType type : {DressItemType::LongSkirt, DressItemType::TShirt, DressItemType::Jacket,
                             DressItemType::ShortSkirt}) {
    // The slot is found by comparing addresses. A skeleton path that is none of the four garments,
    // such as the wings, matches no type and clears nothing.
    if (GarmentPath(type) != &path) continue;
    // Excluded garments are emptied through UpdatePath with an empty code, which also raises their
    // changeCount, so a load still on its way for one of them is dropped.
    for (DressItemType other : garment_layers::ExcludedBy(type))
      if (DollPathSkeletonAnimation* excluded = GarmentPath(other); excluded && excluded->dressData)
        UpdatePath(excluded, "");
  }
}

bool Doll::Shows(const DollPathSkeletonAnimation* garment) const {
  if (!garment || !garment->item || !garment->item->enabled()) return false;
  // The walk goes from the item up to the doll but stops before the doll's own object. A garment
  // under a switched-off parent does not count, while a doll hidden as a whole still reports what
  // it wears.
  for (const engine::SceneObject* o = &garment->item->sceneObject(); o && o != &sceneObject(); o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}

const DollPathSkeletonAnimation* Doll::PoseGarment() const {
  // The order is the priority: a shown long skirt decides the pose before a jacket, and a jacket
  // before a T-shirt. The short skirt is never asked.
  for (const DollPathSkeletonAnimation* garment : {longSkirt.get(), jacket.get(), tShirt.get()})
    if (Shows(garment) && garment->dressData) return garment;
  return nullptr;
}

void Doll::RestartAnim() {
  ::DollPose pose = body ? body->DollPose() : ::DollPose::pose0;
  // A shown garment dictates its own pose. Without one, a body in pose0 gets a random pose, drawn
  // from 1 upwards so that value 0 is left out, while a body already in another pose, say the
  // third, keeps it.
  if (const DollPathSkeletonAnimation* garment = PoseGarment()) pose = garment->dressData->pose;
  else if (pose == ::DollPose::pose0) pose = static_cast<::DollPose>(engine::Random::Range(1, kDollPoseCount));
  // The pose is set before the animations start, so that they start with the new pose already in
  // place.
  if (body) body->SetDollPose(pose);
  StartAnimations();
}

// The hair, wings and garments are started in the same call as the body, so they all begin
// together. Starting only a newly added part would leave it at a different point from the rest.
void Doll::StartAnimations() {
  for (DollPathSkeletonAnimation* path : {wings.get(), hairBeside.get(), hairFront.get(), tShirt.get(), jacket.get(),
                                          shortSkirt.get(), longSkirt.get()})
    if (path) path->StartAnimation();
  if (body) body->StartAnimation();
}
