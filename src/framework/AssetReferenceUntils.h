// Fetching the asset behind an asset reference as a given kind (engine::SpriteAsset, ...):
// synchronously, or through a callback. Used by the catalogue records, the category and item
// buttons, the reward popups and the doll. A reference whose asset is of another kind gives
// null, as does a reference that cannot be loaded; callers skip it.
#pragma once

#include <functional>
#include <memory>

#include "framework/AssetReference.h"

namespace Kova {

class AssetReferenceUntils {
 public:
  /// Stalls the frame until the asset is read (PNG header and sheet index only); keep it to
  /// single small sprites and use GetAssetAsync for lists.
  template <class T>
  static std::shared_ptr<const T> GetAsset(const AssetReference& reference) {
    return std::dynamic_pointer_cast<const T>(reference.LoadAsset());
  }

  /// At once when the asset is already loaded; otherwise on a later frame, when the load that
  /// every request for this reference shares completes.
  template <class T>
  static void GetAssetAsync(const AssetReference& reference, std::function<void(std::shared_ptr<const T>)> completed) {
    StartAsync<T>(reference, std::move(completed));
  }

 protected:
  template <class T>
  static engine::AssetHandle StartAsync(const AssetReference& reference,
                                        std::function<void(std::shared_ptr<const T>)> completed) {
    if (!reference.RuntimeKeyIsValid()) {
      completed(nullptr);
      return nullptr;
    }
    engine::AssetHandle operation = reference.LoadAssetAsync();
    operation->OnCompleted([completed = std::move(completed)](std::shared_ptr<const engine::Asset> asset) {
      completed(std::dynamic_pointer_cast<const T>(asset));
    });
    return operation;
  }
};

namespace Utilities {

/// The same fetches, with the load's handle returned by GetAssetAsync. Assets here are never
/// destroyed while the game runs, so "loaded" and "still alive" are the same test.
class AssetReferenceUtils : private AssetReferenceUntils {
 public:
  using AssetReferenceUntils::GetAsset;

  /// Null for an empty reference (the callback has then already run with null).
  template <class T>
  static engine::AssetHandle GetAssetAsync(const AssetReference& reference,
                                           std::function<void(std::shared_ptr<const T>)> completed) {
    return StartAsync<T>(reference, std::move(completed));
  }
};

}  // namespace Utilities
}  // namespace Kova
