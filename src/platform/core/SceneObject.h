// A node of the scene tree: name, tag, active flag, transform, ordered children
// (sibling order is draw and layout order) and components. Owned by its parent or,
// at the root, by its Scene. Hold a Ref<SceneObject>, never a raw pointer, across frames.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace engine {

class Scene;

class SceneObject : public Object {
 public:
  /// A new active object under `parent`, or at the root of the active scene.
  static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return activeSelf_; }
  /// Active only when this object and all its parents are.
  bool activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (!o->activeSelf_ || o->IsDestroyed()) return false;
    return true;
  }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  SceneObject* parent() const { return parent_; }
  /// Moves the object (and its subtree) under `parent`, as last child; nullptr moves it
  /// to the root of its scene. Keeps the local transform.
  void SetParent(SceneObject* parent);
  std::vector<SceneObject*> Children() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject* Child(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  /// Descendant by relative path of names joined with '/', inactive ones included.
  SceneObject* Find(std::string_view path) const;
  /// "Root/Child/This", from the scene root.
  std::string Path() const;

  Scene* scene() const { return scene_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy())
      if (T* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (!child->IsDestroyed())
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  /// Every live component, in the order added.
  std::vector<Component*> Components() const;
  /// Index access without building a list (hot paths); destroyed ones included.
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  /// Changes whenever a component is added or released, so a cache of looked-up components
  /// (the notification center's handler hosts) knows when to look again.
  std::uint32_t ComponentsVersion() const { return componentsVersion_; }
  Component* ComponentAt(int index) const { return components_[index].get(); }

 private:
  friend class Scene;
  friend class SceneManager;
  friend class Engine;
  friend class Component;

  SceneObject(std::string name, Scene* scene);
  void Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (includeInactive || activeInHierarchy())
      for (T* t : GetComponents<T>()) out.push_back(t);
    for (auto& child : children_)
      if (!child->IsDestroyed()) child->CollectInChildren(out, includeInactive);
  }
  std::unique_ptr<SceneObject> Detach(SceneObject* child);
  void SetSceneRecursive(Scene* scene);
  void MarkDestroyedRecursive();
  void ActivationChanged(bool nowActive);
  // Frees components destroyed on their own; called at the end of the frame.
  void ReleaseDestroyedComponents();

  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  Transform transform_{*this};
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint32_t componentsVersion_ = 1;
};

/// Destroys the object with its subtree at the end of the frame; References read as empty at once.
void Destroy(SceneObject* object);
/// Destroys one component at the end of the frame.
void Destroy(Component* component);
/// Keeps the object's root alive across single-mode scene loads.
void DontDestroyOnLoad(SceneObject* object);

}  // namespace engine
