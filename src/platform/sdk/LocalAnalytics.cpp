/*
 * Queues analytics records in memory and lets a background thread append them to a SQLite table.
 * LogEvent and SetUserProperty stamp and serialise on the caller's thread, then Enqueue hands the
 * record over under mutex_. WriterLoop owns the database connection from open to close, so no
 * other thread touches it. The counters queued_ and written_ tie the two sides together: Flush
 * waits for the second to reach the value it saw in the first. ReadLast stands apart, opening a
 * connection of its own on a given path.
 */
#include "platform/sdk/LocalAnalytics.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/AsideName.h"

namespace engine::sdk {
namespace {

// sqlite3_close refuses to close while statements are still open, so a Statement must be destroyed
// before its Db.
struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
struct StatementDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Ids only grow, so ordering by id gives the writing order even if the calendar clock jumps.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS records ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, time_ms INTEGER NOT NULL,"
    " kind TEXT NOT NULL, name TEXT NOT NULL, detail TEXT NOT NULL, session TEXT NOT NULL DEFAULT '')";

// Returns null on failure; the reason stays on the connection for sqlite3_errmsg.
Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return nullptr;
  }
  return Statement(stmt);
}

std::int64_t NowMs() {
  // Without a running engine there is no game calendar, so the system clock stands in.
  CalendarTime now = Engine::HasCurrent() ? Engine::Current().calendar().Now() : std::chrono::system_clock::now();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

std::string ParametersJson(const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  // A repeated parameter name keeps its first position but takes the last value.
  for (const auto& p : parameters) std::visit([&](const auto& v) { json[p.name] = v; }, p.value);
  // Invalid UTF-8 is replaced; the default handler would throw.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Sixteen hex digits, drawn afresh for every run: only needs to tell runs apart.
std::string NewSessionId() {
  std::random_device device;
  const std::uint64_t id = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(id));
  return text;
}

// Stores written before sessions were recorded lack the column.
bool HasSessionColumn(sqlite3* db) { return Prepare(db, "SELECT session FROM records LIMIT 0") != nullptr; }

// Succeeds at once when the column exists, since SQLite's ADD COLUMN fails on a duplicate name.
bool AddSessionColumn(sqlite3* db) {
  return HasSessionColumn(db) ||
         sqlite3_exec(db, "ALTER TABLE records ADD COLUMN session TEXT NOT NULL DEFAULT ''", nullptr, nullptr,
                      nullptr) == SQLITE_OK;
}

bool Unreadable(int code) {
  // Extended codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
  // 11, SQLITE_CORRUPT.
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Opens the store, creating it when missing. A file that is not a readable database is
// kept aside as "<path>.corrupt-<UTC time>" and a fresh store is started.
Db OpenStore(const std::filesystem::path& path) {
  // The first attempt may move an unreadable file aside; the second then starts on a free path.
  for (int attempt = 0; attempt < 2; ++attempt) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Taken over before rc is checked, because a failed open can still return a handle that needs
    // closing.
    Db db(raw);
    if (rc == SQLITE_OK) {
      sqlite3_busy_timeout(db.get(), 1000);
      // SQLite reads the file lazily, so a file that is no database usually shows up here and not
      // at the open.
      rc = sqlite3_exec(db.get(), kSchema, nullptr, nullptr, nullptr);
      if (rc == SQLITE_OK && AddSessionColumn(db.get())) return db;
      if (rc == SQLITE_OK) rc = sqlite3_errcode(db.get());
    }
    // Copied now, since the message text belongs to the connection closed next.
    std::string message = raw ? sqlite3_errmsg(raw) : "out of memory";
    db.reset();
    // Other failures, such as a locked file or denied access, leave the store where it is.
    if (!Unreadable(rc) || attempt > 0) {
      Log::Error("Analytics: cannot open " + path.string() + ": " + message + "; events are not kept");
      return nullptr;
    }
    const std::filesystem::path aside = AsidePath(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    Log::Error("Analytics: " + path.string() + " is not readable (" + message + "); kept aside as " +
               aside.string() + " and a new store is started");
    if (ec) return nullptr;
  }
  return nullptr;
}

// On failure `error` holds SQLite's message from the failing step (a full disk, an I/O error):
// a rollback afterwards would replace it, and after a failed commit SQLite may already have
// rolled back by itself.
bool WriteBatch(sqlite3* db, const std::vector<AnalyticsRecord>& batch, std::string& error) {
  auto fail = [&] {
    error = sqlite3_errmsg(db);
    // Autocommit is off only inside a transaction, so a failed BEGIN causes no rollback.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  };
  if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
  Statement insert =
      Prepare(db, "INSERT INTO records (time_ms, kind, name, detail, session) VALUES (?, ?, ?, ?, ?)");
  if (!insert) return fail();
  for (const auto& r : batch) {
    sqlite3_bind_int64(insert.get(), 1, r.timeMs);
    sqlite3_bind_text(insert.get(), 2, r.kind.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text64(insert.get(), 3, r.name.data(), r.name.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    sqlite3_bind_text64(insert.get(), 4, r.detail.data(), r.detail.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    sqlite3_bind_text(insert.get(), 5, r.session.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(insert.get()) != SQLITE_DONE) return fail();
    // Readies the statement for the next record; its old bindings stay until overwritten.
    sqlite3_reset(insert.get());
  }
  insert.reset();
  if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
  return true;
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path path) : path_(std::move(path)), session_(NewSessionId()) {
  // Started in the body, when the members the loop uses are already constructed.
  writer_ = std::thread([this] { WriterLoop(); });
}

LocalAnalytics::~LocalAnalytics() {
  {
    // Setting the flag under the lock keeps the writer from missing the wake-up between its check
    // and its sleep.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  writer_.join();
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  Enqueue({NowMs(), "event", std::string(name), ParametersJson(parameters), session_});
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  Enqueue({NowMs(), "user_property", std::string(name), std::string(value), session_});
}

void LocalAnalytics::Enqueue(AnalyticsRecord record) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(record));
    ++queued_;
  }
  // Writer and Flush callers wait on the same condition variable, so waking just one could pick
  // the wrong thread.
  changed_.notify_all();
}

void LocalAnalytics::Flush() {
  std::unique_lock lock(mutex_);
  // Fixed at entry: with 5 queued and 3 written it waits for 5, and records added meanwhile do not
  // prolong it.
  const std::uint64_t target = queued_;
  changed_.wait(lock, [&] { return written_ >= target; });
}

void LocalAnalytics::WriterLoop() {
  // Opened on this thread, so a slow disk does not hold up the constructor.
  Db db = OpenStore(path_);
  bool failedBefore = false;
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return stop_ || !queue_.empty(); });
    // Stopping waits for an empty queue, which is how the last records still get written.
    if (queue_.empty() && stop_) return;
    std::vector<AnalyticsRecord> batch;
    batch.swap(queue_);
    lock.unlock();
    std::string error;
    bool ok = db && WriteBatch(db.get(), batch, error);
    // Logs the first failure of a streak; a successful batch rearms it. A store that never opened
    // was reported by OpenStore.
    if (!ok && db && !failedBefore) Log::Error("Analytics: cannot write to " + path_.string() + ": " + error);
    failedBefore = !ok;
    lock.lock();
    // Counted even when the batch was lost, or Flush would wait forever.
    written_ += batch.size();
    changed_.notify_all();
  }
}

std::optional<std::vector<AnalyticsRecord>> LocalAnalytics::ReadLast(const std::filesystem::path& path, int last,
                                                                     std::string& error) {
  sqlite3* raw = nullptr;
  // Read-only: a missing store is an error, not created, and an older one keeps its columns, so
  // the query supplies an empty session.
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  Db db(raw);
  if (rc != SQLITE_OK) {
    error = raw ? sqlite3_errmsg(raw) : "out of memory";
    return std::nullopt;
  }
  // The newest `last` rows, then put back in writing order.
  Statement select = Prepare(db.get(), HasSessionColumn(db.get())
                                           ? "SELECT time_ms, kind, name, detail, session FROM"
                                             " (SELECT * FROM records ORDER BY id DESC LIMIT ?) ORDER BY id"
                                           : "SELECT time_ms, kind, name, detail, '' FROM"
                                             " (SELECT * FROM records ORDER BY id DESC LIMIT ?) ORDER BY id");
  if (!select) {
    error = sqlite3_errmsg(db.get());
    return std::nullopt;
  }
  // SQLite takes a negative LIMIT as no limit. With ids 1 to 5 and last = 2, the inner query picks
  // 5, 4 and the outer returns 4, 5.
  sqlite3_bind_int64(select.get(), 1, last > 0 ? last : -1);
  std::vector<AnalyticsRecord> records;
  auto text = [&](int column) {
    const unsigned char* value = sqlite3_column_text(select.get(), column);
    return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
  };
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    records.push_back({sqlite3_column_int64(select.get(), 0), text(1), text(2), text(3), text(4)});
  }
  // The loop also ends on an error; partial results are then discarded.
  if (rc != SQLITE_DONE) {
    error = sqlite3_errmsg(db.get());
    return std::nullopt;
  }
  return records;
}

}  // namespace engine::sdk
