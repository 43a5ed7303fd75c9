/*
 * Turns anchors, pivot, offset and size into canvas rectangles. FrameOf climbs to the root canvas
 * or topmost object and FrameIn applies one level of layout on the way back down; the size and
 * rectangle getters build on that result. Nothing is cached, so a changed field shows in the next
 * call, at the cost of a walk up the parents.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/SceneObject.h"
#include "platform/render/ScreenMapping.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

RectTransform::Frame ReferenceFrame() {
  return {{ScreenMapping::kReferenceWidth / 2, ScreenMapping::kReferenceHeight / 2},
          {1, 1},
          {ScreenMapping::kReferenceWidth, ScreenMapping::kReferenceHeight},
          {0.5f, 0.5f}};
}
}  // namespace

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

void RectTransform::SetAnchor(Vector2 anchor, Vector2 size) {
  anchorMin = anchorMax = anchor;
  sizeDelta = size;
}

// Works in the parent's unscaled units, measured from its pivot. Anchors 0 to 1 in a 400 wide
// parent with sizeDelta.x -40 give a width of 360.
RectTransform::Frame RectTransform::FrameIn(const Frame& parent) const {
  Vector2 parentMin{-parent.pivot.x * parent.size.x, -parent.pivot.y * parent.size.y};
  Vector2 aMin = parentMin + Mul(anchorMin, parent.size);
  Vector2 aMax = parentMin + Mul(anchorMax, parent.size);
  Vector2 size = (aMax - aMin) + sizeDelta;
  Vector2 pivotPos = aMin + Mul(aMax - aMin, pivot) + anchoredPosition;
  Vector2 scale = Mul(parent.scale, transform().localScale.xy());
  // The offset uses the parent's scale only, so an object's own scale leaves its pivot in place.
  return {parent.origin + Mul(pivotPos, parent.scale), scale, size, pivot};
}

RectTransform::Frame RectTransform::FrameOf(const SceneObject& object) {
  // A root canvas always covers the whole reference frame, whatever its own values say.
  if (object.GetComponent<Canvas>() && !(object.parent() && object.parent()->GetComponentInParent<Canvas>()))
    return ReferenceFrame();
  // A canvas nested under another one gets here and is laid out like an ordinary child.
  Frame parent = object.parent() ? FrameOf(*object.parent()) : ReferenceFrame();
  if (auto* rt = object.GetComponent<RectTransform>()) return rt->FrameIn(parent);
  return parent;
}

RectTransform::Frame RectTransform::ComputeFrame() const { return FrameOf(sceneObject()); }

Vector2 RectTransform::Size() const { return ComputeFrame().size; }

Rect RectTransform::rect() const {
  Vector2 s = Size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect RectTransform::WorldRect() const { return ComputeFrame().World(); }

Rect RectTransform::ReferenceRect() const {
  Rect w = WorldRect();
  // Flips the top edge: in a 1920 high frame, y 100 with height 200 becomes 1620.
  return {w.x, ScreenMapping::kReferenceHeight - w.yMax(), w.width, w.height};
}

Vector2 RectTransform::ScreenCenter() const { return ScreenMapping::Current().ReferenceToScreen(ReferenceCenter()); }

RectTransform* CreateUIObject(std::string name, SceneObject* parent) {
  SceneObject* o = SceneObject::Create(std::move(name), parent);
  return o->AddComponent<RectTransform>();
}

}  // namespace engine
