// What the page's browser test (web/smoke-test.mjs) may ask the running game: where an object
// is, so the test touches the real buttons by their paths, as a player's finger would, whatever
// the layout. web/pre.js wraps it as Module.pinaforeObjectPoint(path).
#include <emscripten.h>

#include <cmath>

#include "platform/app/ScriptDriver.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ScreenMapping.h"

// The centre of the object at `path` in reference coordinates (1080×1920), packed as
// x * 4096 + y (rounded); -1 when there is no such object, it is hidden or it lies off the screen.
extern "C" EMSCRIPTEN_KEEPALIVE int pinafore_object_point(const char* path) {
  engine::SceneObject* object = engine::Engine::Current().Scenes().Find(path);
  if (!object || !object->activeInHierarchy()) return -1;
  auto point = engine::ScriptDriver::TapPoint(*object);
  if (!point) return -1;
  const long x = std::lround(point->x), y = std::lround(point->y);
  using engine::ScreenMapping;
  if (x < 0 || x > ScreenMapping::kReferenceWidth || y < 0 || y > ScreenMapping::kReferenceHeight) return -1;
  return static_cast<int>(x * 4096 + y);
}
