// A loaded scene: a name and its root objects (owned here, in sibling order). The
// special scene "DontDestroyOnLoad" holds the roots that survive scene changes.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  std::vector<SceneObject*> Roots() const;
  /// Root object by name followed by a relative path ("Canvas/UIMain/BtnPlay").
  SceneObject* Find(std::string_view path) const;

 private:
  friend class SceneObject;
  friend class SceneManager;
  friend class Engine;

  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
