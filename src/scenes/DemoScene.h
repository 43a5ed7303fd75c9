// The "Demo" scene: one screen that uses every widget of the toolkit (labels with rich text,
// a button with a counter, a text input, a slider driving a progress bar, a scroll list with
// its bar, a grid of swatches) and a world sprite that bursts into particles when tapped.
// Loaded by the app while no "Startup" scene is registered; the end-to-end tests drive it.
#pragma once

namespace engine {
class Scene;
}

/// Registers the builder under "Demo".
void RegisterDemoScene();
/// Builds the scene's objects into the active scene.
void BuildDemoScene(engine::Scene& scene);
