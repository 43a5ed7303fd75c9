// The mode-choice screen the game opens on: the dress-up mode (the home room and the doll
// editor) or the show mode (a theme, a new doll, a vote). Its two mode entries and the
// scrolling panel around them are PanelChooseMode's. Reached through UIManager.
#pragma once

#include "data/UserSaveData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class UIManager;

class UIMain : public engine::Component {
 public:
  /// Taken from UIManager::instance when empty at creation.
  engine::Ref<UIManager> uiManager;
  UserSaveData* userData = nullptr;

  void ModeDressUp();
  void ModeShow();

  void Awake() override;
  /// Asks for the banner and plays the screen's entrance (a FeedbackPlayer on its object).
  void OnEnable() override;
};
