// The single instance of a settings asset (GameSettings, BuildSettings, ...): loaded on first
// use from the text asset named after the type, then shared by reference for the whole run.
// Used by every reader of settings. Main thread only. A concrete asset T derives from
// SingletonSettingsAsset<T>, provides from_json/to_json, and overrides FileName when it
// keeps a persistent copy; its text asset is data/<class name>.json.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/JsonUtils.h"
#include "framework/TypeName.h"
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"

namespace Kova::Utilities {

template <class T>
class SingletonSettingsAsset {
 public:
  /// The project folder that holds these assets in the editor (kept for exported paths).
  static constexpr std::string_view ObjectPath = "Assets/Resources/";

  virtual ~SingletonSettingsAsset() = default;

  /// Loads the asset on first use. A missing or unreadable asset is logged as an error and
  /// the code defaults serve, so a broken content folder never stops the game here.
  static T& Instance() {
    if (!Slot()) Slot() = Load();
    return *Slot();
  }
  /// Drops the loaded asset; the next Instance loads it again (tests, a content folder change).
  static void Unload() { Slot().reset(); }

  /// Name of the asset's JSON copy in the persistent data folder. Assets without one answer
  /// nothing and log the "not implemented" error.
  virtual std::optional<std::string> FileName() const {
    engine::Log::Error("SingletonSettingsAsset: " + TypeName<T>() + " FileName not implemented");
    return std::nullopt;
  }

  /// Fills this asset from its persistent copy; false when there is none or it is unreadable.
  bool LoadFromPersistentData() {
    auto name = FileName();
    return name && JsonUtils::LoadFromPersistentData(static_cast<T&>(*this), *name);
  }
  bool SaveToPersistentData() const {
    auto name = FileName();
    return name && JsonUtils::SaveToPersistentData(static_cast<const T&>(*this), *name);
  }

 protected:
  /// Runs each time the asset is loaded ("enabled").
  virtual void OnEnable() {}

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }

  static std::unique_ptr<T> Load() {
    const std::string& name = TypeName<T>();
    engine::Log::Info("SingletonSettingsAsset: " + name + " Awake");
    auto asset = std::make_unique<T>();
    // Whatever could not be read keeps the code defaults.
    JsonUtils::LoadTextAsset(name, *asset, "SingletonSettingsAsset");
    static_cast<SingletonSettingsAsset&>(*asset).OnEnable();
    return asset;
  }
};

}  // namespace Kova::Utilities
