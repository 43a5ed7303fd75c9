// A stand-in picture of a doll for the room, the gallery cards and the editor's stage: the
// pictures of the items it wears, stacked back to front on one frame. Used by the game
// scene's templates until the skeletal doll takes its place.
#pragma once

#include "data/DollData.h"

namespace engine {
class SceneObject;
}

namespace scenes {

/// World sprites under `holder` (cleared first), sorting orders 1..21 from the back.
void SketchDollInWorld(engine::SceneObject& holder, const DollData& doll);
/// UI images filling `holder` (cleared first), aspect kept.
void SketchDollInUi(engine::SceneObject& holder, const DollData& doll);

}  // namespace scenes
