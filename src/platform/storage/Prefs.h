// The preferences store: typed string / int / float values by key, kept in memory and
// written to one SQLite file by Save(), all pending sets and deletes in one transaction.
// Used by the save data, settings and every "has the player seen this" flag. Main thread only.
//
//   auto& prefs = engine::Prefs::Main();      // opened by the app as "prefs.sqlite" in the data folder
//   prefs.SetInt("BgMusicMuted", 1);
//   if (!prefs.Save()) { ... }                // nothing reaches the disk before Save()
//   int muted = prefs.GetInt("BgMusicMuted", 0);
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

class Prefs {
 public:
  /// The file name the app uses inside its data folder.
  static constexpr std::string_view kFileName = "prefs.sqlite";

  /// Opens (or creates) the store at `path` and loads every value into memory. A file that
  /// is not a readable database is renamed to "<path>.corrupt-<time>" and the store starts
  /// empty. An empty file beside a write-ahead log is renamed so with its log, and the saves the
  /// log holds are read from a scratch copy into the new store. A store that cannot be written
  /// (a read-only folder or file, a full disk) is read without writing, its log included, and
  /// its changes stay pending until it can be written (see Problem). When the file cannot be
  /// read at all (or is not a regular file) the store still works, in memory only, and every
  /// Save() fails without touching the file. Never returns null.
  static std::unique_ptr<Prefs> Open(const std::filesystem::path& path);
  /// A store with no file behind it; Save() succeeds and keeps nothing.
  static std::unique_ptr<Prefs> InMemory();

  /// The process-wide store the game reads and writes. Until SetMain is called it is an
  /// in-memory store (a warning is logged once), so nothing a caller does is lost silently.
  static Prefs& Main();
  static void SetMain(std::unique_ptr<Prefs> prefs);

  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  /// Each Get returns `fallback` when the key is absent or holds a value of another type.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, std::int32_t value);
  /// A NaN reads back until the next Open only: SQLite stores it as NULL, which reads as absent.
  void SetFloat(std::string_view key, float value);

  bool HasKey(std::string_view key) const;
  /// Every key beginning with `prefix`, in byte order.
  std::vector<std::string> KeysStartingWith(std::string_view prefix) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes every change since the last successful Save() in one durable transaction
  /// (WAL, synchronous=FULL): once it returns true the values survive a crash or power
  /// loss. On failure it logs, keeps the changes pending and returns false.
  /// While the file cannot be written, each Save() tries it again.
  bool Save();
  bool HasPendingChanges() const;

  /// Why the file cannot be written right now (None once a Save() has succeeded again).
  enum class WriteProblem { None, ReadOnly, DiskFull, Unreadable };
  WriteProblem Problem() const { return problem_; }
  /// Seconds between the frame loop's tries of the pending changes while the file cannot be written.
  static constexpr double kRetrySeconds = 5;
  /// Saves the pending changes when the file could not be written and kRetrySeconds have passed
  /// since the last try; `now` is the app's real time in seconds. Called every frame by the app.
  void RetryWhenDue(double now);

  /// Empty for an in-memory store.
  const std::filesystem::path& FilePath() const { return path_; }

 private:
  using Value = std::variant<std::string, std::int32_t, float>;

  struct OpenFailure {
    int code;  // SQLite's extended result code
    std::string reason;
    int systemErrno = 0;  // the operating system's error behind it, when SQLite knows it
  };

  explicit Prefs(std::filesystem::path path);
  void Set(std::string_view key, Value value);
  const Value* Find(std::string_view key) const;
  /// Opens path_ and loads every value; on failure leaves the store closed and empty.
  bool Attach(OpenFailure& failure);
  /// Opens path_ for writing (creating it when missing) without reading anything.
  bool OpenForWriting();
  bool OpenAndLoad();
  /// After `failure` to open for writing: reads the values without writing anything beside the
  /// file, and notes why it cannot be written. False when an existing file could not be read.
  bool AttachReadOnly(const OpenFailure& failure);
  /// Logs a new problem (a repeat of the current one stays quiet) and keeps it.
  void NoteProblem(WriteProblem problem, const std::string& reason);
  void RecoverFromWal();
  static bool ReadWalCopy(const std::filesystem::path& aside, std::map<std::string, Value, std::less<>>& values,
                          std::string& error);
  /// On failure `failure` says why (a full disk, an I/O error, a busy store).
  bool WriteChanges(OpenFailure& failure);
  /// Writes the pending changes, opening the file for writing first when it is not open.
  bool WriteToFile();
  OpenFailure LastFailure() const;

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  bool inMemoryOnly_ = false;
  WriteProblem problem_ = WriteProblem::None;
  double lastRetry_ = 0;
  std::map<std::string, Value, std::less<>> values_;
  // Keys changed since the last Save(); a key missing from values_ is a delete.
  std::set<std::string, std::less<>> dirty_;
  bool clearAll_ = false;
};

}  // namespace engine
