// The real `pinafore` binary, headless, driven by scripts against the Demo scene: taps through
// the EventSystem, typing into the text input, dragging the scroll list, screenshot pixels,
// the tree listing, and the exit codes 0 / 1 / 2. Every run has its own data folder and ends
// by itself (a `timeout` guards against a hang).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/render/PixelImage.h"
#include "platform/storage/Prefs.h"
#include "support/PinaforeRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::PinaforeFolder;
using testing_support::PinaforeRun;

// GoogleTest builds a new fixture for each test, so no test sees another's files. Runs within one
// test share the folder, which lets a test write prefs first and have the game read them.
class DemoScript : public ::testing::Test {
 protected:
  PinaforeFolder folder;
  // A reference into the folder above, so it must stay declared after it: members are initialised
  // in the order of their declaration.
  const fs::path& dir = folder.path();

  PinaforeRun RunScript(const std::string& script) { return folder.Run(script, "--scene Demo"); }

  // The screenshot's colour at a point of the 1080×1920 reference frame.
  static engine::Color At(const engine::PixelImage& img, float refX, float refY) {
    float scale = img.width / 1080.0f;
    return img.At(static_cast<int>(refX * scale), static_cast<int>(refY * scale));
  }
};

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0xE89AC7 gives 232, 154 and 199 out
// of 255, or about 0.91, 0.60 and 0.78.
constexpr engine::Color Hex(unsigned rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
}

::testing::AssertionResult Near(const engine::Color& got, const engine::Color& want) {
  // Each channel may be about 4 of 255 steps away, so a wanted 232 accepts roughly 228 to 236.
  // Alpha is not compared.
  auto off = [](float a, float b) { return std::abs(a - b) > 4 / 255.0f; };
  if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
    return ::testing::AssertionFailure() << "got (" << got.r * 255 << ", " << got.g * 255 << ", " << got.b * 255
                                         << "), want (" << want.r * 255 << ", " << want.g * 255 << ", "
                                         << want.b * 255 << ")";
  return ::testing::AssertionSuccess();
}

// Taking one picture before any input and one after it lets the checks separate what must stay
// from what must move. The plain "Taps: 3" is accepted although the label wraps its number in a
// colour tag.
TEST_F(DemoScript, TapsTypingDragAndScreenshotPixels) {
  PinaforeRun run = RunScript(R"(# a player's first minute with the demo
frames 1
screenshot before.png
tap Canvas/BtnCount
tap Canvas/BtnCount
tap Canvas/BtnCount
expect-text Canvas/CountLabel "Taps: 3"
tap Canvas/NameInput
type Mia
expect-text Canvas/Greeting "Hello, Mia!"
drag 540 1250 540 900 0.4
wait 1
tap Star
expect Star/Sparkles active
wait 0.5
screenshot shots/after.png
)");
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("screenshot shots/after.png"), std::string::npos);

  auto before = engine::LoadPng(dir / "before.png");
  auto after = engine::LoadPng(dir / "shots" / "after.png");
  ASSERT_TRUE(before && after);
  // Cross-multiplying tests the 9:16 shape without rounding, at any size: 1080 * 16 and 1920 * 9
  // are both 17280. The point lookup relies on this shape, as it scales by width only.
  EXPECT_EQ(before->width * 16, before->height * 9) << "the portrait reference frame";
  struct Point {
    const char* what;
    float x, y;
    unsigned rgb;
  };
  const Point fixed[] = {
      {"page background", 20, 1900, 0xFCE4EF},
      {"button face", 110, 300, 0xE89AC7},
      {"progress fill at half", 120, 782, 0xF08CB8},
      {"progress track beyond half", 900, 782, 0xF6E6F0},
      {"first swatch", 157, 1412, 0xF9C6DC},
      {"last swatch", 922, 1535, 0xE5D4F7},
  };
  // The points are read from both pictures, so the taps, the typing and the drag must leave these
  // places unchanged.
  for (const Point& p : fixed) {
    SCOPED_TRACE(p.what);
    EXPECT_TRUE(Near(At(*before, p.x, p.y), Hex(p.rgb)));
    EXPECT_TRUE(Near(At(*after, p.x, p.y), Hex(p.rgb)));
  }
  // The scroll bar's handle starts at the top of its track and has moved down after the drag.
  EXPECT_TRUE(Near(At(*before, 976, 860), Hex(0xC79BE3)));
  // The same point now shows the bare track, because the handle that covered it has moved away.
  EXPECT_TRUE(Near(At(*after, 976, 860), Hex(0xEBD9F5)));
  // The button's white label is drawn inside the button, with solid (crisp) strokes.
  int white = 0;
  // Every second unit is sampled, 65 rows of 210 points, so 13650 in all, and more than 150 must
  // be nearly white. The button's face has a green of only 154 out of 255 and is never counted,
  // nor are strokes blurred into it.
  for (float y = 280; y < 410; y += 2)
    for (float x = 90; x < 510; x += 2) {
      engine::Color c = At(*before, x, y);
      if (c.r > 0.98f && c.g > 0.98f && c.b > 0.98f) ++white;
    }
  EXPECT_GT(white, 150);
}

TEST_F(DemoScript, TreeListsEveryObjectWithItsState) {
  PinaforeRun run = RunScript("frames 1\ntree\n");
  ASSERT_EQ(run.code, 0) << run.err;
  for (const char* line : {"scene Demo\n", "Main Camera active\n", "Canvas/BtnCount/Label active\n",
                           "Canvas/List/Content/Row30 active\n", "Star/Sparkles active\n", "scene DontDestroyOnLoad\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  // A backward search limited to position 0 can only match at the very start of the output.
  EXPECT_EQ(run.out.rfind("scene Demo\n", 0), 0u) << "the active scene comes first";
}

// The prefs are stored before the game starts, and the inner block closes the store before the
// game opens it.
TEST_F(DemoScript, PrefsLogAndUntil) {
  {
    auto prefs = engine::Prefs::Open(dir / "data" / "prefs.sqlite");
    prefs->SetString("DollName", "Mia");
    prefs->SetInt("BgMusicMuted", 1);
    prefs->SetFloat("Volume", 0.25f);
    // The stored 2.0000002 must pass as 2 in the script below, so numbers inside such strings are
    // compared with some tolerance. The tags match despite different spacing.
    prefs->SetString("Room", R"([{"position":"2.0000002=1.2=0","tags":["a","b"]}])");
    ASSERT_TRUE(prefs->Save());
  }
  PinaforeRun run = RunScript(R"(expect-pref DollName "Mia"
expect-pref BgMusicMuted "1"
expect-pref Volume "0.25"
expect-pref Room /0/position "2=1.2=0"
expect-pref Room /0/tags "[\"a\", \"b\"]"
expect-pref Room "" "[{\"position\": \"2=1.2=0\", \"tags\": [\"a\",\"b\"]}]"
until Canvas/Title active timeout 0
tap Canvas/BtnCount
log
tap Canvas/BtnCount
log
)");
  EXPECT_EQ(run.code, 0) << run.err;
  // The second tap happens between the two log commands. Looking for "taps 1" from the second
  // message onward would find it if the later log repeated old lines.
  auto first = run.out.find("[info] DemoPanel: taps 1\n");
  auto second = run.out.find("[info] DemoPanel: taps 2\n");
  ASSERT_NE(first, std::string::npos) << run.out;
  ASSERT_NE(second, std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("taps 1", second), std::string::npos) << "log prints only what is new since the last log";
}

TEST_F(DemoScript, ExitCodesAndLines) {
  {
    auto prefs = engine::Prefs::Open(dir / "data" / "prefs.sqlite");
    prefs->SetString("Mood", "sunny");
    prefs->SetString("Room", R"([{"position":"2.0000002=1.2=0"}])");
    ASSERT_TRUE(prefs->Save());
  }
  struct Case {
    const char* what;
    const char* script;
    int code;
    const char* err;
  };
  const Case cases[] = {
      {"all held", "frames 2\nexpect Canvas/Title active\n", 0, ""},
      {"failed text", "frames 1\n\nexpect-text Canvas/CountLabel \"Taps: 9\"\nscreenshot late.png\n", 1,
       "script.txt:3: Canvas/CountLabel shows \"Taps: <color=#E0609A>0</color>\""},
      {"missing object", "tap Canvas/Nowhere\n", 1, "script.txt:1: no object at Canvas/Nowhere"},
      {"until timed out", "until Canvas/Title inactive timeout 0.5\n", 1, "script.txt:1: Canvas/Title is still active"},
      {"missing pref", "expect-pref Nothing \"1\"\n", 1, "script.txt:1: no pref \"Nothing\""},
      {"not JSON", "expect-pref Mood / \"1\"\n", 1, "script.txt:1: pref \"Mood\" is not JSON"},
      {"nothing there", "expect-pref Room /1/position \"0\"\n", 1, "script.txt:1: pref \"Room\" has nothing at /1/position"},
      {"other value", "expect-pref Room /0/position \"2.1=1.2=0\"\n", 1,
       "script.txt:1: pref \"Room\" has \"2.0000002=1.2=0\" at /0/position, expected \"2.1=1.2=0\""},
      {"bad script", "screenshot late.png\nwait soon\nfly away\n", 2, "line 2: wait needs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared before each case so that a picture left by one cannot fail the next.
    fs::remove(dir / "late.png");
    PinaforeRun run = RunScript(c.script);
    EXPECT_EQ(run.code, c.code) << run.err;
    // An empty expected text is found at position 0 in any output, so the first row checks the
    // exit code alone.
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir / "late.png")) << "nothing runs after a failure or in a bad script";
  }
  PinaforeRun bad = RunScript("wait soon\nfly away\n");
  EXPECT_NE(bad.err.find("line 2: unknown command 'fly'"), std::string::npos) << "every bad line is reported";
}

TEST_F(DemoScript, HeadlessWithoutScriptEndsByItselfAndVersion) {
  PinaforeRun run = folder.Start("--scene Demo");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(fs::exists(dir / "data" / "prefs.sqlite")) << "the prefs store opens in the data folder";

  PinaforeRun version = folder.Start("--version");
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, std::string("Pinafore ") + PINAFORE_VERSION + "\n");

  // An unknown scene is refused like a bad script, with exit 2, and the message lists the names
  // that would work.
  PinaforeRun typo = folder.Start("--scene Demmo");
  EXPECT_EQ(typo.code, 2);
  EXPECT_NE(typo.err.find("pinafore: no scene \"Demmo\"; the scenes are: Demo Doll Game Startup"), std::string::npos)
      << typo.err;
}

}  // namespace
