// The theme selection of the show: one tile per theme, the player's hearts and a start
// button. The player does not choose: start runs a draw of 20 quick picks across the tiles
// and the last one is the show's theme (a player's very first draw always lands on the second
// theme); 3 s after the press, once the draw has picked, the show dress-up opens on a new doll. Placed in the screen
// manager's theme place; themeSelected is read by the dress-up panels and the vote.
// Rule: the screen stays locked from the press until it is left.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "data/GameState.h"
#include "data/ThemeData.h"
#include "data/UserSaveData.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/StageBackdrop.h"
#include "screens/ThemeRender.h"

class UISelectTheme : public engine::Component {
 public:
  static constexpr std::string_view FirstPlayIdolModeSessionKey = "FirstPlayIdolModeSession";
  static constexpr int kDrawPicks = 20;

  UserSaveData* userData = nullptr;
  const ThemeData* themeData = nullptr;
  engine::Ref<engine::Text> textHeart;
  std::function<ThemeRender*(engine::SceneObject* parent)> themeTemplate;
  engine::Ref<engine::SceneObject> themeCommingSoon;
  engine::Ref<engine::SceneObject> themeGroupTransform;
  std::vector<engine::Ref<ThemeRender>> themeRenders;
  /// The stage's backdrop, which shows the theme's stage during the show; looked up in the
  /// scene on the first frame when not set.
  engine::Ref<StageBackdrop> background;
  /// The show's title on the show dress-up; on the first frame, when not set, the label of the
  /// scene object named "TextTitleShow".
  engine::Ref<engine::Text> textTitleShow;
  /// The theme of the current show; empty until the first draw or a play-again.
  const Theme* themeSelected = nullptr;
  engine::Ref<engine::Button> StartTheme;
  /// The reward buttons, shown on the first frame by the settings OnlineRewardEnable and
  /// DailyRewardEnable.
  engine::Ref<engine::SceneObject> btnOnlineReward, btnDailyReward;
  engine::Ref<engine::SceneObject> panelRaycast;
  /// The screen manager: the recommendation popup over the show dress-up (ShowPopupRecommentShow).
  std::function<void(const Theme&)> onShowTheme;
  /// The screen manager: back to the mode choice.
  std::function<void()> onBack;

  void OnEnable() override;
  void Start() override;

  void InitGroupSelectTheme();
  void SelectTheme();
  void ShowUiMain();
  void ChangerScreenShow();
  /// The recommendation popup, the theme's stage and the show's title for themeSelected.
  void InitShowScreen();
  /// A new show on `theme` without the draw (play again from the feed); `theme` must belong
  /// to themeData.
  void PlayTheme(const Theme& theme);
  void UpdateTextHeart();
  /// The tile that shows the highlight; -1 when none does.
  int HighlightedTile() const;

 private:
  void GetThemeSelection(int index);
  void SpinTile(int index);
  engine::Routine RandomDraw();
  engine::Routine SwitchLater(engine::RoutineHandle draw);
};
