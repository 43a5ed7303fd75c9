#include "doll/TakeBodyThumb.h"

#include "doll/BodyColor.h"
#include "platform/core/SceneObject.h"

void TakeBodyThumb::Start() {
  snapshotCamera = engine::SnapshotCamera::MakeSnapshotCamera("Snapshot Camera");
  StartRoutine(UpdatePreview());
}

engine::Routine TakeBodyThumb::UpdatePreview() {
  if (!snapshotCamera || !_skeletonAnimation) co_return;
  UpdateColor();
  co_await engine::WaitForSeconds{0.5};
  texture.reset();
  engine::SnapshotCamera* camera = snapshotCamera.get();
  engine::SkeletonAnimation* body = _skeletonAnimation.get();
  if (!camera || !body) co_return;
  engine::SnapshotCamera::Shot shot;
  shot.background = engine::Color::Clear();
  shot.position = {0, 0, 1};
  shot.rotation = 0;
  shot.scale = body->transform().localScale;
  shot.width = width;
  shot.height = height;
  texture = camera->TakeObjectSnapshot(body->sceneObject(), shot);
}

void TakeBodyThumb::UpdateColor() { BodyColor::Tint(_skeletonAnimation.get(), skinColor); }
