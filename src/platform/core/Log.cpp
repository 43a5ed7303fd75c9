/*
 * Sends each log line to stderr and to the attached sinks, one line at a time under a single lock.
 * g_any mirrors whether any output exists and is tested before the lock is taken, so a silent log
 * does almost no work. LogCapture is such a sink: it stores lines under its own mutex, which its
 * readers take too.
 */
#include "platform/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>

namespace engine {

namespace {
using log_output::g_any;
struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  bool echo = true;
  // Call with the lock held after each change to echo or sinks; a missed call would leave Write
  // dropping lines or building text for nobody.
  void Refresh() { g_any = echo || !sinks.empty(); }
};
LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

// Each view must cover a NUL-terminated literal, because Write hands its data() to %s.
std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view head, std::string_view tail) {
  if (!g_any) return;
  std::string text;
  text.reserve(head.size() + tail.size());
  text.append(head).append(tail);
  Write(level, text);
}

// Sinks run in id order with the mutex held. It is not recursive, so a sink must not log or add or
// remove sinks.
void Log::Write(LogLevel level, std::string_view line) {
  if (!g_any) return;
  auto& s = State();
  std::string text(line);
  std::lock_guard lock(s.mutex);
  if (s.echo) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level).data(), text.c_str());
  for (auto& [id, sink] : s.sinks) sink(level, text);
}

int Log::AddSink(Sink sink) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.sinks.emplace(id, std::move(sink));
  s.Refresh();
  return id;
}

void Log::RemoveSink(int id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.erase(id);
  s.Refresh();
}

void Log::SetEchoToStderr(bool echo) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
  s.Refresh();
}

LogCapture::LogCapture() {
  sink_ = Log::AddSink([this](LogLevel level, const std::string& text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, text});
  });
}

// RemoveSink waits for a Write in progress, so no sink call can touch the members once they go.
LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (auto& l : lines_) out.push_back(l.text);
  return out;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) ++n;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
