// Registry of scene builders and the loaded scenes. A scene is built by a C++ function
// registered under its name; loading one in single mode destroys everything that is not
// marked to survive scene changes. Loads requested now complete on a later frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

/// Progress of an asynchronous scene load.
struct AsyncOperation {
  std::string sceneName;
  bool isDone = false;
  float progress = 0;
  /// Runs on the main thread once the new scene is built and awake.
  std::function<void()> completed;
};

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  /// Builders are kept for the whole run; registering a name again replaces it.
  static void Register(const std::string& name, SceneBuilder builder);
  static bool IsRegistered(const std::string& name);
  /// Every registered name, in alphabetical order.
  static std::vector<std::string> RegisteredNames();

  Scene& ActiveScene() { return *active_; }
  Scene* GetSceneByName(std::string_view name) const;
  /// Loaded scenes, the active one first, then the survivors' scene.
  std::vector<Scene*> LoadedScenes() const;

  /// Starts a single-mode load; empty when no builder has that name (logged).
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  /// Loads at once (start-up of the app, tests).
  bool LoadScene(const std::string& name);

  /// Object by path from any scene root ("Canvas/UIMain/BtnModeDressUp").
  SceneObject* Find(std::string_view path) const;

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Scene* s : LoadedScenes())
      for (SceneObject* root : s->Roots())
        if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Scene* s : LoadedScenes())
      for (SceneObject* root : s->Roots())
        for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
  }

  Scene& SurvivorsScene() { return *survivors_; }
  /// Moves a root object into the survivors' scene.
  void KeepAcrossLoads(SceneObject* root);

 private:
  friend class Engine;
  void CompletePendingLoads();
  void BuildScene(const std::string& name);

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> survivors_;
  std::vector<std::shared_ptr<AsyncOperation>> pending_;
  long requestFrame_ = 0;
};

}  // namespace engine
