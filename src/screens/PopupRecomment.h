// The popup that opens the show dress-up: the drawn theme's name, picture and one of its
// descriptions, and the dress items that suit it growing into their slots. Made once by the
// screen manager (ShowPopupRecommentShow), filled for each show; its start button lets the
// player dress.
// Rule: a recommended code the dress catalogue does not know leaves its slot as it was made.
#pragma once

#include <vector>

#include "data/ThemeData.h"
#include "data/UserSaveData.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PopupRecomment : public engine::Component {
 public:
  /// How long the exit plays before the popup hides, seconds of game time.
  static constexpr double kExitSeconds = 0.5;

  UserSaveData* userData = nullptr;
  /// Where the recommended codes are looked up (its dressDb).
  const ThemeData* themeData = nullptr;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Image> imageBackGround;
  engine::Ref<engine::Text> description;
  engine::Ref<engine::SceneObject> grupItem;
  /// Slot i shows recommended item i on the image of its first child.
  std::vector<engine::Ref<engine::SceneObject>> itemRecomments;
  /// The entrance (a filled slot grows from 0); played in reverse as the exit.
  engine::Ref<engine::FeedbackPlayer> feedbacks;

  void InitPopupRecomment(const Theme& theme);
  void BtnStartShow();

 private:
  void FillSlot(engine::SceneObject& slot, const DressData& item);
  engine::Routine CloseAfterExit();
};
