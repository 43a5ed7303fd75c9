// The home screen's camera: its button in the top bar and the panel it slides in over the
// gallery (back, shoot, share, the confirmation), the shot's flash, and the capture kit that
// photographs the room.
// Rule: the panel starts out of sight below the screen; only its feedback player moves it.
#pragma once

class HomeItemController;
class UIHome;
class UserSaveData;

namespace engine {
class SceneObject;
}

namespace scenes {

/// Builds the camera button into `topBar` and the panel into `screen` (the home screen); both
/// belong to the room's stage only.
void BuildCameraPanel(engine::SceneObject& screen, engine::SceneObject& topBar, UIHome& home, HomeItemController& room,
                      UserSaveData* userSaveData);

}  // namespace scenes
