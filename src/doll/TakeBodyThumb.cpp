/*
 * Start makes the camera before it launches UpdatePreview, because the routine ends at once,
 * without tinting, when the camera or the body is missing.
 */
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
  // The old picture is dropped before the second check, so a camera or body that went away during
  // the wait leaves texture empty instead of stale.
  texture.reset();
  engine::SnapshotCamera* camera = snapshotCamera.get();
  engine::SkeletonAnimation* body = _skeletonAnimation.get();
  if (!camera || !body) co_return;
  // On a clear background, framed by the body's drawn box, at its own scale and upright.
  texture = camera->TakeObjectSnapshot(body->sceneObject(),
                                       {.scale = body->transform().localScale, .width = width, .height = height});
}

void TakeBodyThumb::UpdateColor() { BodyColor::Tint(_skeletonAnimation.get(), skinColor); }
