// Automation script parsing: every command's arguments, comments, quoting, and errors that
// name their line before anything runs.
#include <gtest/gtest.h>

#include "platform/app/ScriptParser.h"

namespace {

using engine::ParseScript;
using engine::ScriptOp;

TEST(ScriptParser, EveryCommand) {
  auto script = ParseScript(R"(# a comment
wait 1.5
frames 3

until Canvas/Popup inactive timeout 4
until Canvas/Popup
tap Canvas/UIMain/BtnPlay
tap-at 540 960
drag 100 200 100 900 0.5
drag 1 2 3 4
type hello world
type "  padded "
screenshot shots/one.png
expect Canvas/Panel active
expect-text "Canvas/Title Label" "Hearts: \"3\""
expect-pref BgMusicMuted "1"
tree
log
drop "my photos/look.png"
)");
  ASSERT_TRUE(script.errors.empty()) << script.errors.front();
  const auto& c = script.commands;
  // An ASSERT, since the indexing below would run past the end of a shorter list.
  ASSERT_EQ(c.size(), 17u);
  EXPECT_EQ(c[0].op, ScriptOp::Wait);
  EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[1].frames, 3);
  EXPECT_EQ(c[2].target, "Canvas/Popup");
  EXPECT_FALSE(c[2].active);
  EXPECT_DOUBLE_EQ(c[2].seconds, 4);
  // Without a state word "until" waits for the object to be active, and without "timeout" it takes
  // the default limit.
  EXPECT_TRUE(c[3].active);
  EXPECT_DOUBLE_EQ(c[3].seconds, engine::kDefaultUntilTimeout);
  EXPECT_EQ(c[4].target, "Canvas/UIMain/BtnPlay");
  EXPECT_EQ(c[5].x1, 540);
  EXPECT_EQ(c[5].y1, 960);
  EXPECT_EQ(c[6].y2, 900);
  EXPECT_DOUBLE_EQ(c[6].seconds, 0.5);
  EXPECT_DOUBLE_EQ(c[7].seconds, engine::kDefaultDragSeconds);
  // "type" joins unquoted words into one text; quotes are needed to keep the spaces at the ends,
  // as in the next check.
  EXPECT_EQ(c[8].target, "hello world");
  EXPECT_EQ(c[9].target, "  padded ");
  EXPECT_EQ(c[10].target, "shots/one.png");
  EXPECT_EQ(c[11].op, ScriptOp::Expect);
  EXPECT_EQ(c[12].target, "Canvas/Title Label");
  // The script is a raw string, so the parser itself sees the backslashes and must turn \" into a
  // plain quote.
  EXPECT_EQ(c[12].value, "Hearts: \"3\"");
  EXPECT_EQ(c[13].value, "1");
  EXPECT_EQ(c[14].op, ScriptOp::Tree);
  EXPECT_EQ(c[15].op, ScriptOp::Log);
  EXPECT_EQ(c[15].line, 18);
  EXPECT_EQ(c[16].op, ScriptOp::Drop);
  EXPECT_EQ(c[16].target, "my photos/look.png");
}

TEST(ScriptParser, KeysAreNamedWithTheirModifiers) {
  using engine::KeyChord;
  struct Case {
    const char* name;
    KeyChord chord;
  };
  // Names and modifiers ignore case and modifier order, and "control" equals "ctrl". A capital Z
  // does not imply shift: "Ctrl+Shift+Z" has it because it is named. In "ctrl++" the first plus
  // separates and the second is the key.
  const Case cases[] = {
      {"Escape", {SDLK_ESCAPE, engine::kModNone}},
      {"back", {SDLK_AC_BACK, engine::kModNone}},
      {"ctrl+z", {SDLK_z, engine::kModCtrl}},
      {"Ctrl+Shift+Z", {SDLK_z, engine::kModCtrl | engine::kModShift}},
      {"shift+ctrl+z", {SDLK_z, engine::kModCtrl | engine::kModShift}},
      {"control+y", {SDLK_y, engine::kModCtrl}},
      {"alt+Return", {SDLK_RETURN, engine::kModAlt}},
      {"ctrl++", {SDLK_PLUS, engine::kModCtrl}},
      {"7", {SDLK_7, engine::kModNone}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto script = ParseScript(std::string("key ") + c.name);
    ASSERT_TRUE(script.errors.empty()) << script.errors.front();
    ASSERT_EQ(script.commands.size(), 1u);
    EXPECT_EQ(script.commands[0].op, ScriptOp::Key);
    EXPECT_EQ(script.commands[0].chord, c.chord);
  }
}

TEST(ScriptParser, ErrorsNameTheirLine) {
  struct Case {
    const char* line;
    const char* fragment;
  };
  // Each fragment is the part of the message that tells the mistake apart. "key ctrl+" fails where
  // "ctrl++" is valid, because nothing follows the separator.
  const Case cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"wait", "usage: wait"},
      {"wait -1", "seconds >= 0"},
      {"wait soon", "seconds >= 0"},
      {"frames 2.5", "whole number"},
      {"until A timeout", "usage: until"},
      {"until A visible", "usage: until"},
      {"tap", "usage: tap PATH"},
      {"tap-at 1", "usage: tap-at"},
      {"drag 1 2 3 x", "four numbers"},
      {"type", "usage: type"},
      {"type \"a\" b", "usage: type"},
      {"expect A shown", "usage: expect PATH"},
      {"expect-text A", "usage: expect-text"},
      {"expect-pref K \"open", "unclosed quote"},
      {"expect-pref K x/y \"1\"", "a JSON pointer starts with '/'"},
      {"tree now", "takes no arguments"},
      {"key", "usage: key NAME"},
      {"drop", "usage: drop FILE"},
      {"drop a.png b.png", "usage: drop FILE"},
      {"key ctrl+zz", "unknown key 'ctrl+zz'"},
      {"key hyper+z", "unknown key"},
      {"key ctrl+", "unknown key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto script = ParseScript(std::string("frames 1\n\n") + c.line + "\nframes 2\n");
    ASSERT_EQ(script.errors.size(), 1u);
    // rfind with position 0 can match only at the start, so this asks whether the message begins
    // with the line number.
    EXPECT_EQ(script.errors[0].rfind("line 3: ", 0), 0u) << script.errors[0];
    EXPECT_NE(script.errors[0].find(c.fragment), std::string::npos) << script.errors[0];
    EXPECT_EQ(script.commands.size(), 2u) << "the good lines still parse";
  }
}

// The carriage return must be dropped before the arguments are read, or the last number of "tap-at
// 1 2" would end in a stray character.
TEST(ScriptParser, EveryBadLineIsReportedAndCrLfIsAccepted) {
  auto script = ParseScript("wait x\r\ntap-at 1 2\r\nfoo\r\n");
  ASSERT_EQ(script.errors.size(), 2u);
  EXPECT_EQ(script.errors[0].rfind("line 1:", 0), 0u);
  EXPECT_EQ(script.errors[1].rfind("line 3:", 0), 0u);
  ASSERT_EQ(script.commands.size(), 1u);
  EXPECT_EQ(script.commands[0].y1, 2);
}

TEST(ScriptParser, AHopelessScriptReportsItsFirst20ProblemsThenTheCount) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "bogus\x1b[31m line\n";
  auto script = ParseScript(text);
  EXPECT_EQ(script.errors.size(), engine::kMaxReportedErrors);
  // With 20 messages kept, the other 4980 are only counted, so a huge bad file gives a short
  // report.
  EXPECT_EQ(script.moreErrors, 5000u - engine::kMaxReportedErrors);
  EXPECT_EQ(script.errors[19].rfind("line 20:", 0), 0u);
  EXPECT_EQ(script.errors[0].find('\x1b'), std::string::npos) << "control characters are escaped";
  // The escape byte comes out as the four printable characters \x1B, and the ordinary text after
  // it stays as it was.
  EXPECT_NE(script.errors[0].find("\\x1B[31m"), std::string::npos) << script.errors[0];
}

TEST(ScriptParser, AVeryLongBadLineIsCutInItsReport) {
  auto script = ParseScript("tap " + std::string(100000, 'a') + " extra words\n");
  ASSERT_EQ(script.errors.size(), 1u);
  EXPECT_LT(script.errors[0].size(), 400u);
  // The size given is that of the whole line without its newline: 4 for "tap ", 100000 for the
  // path and 12 for " extra words". The message itself stays under 400 characters.
  EXPECT_NE(script.errors[0].find("(100016 bytes)"), std::string::npos) << script.errors[0];
}

}  // namespace
