// `pinafore analytics [--data-dir DIR] [--last N]`: lists what the local analytics store of
// a data folder holds, newest last, one line per event or user property. Sits next to
// LocalAnalytics, the store it reads; used by main.cpp only.
#pragma once

#include <ostream>
#include <string>

namespace engine::sdk {

/// Prints the last `last` records (all when `last` <= 0) of the store in `dataDir` (the
/// default data folder when empty). Returns the process exit code: 0 listed (also when
/// nothing is recorded yet), 1 the store cannot be read (the reason goes to `err`).
int RunAnalyticsCommand(const std::string& dataDir, int last, std::ostream& out, std::ostream& err);

}  // namespace engine::sdk
