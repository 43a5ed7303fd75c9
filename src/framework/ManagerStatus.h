// Progress of a manager's loader: Idle until its first frame, Starting from then,
// Finished once its loader reports done. There is no way back to Idle.
#pragma once

namespace Kova::Utilities {

enum class ManagerStatus { Idle = 0, Starting = 1, Finished = 2 };

}  // namespace Kova::Utilities
