/*
 * Collects the enabled colliders that contain a world point and sorts them top-most first. The
 * single-hit query takes the front of that same list, so both queries agree on the winner.
 */
#include "platform/input/Physics2D.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 world) {
  struct Hit {
    Collider2D* collider;
    int order;
    float z;
    int index;
  };
  std::vector<Hit> hits;
  if (!Engine::HasCurrent()) return {};
  int index = 0;
  for (Collider2D* c : Engine::Current().Scenes().FindObjectsOfType<Collider2D>()) {
    ++index;  // FindObjectsOfType walks in tree order
    if (!c->isActiveAndEnabled() || !c->OverlapPoint(world)) continue;
    auto* sr = c->sceneObject().GetComponent<SpriteRenderer>();
    hits.push_back({c, sr ? sr->sortingOrder : 0, c->transform().position().z, index});
  }
  // Each hit has its own index, so no two compare equal and the result does not depend on
  // std::sort being unstable. For example, (order 0, z 5), (order 2, z 9), (order 0, z 3) sort to
  // order 2, z 3, z 5.
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.order != b.order) return a.order > b.order;
    if (a.z != b.z) return a.z < b.z;
    return a.index > b.index;
  });
  std::vector<Collider2D*> out;
  for (auto& h : hits) out.push_back(h.collider);
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 world) {
  auto all = OverlapPointAll(world);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
