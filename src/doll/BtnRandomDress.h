// The random-dress button: a whole random outfit while free uses remain (the badge shows how
// many), a rewarded ad that refills the uses when none remain (the badge then shows the ad
// sign). Placed on the dress-up screens; in a show it dresses her for the drawn theme. Rule:
// the ad only refills; it never dresses.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/DressDb.h"
#include "data/Theme.h"
#include "data/UserSaveData.h"
#include "doll/DollBuilder.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class BtnRandomDress : public engine::Component {
 public:
  static constexpr std::string_view Placement = "RandomDress";

  UserSaveData* userSaveData = nullptr;
  const DressDb* dressDb = nullptr;
  engine::Ref<engine::Image> baggle;
  engine::Sprite numberBg;
  engine::Sprite adBg;
  /// Tints that go with the two badge sprites.
  engine::Color numberColor = engine::Color::White();
  engine::Color adColor = engine::Color::White();
  engine::Ref<engine::Text> text;
  /// The stage's builder: the random outfit replaces the doll as a whole, so the stage is
  /// brought in line with it at once (only changed paths are rebuilt).
  engine::Ref<DollBuilder> dollBuilder;
  /// The show's drawn theme (null outside a show or before the draw).
  std::function<const Theme*()> themeSelected;

  void Start() override { UpdateUI(); }
  void UpdateUI();
  void OnClick();

  /// The number of uses as the badge writes it ("3", "2.5").
  static std::string ShortestNumber(double value);
};
