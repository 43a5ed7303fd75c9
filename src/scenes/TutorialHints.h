// The tutorial manager of the game scene and its hints: a short caption and the pulsing hand
// on each control the first-play steps point at (the mode choice, the dress-up strip and tabs,
// save, the gallery, the camera, the new-doll card, the theme draw, the theme's
// recommendations, the show's strip, tabs and submit, the submit's yes).
// Object names here are the automation surface (assets/scripts/README.md).
// Rule: a hint is a child of its control's screen (or of a popup made later), never of a
// screen its control is not on, so a hint is seen exactly when its control is.
#pragma once

class GameState;
class UIManager;

namespace engine {
class SceneObject;
}

namespace scenes {

/// Call last: after every screen, place and popup template exists.
void BuildTutorial(engine::SceneObject& canvas, UIManager& manager, GameState* gameState);

}  // namespace scenes
