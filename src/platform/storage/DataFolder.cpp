/*
 * Finds, creates and locks one folder, and reads and replaces files inside it. Reads and writes
 * first pass their relative path through Resolve, which refuses names that lead outside. A write
 * goes to a temporary file beside the target and is renamed over it once synced. The temporary
 * name carries the writer's process id, which the start-up cleanup reads back to tell abandoned
 * files from those still being written.
 */
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/Persistence.h"

namespace engine {

namespace {

// An empty HOME counts as unset; the account database comes next, then the current directory.
std::filesystem::path HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return std::filesystem::current_path();
}

std::optional<DataFolder>& MainSlot() {
  static std::optional<DataFolder> main;
  return main;
}

// write may take only part of the bytes: if 4 of 10 are taken, the loop goes on with the last 6.
// An interrupted call is retried; a result of 0 counts as failure, so the loop cannot spin
// forever.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// A rename changes the directory, not the file, so syncing the file alone would not make the new
// name survive a power loss.
bool SyncDirectory(const std::filesystem::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// The new content is complete and on disk before the rename makes it the file.
bool ReplaceFile(const std::filesystem::path& target, std::string_view bytes, std::string& error) {
  static std::atomic<unsigned> counter{0};
  // Beside the target, because rename cannot cross file systems. Process id and counter keep names
  // apart between processes and threads, and O_EXCL refuses a name that already exists.
  std::filesystem::path temp =
      target.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Taken before close, which may change errno. A close error is reported only when the earlier
  // steps succeeded.
  if (!written) error = std::strerror(errno);
  if (::close(fd) != 0 && written) {
    error = std::strerror(errno);
    written = false;
  }
  if (written && ::rename(temp.c_str(), target.c_str()) == 0) {
    // The new content is already in place here, so a failed flush is a warning and the write still
    // counts as done.
    if (!SyncDirectory(target.parent_path())) Log::Warning("DataFolder: could not flush the folder of " + target.string());
    return true;
  }
  // `written` is still true only when the rename failed, so errno is the rename's; it must be read
  // before unlink.
  if (written) error = std::strerror(errno);
  ::unlink(temp.c_str());
  return false;
}

// The writer's process id in a temporary file's name ("<name>.tmp-<pid>" or "<name>.tmp-<pid>-<n>").
std::optional<pid_t> TemporaryWriter(const std::string& name) {
  // "GameSettings.json.tmp-4321-7" leaves "4321-7" after the mark, and so process 4321. Without a
  // second dash the whole rest must be digits. A name that starts with the mark is not accepted.
  const auto mark = name.rfind(".tmp-");
  if (mark == std::string::npos || mark == 0) return std::nullopt;
  std::string_view rest = std::string_view(name).substr(mark + 5);
  const auto dash = rest.find('-');
  auto digits = [](std::string_view s) {
    return !s.empty() && s.size() <= 10 && s.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!digits(rest.substr(0, dash)) || (dash != std::string_view::npos && !digits(rest.substr(dash + 1))))
    return std::nullopt;
  const long pid = std::stol(std::string(rest.substr(0, dash)));
  // Zero and negative ids mean process groups to kill, so they must not reach IsRunning.
  if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return std::nullopt;
  return static_cast<pid_t>(pid);
}

// Signal 0 delivers nothing and only tests that the process exists; EPERM means it does, under
// another user.
bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "pinafore";
  return HomeDirectory() / ".local" / "share" / "pinafore";
}

DataFolder DataFolder::Open(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::path root = std::filesystem::absolute(dir.empty() ? DefaultPath() : dir, ec).lexically_normal();
  std::filesystem::create_directories(root, ec);
  if (ec) Log::Error("DataFolder: cannot create \"" + root.string() + "\": " + ec.message());
  return DataFolder(root);
}

DataFolder& DataFolder::Main() {
  auto& slot = MainSlot();
  if (!slot) slot = Open();
  return *slot;
}

void DataFolder::SetMain(DataFolder folder) { MainSlot() = std::move(folder); }

std::optional<std::filesystem::path> DataFolder::Resolve(std::string_view relative) const {
  std::filesystem::path rel(relative);
  if (rel.empty() || rel.has_root_path()) return std::nullopt;
  // Normalising first lets "a/../b" through as "b", while "a/../../b" becomes "../b" and "a/.."
  // becomes ".", both refused.
  std::filesystem::path normal = rel.lexically_normal();
  if (normal.empty() || normal == "." || *normal.begin() == "..") return std::nullopt;
  return root_ / normal;
}

bool DataFolder::Lock() const {
  const std::filesystem::path file = root_ / "pinafore.lock";
  // Kept open (and locked) until the process ends; never closed on purpose.
  static int held = -1;
  // The descriptor is shared by all DataFolder objects, so a process holds one such lock at a
  // time. flock belongs to the opened file, so without this close a second call on the same folder
  // would be refused by the process's own lock.
  if (held >= 0) ::close(held);
  held = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // In a folder that cannot be written an existing lock file still locks, opened for reading.
  if (held < 0 && (errno == EROFS || errno == EACCES)) held = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (held < 0) {
    Log::Warning("DataFolder: cannot make the lock file \"" + file.string() + "\": " + std::strerror(errno));
    return true;
  }
  if (::flock(held, LOCK_EX | LOCK_NB) == 0) return true;
  // Saved before logging and close can change errno. Only a lock held elsewhere gives false; other
  // failures let the game go on.
  const bool inUse = errno == EWOULDBLOCK;
  if (!inUse) Log::Warning("DataFolder: cannot lock \"" + file.string() + "\": " + std::strerror(errno));
  ::close(held);
  held = -1;
  return !inUse;
}

void DataFolder::RemoveStaleTemporaryFiles() const {
  std::error_code ec;
  // Links are not followed: only what is really inside the folder is looked at.
  std::filesystem::recursive_directory_iterator it(root_, std::filesystem::directory_options::skip_permission_denied, ec);
  for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // The link test comes first because is_regular_file follows links.
    if (it->is_symlink(ec) || !it->is_regular_file(ec)) continue;
    const auto writer = TemporaryWriter(it->path().filename().string());
    if (!writer || IsRunning(*writer)) continue;
    std::error_code removed;
    // A file that vanished meanwhile gives false without an error, and nothing is logged.
    if (std::filesystem::remove(it->path(), removed))
      Log::Info("DataFolder: removed \"" + it->path().string() + "\", left half-written by a game that ended");
    else if (removed)
      Log::Warning("DataFolder: cannot remove the stale \"" + it->path().string() + "\": " + removed.message());
  }
}

std::optional<std::string> DataFolder::ReadFile(std::string_view relative) const {
  auto path = Resolve(relative);
  std::error_code ec;
  if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  // A failed open gives nothing, while an empty file leaves `in` good and gives an empty string.
  if (!in.good() && !in.eof()) return std::nullopt;
  return std::move(content).str();
}

bool DataFolder::WriteFile(std::string_view relative, std::string_view bytes) const {
  auto path = Resolve(relative);
  if (!path) {
    Log::Error("DataFolder: refused to write \"" + std::string(relative) + "\", it is not a path inside the folder");
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(path->parent_path(), ec);
  std::string error = ec ? ec.message() : "";
  if (ec || !ReplaceFile(*path, bytes, error)) {
    Log::Error("DataFolder: cannot write \"" + path->string() + "\": " + error);
    return false;
  }
  // Reached only after the rename, so the copy includes the new content.
  PersistDataFolder();
  return true;
}

}  // namespace engine
