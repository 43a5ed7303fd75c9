// A toast: a brief message over the screen (a photo's confirmation, a notice that the game
// cannot save, "an ad is coming") that shows for a moment and goes. Put one on each toast's
// object; the object is active exactly while the toast shows.
// Used by the camera panel's confirmation, the store notice and the ad policy's notice.
// Rule: one toast shows at a time: the one that comes up puts away the one showing (the newest
// news wins), by deactivating its object; nothing waits in a queue.
#pragma once

#include "platform/core/Component.h"

namespace engine {

class Toast : public Component {
 public:
  /// The toast on screen, or none.
  static Toast* Showing();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
