// The eyebrow path of the doll: a sprite path of its own type. Used by Doll.
// Rule: behaves exactly like any sprite path.
#pragma once

#include "doll/DollPathSpriteRenderer.h"

class Eyebrow : public DollPathSpriteRenderer {};
