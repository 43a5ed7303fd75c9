// The show's screens in the game scene: the theme selection (tiles, hearts, start), the vote
// popup (picture, hearts, the bonus bar and its arrow, comments), the photo feed (profile,
// counts, tiles of the shows) and the submission that ties them, plus the submit button on
// the show dress-up and the stage photographer on the stage camera. Object names here are the
// automation surface (assets/scripts/README.md).
// Rule: screens go into the screen manager's places; nothing here holds game logic.
#pragma once

class UIManager;
class UIHome;

namespace engine {
class SceneObject;
}

namespace scenes {

/// Call after the manager's places and popup holder exist.
void BuildShowScreens(engine::SceneObject& canvas, UIManager& manager, UIHome& home);

}  // namespace scenes
