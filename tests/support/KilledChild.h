// A copy of the running test program, started as a child that works in a loop and reports each
// finished step through a pipe; crash tests kill it with SIGKILL at seeded moments and check what
// it left behind. The child's loop is picked by RunIfChild from a namespace-scope initialiser.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace testing_support {

class KilledChild {
 public:
  /// In a child started for `role`: runs `loop` with the value the parent gave, before gtest's
  /// main, and never returns. Elsewhere returns false.
  static bool RunIfChild(const char* role, void (*loop)(const char* value));
  /// Tells the parent that step `step` is done; ends the child when the parent is gone.
  static void ReportStep(std::int32_t step);

  /// Starts this program again with `role` set to `value` in its environment.
  KilledChild(const char* role, const std::string& value);
  ~KilledChild();
  KilledChild(const KilledChild&) = delete;
  KilledChild& operator=(const KilledChild&) = delete;

  /// Waits for `count` more reports or until `wait` has passed; false when the child ended or
  /// the time ran out first.
  bool AwaitReports(int count, std::chrono::microseconds wait);
  /// Lets the child go on for `delay`, so the kill lands at any point of its step, then kills it.
  void KillAfter(std::chrono::microseconds delay);
  /// Kills the child and collects the reports it wrote before it died.
  void Kill();

  std::int32_t lastReported() const { return last_; }

 private:
  int ReadReports();

  pid_t pid_ = -1;
  int readFd_ = -1;
  std::string pending_;
  std::int32_t last_ = 0;
};

}  // namespace testing_support
