/*
 * Keeps one active scene, replaced on each load, beside a survivors scene that loads leave alone.
 * Builders are registered by name in a static table shared by all managers. LoadScene runs a
 * builder at once, while LoadSceneAsync queues an operation that a later frame finishes through
 * CompletePendingLoads; both end in BuildScene.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
std::map<std::string, SceneBuilder, std::less<>>& Builders() {
  static std::map<std::string, SceneBuilder, std::less<>> builders;
  return builders;
}
constexpr const char* kSurvivors = "DontDestroyOnLoad";
}  // namespace

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Untitled")), survivors_(std::make_unique<Scene>(kSurvivors)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
  Builders()[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) { return Builders().count(name) > 0; }

std::vector<std::string> SceneManager::RegisteredNames() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Builders()) names.push_back(name);
  return names;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (Scene* s : LoadedScenes())
    if (s->name() == name) return s;
  return nullptr;
}

// Active first, so look-ups by name or path prefer it over the survivors.
std::vector<Scene*> SceneManager::LoadedScenes() const { return {active_.get(), survivors_.get()}; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!IsRegistered(name)) {
    Log::Error("SceneManager: no scene named \"" + name + "\"");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  pending_.push_back(op);
  requestFrame_ = Engine::Current().frameCount();
  return op;
}

bool SceneManager::LoadScene(const std::string& name) {
  if (!IsRegistered(name)) {
    Log::Error("SceneManager: no scene named \"" + name + "\"");
    return false;
  }
  BuildScene(name);
  return true;
}

void SceneManager::CompletePendingLoads() {
  // All waiting requests share the latest request frame. One made in frame 7 is held while the
  // count is 7 and built in frame 8.
  if (pending_.empty() || Engine::Current().frameCount() <= requestFrame_) return;
  auto batch = std::move(pending_);
  pending_.clear();
  for (auto& op : batch) {
    BuildScene(op->sceneName);
    op->progress = 1;
    op->isDone = true;
    if (op->completed) op->completed();
  }
}

void SceneManager::BuildScene(const std::string& name) {
  Engine& engine = Engine::Current();
  for (SceneObject* root : active_->Roots()) Destroy(root);
  // The old objects get their destroy callbacks while their scene is still the active one;
  // pointers into it are dead afterwards.
  engine.ProcessDestroysNow();
  active_ = std::make_unique<Scene>(name);
  // Closes after the builder returns, so components wake in a complete scene, before the load
  // reports done, unless an outer batch is open.
  BuildScope scope;
  Builders().find(name)->second(*active_);
}

void SceneManager::KeepAcrossLoads(SceneObject* root) {
  // Only roots move: a child, or a root already kept, is left as it is.
  if (!root || root->scene() == survivors_.get() || root->parent()) return;
  auto owned = root->Detach(root);
  if (!owned) return;
  root->SetSceneRecursive(survivors_.get());
  survivors_->roots_.push_back(std::move(owned));
}

SceneObject* SceneManager::Find(std::string_view path) const {
  for (Scene* s : LoadedScenes())
    if (SceneObject* o = s->Find(path)) return o;
  return nullptr;
}

}  // namespace engine
