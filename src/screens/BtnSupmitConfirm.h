// The show's submission, the yes of the submit confirmation: the stage is photographed, and a
// second later the picture is posted to the feed and the vote opens on it. Sits on the screen
// manager's object; the confirmation's template calls Yes through `instance`.
// Rule: one send, one result: from Yes until the vote is open the show dress-up takes no
// input (the blocker covers it, the back key waits) and a second Yes does nothing, so the
// vote scores the outfit in the picture.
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
  /// A full-screen input blocker over the show dress-up, shown from Yes until the vote opens.
  engine::Ref<engine::SceneObject> sendBlocker;

  void Awake() override { instance = this; }
  void OnDisable() override;
  void Yes();
  /// True from Yes until the vote is open.
  bool Sending() const { return sending_; }

 private:
  engine::Routine OpenVote(std::size_t picturesBefore);
  void SetSending(bool sending);

  bool sending_ = false;
};
