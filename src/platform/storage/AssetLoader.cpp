/*
 * Keeps one shared operation per asset key in a registry that lives as long as the process, so a
 * key's kind loader runs once, even when it fails, until the registry is cleared. Load and
 * LoadAsync both look the key up first and add an operation only when there is none. Making an
 * operation loads nothing: the work runs when it is completed, on the spot by Load or from the
 * main queue after LoadAsync.
 */
#include "platform/storage/AssetLoader.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/storage/AssetFiles.h"
#include "platform/storage/Resources.h"
#include "platform/anim/SkeletonData.h"
#include "platform/storage/SpriteLoader.h"

namespace engine {
namespace {

struct Registry {
  std::unordered_map<std::string, AssetLoader::KindLoader> kinds{{".png", &SpriteLoader::Load}, {".skel", &SkeletonData::Load}};
  std::unordered_map<std::string, AssetHandle> loads;
};

Registry& State() {
  static Registry registry;
  return registry;
}

// "sprites/A.PNG" gives ".png". The cast to unsigned char is needed because std::tolower is
// undefined for negative char values.
std::string LowerExtension(std::string_view id) {
  std::string extension = std::filesystem::path(id).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// Runs when the operation completes; failures are reported once, since the result is kept.
std::shared_ptr<const Asset> LoadNow(const std::string& id, const std::string& subObject, const std::string& key) {
  if (id.empty()) return nullptr;
  std::string error;
  std::shared_ptr<const Asset> asset;
  auto kind = State().kinds.find(LowerExtension(id));
  // Looked up when the work runs, not when the operation is made, since the file may be fetched in
  // between.
  auto file = Resources::PathOf(id);
  if (kind == State().kinds.end()) {
    error = "no loader for files of kind \"" + LowerExtension(id) + "\"";
  } else if (!file) {
    error = "no such file in " + Resources::Folder().string();
  } else {
    asset = kind->second(*file, subObject, error);
  }
  if (!asset) Log::Warning("AssetLoader: cannot load \"" + key + "\": " + error);
  return asset;
}

AssetHandle MakeOperation(std::string_view id, std::string_view subObject) {
  std::string key = AssetLoader::Key(id, subObject);
  auto work = [id = std::string(id), sub = std::string(subObject), key] { return LoadNow(id, sub, key); };
  auto operation = std::make_shared<AssetOperation>(key, std::move(work));
  // The key is moved last; the work and the operation already hold their own copies.
  State().loads.emplace(std::move(key), operation);
  return operation;
}

}  // namespace

void AssetLoader::RegisterKind(std::string extension, KindLoader loader) {
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Kinds are looked up at completion, so a new loader also serves pending loads, but not keys
  // already done.
  State().kinds[std::move(extension)] = std::move(loader);
}

std::string AssetLoader::Key(std::string_view id, std::string_view subObject) {
  std::string key(id);
  if (!subObject.empty()) key += "[" + std::string(subObject) + "]";
  return key;
}

AssetHandle AssetLoader::Find(std::string_view id, std::string_view subObject) {
  auto found = State().loads.find(Key(id, subObject));
  return found == State().loads.end() ? nullptr : found->second;
}

std::shared_ptr<const Asset> AssetLoader::Loaded(std::string_view id, std::string_view subObject) {
  auto operation = Find(id, subObject);
  return operation && operation->IsDone() ? operation->Result() : nullptr;
}

std::shared_ptr<const Asset> AssetLoader::Load(std::string_view id, std::string_view subObject) {
  if (id.empty()) return nullptr;
  AssetHandle operation = Find(id, subObject);
  if (!operation) operation = MakeOperation(id, subObject);
  // Must come before the wait, whose work looks for the file on disk. If an asynchronous load of
  // this key is pending, its queued step later finds it done and only runs the callbacks.
  if (!operation->IsDone()) asset_files::PresentNow(std::string(id));
  operation->WaitForCompletion();
  return operation->Result();
}

AssetHandle AssetLoader::LoadAsync(std::string_view id, std::string_view subObject) {
  if (AssetHandle existing = Find(id, subObject)) return existing;
  AssetHandle operation = MakeOperation(id, subObject);
  // The lambdas share ownership, so a pending load still completes after Clear. Posting even when
  // the file is already there lets the caller attach callbacks before completion.
  asset_files::WhenPresent(std::string(id), [operation] {
    MainQueue::Post([operation] { operation->CompleteAndNotify(); });
  });
  return operation;
}

void AssetLoader::Clear() { State().loads.clear(); }

}  // namespace engine
