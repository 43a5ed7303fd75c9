// One item of the item grid: its icon, the ad badge while it is ad-locked, the theme's
// recommendation star in the show, the selected look while the doll wears it. A click puts
// the item on (or takes it off), sets the home background or places a home item, or asks for
// the rewarded ad that unlocks it. Made by ChooseStylePanel from its templates.
// Rule: the badge shows the lock state when the button was made.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "data/DressData.h"
#include "data/GameState.h"
#include "data/ItemData.h"
#include "data/Theme.h"
#include "data/UserSaveData.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

class ChooseStylePanel;

class BtnStyleItem : public engine::Component {
 public:
  enum class Kind { Item, Dress };
  static constexpr std::string_view UnlockPlacement = "UnlockCategory";

  UserSaveData* _userSaveData = nullptr;
  GameState* _gameState = nullptr;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> adsImage;
  engine::Ref<engine::Image> starImage;
  engine::Sprite deselectSprite;
  engine::Sprite selectSprite;
  /// Tints that go with the two sprites (the template may use plain shapes).
  engine::Color deselectColor = engine::Color::White();
  engine::Color selectColor = engine::Color::White();
  std::shared_ptr<const ItemData> itemData;
  std::shared_ptr<const DressData> dressData;
  /// Places a home decoration item (the home room's AddItem).
  std::function<void(const ItemData&)> homeItemController;
  engine::Ref<ChooseStylePanel> _chooseStylePanel;
  int scoreRecomment = 20;
  Kind _type = Kind::Dress;

  void SetData(std::shared_ptr<const ItemData> item, std::function<void(const ItemData&)> controller);
  void SetData(std::shared_ptr<const DressData> dress, ChooseStylePanel* panel);
  /// Whether the theme recommends the item: its theme score reaches scoreRecomment, or three
  /// times that for a long skirt (a long skirt alone covers most of the doll).
  bool CheckScoreItemByTheme(const DressData& data, const Theme* theme) const;
  void UpdateBg();
  void OnClick();

 private:
  bool InUse() const;
  bool AdLocked() const;
  void LoadIcon(const BaseItemData& data);
  void Apply();
  void CountPick();
  void TutorialPick() const;
  void UnlockByAd();
};
