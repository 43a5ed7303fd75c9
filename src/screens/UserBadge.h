// The player's badge in a screen's top bar: the avatar picture, the name and the hearts,
// kept up to date while the bar is shown. Used by the mode choice and the home screen.
#pragma once

#include <cstdint>

#include "data/UserSaveData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class UserBadge : public engine::Component {
 public:
  UserSaveData* userSaveData = nullptr;
  engine::Ref<engine::Image> avatar;
  engine::Ref<engine::Text> hearts;

  void OnEnable() override { Refresh(); }
  /// Hearts change in the show and the rewards; the label follows within the frame.
  void Update() override;

 private:
  void Refresh();
  std::int32_t shownHearts_ = -1;
};
