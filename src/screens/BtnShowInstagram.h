// The button of the theme selection that opens the photo feed, so old posts, play again and
// the owner's name are reachable between shows (not only right after a vote). The feed's own
// close button then goes back to the theme selection.
// Rule: opening goes through the screen manager's screens; the feed is only shown.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class UIManager;

class BtnShowInstagram : public engine::Component {
 public:
  /// Taken from UIManager::instance on the first frame when empty.
  engine::Ref<UIManager> uiManager;

  void Start() override;
  /// Shows the feed; hides the home screen and the theme selection.
  void ShowUiInstagram();
};
