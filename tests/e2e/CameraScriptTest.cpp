// The shipped camera script against the real binary from a fresh data folder: the room
// photographed into the data folder at the reference size, and the shared photo copied into the
// pictures folder ($XDG_PICTURES_DIR, else ~/Pictures, made when missing); both carry the
// placed doll's look, which `pinafore import-look` adds to another player's saved dolls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DollRecipe.h"
#include "platform/render/PixelImage.h"
#include "support/ImportLookRun.h"
#include "support/PinaforeRun.h"
#include "support/ScopedEnv.h"

namespace {

namespace fs = std::filesystem;
using testing_support::PinaforeFolder;
using testing_support::ShippedScript;
using testing_support::ScopedEnv;

std::vector<fs::path> Files(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); ++it)
    files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(CameraScript, ShotsGoToTheDataFolderAndTheSharedOneToXdgPictures) {
  PinaforeFolder folder;
  ScopedEnv pictures("XDG_PICTURES_DIR", (folder.path() / "pics").string());
  auto run = folder.Run(ShippedScript("camera.txt"));
  ASSERT_EQ(run.code, 0) << run.out << run.err;

  std::vector<fs::path> captures = Files(folder.path() / "data" / "Captures");
  ASSERT_EQ(captures.size(), 2u) << "one shot, one shared";
  auto picture = engine::LoadPng(captures[0]);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 1080);
  EXPECT_EQ(picture->height, 1920);
  std::vector<fs::path> shared = Files(folder.path() / "pics");
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0].filename(), captures[1].filename());
  EXPECT_EQ(fs::file_size(shared[0]), fs::file_size(captures[1]));
  EXPECT_NE(run.out.find("shared " + captures[1].filename().string() + " to " + shared[0].string()), std::string::npos)
      << run.out;

  // The doll in the room, saved in her long skirt: every shot and the shared copy carry her.
  std::vector<DollData> saved = testing_support::StoredDolls(folder.path() / "data");
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].longSkirt.code, "LongSkirt_00001");
  for (const fs::path& capture : captures) {
    auto recipe = engine::FindPngText(capture, DollRecipe::kKeyword, DollRecipe::kMaxBytes);
    ASSERT_TRUE(recipe.text) << capture << ": " << recipe.problem;
  }
  const fs::path other = folder.path() / "other-player";
  auto imported = testing_support::ImportLookInto(shared[0], other);
  ASSERT_EQ(imported.code, 0) << imported.out;
  std::vector<DollData> dolls = testing_support::StoredDolls(other);
  ASSERT_EQ(dolls.size(), 1u);
  DollData same = saved[0];
  same.uid = dolls[0].uid;
  same.isNew = false;
  EXPECT_EQ(dolls[0], same);
  EXPECT_NE(dolls[0].uid, saved[0].uid) << "she has an identity of her own in the other game";
}

TEST(CameraScript, WithoutXdgPicturesTheHomePicturesFolderIsMade) {
  PinaforeFolder folder;
  ScopedEnv noXdg("XDG_PICTURES_DIR", std::nullopt);
  ScopedEnv home("HOME", (folder.path() / "home").string());
  auto run = folder.Run(ShippedScript("camera.txt"));
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_EQ(Files(folder.path() / "home" / "Pictures").size(), 1u);
}

}  // namespace
