// The stage's background picture, from the background item the player chose.
// `Background` (a world sprite) also picks the default background on a first start;
// `Background1` (an interface image) only shows it. Both redraw on "OnBackgroundDataChanged".
// Rule: an unknown background code leaves the picture as it is.
#pragma once

#include <string_view>

#include "data/ItemDb.h"
#include "data/UserSaveData.h"
#include "framework/NotificationHandlers.h"
#include "platform/core/Component.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

template <class Target>
class BackgroundView : public engine::Component, public Kova::Utilities::HandlerHost {
 public:
  static constexpr std::string_view Event = "OnBackgroundDataChanged";

  const ItemDb* itemDb = nullptr;
  UserSaveData* userSaveData = nullptr;
  engine::Ref<Target> background;

  void OnEnable() override;
  void OnBackgroundDataChanged(const Kova::Utilities::Notification&);
  bool CallHandler(std::string_view handler, const Kova::Utilities::Notification& n) override {
    if (handler != "OnBackgroundDataChanged") return false;
    OnBackgroundDataChanged(n);
    return true;
  }

 protected:
  /// Takes the catalogue and the save data from their loaders when the scene set none.
  bool FindReferences();
  void PostCurrent();
};

class Background : public BackgroundView<engine::SpriteRenderer> {
 public:
  /// A new player's room: a bedroom with its floor, wall, window and a little furniture.
  static constexpr std::string_view DefaultBackground = "Background_00001";
  void Start() override;
};

class Background1 : public BackgroundView<engine::Image> {
 public:
  void Start() override {
    if (FindReferences()) PostCurrent();
  }
};
