// Parses an automation script (--script FILE): one command a line, "#" starts a comment
// line, blank lines are skipped. Used by the ScriptDriver, which runs the commands; every
// error is found here, before anything runs, and names its line.
//
//   auto script = engine::ParseScript(text);
//   if (!script.errors.empty()) { print them; exit 2; }
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyChord.h"

namespace engine {

enum class ScriptOp { Wait, Frames, Until, Tap, TapAt, Drag, Type, Key, Drop, Screenshot, Expect, ExpectText, ExpectPref, Tree, Log };

struct ScriptCommand {
  ScriptOp op = ScriptOp::Tree;
  int line = 0;          // 1-based line in the file
  std::string source;    // the line as written (control characters escaped), for reports
  std::string target;    // object path, file, pref key, or text to type
  std::string value;     // expected text / pref value
  std::optional<std::string> pointer;  // expect-pref: where in the pref's JSON to look
  bool active = true;    // until / expect: the state waited for or expected
  double seconds = 0;    // wait, drag duration, until timeout
  int frames = 0;        // frames
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // tap-at (x1, y1), drag (x1, y1) → (x2, y2)
  KeyChord chord;        // key
};

struct Script {
  std::vector<ScriptCommand> commands;
  /// "line N: what is wrong", in line order: the first kMaxReportedErrors problems.
  std::vector<std::string> errors;
  /// Problems found after those.
  size_t moreErrors = 0;
};

/// A hopeless script (a binary file, a huge paste) must not flood the terminal.
inline constexpr size_t kMaxReportedErrors = 20;

/// Seconds `until` waits when the script gives no timeout.
inline constexpr double kDefaultUntilTimeout = 10.0;
/// Seconds a drag takes when the script gives none.
inline constexpr double kDefaultDragSeconds = 0.3;

Script ParseScript(std::string_view text);

}  // namespace engine
