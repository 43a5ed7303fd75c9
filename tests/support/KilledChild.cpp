/*
 * Re-executes the running program with two extra environment variables, one naming the role and
 * one the pipe's write end. In the new process RunIfChild finds both and enters the loop, whose
 * ReportStep calls send raw 4-byte step numbers. The parent reassembles them in ReadReports, which
 * both AwaitReports and Kill use, so the last step stays known after the child's death.
 */
#include "support/KilledChild.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace testing_support {

namespace {
constexpr const char* kReportFdVar = "PINAFORE_KILLED_CHILD_FD";
int reportFd = -1;
}  // namespace

bool KilledChild::RunIfChild(const char* role, void (*loop)(const char* value)) {
  const char* value = std::getenv(role);
  const char* fd = std::getenv(kReportFdVar);
  if (!value || !fd) return false;
  reportFd = std::atoi(fd);
  loop(value);
  // Ends the process here, so neither the test main nor static destructors run in the child.
  _exit(0);
}

void KilledChild::ReportStep(std::int32_t step) {
  if (write(reportFd, &step, sizeof step) != sizeof step) _exit(4);
}

KilledChild::KilledChild(const char* role, const std::string& value) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  readFd_ = fds[0];
  // Exec closes the child's copy of the read end, leaving the parent as the reader; once the
  // parent is gone, the child's writes fail. The write end stays inheritable on purpose.
  fcntl(readFd_, F_SETFD, FD_CLOEXEC);
  // Everything the child needs is built before fork: between fork and exec only
  // async-signal-safe calls are allowed.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back(std::string(role) + "=" + value);
  env.push_back(std::string(kReportFdVar) + "=" + std::to_string(fds[1]));
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = "/proc/self/exe";
  char* argv[] = {program.data(), nullptr};
  pid_ = fork();
  if (pid_ == 0) {
    execve(program.c_str(), argv, envp.data());
    _exit(127);
  }
  // While the parent held this end open, a read would never see end of file after the child's
  // death, and the draining in Kill would block.
  close(fds[1]);
}

KilledChild::~KilledChild() {
  Kill();
  close(readFd_);
}

bool KilledChild::AwaitReports(int count, std::chrono::microseconds wait) {
  auto deadline = std::chrono::steady_clock::now() + wait;
  for (int seen = 0; seen < count;) {
    auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{readFd_, POLLIN, 0};
    // Splits microseconds into seconds and nanoseconds: 1500000 gives 1 s and 500000000 ns.
    timespec ts{static_cast<time_t>(left.count() / 1000000), static_cast<long>(left.count() % 1000000) * 1000};
    if (ppoll(&p, 1, &ts, nullptr) <= 0) continue;
    int got = ReadReports();
    if (got == 0) return false;  // end of file: the child is gone
    seen += got;
  }
  return true;
}

void KilledChild::KillAfter(std::chrono::microseconds delay) {
  // The count is out of reach, so the delay or the child's end stops the wait. Reading meanwhile
  // keeps the pipe from filling up and stalling the child.
  AwaitReports(std::numeric_limits<int>::max(), delay);
  Kill();
}

void KilledChild::Kill() {
  // Makes a second call, such as the destructor's, harmless; kill with pid -1 would signal every
  // process it may reach.
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  // Reports written before the kill are still in the pipe.
  while (ReadReports() > 0) {
  }
}

int KilledChild::ReadReports() {
  char buf[4096];
  ssize_t n = read(readFd_, buf, sizeof buf);
  if (n <= 0) return 0;
  pending_.append(buf, static_cast<size_t>(n));
  int got = 0;
  // Bytes of an incomplete step wait in `pending_`: 10 bytes yield two steps and leave 2 for the
  // next read.
  while (pending_.size() >= sizeof last_) {
    std::memcpy(&last_, pending_.data(), sizeof last_);
    pending_.erase(0, sizeof last_);
    ++got;
  }
  return got;
}

}  // namespace testing_support
