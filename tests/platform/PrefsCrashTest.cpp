// What Save() has written survives the process being killed at any moment: a child process
// (this test program re-executed) saves in a loop and reports each completed Save through a
// pipe; the parent kills it with SIGKILL at seeded random moments and checks the file.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>

#include "ScratchDir.h"
#include "platform/storage/Prefs.h"

extern char** environ;

namespace {

constexpr const char* kChildDbVar = "PINAFORE_PREFS_CRASH_CHILD_DB";
constexpr const char* kChildFdVar = "PINAFORE_PREFS_CRASH_CHILD_FD";

// Sizes vary so that kills land in small and in multi-page transactions; the content names
// its counter, so a payload from another Save than the counter's is caught.
std::string Payload(std::int32_t counter) {
  std::string text = "payload of save " + std::to_string(counter) + ";";
  text.resize(static_cast<size_t>(1024 + (counter * 7919) % (256 * 1024)), static_cast<char>('a' + counter % 26));
  return text;
}

[[noreturn]] void RunSaveLoop(const char* dbPath, int reportFd) {
  auto prefs = engine::Prefs::Open(dbPath);
  for (;;) {
    std::int32_t next = prefs->GetInt("counter", 0) + 1;
    prefs->SetInt("counter", next);
    prefs->SetString("payload", Payload(next));
    if (!prefs->Save()) _exit(3);
    if (write(reportFd, &next, sizeof next) != sizeof next) _exit(4);
  }
}

// Runs before gtest's main when this program was started as the saving child.
[[maybe_unused]] const bool kIsSaveLoopChild = [] {
  const char* db = std::getenv(kChildDbVar);
  const char* fd = std::getenv(kChildFdVar);
  if (db && fd) RunSaveLoop(db, std::atoi(fd));
  return false;
}();

struct StoredState {
  std::string integrity;
  std::int32_t counter = -1;
  std::string payload;
};

StoredState ReadStored(const std::filesystem::path& path) {
  StoredState state;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return state;
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    state.integrity = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      if (key == "counter") state.counter = sqlite3_column_int(stmt, 1);
      if (key == "payload")
        state.payload.assign(static_cast<const char*>(sqlite3_column_blob(stmt, 1)), sqlite3_column_bytes(stmt, 1));
    }
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return state;
}

class SaveLoopChild {
 public:
  explicit SaveLoopChild(const std::filesystem::path& db) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    readFd_ = fds[0];
    fcntl(readFd_, F_SETFD, FD_CLOEXEC);
    // Everything the child needs is built before fork: between fork and exec only
    // async-signal-safe calls are allowed.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kChildDbVar) + "=" + db.string());
    env.push_back(std::string(kChildFdVar) + "=" + std::to_string(fds[1]));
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
    close(fds[1]);
  }
  ~SaveLoopChild() {
    Kill();
    close(readFd_);
  }

  // Reads reports until `count` more have arrived or `wait` has passed; returns false when
  // the child ended or the time ran out first.
  bool AwaitReports(int count, std::chrono::microseconds wait) {
    auto deadline = std::chrono::steady_clock::now() + wait;
    for (int seen = 0; seen < count;) {
      auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd p{readFd_, POLLIN, 0};
      timespec ts{static_cast<time_t>(left.count() / 1000000), static_cast<long>(left.count() % 1000000) * 1000};
      if (ppoll(&p, 1, &ts, nullptr) <= 0) continue;
      int got = ReadReports();
      if (got == 0) return false;  // end of file: the child is gone
      seen += got;
    }
    return true;
  }

  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // Reports written before the kill are still in the pipe.
    while (ReadReports() > 0) {
    }
  }

  std::int32_t lastReported() const { return last_; }
  int reports() const { return reports_; }

 private:
  int ReadReports() {
    char buf[4096];
    ssize_t n = read(readFd_, buf, sizeof buf);
    if (n <= 0) return 0;
    pending_.append(buf, static_cast<size_t>(n));
    int got = 0;
    while (pending_.size() >= sizeof(std::int32_t)) {
      std::memcpy(&last_, pending_.data(), sizeof last_);
      pending_.erase(0, sizeof last_);
      ++got;
      ++reports_;
    }
    return got;
  }

  pid_t pid_ = -1;
  int readFd_ = -1;
  std::string pending_;
  std::int32_t last_ = 0;
  int reports_ = 0;
};

TEST(PrefsCrashTest, SavedValuesSurviveSigkillAtRandomMoments) {
  ScratchDir dir;
  const auto db = dir / "prefs.sqlite";
  std::mt19937 random(20261222);
  std::int32_t lastReported = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    SaveLoopChild child(db);
    int saves = std::uniform_int_distribution<int>(1, 12)(random);
    ASSERT_TRUE(child.AwaitReports(saves, std::chrono::seconds(30))) << "the child stopped saving";
    // Then a random extra moment, so the kill also lands inside a transaction.
    child.AwaitReports(1000, std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
    child.Kill();
    ASSERT_GE(child.lastReported(), lastReported + saves) << "each run goes on from the stored counter";
    lastReported = child.lastReported();

    StoredState stored = ReadStored(db);
    EXPECT_EQ(stored.integrity, "ok");
    // The child may have committed one more Save than it managed to report.
    EXPECT_GE(stored.counter, lastReported);
    EXPECT_LE(stored.counter, lastReported + 1);
    EXPECT_EQ(stored.payload, Payload(stored.counter)) << "counter and payload come from one transaction";
    lastReported = stored.counter;
  }
}

}  // namespace
