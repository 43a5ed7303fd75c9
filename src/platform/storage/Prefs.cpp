#include "platform/storage/Prefs.h"

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"

namespace engine {

namespace {

// A second game instance holding the write lock makes Save() wait this long, then fail.
constexpr int kBusyTimeoutMs = 1000;

struct StatementDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return nullptr;
  }
  return Statement(stmt);
}

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  // SQLITE_STATIC: the text outlives the step; a megabyte save is not copied again.
  return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
         SQLITE_OK;
}

using StoredValue = std::variant<std::string, std::int32_t, float>;

bool BindValue(sqlite3_stmt* stmt, int index, const StoredValue& value) {
  if (auto* s = std::get_if<std::string>(&value)) return BindText(stmt, index, *s);
  if (auto* i = std::get_if<std::int32_t>(&value)) return sqlite3_bind_int(stmt, index, *i) == SQLITE_OK;
  return sqlite3_bind_double(stmt, index, std::get<float>(value)) == SQLITE_OK;
}

std::optional<StoredValue> ColumnValue(sqlite3_stmt* row, int column, const std::string& key) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      sqlite3_int64 v = sqlite3_column_int64(row, column);
      if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(v);
      Log::Warning("Prefs: \"" + key + "\" holds an integer out of range; ignored");
      return std::nullopt;
    }
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_TEXT:
    case SQLITE_BLOB:
      return std::string(static_cast<const char*>(sqlite3_column_blob(row, column)), sqlite3_column_bytes(row, column));
    default: return std::nullopt;  // NULL: a float NaN was stored; reads as absent
  }
}

bool IsUnreadableDatabase(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string UtcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

std::filesystem::path AsidePath(const std::filesystem::path& path) {
  std::string base = path.string() + ".corrupt-" + UtcStamp();
  std::filesystem::path candidate = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

// Renames the database and its WAL companions together: a stale WAL left next to a new,
// empty file would be replayed into it.
bool MoveAside(const std::filesystem::path& path, const std::filesystem::path& aside) {
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  if (ec) return false;
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path companion = path.string() + suffix;
    if (std::filesystem::exists(companion, ec))
      std::filesystem::rename(companion, aside.string() + suffix, ec);
  }
  return true;
}

// Checked before SQLite sees the file: on closing a connection to a file that is not a
// database SQLite deletes the WAL next to it, which may hold the player's last saves.
bool IsEmptyOrHasDatabaseHeader(const std::filesystem::path& path) {
  static constexpr char kHeader[] = "SQLite format 3";  // followed by a NUL: 16 bytes
  std::ifstream in(path, std::ios::binary);
  if (!in) return true;
  char head[sizeof kHeader] = {};
  in.read(head, sizeof head);
  return in.gcount() == 0 || std::memcmp(head, kHeader, sizeof kHeader) == 0;
}

std::unique_ptr<Prefs>& MainSlot() {
  static std::unique_ptr<Prefs> main;
  return main;
}

}  // namespace

Prefs::Prefs(std::filesystem::path path) : path_(std::move(path)) {}

Prefs::~Prefs() { sqlite3_close_v2(db_); }

std::unique_ptr<Prefs> Prefs::InMemory() {
  auto prefs = std::unique_ptr<Prefs>(new Prefs({}));
  prefs->inMemoryOnly_ = true;
  return prefs;
}

std::unique_ptr<Prefs> Prefs::Open(const std::filesystem::path& path) {
  auto prefs = std::unique_ptr<Prefs>(new Prefs(path));
  OpenFailure failure{SQLITE_NOTADB, "no database header"};
  if (IsEmptyOrHasDatabaseHeader(path) && prefs->Attach(failure)) return prefs;
  if (!IsUnreadableDatabase(failure.code)) {
    Log::Error("Prefs: cannot open \"" + path.string() + "\" (" + failure.reason +
               "); preferences are kept in memory only and will not be saved");
    return prefs;
  }
  std::filesystem::path aside = AsidePath(path);
  if (!MoveAside(path, aside)) {
    Log::Error("Prefs: \"" + path.string() + "\" is not a readable database (" + failure.reason +
               ") and could not be moved aside; preferences are kept in memory only");
    return prefs;
  }
  Log::Error("Prefs: \"" + path.string() + "\" is not a readable database (" + failure.reason +
             "); moved it to \"" + aside.string() + "\" and started empty");
  if (!prefs->Attach(failure))
    Log::Error("Prefs: cannot create \"" + path.string() + "\" (" + failure.reason +
               "); preferences are kept in memory only");
  return prefs;
}

bool Prefs::Attach(OpenFailure& failure) {
  if (OpenAndLoad()) return true;
  failure = db_ ? OpenFailure{sqlite3_extended_errcode(db_), sqlite3_errmsg(db_)}
                : OpenFailure{SQLITE_NOMEM, "out of memory"};
  sqlite3_close_v2(db_);
  db_ = nullptr;
  values_.clear();
  return false;
}

bool Prefs::OpenAndLoad() {
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return false;
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  if (!Exec(db_, "PRAGMA journal_mode=WAL") || !Exec(db_, "PRAGMA synchronous=FULL") ||
      !Exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)"))
    return false;
  Statement select = Prepare(db_, "SELECT key, value FROM prefs");
  if (!select) return false;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = select.get();
    std::string key(static_cast<const char*>(sqlite3_column_blob(row, 0)), sqlite3_column_bytes(row, 0));
    if (auto value = ColumnValue(row, 1, key)) values_[key] = std::move(*value);
  }
  return rc == SQLITE_DONE;
}

Prefs& Prefs::Main() {
  auto& slot = MainSlot();
  if (!slot) {
    Log::Warning("Prefs: no store opened; preferences are kept in memory only");
    slot = InMemory();
  }
  return *slot;
}

void Prefs::SetMain(std::unique_ptr<Prefs> prefs) { MainSlot() = std::move(prefs); }

const Prefs::Value* Prefs::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
  const Value* v = Find(key);
  const auto* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(fallback);
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t fallback) const {
  const Value* v = Find(key);
  const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
  return i ? *i : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
  const Value* v = Find(key);
  const auto* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : fallback;
}

void Prefs::Set(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
  dirty_.emplace(key);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Prefs::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }

bool Prefs::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void Prefs::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_.emplace(key);
}

void Prefs::DeleteAll() {
  values_.clear();
  dirty_.clear();
  clearAll_ = true;
}

bool Prefs::HasPendingChanges() const { return clearAll_ || !dirty_.empty(); }

bool Prefs::Save() {
  if (!HasPendingChanges()) return true;
  if (!db_ && !inMemoryOnly_) {
    Log::Error("Prefs: Save failed, \"" + path_.string() + "\" is not open");
    return false;
  }
  if (db_ && !WriteChanges()) {
    Log::Error("Prefs: Save to \"" + path_.string() + "\" failed (" + sqlite3_errmsg(db_) +
               "); the changes stay pending");
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    return false;
  }
  dirty_.clear();
  clearAll_ = false;
  return true;
}

bool Prefs::WriteChanges() {
  // IMMEDIATE takes the write lock up front, so a busy database fails here and not halfway.
  if (!Exec(db_, "BEGIN IMMEDIATE")) return false;
  if (clearAll_ && !Exec(db_, "DELETE FROM prefs")) return false;
  Statement upsert = Prepare(db_,
                             "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  Statement erase = Prepare(db_, "DELETE FROM prefs WHERE key = ?1");
  if (!upsert || !erase) return false;
  for (const std::string& key : dirty_) {
    const Value* value = Find(key);
    sqlite3_stmt* stmt = value ? upsert.get() : erase.get();
    sqlite3_reset(stmt);
    if (!BindText(stmt, 1, key) || (value && !BindValue(stmt, 2, *value))) return false;
    if (sqlite3_step(stmt) != SQLITE_DONE) return false;
  }
  return Exec(db_, "COMMIT");
}

}  // namespace engine
