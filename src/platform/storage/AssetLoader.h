// The addressable asset loader: an asset id is a file path under the content folder
// ("sprites/dress/body_01.png"), optionally with a sub-object ("sprites/ui/icons.png" +
// "icon_1", a cell of a sprite sheet). Each file kind (by extension) has a kind loader in a
// registry, so new kinds plug in without touching callers (".png" sprites, ".skel" skeleton templates).
// Main thread only. Loaded assets stay loaded for the whole run; a failed load stays failed.
// A file that comes when first needed (a browser's item icons, see AssetFiles.h) is there
// before its load runs: an asynchronous load waits for it, a synchronous one fetches it.
//
//   auto sprite = std::dynamic_pointer_cast<const engine::SpriteAsset>(engine::AssetLoader::Load(id));
//   engine::AssetLoader::LoadAsync(id, sub)->OnCompleted([](auto asset) { ... });  // a later frame
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/Asset.h"
#include "platform/storage/AssetOperation.h"

namespace engine {

class AssetLoader {
 public:
  /// Loads one file of its kind. On failure returns null and says why in `error`.
  using KindLoader = std::function<std::shared_ptr<const Asset>(
      const std::filesystem::path& file, std::string_view subObject, std::string& error)>;

  /// `extension` includes the dot and is compared in lower case (".png"). Replaces an earlier
  /// loader of the same kind. The sprite and skeleton loaders are registered from the start.
  static void RegisterKind(std::string extension, KindLoader loader);

  /// The asset now: already loaded, finished at once when a load of it is pending, else loaded
  /// here. Null (and a warning, once per key) when it cannot be loaded; null silently for an
  /// empty id.
  static std::shared_ptr<const Asset> Load(std::string_view id, std::string_view subObject = {});
  /// The load of that key: the existing one, or a new one that completes in the next drain of
  /// the main queue. Never null.
  static AssetHandle LoadAsync(std::string_view id, std::string_view subObject = {});
  /// The load of that key if one was ever started, else null. Starts nothing.
  static AssetHandle Find(std::string_view id, std::string_view subObject = {});
  /// The loaded asset of that key, or null when it is not (yet) loaded.
  static std::shared_ptr<const Asset> Loaded(std::string_view id, std::string_view subObject = {});

  /// "id" or "id[subObject]": the key under which loads are shared.
  static std::string Key(std::string_view id, std::string_view subObject);
  /// Forgets every load (a content folder change; tests). Handles already given out keep working.
  static void Clear();
};

}  // namespace engine
