// Draws a Sprite at its object's transform in world space, tinted, in sorting order. Used by
// the room, the stage and the doll parts. Draw order: sortingOrder, then z (larger z is
// farther, drawn first), then tree order. Exists and keeps its values without a renderer.
//
//   auto* sr = obj->AddComponent<engine::SpriteRenderer>();
//   sr->sprite = engine::Sprite("sprites/room/sofa.png");  sr->sortingOrder = 5;
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  Sprite sprite;
  Color color = Color::White();
  int sortingOrder = 0;
  bool flipX = false, flipY = false;

  /// The sprite's quad in the object's local units (y up), pivot at the origin; empty without a sprite.
  Rect LocalBounds() const;
};

}  // namespace engine
