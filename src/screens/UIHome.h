// The home screen, shared by the three stages of play: the room and its gallery (Home), the
// doll editor (DollBuild) and the show dress-up (Show). It shows the objects of the current
// stage and hides the others whenever the game state announces a change of screen.
// Reached through UIManager; its buttons are bound in the scene.
#pragma once

#include <vector>

#include "data/GameState.h"
#include "data/IGameStageChangeHandler.h"
#include "data/UserSaveData.h"
#include "framework/NotificationHandlers.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class UIManager;

class UIHome : public engine::Component, public IGameStageChangeHandler, public Kova::Utilities::HandlerHost {
 public:
  /// Looked up in the scene when empty at creation.
  engine::Ref<UIManager> UiManager;
  GameState* gameState = nullptr;
  UserSaveData* userSaveData = nullptr;
  std::vector<engine::Ref<engine::SceneObject>> homeOnlyUIObjects;
  std::vector<engine::Ref<engine::SceneObject>> dollBuilderOnlyUIObjects;
  std::vector<engine::Ref<engine::SceneObject>> showBuilderOnlyUIObjects;
  engine::Ref<engine::SceneObject> btnChooseMode;
  engine::Ref<engine::SceneObject> btnOnlineReward;
  engine::Ref<engine::SceneObject> btnDailyReward;
  /// While the home screen shows, the bottom banner is wanted (otherwise the MREC); the
  /// screenshot panel clears it while it is open.
  bool showBanner = true;

  /// Saves the edited doll (which returns to Home), without the items the player does not own
  /// (a try-on), saying so when there were some.
  void SaveCurrentDoll();
  /// Back to the mode choice; the stage of play stays as it is.
  void ShowPanelChooseMode();
  /// The top bar's home button: the mode choice, except from the editor, where leaving would
  /// drop the unsaved doll: it asks first, as the editor's Back and the back key do.
  void LeaveForPanelChooseMode();
  void OnScreenChange(const Kova::Utilities::Notification& notification) override;
  bool CallHandler(std::string_view handler, const Kova::Utilities::Notification& notification) override;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void ShowObjectsOf(GameScreen screen);
};
