#include "platform/storage/Prefs.h"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/AsideName.h"
#include "platform/storage/Persistence.h"

namespace engine {

namespace {

// A second game instance holding the write lock makes Save() wait this long, then fail.
constexpr int kBusyTimeoutMs = 1000;

struct StatementDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Gives null on failure; the reason stays with the connection, where the callers read it with
// sqlite3_errmsg.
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

// The SQLite storage class is the only record of a value's type, and ColumnValue maps it back. The
// value column is declared without a type, so SQLite converts nothing: the string "12" stays text
// and 1.0f stays a float.
bool BindValue(sqlite3_stmt* stmt, int index, const StoredValue& value) {
  if (auto* s = std::get_if<std::string>(&value)) return BindText(stmt, index, *s);
  if (auto* i = std::get_if<std::int32_t>(&value)) return sqlite3_bind_int(stmt, index, *i) == SQLITE_OK;
  return sqlite3_bind_double(stmt, index, std::get<float>(value)) == SQLITE_OK;
}

std::optional<StoredValue> ColumnValue(sqlite3_stmt* row, int column, const std::string& key) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      sqlite3_int64 v = sqlite3_column_int64(row, column);
      // 2147483647 is accepted; 2147483648 would wrap when narrowed, so the key reads as absent
      // instead.
      if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(v);
      Log::Warning("Prefs: \"" + key + "\" holds an integer out of range; ignored");
      return std::nullopt;
    }
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_TEXT:
    case SQLITE_BLOB:
      // Taken as bytes with an explicit length, so a NUL inside the string does not cut it short.
      return std::string(static_cast<const char*>(sqlite3_column_blob(row, column)), sqlite3_column_bytes(row, column));
    default: return std::nullopt;  // NULL: a float NaN was stored; reads as absent
  }
}

// The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, SQLITE_CORRUPT. Only these two codes let Open replace the file; a locked or
// forbidden one may hold good data.
bool IsUnreadableDatabase(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Renames the database and its WAL companions together: a stale WAL left next to a new,
// empty file would be replayed into it.
bool MoveAside(const std::filesystem::path& path, const std::filesystem::path& aside) {
  std::error_code ec;
  // The database goes first: if it cannot be renamed, the companions have not been touched and
  // still sit beside it.
  std::filesystem::rename(path, aside, ec);
  if (ec) return false;
  for (const char* suffix : {"-wal", "-shm"}) {
    // SQLite finds the companions by adding the suffix to the full file name, so the renamed set
    // keeps the same pairing and WalOf(aside) finds the log.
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
  // A missing or unopenable file passes, so that SQLite creates it or reports the real error.
  if (!in) return true;
  char head[sizeof kHeader] = {};
  in.read(head, sizeof head);
  return in.gcount() == 0 || std::memcmp(head, kHeader, sizeof kHeader) == 0;
}

std::filesystem::path WalOf(const std::filesystem::path& path) { return path.string() + "-wal"; }

// SQLite deletes the WAL of an empty database file when it opens it, and with it every save
// not yet copied into the file.
bool IsEmptyBesideWal(const std::filesystem::path& path) {
  std::error_code ec;
  // On error file_size returns the largest possible value, which would pass the "> 0" test; hence
  // the check of ec after each call.
  return std::filesystem::file_size(path, ec) == 0 && !ec && std::filesystem::file_size(WalOf(path), ec) > 0 && !ec;
}

// The page size a WAL was written with (its header's bytes 8..11, big-endian); 0 when unreadable.
std::uint32_t WalPageSize(const std::filesystem::path& wal) {
  std::ifstream in(wal, std::ios::binary);
  unsigned char header[12] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
  // Bytes 00 00 10 00 give 0x1000, a page size of 4096.
  std::uint32_t size = (std::uint32_t{header[8]} << 24) | (header[9] << 16) | (header[10] << 8) | header[11];
  // A page size must be a power of two from 512 to 65536: 4096 & 4095 is 0 and passes, 5000 & 4999
  // is not and gives 0. The bound also limits the file that ReadWalCopy builds from this number.
  return size >= 512 && size <= 65536 && (size & (size - 1)) == 0 ? size : 0;
}

// A temporary folder that lives as long as the object. An empty path means it could not be made,
// and the destructor then removes nothing.
struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pinafore-prefs-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

using ValueMap = std::map<std::string, StoredValue, std::less<>>;

bool LoadValues(sqlite3* db, ValueMap& values) {
  Statement select = Prepare(db, "SELECT key, value FROM prefs");
  if (!select) return false;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = select.get();
    std::string key(static_cast<const char*>(sqlite3_column_blob(row, 0)), sqlite3_column_bytes(row, 0));
    if (auto value = ColumnValue(row, 1, key)) values[key] = std::move(*value);
  }
  return rc == SQLITE_DONE;
}

// "file:" address of `path` for SQLite, every byte but the plain ones percent-encoded.
std::string FileUri(const std::filesystem::path& path, const char* query) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?" + query;
}

bool ReadUri(const std::string& uri, ValueMap& values, int flags = SQLITE_OPEN_READONLY) {
  sqlite3* db = nullptr;
  const bool read = sqlite3_open_v2(uri.c_str(), &db, flags | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
                    LoadValues(db, values);
  sqlite3_close_v2(db);
  if (!read) values.clear();
  return read;
}

// The store and its log copied to a scratch folder, where SQLite may make what it needs to read the log.
bool ReadScratchCopy(const std::filesystem::path& path, ValueMap& values) {
  ScratchFolder scratch;
  if (scratch.path.empty()) return false;
  const std::filesystem::path copy = scratch.path / Prefs::kFileName;
  std::error_code ec;
  std::filesystem::copy_file(path, copy, ec);
  if (!ec) std::filesystem::copy_file(WalOf(path), WalOf(copy), ec);
  return !ec && ReadUri(FileUri(copy, "mode=rw"), values, SQLITE_OPEN_READWRITE);
}

// Reads the store without writing anything beside it: SQLite's read-only mode reads the log
// through its shared-memory file when it can; a store with no log is the file alone
// (immutable); a log that cannot be read in place (its shared-memory file missing in a folder
// that cannot be written) is read from a scratch copy.
bool ReadWithoutWriting(const std::filesystem::path& path, ValueMap& values) {
  if (ReadUri(FileUri(path, "mode=ro"), values)) return true;
  std::error_code ec;
  const auto walSize = std::filesystem::file_size(WalOf(path), ec);
  if (!ec && walSize > 0) return ReadScratchCopy(path, values);
  return ReadUri(FileUri(path, "immutable=1"), values);
}

Prefs::WriteProblem WhyNotWritable(const std::filesystem::path& path, int code, int systemErrno) {
  // A file size limit (EFBIG) stops the store growing just as a full disk does.
  if ((code & 0xff) == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT || systemErrno == EFBIG)
    return Prefs::WriteProblem::DiskFull;
  struct statvfs disk {};
  if (statvfs(path.parent_path().c_str(), &disk) == 0 && !(disk.f_flag & ST_RDONLY) && disk.f_bavail == 0)
    return Prefs::WriteProblem::DiskFull;
  return Prefs::WriteProblem::ReadOnly;
}

bool IsBusy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

std::unique_ptr<Prefs>& MainSlot() {
  static std::unique_ptr<Prefs> main;
  return main;
}

}  // namespace

Prefs::Prefs(std::filesystem::path path) : path_(std::move(path)) {}

// Pending changes are not written here; the owner must call Save() first. Closing a null
// connection does nothing.
Prefs::~Prefs() { sqlite3_close_v2(db_); }

// The flag tells this store from one whose open failed: both have a null db_, but only this one
// may report a successful Save().
std::unique_ptr<Prefs> Prefs::InMemory() {
  auto prefs = std::unique_ptr<Prefs>(new Prefs({}));
  prefs->inMemoryOnly_ = true;
  return prefs;
}

std::unique_ptr<Prefs> Prefs::Open(const std::filesystem::path& path) {
  auto prefs = std::unique_ptr<Prefs>(new Prefs(path));
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    // A pipe or a device would block the header check forever; a folder cannot be a store.
    prefs->NoteProblem(WriteProblem::Unreadable, "Prefs: \"" + path.string() + "\" is not a regular file");
    return prefs;
  }
  if (IsEmptyBesideWal(path)) {
    prefs->RecoverFromWal();
    return prefs;
  }
  OpenFailure failure{SQLITE_NOTADB, "no database header"};
  if (IsEmptyOrHasDatabaseHeader(path) && prefs->Attach(failure)) return prefs;
  if (!IsUnreadableDatabase(failure.code)) {
    prefs->AttachReadOnly(failure);
    return prefs;
  }
  std::filesystem::path aside = AsidePath(path);
  if (!MoveAside(path, aside)) {
    prefs->NoteProblem(WriteProblem::Unreadable, "Prefs: \"" + path.string() + "\" is not a readable database (" +
                                                     failure.reason + ") and could not be moved aside");
    return prefs;
  }
  Log::Error("Prefs: \"" + path.string() + "\" is not a readable database (" + failure.reason +
             "); moved it to \"" + aside.string() + "\" and started empty");
  if (!prefs->Attach(failure)) prefs->AttachReadOnly(failure);
  return prefs;
}

void Prefs::RecoverFromWal() {
  const std::filesystem::path aside = AsidePath(path_);
  if (!MoveAside(path_, aside)) {
    NoteProblem(WriteProblem::Unreadable,
                "Prefs: \"" + path_.string() + "\" is empty beside its write-ahead log, which could not be moved aside");
    return;
  }
  std::string error;
  std::map<std::string, Value, std::less<>> recovered;
  const bool read = ReadWalCopy(aside, recovered, error);
  OpenFailure failure{};
  if (!Attach(failure)) AttachReadOnly(failure);
  if (!read) {
    Log::Error("Prefs: \"" + path_.string() + "\" was empty beside its write-ahead log; kept both aside as \"" +
               aside.string() + "\" but could not read the saves it holds (" + error + "); started empty");
    return;
  }
  for (auto& [key, value] : recovered) Set(key, std::move(value));
  const bool saved = Save();
  Log::Error("Prefs: \"" + path_.string() + "\" was empty beside its write-ahead log; kept both aside as \"" +
             aside.string() + "\" and recovered " + std::to_string(recovered.size()) + " values" +
             (saved ? "" : " (not yet stored)"));
}

bool Prefs::ReadWalCopy(const std::filesystem::path& aside, std::map<std::string, Value, std::less<>>& values,
                        std::string& error) {
  // Worked on in a scratch copy, so the kept copy stays exactly as it was found. A database
  // file one page long lets SQLite read the WAL, which holds every page written since the file
  // was created (page 1 included).
  const std::uint32_t pageSize = WalPageSize(WalOf(aside));
  ScratchFolder scratch;
  if (pageSize == 0 || scratch.path.empty()) {
    error = pageSize == 0 ? "the log has no readable header" : "no scratch folder";
    return false;
  }
  const std::filesystem::path copy = scratch.path / kFileName;
  std::error_code ec;
  std::filesystem::copy_file(WalOf(aside), WalOf(copy), ec);
  {
    // The stream's scope ends before Attach, so the page is flushed and the file closed when
    // SQLite opens it.
    std::ofstream page(copy, std::ios::binary);
    page << std::string(pageSize, '\0');
    if (!page) error = "cannot write the scratch copy";
  }
  if (ec) error = ec.message();
  if (!error.empty()) return false;
  // Declared after the scratch folder and so destroyed before it: the connection closes first,
  // then the files are removed.
  Prefs scratchStore(copy);
  OpenFailure failure{};
  if (!scratchStore.Attach(failure)) {
    error = failure.reason;
    return false;
  }
  values = std::move(scratchStore.values_);
  return true;
}

Prefs::OpenFailure Prefs::LastFailure() const {
  if (!db_) return {SQLITE_NOMEM, "out of memory"};
  if (sqlite3_errcode(db_) == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1)
    return {SQLITE_READONLY, "the file can only be read"};
  return {sqlite3_extended_errcode(db_), sqlite3_errmsg(db_), sqlite3_system_errno(db_)};
}

bool Prefs::Attach(OpenFailure& failure) {
  if (OpenAndLoad()) return true;
  failure = LastFailure();
  sqlite3_close_v2(db_);
  db_ = nullptr;
  values_.clear();
  return false;
}

bool Prefs::OpenForWriting() {
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return false;
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // SQLite opens a file it may not write for reading only, and says so only at the first write.
  return sqlite3_db_readonly(db_, "main") == 0 && Exec(db_, "PRAGMA journal_mode=WAL") &&
         Exec(db_, "PRAGMA synchronous=FULL") &&
         Exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)");
}

bool Prefs::OpenAndLoad() { return OpenForWriting() && LoadValues(db_, values_); }

bool Prefs::AttachReadOnly(const OpenFailure& failure) {
  std::error_code ec;
  const bool exists = std::filesystem::exists(path_, ec);
  const bool read = !ec && (!exists || std::filesystem::file_size(path_, ec) == 0 || ReadWithoutWriting(path_, values_));
  if (!read) {
    NoteProblem(WriteProblem::Unreadable, "Prefs: cannot open \"" + path_.string() + "\" (" + failure.reason + ")");
    return false;
  }
  NoteProblem(WhyNotWritable(path_, failure.code, failure.systemErrno),
              "Prefs: cannot open \"" + path_.string() + "\" for writing (" + failure.reason + ")");
  return true;
}

void Prefs::NoteProblem(WriteProblem problem, const std::string& reason) {
  if (problem == problem_) return;
  problem_ = problem;
  switch (problem) {
    case WriteProblem::None: break;
    case WriteProblem::ReadOnly:
      Log::Error(reason + "; it cannot be written now: what it holds is read, changes wait until it can be written");
      break;
    case WriteProblem::DiskFull:
      Log::Error(reason + "; the disk is full: what it holds is read, changes wait until there is space");
      break;
    case WriteProblem::Unreadable:
      Log::Error(reason + "; preferences are kept in memory only and will not be saved");
      break;
  }
}

Prefs& Prefs::Main() {
  auto& slot = MainSlot();
  if (!slot) {
    Log::Warning("Prefs: no store opened; preferences are kept in memory only");
    slot = InMemory();
  }
  return *slot;
}

// Destroys the previous store with its unsaved changes; references obtained earlier from Main()
// must not be used afterwards.
void Prefs::SetMain(std::unique_ptr<Prefs> prefs) { MainSlot() = std::move(prefs); }

// The pointer leads into the map and holds until that key is deleted or the map is cleared.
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

// Marks the key even when the value is unchanged. Repeated sets of one key leave one dirty entry,
// so Save writes only the last value.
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

// Keys sharing a prefix are neighbours in the sorted map: with "a1", "b1", "b2", "c1" and prefix
// "b" the scan starts at "b1" and stops at "c1". The result holds copies, so a caller may delete
// keys while looping over it.
std::vector<std::string> Prefs::KeysStartingWith(std::string_view prefix) const {
  std::vector<std::string> keys;
  for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.starts_with(prefix); ++it)
    keys.push_back(it->first);
  return keys;
}

void Prefs::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_.emplace(key);
}

// Emptying the table covers the earlier dirty keys. Keys set afterwards become dirty again, and
// WriteChanges inserts them after the table-wide delete.
void Prefs::DeleteAll() {
  values_.clear();
  dirty_.clear();
  clearAll_ = true;
}

bool Prefs::HasPendingChanges() const { return clearAll_ || !dirty_.empty(); }

bool Prefs::Save() {
  if (!HasPendingChanges()) return true;
  if (!inMemoryOnly_ && !WriteToFile()) return false;
  dirty_.clear();
  clearAll_ = false;
  if (db_) PersistDataFolder();
  return true;
}

void Prefs::RetryWhenDue(double now) {
  if (problem_ == WriteProblem::None || problem_ == WriteProblem::Unreadable || !HasPendingChanges()) return;
  if (now - lastRetry_ < kRetrySeconds) return;
  lastRetry_ = now;
  Save();
}

bool Prefs::WriteToFile() {
  if (problem_ == WriteProblem::Unreadable) {
    // What the file holds was never read: writing the changes could replace it.
    Log::Error("Prefs: Save failed, \"" + path_.string() + "\" could not be read and is left as it is");
    return false;
  }
  OpenFailure failure{};
  const bool open = db_ || OpenForWriting();
  if (!open) failure = LastFailure();
  if (open && WriteChanges(failure)) {
    if (problem_ != WriteProblem::None) Log::Info("Prefs: \"" + path_.string() + "\" can be written again; saved");
    problem_ = WriteProblem::None;
    return true;
  }
  if (db_ && !sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
  const std::string head = "Prefs: Save to \"" + path_.string() + "\" failed (" + failure.reason + ")";
  if (IsBusy(failure.code)) {
    Log::Error(head + "; the changes stay pending");
    return false;
  }
  // The next try opens the file afresh: a connection SQLite could only open read-only stays so.
  sqlite3_close_v2(db_);
  db_ = nullptr;
  NoteProblem(WhyNotWritable(path_, failure.code, failure.systemErrno), head);
  return false;
}

bool Prefs::WriteChanges(OpenFailure& failure) {
  // Read at the failing step: finalizing the statements on the way out resets SQLite's message
  // to "not an error".
  auto fail = [&] {
    failure = LastFailure();
    return false;
  };
  // IMMEDIATE takes the write lock up front, so a busy database fails here and not halfway.
  if (!Exec(db_, "BEGIN IMMEDIATE")) return fail();
  if (clearAll_ && !Exec(db_, "DELETE FROM prefs")) return fail();
  Statement upsert = Prepare(db_,
                             "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  Statement erase = Prepare(db_, "DELETE FROM prefs WHERE key = ?1");
  if (!upsert || !erase) return fail();
  for (const std::string& key : dirty_) {
    const Value* value = Find(key);
    sqlite3_stmt* stmt = value ? upsert.get() : erase.get();
    sqlite3_reset(stmt);
    if (!BindText(stmt, 1, key) || (value && !BindValue(stmt, 2, *value))) return fail();
    if (sqlite3_step(stmt) != SQLITE_DONE) return fail();
  }
  return Exec(db_, "COMMIT") || fail();
}

}  // namespace engine
