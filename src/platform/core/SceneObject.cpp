/*
 * Keeps the scene tree's ownership lists and its activation state in step. Each object sits in one
 * unique_ptr list, its parent's children or its scene's roots, and creating, reparenting and
 * reordering move it between or within such lists. SetActive, SetParent and Attach read the active
 * state of the whole parent chain to decide whether component hooks run. Destroying only queues
 * the object or component with the engine; marked entries stay in the lists, skipped by Find,
 * Children and Components, until released.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}
SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
  Scene* scene = parent ? parent->scene_ : &Engine::Current().Scenes().ActiveScene();
  // The constructor is private, so make_unique cannot call it.
  std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name), scene));
  SceneObject* raw = owned.get();
  raw->parent_ = parent;
  if (parent)
    parent->children_.push_back(std::move(owned));
  else
    scene->roots_.push_back(std::move(owned));
  return raw;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Hooks follow the state of the whole chain, so it is read before and after the flag changes.
  // Under a hidden parent both reads are false and only the flag is stored.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  bool now = activeInHierarchy();
  if (was != now) ActivationChanged(now);
}

void SceneObject::ActivationChanged(bool nowActive) {
  Engine& engine = Engine::Current();
  // Components() returns a copy, so a handler that adds a component does not disturb this loop.
  for (Component* c : Components()) {
    if (nowActive) {
      if (engine.Building()) {
        engine.QueueAwake(c);
        continue;
      }
      c->RunAwake();
      c->RunEnable();
    } else {
      c->RunDisable();
      c->routines_.StopAll();
    }
    // A handler may have switched the object back; the rest follows the new state.
    if (activeInHierarchy() != nowActive) return;
  }
  // A child whose own flag is off was inactive before and stays so, and its subtree is skipped.
  for (SceneObject* child : Children())
    if (child->activeSelf_) child->ActivationChanged(nowActive);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // Owner and list entry are set before the hooks, so RunAwake can already reach the object and
  // its other components.
  c->owner_ = this;
  components_.push_back(std::move(component));
  ++componentsVersion_;
  if (IsDestroyed() || !activeInHierarchy()) return;  // wakes up when the object is shown
  Engine& engine = Engine::Current();
  if (engine.Building()) {
    engine.QueueAwake(c);
    return;
  }
  c->RunAwake();
  c->RunEnable();
}

std::vector<Component*> SceneObject::Components() const {
  std::vector<Component*> out;
  out.reserve(components_.size());
  for (auto& c : components_)
    if (!c->IsDestroyed()) out.push_back(c.get());
  return out;
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> out;
  out.reserve(children_.size());
  for (auto& c : children_)
    if (!c->IsDestroyed()) out.push_back(c.get());
  return out;
}

SceneObject* SceneObject::Child(int index) const {
  // The index counts destroyed children still in the list, matching ChildCount and SiblingIndex
  // but not Children().
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[index].get();
}

namespace {
template <class Vec>
int IndexIn(const Vec& v, const SceneObject* o) {
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i].get() == o) return static_cast<int>(i);
  return -1;
}
}  // namespace

int SceneObject::SiblingIndex() const {
  return parent_ ? IndexIn(parent_->children_, this) : IndexIn(scene_->roots_, this);
}

void SceneObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int from = IndexIn(list, this);
  if (from < 0) return;
  // The target is the final position, counted with the object already taken out: moving A to 2 in
  // [A, B, C, D] leaves [B, C, D], then gives [B, C, A, D].
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto owned = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(owned));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Hands ownership to the caller, who must store it, since dropping the result deletes the object.
// parent_ and scene_ keep their old values.
std::unique_ptr<SceneObject> SceneObject::Detach(SceneObject* child) {
  auto& list = child->parent_ ? child->parent_->children_ : child->scene_->roots_;
  int i = IndexIn(list, child);
  if (i < 0) return nullptr;
  auto owned = std::move(list[i]);
  list.erase(list.begin() + i);
  return owned;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

void SceneObject::SetParent(SceneObject* parent) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so passing this object is refused too. A cycle would
  // make every upward walk endless.
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == this) {
      Log::Error("SetParent: " + name_ + " cannot become a child of its own descendant");
      return;
    }
  bool was = activeInHierarchy();
  auto owned = Detach(this);
  if (!owned) return;
  parent_ = parent;
  if (parent) {
    SetSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(owned));
  } else {
    // scene_ is unchanged here, so the object becomes a root of the scene it was already in.
    scene_->roots_.push_back(std::move(owned));
  }
  bool now = activeInHierarchy();
  if (was != now) ActivationChanged(now);
}

// Takes the first live child with a matching name at each level and does not backtrack: with two
// children named A, "A/B" fails if only the second has a B. An empty path returns this object.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const SceneObject* next = nullptr;
    for (auto& c : at->children_)
      if (!c->IsDestroyed() && c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<SceneObject*>(at);
}

std::string SceneObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::MarkDestroyedRecursive() {
  MarkDestroyed();
  for (auto& c : components_) c->MarkDestroyed();
  for (auto& c : children_) c->MarkDestroyedRecursive();
}

void SceneObject::ReleaseDestroyedComponents() {
  // A component that is marked but whose destroy step has not run yet stays for a later call.
  if (std::erase_if(components_, [](const auto& c) { return c->IsDestroyed() && c->destroyRan_; })) ++componentsVersion_;
}

void Destroy(SceneObject* object) {
  if (!object || object->IsDestroyed()) return;
  // References read as empty at once; OnDisable/OnDestroy run and the memory goes at the
  // end of the frame.
  Engine::Current().QueueDestroy(object);
}

void Destroy(Component* component) {
  if (!component || component->IsDestroyed()) return;
  Engine::Current().QueueDestroy(component);
}

void DontDestroyOnLoad(SceneObject* object) {
  if (!object) return;
  SceneObject* root = object;
  while (root->parent()) root = root->parent();
  Engine::Current().Scenes().KeepAcrossLoads(root);
}

}  // namespace engine
