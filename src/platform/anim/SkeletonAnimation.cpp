/*
 * Poses a skeleton from its animation state and turns its slots into textured triangles. Step
 * advances the state and refreshes the bones; BuildGeometry reads them and fills the vertex, index
 * and batch buffers. DrawWorld and WorldBounds share those buffers and each rebuilds them for its
 * own view, so asking for the bounds replaces the geometry of the last draw. Until Initialize has
 * received data, nothing is posed or drawn.
 */
#include "platform/anim/SkeletonAnimation.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

// Adding 0.5 before the cast rounds to the nearest step instead of down: 0.5 becomes 128, and 1
// still ends at 255.
std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

void SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data) {
  skeleton_.reset();
  state_.reset();
  // Forgets the looked-up textures, since they are indexed by the slots of the previous template.
  texturesFor_ = 0;
  if (!data) return;
  skeleton_.emplace(data);
  state_.emplace(data);
}

// The order matters: Apply writes the local pose, and only UpdateWorldTransform carries it into
// the world transforms that BuildGeometry reads. state_ is set and reset together with skeleton_,
// so one check covers both.
void SkeletonAnimation::Step(float delta) {
  if (!skeleton_) return;
  state_->Update(delta);
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::Update() { Step(static_cast<float>(Time::deltaTime())); }

const Texture* SkeletonAnimation::TextureOf(TextureCache& textures, int slot) {
  // A different cache means a fresh lookup for the whole slot list. Slots without a sprite stay
  // null, which BuildGeometry skips.
  if (texturesFor_ != textures.id()) {
    texturesFor_ = textures.id();
    const auto& slots = skeleton_->data().slots;
    slotTextures_.assign(slots.size(), nullptr);
    for (size_t i = 0; i < slots.size(); ++i)
      if (slots[i].attachment && slots[i].attachment->sprite)
        slotTextures_[i] = textures.Get(slots[i].attachment->sprite->file());
  }
  return slotTextures_[slot];
}

void SkeletonAnimation::BuildGeometry(TextureCache& textures, const Camera::View& view) {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  if (!skeleton_) return;
  // Skeleton pixels to world units first, then the object's own transform: at 100 pixels per unit,
  // 250 pixels become 2.5 units before the object's scale applies.
  Affine2D toWorld = Affine2D::TRS({}, 0, {1 / pixelsPerUnit, 1 / pixelsPerUnit}).Then(transform().LocalToWorld());
  const Color sc = skeleton_->color;
  const auto& slots = skeleton_->slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    const Slot& slot = slots[i];
    const auto& region = slot.data->attachment;
    if (!region || !region->sprite) continue;
    const Texture* texture = TextureOf(textures, static_cast<int>(i));
    Color c{sc.r * slot.color.r, sc.g * slot.color.g, sc.b * slot.color.b, sc.a * slot.color.a};
    // Skipped before a batch is opened, so an invisible slot does not split a run of one texture.
    if (!texture || c.a <= 0) continue;
    Affine2D m = Affine2D::TRS({region->x, region->y}, region->rotation, {region->scaleX, region->scaleY})
                     .Then(skeleton_->bones()[slot.data->bone].world)
                     .Then(toWorld);
    float hw = region->width / 2, hh = region->height / 2;
    const PixelRect& r = region->sprite->region();
    const Rect uvRect = texture->Uv(r);
    float u0 = uvRect.x, u1 = uvRect.xMax(), v0 = uvRect.y, v1 = uvRect.yMax();
    const Vector2 local[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
    const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    // Only the last batch is compared, because slot order is draw order and must hold: textures A,
    // A, B, A make three batches.
    if (batches_.empty() || batches_.back().texture->sdl != texture->sdl)
      batches_.push_back({texture, static_cast<int>(vertices_.size()), 0, static_cast<int>(indices_.size()), 0});
    Batch& batch = batches_.back();
    // Indices count from the batch's first vertex, since DrawWorld passes a pointer to that
    // vertex. In a batch starting at vertex 8, the second quad has base 12 - 8 = 4.
    int base = static_cast<int>(vertices_.size()) - batch.firstVertex;
    for (int k = 0; k < 4; ++k)
      vertices_.push_back({view.WorldToOutput(m.Apply(local[k])), Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a), uv[k]});
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    batch.vertexCount += 4;
    batch.indexCount += 6;
  }
}

int SkeletonAnimation::DrawWorld(Renderer& renderer, const Camera::View& view) {
  BuildGeometry(renderer.textures(), view);
  if (vertices_.empty()) return 0;
  // A doll wholly outside the part of the frame being drawn costs no draw call.
  Vector2 lo = vertices_[0].position, hi = lo;
  for (const Vertex2D& v : vertices_) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
  }
  const Rect clip = renderer.clip();
  // Bounds that merely touch the edge of the clip count as outside.
  if (hi.x <= clip.x || lo.x >= clip.xMax() || hi.y <= clip.y || lo.y >= clip.yMax()) return 0;
  for (const Batch& b : batches_)
    renderer.DrawTriangles(b.texture, vertices_.data() + b.firstVertex, b.vertexCount, indices_.data() + b.firstIndex,
                           b.indexCount);
  return static_cast<int>(batches_.size());
}

std::optional<Rect> SkeletonAnimation::WorldBounds(Renderer& renderer) {
  // Through a view of one output pixel a world unit centred on the origin, output points are
  // world points with y turned down.
  BuildGeometry(renderer.textures(), Camera::View{1, {0, 0}, {0, 0}});
  if (vertices_.empty()) return std::nullopt;
  Vector2 lo = vertices_[0].position, hi = lo;
  for (const Vertex2D& v : vertices_) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
  }
  // Turning y back up swaps its ends: output y from -3 to -1 is world y from 1 to 3.
  return Rect::MinMax({lo.x, -hi.y}, {hi.x, -lo.y});
}

}  // namespace engine
