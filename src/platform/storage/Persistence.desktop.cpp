/*
 * Does nothing, so callers need no platform check after a write.
 */
#include "platform/storage/Persistence.h"

namespace engine {

void PersistDataFolder() {}

}  // namespace engine
