// The single, lazily loaded instance of a content data asset (themes, avatars, the daily
// calendar, online rewards, gift packs): read on first use from the text asset named
// T::kAssetName. Used by the reward, theme and feed screens. Main thread only.
// Rule: a missing or unreadable asset is logged as an error and serves empty, never a crash.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/JsonUtils.h"
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"

template <class T>
class LoadedDataAsset {
 public:
  static T& Instance() {
    auto& slot = Slot();
    if (!slot) slot = Load();
    return *slot;
  }
  /// Drops the held asset; the next Instance loads it again (tests, a content folder change).
  static void Unload() { Slot().reset(); }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }

  static std::unique_ptr<T> Load() {
    auto asset = std::make_unique<T>();
    Kova::JsonUtils::LoadTextAsset(T::kAssetName, *asset, T::kAssetName);
    return asset;
  }
};
