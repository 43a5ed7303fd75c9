// One category tab of the dress-up panels (or of the home screen): its icon, the ad badge
// while it is ad-locked, the selected look while it is the current category. Made by
// ChooseCategoryPanel from its template; a click selects the category or asks for the
// rewarded ad that unlocks it. Rule: the badge shows the lock state when the tab was made.
#pragma once

#include <string_view>

#include "data/CategoryItemData.h"
#include "data/GameState.h"
#include "data/UserSaveData.h"
#include "data/IGameStageChangeHandler.h"
#include "framework/NotificationHandlers.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class BtnCategoryItem : public engine::Component,
                        public IGameStageChangeHandler,
                        public Kova::Utilities::HandlerHost {
 public:
  enum class Kind { Item, Dress };
  static constexpr std::string_view UnlockPlacement = "UnlockCategory";

  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> adsImage;
  engine::Sprite deselectSprite;
  engine::Sprite selectSprite;
  /// Tints that go with the two sprites (the template may use plain shapes).
  engine::Color deselectColor = engine::Color::White();
  engine::Color selectColor = engine::Color::White();
  const ItemCategoryData* itemCategory = nullptr;
  const DressCategoryData* dressCategory = nullptr;
  GameState* _gameState = nullptr;
  UserSaveData* _userSaveData = nullptr;
  Kind _type = Kind::Dress;

  void SetData(const ItemCategoryData& data);
  void SetData(const DressCategoryData& data);
  /// The player's tap: may ask the ad policy for the category-change interstitial.
  void OnClick();
  /// The panel opening its first tab by itself: chosen like a tap, never with an ad.
  void Open();

  void OnEnable() override;
  void OnCategoryChange(const Kova::Utilities::Notification&) override;
  bool CallHandler(std::string_view handler, const Kova::Utilities::Notification& n) override {
    return CallStageHandler(handler, n);
  }

 private:
  bool IsCurrent() const;
  bool AdLocked() const;
  void Choose(bool byPlayer);
  void Select();
  void TutorialCategory() const;
  void UnlockByAd();
  void CountChoice();
};
