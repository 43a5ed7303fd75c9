// The doll on screen: twenty paths, one per shown dress type, that turn a saved doll
// (DollData) into skeleton instances and pictures, tint them, show only what the layering
// rule (garment_layers) lets show together, and choose the body's pose from the garment worn. Used by the
// doll builder (dress-up stage), the home gallery and the show preview; built by
// scenes::CreateDoll. Rules: main thread only; re-applying what a path shows does nothing.
#pragma once

#include <string_view>

#include "data/DollData.h"
#include "data/DressDb.h"
#include "doll/Body.h"
#include "doll/DollPathSkeletonAnimation.h"
#include "doll/DollPathSpriteRenderer.h"
#include "doll/Eyebrow.h"
#include "doll/Eyes.h"
#include "platform/core/Component.h"

class Doll : public engine::Component {
 public:
  const DressDb* dressDb = nullptr;
  engine::Ref<DollPathSkeletonAnimation> wings;
  engine::Ref<DollPathSpriteRenderer> hat;
  engine::Ref<DollPathSkeletonAnimation> hairBeside;
  engine::Ref<DollPathSkeletonAnimation> hairFront;
  engine::Ref<Eyebrow> eyebrow;
  engine::Ref<Eyes> eyes;
  engine::Ref<DollPathSpriteRenderer> mouth;
  engine::Ref<DollPathSpriteRenderer> earring;
  engine::Ref<DollPathSpriteRenderer> stickers;
  engine::Ref<DollPathSpriteRenderer> glasses;
  engine::Ref<Body> body;
  engine::Ref<DollPathSkeletonAnimation> tShirt;
  engine::Ref<DollPathSpriteRenderer> necklace;
  engine::Ref<DollPathSkeletonAnimation> jacket;
  engine::Ref<DollPathSpriteRenderer> bag;
  engine::Ref<DollPathSpriteRenderer> pants;
  engine::Ref<DollPathSkeletonAnimation> shortSkirt;
  engine::Ref<DollPathSkeletonAnimation> longSkirt;
  engine::Ref<DollPathSpriteRenderer> socks;
  engine::Ref<DollPathSpriteRenderer> shoes;

  /// Shows a whole saved doll as the layering rule shows her (ShownOutfit), loading
  /// synchronously; hair takes the front hair's colour, body, eyes and eyebrow are not tinted.
  void Init(const DollData& doll);
  /// The same, loading asynchronously; every part takes its own colour.
  void InitAsync(const DollData& doll);

  void UpdateBody(std::string_view code);
  void UpdateEyes(std::string_view code);
  void UpdateEyebrow(std::string_view code);
  void UpdateHairFront(std::string_view code);
  void UpdateHairBeside(std::string_view code);
  void UpdatePants(std::string_view code);
  void UpdateWings(std::string_view code);
  void UpdateShortSkirt(std::string_view code);
  void UpdateLongSkirt(std::string_view code);
  void UpdateSocks(std::string_view code);
  void UpdateShoes(std::string_view code);
  void UpdateSticker(std::string_view code);
  void UpdateHat(std::string_view code);
  void UpdateMouth(std::string_view code);
  void UpdateEarring(std::string_view code);
  void UpdateGlasses(std::string_view code);
  void UpdateNecklace(std::string_view code);
  void UpdateBag(std::string_view code);
  void UpdateTShirt(std::string_view code);
  void UpdateJacket(std::string_view code);

  /// Both hair layers.
  void UpdateHairColor(engine::Color color);
  void UpdatePantsColor(engine::Color color);
  void UpdateWingsColor(engine::Color color);
  void UpdateShortSkirtColor(engine::Color color);
  void UpdateLongSkirtColor(engine::Color color);
  void UpdateSocksColor(engine::Color color);
  void UpdateShoesColor(engine::Color color);
  void UpdateStickerColor(engine::Color color);
  void UpdateHatColor(engine::Color color);
  void UpdateMouthColor(engine::Color color);
  void UpdateEarringColor(engine::Color color);
  void UpdateGlassesColor(engine::Color color);
  void UpdateNecklaceColor(engine::Color color);
  void UpdateBagColor(engine::Color color);
  void UpdateTShirtColor(engine::Color color);
  void UpdateJacketColor(engine::Color color);

  /// Chooses the pose (the first shown of long skirt, jacket, T-shirt; else the body's, a
  /// random one of pose1..pose5 when that is pose0) and restarts every skeleton animation.
  void RestartAnim();
  /// The garment that dictates the pose: the first shown of long skirt, jacket, T-shirt; or null.
  const DollPathSkeletonAnimation* PoseGarment() const;
  /// Restarts every skeleton animation with the body's current pose, in the restart order
  /// (wings, hair, garments, body last) so all parts start in step.
  void StartAnimations();
  /// The layering rule after a change of `path`: a garment put on takes off the garments it
  /// excludes (a long skirt the T-shirt, jacket and short skirt, each of those the long skirt).
  void UpdateComboPaths(DollPathSkeletonAnimation& path);

 private:
  void UpdatePath(DollPathSkeletonAnimation* path, std::string_view code);
  void UpdatePath(DollPathSpriteRenderer* path, std::string_view code);
  void UpdatePathAsync(DollPathSkeletonAnimation* path, const DollItemData& part);
  void UpdatePathAsync(DollPathSpriteRenderer* path, const DollItemData& part);
  /// The catalogue item of `code` when it can be shown: present and with a code.
  DressDataRef Shown(std::string_view code) const;
  /// Whether the garment's instance shows: it and its path are active inside the doll.
  bool Shows(const DollPathSkeletonAnimation* garment) const;
  /// The skeleton path of a garment the layering rule covers, else null.
  DollPathSkeletonAnimation* GarmentPath(DressItemType type) const;
};
