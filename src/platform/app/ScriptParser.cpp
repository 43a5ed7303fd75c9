/*
 * Turns script text into a list of commands, one per line, and gathers readable errors instead of
 * stopping at the first. ParseScript trims each line, skips blank ones and # comments, looks the
 * first word up in the table of commands and splits the rest into words. ParseArgs then checks
 * those words and fills in the fields its command uses. A line with a problem adds an error and no
 * command, and numbering counts skipped lines too, so reports match the file.
 */
#include "platform/app/ScriptParser.h"

#include <cmath>
#include <map>
#include <optional>

#include "platform/core/LogText.h"
#include "platform/core/NumberText.h"

namespace engine {

namespace {

// When `error` is set, the words are incomplete and must not be used.
struct Tokens {
  std::vector<std::string> words;
  std::string error;
};

// Words split at blanks; "double quoted" words may hold blanks, \" and \\.
Tokens Split(std::string_view line) {
  Tokens out;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    std::string word;
    // A quote is special only at the start of a word: a"b stays one word with the quote in it. The
    // closing quote ends the word even without a blank after it, so "a"b gives two words.
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash escapes only a quote or another backslash. Before any other character it is
        // kept, so "C:\dir" needs no doubling.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
        word += c;
      }
      if (!closed) {
        out.error = "unclosed quote";
        return out;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
    }
    // An empty pair of quotes still adds a word, which lets expect-text be given an empty text.
    out.words.push_back(std::move(word));
  }
  return out;
}

// Infinities and NaN are refused along with text that is no number, so the range checks and casts
// of the callers deal only with finite values.
std::optional<double> Number(const std::string& word) {
  std::optional<double> v = ParseDouble(word);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

std::optional<bool> State(const std::string& word) {
  if (word == "active") return true;
  if (word == "inactive") return false;
  return std::nullopt;
}

// The carriage return is dropped only at the end, where files with CRLF line ends leave it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Fills `cmd` from the words after the command name; returns the error, or "" when fine.
std::string ParseArgs(ScriptCommand& cmd, const std::vector<std::string>& a, std::string_view rest) {
  auto count = [&](size_t lo, size_t hi) { return a.size() >= lo && a.size() <= hi; };
  auto nonNegative = [](const std::string& w) -> std::optional<double> {
    auto v = Number(w);
    if (!v || *v < 0) return std::nullopt;
    return v;
  };
  switch (cmd.op) {
    case ScriptOp::Wait: {
      if (!count(1, 1)) return "usage: wait SECONDS";
      auto s = nonNegative(a[0]);
      if (!s) return "wait needs a number of seconds >= 0, got '" + a[0] + "'";
      cmd.seconds = *s;
      return "";
    }
    case ScriptOp::Frames: {
      if (!count(1, 1)) return "usage: frames N";
      auto n = nonNegative(a[0]);
      // The upper bound is tested before the cast, so the value fits an int. Both 2.5 and 1e8 are
      // refused with this message.
      if (!n || *n != std::floor(*n) || *n > 1e7) return "frames needs a whole number >= 0, got '" + a[0] + "'";
      cmd.frames = static_cast<int>(*n);
      return "";
    }
    case ScriptOp::Until: {
      if (!count(1, 4)) return "usage: until PATH [active|inactive] [timeout SECONDS]";
      cmd.target = a[0];
      cmd.seconds = kDefaultUntilTimeout;
      // `i` steps over the optional parts. For `until A inactive timeout 5` the state word moves
      // it to 2 and 2 + 2 equals the four words; for `until A timeout 5` it stays at 1 and 1 + 2
      // equals three. A trailing `timeout` without a number fails the same sum.
      size_t i = 1;
      if (i < a.size() && State(a[i])) cmd.active = *State(a[i++]);
      if (i < a.size()) {
        if (a[i] != "timeout" || i + 2 != a.size()) return "usage: until PATH [active|inactive] [timeout SECONDS]";
        auto s = nonNegative(a[i + 1]);
        if (!s) return "timeout needs a number of seconds >= 0, got '" + a[i + 1] + "'";
        cmd.seconds = *s;
      }
      return "";
    }
    case ScriptOp::Tap:
      if (!count(1, 1)) return "usage: tap PATH";
      cmd.target = a[0];
      return "";
    case ScriptOp::TapAt: {
      if (!count(2, 2)) return "usage: tap-at X Y";
      auto x = Number(a[0]), y = Number(a[1]);
      if (!x || !y) return "tap-at needs two numbers";
      cmd.x1 = static_cast<float>(*x);
      cmd.y1 = static_cast<float>(*y);
      return "";
    }
    case ScriptOp::Drag: {
      if (!count(4, 5)) return "usage: drag X1 Y1 X2 Y2 [SECONDS]";
      // The pointers follow the order of the words on the line, so one loop reads and checks all
      // four coordinates.
      float* out[] = {&cmd.x1, &cmd.y1, &cmd.x2, &cmd.y2};
      for (int i = 0; i < 4; ++i) {
        auto v = Number(a[i]);
        if (!v) return "drag needs four numbers, got '" + a[i] + "'";
        *out[i] = static_cast<float>(*v);
      }
      cmd.seconds = kDefaultDragSeconds;
      if (a.size() == 5) {
        auto s = nonNegative(a[4]);
        if (!s) return "drag needs a number of seconds >= 0, got '" + a[4] + "'";
        cmd.seconds = *s;
      }
      return "";
    }
    case ScriptOp::Type: {
      // The text is the rest of the line, or one quoted word (to keep blanks at its ends).
      std::string_view text = Trim(rest);
      // For unquoted text the caller passes no words, so the text comes from `rest`. A quoted text
      // must be the only word: `type "a" b` is refused rather than cut short.
      if (!text.empty() && text.front() == '"') {
        if (a.size() != 1) return "usage: type TEXT or type \"TEXT\"";
        cmd.target = a[0];
      } else {
        cmd.target = std::string(text);
      }
      if (cmd.target.empty()) return "usage: type TEXT";
      return "";
    }
    case ScriptOp::Key: {
      if (!count(1, 1)) return "usage: key NAME (e.g. key Escape, key ctrl+z)";
      auto chord = ParseKeyChord(a[0]);
      if (!chord) return "unknown key '" + a[0] + "'";
      cmd.chord = *chord;
      cmd.target = a[0];
      return "";
    }
    case ScriptOp::Drop:
      if (!count(1, 1)) return "usage: drop FILE";
      cmd.target = a[0];
      return "";
    case ScriptOp::Screenshot:
      if (!count(1, 1)) return "usage: screenshot FILE";
      cmd.target = a[0];
      return "";
    case ScriptOp::Expect: {
      // The count is tested first because State reads the second word.
      if (!count(2, 2) || !State(a[1])) return "usage: expect PATH active|inactive";
      cmd.target = a[0];
      cmd.active = *State(a[1]);
      return "";
    }
    case ScriptOp::ExpectText:
      if (!count(2, 2)) return "usage: expect-text PATH \"TEXT\"";
      cmd.target = a[0];
      cmd.value = a[1];
      return "";
    case ScriptOp::ExpectPref:
      if (!count(2, 3)) return "usage: expect-pref KEY [/JSON/POINTER] \"VALUE\"";
      cmd.target = a[0];
      // The value is the last word in both forms; a pointer, when given, stands between key and
      // value. With two words cmd.pointer stays unset, which makes the driver compare the whole
      // preference.
      cmd.value = a.back();
      if (a.size() == 3) {
        if (!a[1].empty() && a[1].front() != '/') return "a JSON pointer starts with '/', got '" + a[1] + "'";
        cmd.pointer = a[1];
      }
      return "";
    case ScriptOp::Tree:
    case ScriptOp::Log:
      if (!a.empty()) return "takes no arguments";
      return "";
  }
  return "unknown command";
}

// Built on the first call and kept. The keys are views of string literals, which live as long as
// the program.
const std::map<std::string_view, ScriptOp>& Ops() {
  static const std::map<std::string_view, ScriptOp> ops = {
      {"wait", ScriptOp::Wait},       {"frames", ScriptOp::Frames},
      {"until", ScriptOp::Until},     {"tap", ScriptOp::Tap},
      {"tap-at", ScriptOp::TapAt},    {"drag", ScriptOp::Drag},
      {"type", ScriptOp::Type},       {"key", ScriptOp::Key},
      {"drop", ScriptOp::Drop},
      {"screenshot", ScriptOp::Screenshot},
      {"expect", ScriptOp::Expect},   {"expect-text", ScriptOp::ExpectText},
      {"expect-pref", ScriptOp::ExpectPref}, {"tree", ScriptOp::Tree},
      {"log", ScriptOp::Log},
  };
  return ops;
}

}  // namespace

Script ParseScript(std::string_view text) {
  Script script;
  int lineNo = 0;
  size_t pos = 0;
  // The `<=` gives a last line without a newline, or an empty text, its turn. At the end of the
  // text `end` is the size, so `pos` becomes size + 1 and the loop stops.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = Trim(text.substr(pos, end - pos));
    pos = end + 1;
    ++lineNo;
    if (line.empty() || line.front() == '#') continue;

    size_t nameEnd = line.find_first_of(" \t");
    std::string_view name = line.substr(0, nameEnd);
    std::string_view rest = nameEnd == std::string_view::npos ? std::string_view{} : line.substr(nameEnd);
    auto error = [&](const std::string& what) {
      // Past the limit errors are only counted, so a file that is wrong throughout gives a short
      // report that can still tell how many more there were.
      if (script.errors.size() == kMaxReportedErrors) {
        ++script.moreErrors;
        return;
      }
      script.errors.push_back("line " + std::to_string(lineNo) + ": " + what + " (" + LogText(line) + ")");
    };
    auto op = Ops().find(name);
    if (op == Ops().end()) {
      error("unknown command '" + LogText(name) + "'");
      continue;
    }
    ScriptCommand cmd;
    cmd.op = op->second;
    cmd.line = lineNo;
    cmd.source = LogText(line);
    // Unquoted text to type is taken as written, quotes and all.
    bool rawText = cmd.op == ScriptOp::Type && !Trim(rest).starts_with('"');
    // Raw text is not split, because something like `type 5" nail` or a lone quote later in the
    // text must not be judged by the quoting rules. ParseArgs takes it from `rest` instead.
    Tokens tokens = rawText ? Tokens{} : Split(rest);
    std::string problem = tokens.error.empty() ? ParseArgs(cmd, tokens.words, rest) : tokens.error;
    if (!problem.empty()) {
      error(problem);
      continue;
    }
    script.commands.push_back(std::move(cmd));
  }
  return script;
}

}  // namespace engine
