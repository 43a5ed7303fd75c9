// The show's submission, the yes of the submit confirmation: the stage is photographed, and a
// second later the picture is posted to the feed and the vote opens on it. Sits on the screen
// manager's object; the confirmation's template calls Yes through `instance`.
// Rule: the vote opens with this show's own picture, or with none when the photo failed.
#pragma once

#include <cstddef>
#include <string_view>

#include "data/UserSaveData.h"
#include "platform/core/Component.h"
#include "screens/PopupVoting.h"
#include "screens/UIInstagram.h"
#include "screens/UISelectTheme.h"

class BtnSupmitConfirm : public engine::Component {
 public:
  static constexpr std::string_view Placement = "SubmitConfirm";
  static inline engine::Ref<BtnSupmitConfirm> instance;

  UserSaveData* userData = nullptr;
  engine::Ref<UIInstagram> feed;
  engine::Ref<PopupVoting> vote;
  engine::Ref<UISelectTheme> themes;

  void Awake() override { instance = this; }
  void Yes();

 private:
  engine::Routine OpenVote(std::size_t picturesBefore);
};
