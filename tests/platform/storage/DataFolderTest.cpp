/*
 * Runs DataFolder against real folders on disk: where the default place lies, which relative names
 * stay inside, how files are written and read back, and which leftover temporary files are
 * cleared. The tests that open a folder do so in or under their own ScratchDir, so they share no
 * files. The environment is shared by the whole process, so the tests that change it go through a
 * scoped override that undoes itself.
 */
#include "platform/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/ScratchDir.h"
#include "platform/core/Log.h"

using engine::DataFolder;

namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class EnvOverride {
 public:
  // Keeps the pointer, not a copy, so the name must outlive the object; the tests pass string
  // literals.
  EnvOverride(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied before Apply, because setenv or unsetenv may invalidate the text getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    Apply(value);
  }
  ~EnvOverride() { Apply(old_); }

 private:
  // An empty optional removes the variable, while an empty string leaves it set but blank; the
  // default-path cases need both states.
  void Apply(const std::optional<std::string>& value) {
    if (value)
      setenv(name_, value->c_str(), 1);
    else
      unsetenv(name_);
  }
  const char* name_;
  // Stays empty when the variable was not set before, so the destructor unsets it again.
  std::optional<std::string> old_;
};

TEST(DataFolderTest, DefaultPlaceFollowsXdgThenHome) {
  struct Case {
    std::optional<std::string> xdg;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"/xdg/data", "/xdg/data/pinafore"},
      {std::nullopt, "/home/player/.local/share/pinafore"},
      {"", "/home/player/.local/share/pinafore"},
      {"relative/data", "/home/player/.local/share/pinafore"},  // not absolute: ignored
  };
  EnvOverride home("HOME", "/home/player");
  for (const auto& c : cases) {
    // Lives for one pass of the loop, so each case starts from the original value, while HOME
    // stays overridden throughout.
    EnvOverride xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(DataFolder::DefaultPath(), c.expected) << c.xdg.value_or("(unset)");
  }
}

TEST(DataFolderTest, OpenCreatesTheFolder) {
  ScratchDir dir;
  auto chosen = DataFolder::Open(dir / "given/by/option");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "given/by/option"));
  EXPECT_EQ(chosen.Path(), dir / "given/by/option");

  EnvOverride xdg("XDG_DATA_HOME", (dir / "xdg").string());
  auto byDefault = DataFolder::Open();
  EXPECT_EQ(byDefault.Path(), dir / "xdg/pinafore");
  EXPECT_TRUE(std::filesystem::is_directory(byDefault.Path()));
}

TEST(DataFolderTest, ResolveKeepsPathsInsideTheFolder) {
  ScratchDir dir;
  auto folder = DataFolder::Open(dir.path());
  // The second value is the path expected below the folder, or nullopt for a refusal. Names are
  // judged after their dots are worked out: "a/../b.json" ends at "b.json", "a/.." ends at the
  // folder itself and names no file, and "a/../../b" climbs one level above it.
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"GameSettings.json", "GameSettings.json"},
      {"Screenshot-18-12-2026-14-07-57.png", "Screenshot-18-12-2026-14-07-57.png"},
      {"_Kova/Resources/ItemDb.json", "_Kova/Resources/ItemDb.json"},
      {"./a.json", "a.json"},
      {"a/../b.json", "b.json"},
      {"", std::nullopt},
      {".", std::nullopt},
      {"a/..", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"/Screenshot-1.png", std::nullopt},
      {"..", std::nullopt},
      {"../prefs.sqlite", std::nullopt},
      {"a/../../b", std::nullopt},
      {"a/b/../../../b", std::nullopt},
  };
  for (const auto& [relative, inside] : cases) {
    auto resolved = folder.Resolve(relative);
    if (inside) {
      EXPECT_EQ(resolved, std::optional(dir.path() / *inside)) << relative;
    } else {
      EXPECT_EQ(resolved, std::nullopt) << relative;
    }
  }
}

TEST(DataFolderTest, WriteFileReplacesTheWholeFile) {
  ScratchDir dir;
  auto folder = DataFolder::Open(dir / "data");
  // The explicit length keeps the zero bytes: 8 + 4 + 4 = 16. Without it the string would end at
  // the first zero, after 8 bytes.
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  // Longer than the text that replaces it, so an overwrite without truncation would leave a
  // visible tail.
  ASSERT_TRUE(folder.WriteFile("GameSettings.json", R"({"inter_ad_countdown":30,"long":"old text"})"));
  ASSERT_TRUE(folder.WriteFile("GameSettings.json", R"({"a":1})"));
  // Nothing has created "shots" yet, so the write has to make the parent folder too.
  ASSERT_TRUE(folder.WriteFile("shots/Screenshot-1.png", png));
  ASSERT_TRUE(folder.WriteFile("empty.txt", ""));

  EXPECT_EQ(folder.ReadFile("GameSettings.json"), std::optional<std::string>(R"({"a":1})"));
  EXPECT_EQ(folder.ReadFile("shots/Screenshot-1.png"), std::optional(png));
  // An empty file gives an empty string, distinct from the nullopt of a file that cannot be read.
  EXPECT_EQ(folder.ReadFile("empty.txt"), std::optional<std::string>(""));
  std::vector<std::string> names;
  for (auto& e : std::filesystem::recursive_directory_iterator(folder.Path()))
    names.push_back(std::filesystem::relative(e.path(), folder.Path()).string());
  // Directory iteration has no fixed order. The sort is by byte value, which puts the capital G
  // before the small e.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"GameSettings.json", "empty.txt", "shots", "shots/Screenshot-1.png"}))
      << "no temporary file is left behind";
}

TEST(DataFolderTest, FilesOutsideOrMissingAreNotTouched) {
  ScratchDir dir;
  auto folder = DataFolder::Open(dir / "data");
  engine::LogCapture log;
  EXPECT_FALSE(folder.WriteFile("../escape.txt", "x"));
  EXPECT_FALSE(folder.WriteFile((dir / "abs.txt").string(), "x"));
  EXPECT_FALSE(std::filesystem::exists(dir / "escape.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "abs.txt"));
  // One message for each refused write, counted before the refused read further down.
  EXPECT_EQ(log.Count("DataFolder: refused"), 2);

  std::filesystem::create_directory(folder.Path() / "a-folder");
  EXPECT_FALSE(folder.WriteFile("a-folder", "x")) << "a folder is not replaced by a file";
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "a-folder"));
  EXPECT_EQ(folder.ReadFile("a-folder"), std::nullopt);
  EXPECT_EQ(folder.ReadFile("absent.json"), std::nullopt);
  EXPECT_EQ(folder.ReadFile("../escape.txt"), std::nullopt);
}

// The id of a process that has ended (and been reaped), so nothing runs under it now.
pid_t DeadPid() {
  // The child leaves through _exit, so it runs no exit handlers and does not flush test output
  // buffered by the parent. Waiting for it matters because an unreaped child still holds its
  // process id.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(DataFolderTest, TemporaryFilesOfEndedWritersAreRemovedAndTheRestKept) {
  ScratchDir dir;
  auto folder = DataFolder::Open(dir / "data");
  // This test's own process plays the writer that is still running.
  const std::string dead = std::to_string(DeadPid()), live = std::to_string(::getpid());
  // Only a file name, the marker, a process id in digits and an optional "-number" make a
  // temporary file. So "later" and "12x" are kept, and so is the bare marker with no name before
  // it, even with a dead id.
  const std::vector<std::pair<std::string, bool>> files = {  // name, still there afterwards
      {"Screenshot-2027-01-02.png.tmp-" + dead, false},
      {"GameSettings.json.tmp-" + dead + "-3", false},
      {"shots/Screenshot-1.png.tmp-" + dead, false},
      {"Screenshot-2027-01-03.png.tmp-" + live, true},  // its writer is still at work
      {"GameSettings.json.tmp-" + live + "-0", true},
      {"Screenshot-1.png", true},
      {"notes.tmp-later", true},
      {"notes.tmp-12x", true},
      {".tmp-" + dead, true},
      {"prefs.sqlite", true},
  };
  std::filesystem::create_directories(folder.Path() / "shots");
  for (const auto& [name, kept] : files) std::ofstream(folder.Path() / name) << "half a picture";
  // Points to the parent of the data folder, so a sweep that followed it would reach the outside
  // file written next.
  std::filesystem::create_directory_symlink(dir.path(), folder.Path() / "link-out");
  std::ofstream(dir / ("outside.png.tmp-" + dead)) << "not the game's";

  engine::LogCapture log;
  folder.RemoveStaleTemporaryFiles();
  for (const auto& [name, kept] : files) EXPECT_EQ(std::filesystem::exists(folder.Path() / name), kept) << name;
  EXPECT_TRUE(std::filesystem::exists(dir / ("outside.png.tmp-" + dead))) << "links out of the folder are not followed";
  // One message for each of the three files marked false above.
  EXPECT_EQ(log.Count("left half-written"), 3);
}

}  // namespace
