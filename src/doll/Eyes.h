// The eyes path of the doll: a sprite path of its own type, so the eyes can be told apart.
// Used by Doll. Rule: behaves exactly like any sprite path.
#pragma once

#include "doll/DollPathSpriteRenderer.h"

class Eyes : public DollPathSpriteRenderer {};
