// The doll template: a root object with the Doll component and one child per path, back to
// front, each path at its place on the doll (assets/skeletons/DollLayout.json, made with the
// art). The doll's feet are at the root's origin; it stands about 9 world units tall.
// Used by the Doll scene, and by the dress-up stage, gallery and previews.
// Rule: scale or move the root to place the doll; never rearrange its paths.
#pragma once

class DressDb;
class Doll;
class PickSparkle;

namespace engine {
class SceneObject;
}

namespace scenes {

/// A new doll named "Doll" under `parent` (or at the root of the active scene), showing
/// nothing yet: call Init or InitAsync on it.
Doll* CreateDoll(engine::SceneObject* parent, const DressDb* dressDb);

/// A soft shadow on the floor under the feet of a doll standing on a stage or in the room,
/// drawn behind all her parts; it moves, turns and scales with her.
void AddFloorShadow(Doll& doll);
/// Stars for the garment just picked, and the pose now and then (the dress-up stage's doll).
PickSparkle* AddPickSparkle(Doll& doll);

}  // namespace scenes
