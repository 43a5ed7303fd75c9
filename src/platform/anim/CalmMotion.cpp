#include "platform/anim/CalmMotion.h"

namespace engine {

namespace {
bool calm = false;  // main thread only, like every scene object it governs
}  // namespace

bool CalmMotion() { return calm; }
void SetCalmMotion(bool on) { calm = on; }
float MoveProgress(float t) { return calm ? 1.0f : t; }
float SwayDistance(float distance) { return calm ? 0.0f : distance; }

}  // namespace engine
