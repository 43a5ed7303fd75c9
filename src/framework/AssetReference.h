// A reference to an addressable asset: the asset id (a file under the content folder) and,
// for a cell of a sprite sheet, the sub-object name. Plain values held by catalogue records;
// the asset itself lives in engine::AssetLoader. Fetch it with AssetReferenceUntils.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/AssetLoader.h"

namespace Kova {

class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string assetId, std::string subObjectName = {})
      : assetId_(std::move(assetId)), subObjectName_(std::move(subObjectName)) {}

  const std::string& assetId() const { return assetId_; }
  const std::string& subObjectName() const { return subObjectName_; }
  /// "id", or "id[sub]" when a sub-object is named: the key loads are shared under.
  std::string RuntimeKey() const { return engine::AssetLoader::Key(assetId_, subObjectName_); }
  bool RuntimeKeyIsValid() const { return !assetId_.empty(); }

  /// The asset when it is loaded, else null.
  std::shared_ptr<const engine::Asset> Asset() const { return engine::AssetLoader::Loaded(assetId_, subObjectName_); }
  /// The load of this reference if one was started, else null.
  engine::AssetHandle OperationHandle() const { return engine::AssetLoader::Find(assetId_, subObjectName_); }
  engine::AssetHandle LoadAssetAsync() const { return engine::AssetLoader::LoadAsync(assetId_, subObjectName_); }
  std::shared_ptr<const engine::Asset> LoadAsset() const { return engine::AssetLoader::Load(assetId_, subObjectName_); }

  friend bool operator==(const AssetReference&, const AssetReference&) = default;

 protected:
  std::string assetId_;
  std::string subObjectName_;
};

/// A reference to a whole picture (the catalogue icons): it never names a sub-object.
class AssetReferenceTexture2D : public AssetReference {
 public:
  AssetReferenceTexture2D() = default;
  explicit AssetReferenceTexture2D(std::string assetId) : AssetReference(std::move(assetId)) {}
};

}  // namespace Kova
