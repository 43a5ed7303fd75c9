/*
 * Starts the page's own copy routine on the browser's main thread.
 */
#include "platform/storage/Persistence.h"

#include <emscripten.h>

namespace engine {

void PersistDataFolder() {
  MAIN_THREAD_ASYNC_EM_ASM({ Module.pinaforePersist(); });
}

}  // namespace engine
