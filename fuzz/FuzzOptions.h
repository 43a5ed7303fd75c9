// Options every fuzz target adds to its command line. The entropic schedule spends most of
// its time weighing the tens of thousands of features these JSON-heavy targets reach (about
// 80 runs a second against 2,300 without it), so it is off unless asked for.
#pragma once

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i) {
    if (std::strncmp((*argv)[i], "-entropic=", 10) == 0) return 0;
  }
  static std::vector<char*> args((*argv), (*argv) + *argc);
  static char entropicOff[] = "-entropic=0";
  args.insert(args.begin() + 1, entropicOff);
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
  return 0;
}
