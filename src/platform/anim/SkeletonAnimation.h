// A skeleton on a scene object: updates its animation state every frame, poses the
// skeleton and draws each slot's attachment as a tinted textured quad at the object's
// transform, batching consecutive quads of one texture into one draw call. Used by the
// doll's parts. Skeleton units are pixels of the art, y up; `pixelsPerUnit` of them make
// one world unit. Rule: give it a template with Initialize before anything else.
//
//   auto* anim = obj->AddComponent<engine::SkeletonAnimation>();
//   anim->Initialize(skeletonData);
//   anim->AnimationState()->SetAnimation(0, "idle", true);
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldDrawable.h"

namespace engine {

class SkeletonAnimation : public WorldDrawable {
 public:
  float pixelsPerUnit = 100;

  /// Makes the live skeleton and animation state of `data` (replacing earlier ones).
  void Initialize(std::shared_ptr<const SkeletonData> data);
  bool valid() const { return skeleton_.has_value(); }

  /// Null before Initialize.
  engine::Skeleton* Skeleton() { return skeleton_ ? &*skeleton_ : nullptr; }
  engine::AnimationState* AnimationState() { return state_ ? &*state_ : nullptr; }

  /// Advances the animations by `delta` seconds and poses the skeleton (Update does this
  /// with the frame's game time).
  void Step(float delta);
  void Update() override;

  /// The quads of every visible attachment in draw order, in output pixels through `view`,
  /// and the texture runs they form. Rebuilt on each call; kept for the next one.
  struct Batch {
    const Texture* texture;
    int firstVertex, vertexCount, firstIndex, indexCount;
  };
  void BuildGeometry(TextureCache& textures, const Camera::View& view);
  const std::vector<Vertex2D>& vertices() const { return vertices_; }
  const std::vector<Batch>& batches() const { return batches_; }

  int DrawWorld(Renderer& renderer, const Camera::View& view) override;
  std::optional<Rect> WorldBounds(Renderer& renderer) override;

 private:
  const Texture* TextureOf(TextureCache& textures, int slot);

  std::optional<engine::Skeleton> skeleton_;
  std::optional<engine::AnimationState> state_;
  std::vector<Vertex2D> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
  // Textures looked up once per slot for one texture cache (a renderer), by its id.
  std::uint64_t texturesFor_ = 0;
  std::vector<const Texture*> slotTextures_;
};

}  // namespace engine
