// The game scene's screens and templates: the mode choice, the home screen (room gallery,
// editor bar, show bar), the places of the show and reward screens, the popup holder with
// every popup template, the home room with its item templates, and the screen manager that
// ties them together. Object names here are the automation surface (assets/scripts/README.md).
#pragma once

namespace engine {
class SceneObject;
}

namespace scenes {

/// Builds everything under `canvas` (and the room in world space).
void BuildScreens(engine::SceneObject& canvas);
/// The note saying that nothing can be saved right now, and why (hidden when all is well).
void BuildStoreNotice(engine::SceneObject& canvas);

}  // namespace scenes
