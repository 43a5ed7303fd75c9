// The "Game" scene: the stage camera and background, the home room in world space, and the
// UI canvas with every screen, the popup holder and the popup templates.
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "scenes/GameScreens.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"

namespace scenes {

namespace {

void BuildStage() {
  auto* cameraObject = engine::SceneObject::Create("Main Camera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = 9.6f;  // 19.2 world units tall: 100 art pixels a unit at 1920
  camera->backgroundColor = Hex(0xFFE4EF);

  // The backdrop is drawn at half the reference resolution: 50 pixels a unit fills the view.
  auto* stage = engine::SceneObject::Create("Stage");
  auto* background = engine::SceneObject::Create("Background", stage);
  auto* sprite = background->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = engine::Sprite("sprites/ui/stage_backdrop.png", {}, {0.5f, 0.5f}, 50);
  sprite->sortingOrder = -100;
}

}  // namespace

void BuildGameScene(engine::Scene&) {
  BuildStage();
  auto* canvas = engine::CreateUIObject("Canvas", nullptr);
  canvas->Stretch();
  canvas->sceneObject().AddComponent<engine::Canvas>();
  BuildScreens(canvas->sceneObject());
}

}  // namespace scenes
