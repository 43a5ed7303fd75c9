// The engine's log: three levels, one line per call, written to stderr and to any
// attached sink. Used by every layer; tests attach a LogCapture and read the lines.
// Safe to call from any thread.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

namespace log_output {
// Whether a line has anywhere to go (stderr or a sink); kept by Log.cpp, read without the
// lock so that hot paths skip a call and build nothing while nobody listens.
inline std::atomic<bool> g_any{true};
}  // namespace log_output

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);
  static void Write(LogLevel level, std::string_view line);
  /// Two-part forms for hot paths: nothing is built while no output is attached.
  static void Info(std::string_view head, std::string_view tail) {
    if (log_output::g_any.load(std::memory_order_relaxed)) Write(LogLevel::Info, head, tail);
  }
  static void Write(LogLevel level, std::string_view head, std::string_view tail);

  /// Returns an id for RemoveSink. Sinks run on the logging thread, under the log's lock.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  /// Turns the stderr copy off (tests that expect many lines keep their output short).
  static void SetEchoToStderr(bool echo);
};

/// Collects every line logged while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    LogLevel level;
    std::string text;
  };
  std::vector<Line> Lines() const;
  std::vector<std::string> Texts() const;
  bool Contains(std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  int sink_ = 0;
};

}  // namespace engine
