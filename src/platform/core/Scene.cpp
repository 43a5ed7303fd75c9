/*
 * Lists a scene's root objects and looks them up by path, passing over those already marked
 * destroyed.
 */
#include "platform/core/Scene.h"

#include "platform/core/SceneObject.h"

namespace engine {

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::Roots() const {
  std::vector<SceneObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_)
    if (!r->IsDestroyed()) out.push_back(r.get());
  return out;
}

SceneObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  // Roots may share a name: if the rest of the path fails under one, the next is tried.
  for (auto& r : roots_)
    if (!r->IsDestroyed() && r->name() == first)
      if (SceneObject* found = r->Find(rest)) return found;
  return nullptr;
}

}  // namespace engine
