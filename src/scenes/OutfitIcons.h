// A saved doll's card picture until the gallery has rendered previews: the icons of what she
// wears most visibly (hair, top or dress or else her body, skirt or trousers, shoes), two by two.
#pragma once

#include "data/DollData.h"

namespace engine {
class SceneObject;
}

namespace scenes {

/// Icons filling `holder` (cleared first); parts she does not wear leave their place empty.
void ShowOutfitIcons(engine::SceneObject& holder, const DollData& doll);

}  // namespace scenes
