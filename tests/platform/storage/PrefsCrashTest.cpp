// What Save() has written survives the process being killed at any moment: a child process
// (this test program re-executed) saves in a loop and reports each completed Save through a
// pipe; the parent kills it with SIGKILL at seeded random moments and checks the file.
#include <sqlite3.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "platform/ScratchDir.h"
#include "platform/storage/Prefs.h"
#include "support/KilledChild.h"

namespace {

using testing_support::KilledChild;

constexpr const char* kChildDbVar = "PINAFORE_PREFS_CRASH_CHILD_DB";

// Sizes vary so that kills land in small and in multi-page transactions; the content names
// its counter, so a payload from another Save than the counter's is caught.
std::string Payload(std::int32_t counter) {
  std::string text = "payload of save " + std::to_string(counter) + ";";
  text.resize(static_cast<size_t>(1024 + (counter * 7919) % (256 * 1024)), static_cast<char>('a' + counter % 26));
  return text;
}

[[noreturn]] void RunSaveLoop(const char* dbPath) {
  auto prefs = engine::Prefs::Open(dbPath);
  for (;;) {
    std::int32_t next = prefs->GetInt("counter", 0) + 1;
    prefs->SetInt("counter", next);
    prefs->SetString("payload", Payload(next));
    if (!prefs->Save()) _exit(3);
    KilledChild::ReportStep(next);
  }
}

// Runs before gtest's main when this program was started as the saving child.
[[maybe_unused]] const bool kIsSaveLoopChild = KilledChild::RunIfChild(kChildDbVar, RunSaveLoop);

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

TEST(PrefsCrashTest, SavedValuesSurviveSigkillAtRandomMoments) {
  ScratchDir dir;
  const auto db = dir / "prefs.sqlite";
  std::mt19937 random(20261222);
  std::int32_t lastReported = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    KilledChild child(kChildDbVar, db.string());
    int saves = std::uniform_int_distribution<int>(1, 12)(random);
    ASSERT_TRUE(child.AwaitReports(saves, std::chrono::seconds(30))) << "the child stopped saving";
    // Then a random extra moment, so the kill also lands inside a transaction.
    child.KillAfter(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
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
