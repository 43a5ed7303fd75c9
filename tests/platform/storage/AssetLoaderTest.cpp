#include "platform/storage/AssetLoader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/ScratchDir.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SpriteAsset.h"
#include "platform/storage/SpriteLoader.h"

using engine::AssetLoader;
using engine::SpriteAsset;

namespace {

// The signature and IHDR chunk are all the loader reads of a PNG.
void WritePngHeader(const std::filesystem::path& path, std::uint32_t width, std::uint32_t height) {
  std::ofstream out(path, std::ios::binary);
  const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  out.write(reinterpret_cast<const char*>(head), sizeof head);
  for (std::uint32_t v : {width, height}) {
    const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.write(bytes, 4);
  }
  out.write("\x08\x06\0\0\0", 5);
}

std::shared_ptr<const SpriteAsset> AsSprite(const std::shared_ptr<const engine::Asset>& asset) {
  return std::dynamic_pointer_cast<const SpriteAsset>(asset);
}

class AssetLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_ / "sprites");
    WritePngHeader(dir_ / "sprites/pet.png", 64, 32);
    WritePngHeader(dir_ / "sprites/icons.png", 128, 64);
    std::ofstream(dir_ / "sprites/icons.sheet") << "# name x y w h\nicon_1 0 0 64 64\nicon_2 64 0 64 64  # right\n"
                                                   "too_big 100 0 64 64\n";
    engine::Resources::SetFolder(dir_.path());
    AssetLoader::Clear();
    engine::MainQueue::Clear();
  }
  void TearDown() override {
    AssetLoader::Clear();
    engine::MainQueue::Clear();
    engine::Resources::SetFolder(PINAFORE_DEFAULT_ASSETS);
  }

  ScratchDir dir_;
};

TEST_F(AssetLoaderTest, SyncLoadReadsSizeAndSheetCells) {
  auto whole = AsSprite(AssetLoader::Load("sprites/pet.png"));
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->file(), dir_ / "sprites/pet.png");
  EXPECT_EQ(whole->textureWidth(), 64);
  EXPECT_EQ(whole->region(), (engine::PixelRect{0, 0, 64, 32}));

  auto cell = AsSprite(AssetLoader::Load("sprites/icons.png", "icon_2"));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->region(), (engine::PixelRect{64, 0, 64, 64}));
  EXPECT_EQ(cell->textureWidth(), 128);
  // Loaded assets stay loaded: the same record comes back.
  EXPECT_EQ(AssetLoader::Load("sprites/icons.png", "icon_2"), cell);
}

TEST_F(AssetLoaderTest, WhatCannotBeLoadedGivesNullAndOneWarning) {
  std::ofstream(dir_ / "sprites/fake.png") << "not a png at all, but long enough to read a header";
  const std::pair<const char*, const char*> cases[] = {
      {"sprites/missing.png", ""},  {"sprites/fake.png", ""},         {"sprites/pet.png", "icon_1"},  // no sheet
      {"sprites/icons.png", "nope"}, {"sprites/icons.png", "too_big"}, {"../outside.png", ""},
      {"data/ItemDb.json", ""},  // no loader for that kind
  };
  for (const auto& [id, sub] : cases) {
    engine::LogCapture log;
    EXPECT_FALSE(AssetLoader::Load(id, sub)) << id << " " << sub;
    EXPECT_FALSE(AssetLoader::Load(id, sub));
    EXPECT_EQ(log.Count("AssetLoader: cannot load"), 1) << id << " " << sub;
  }
  engine::LogCapture log;
  EXPECT_FALSE(AssetLoader::Load(""));
  EXPECT_TRUE(log.Texts().empty());
}

TEST_F(AssetLoaderTest, AsyncLoadCompletesOnALaterFrameAndIsShared) {
  std::vector<std::string> calls;
  auto first = AssetLoader::LoadAsync("sprites/pet.png");
  first->OnCompleted([&](auto asset) { calls.push_back(asset ? "first" : "first-null"); });
  auto second = AssetLoader::LoadAsync("sprites/pet.png");
  EXPECT_EQ(first, second);  // a second request while loading attaches to the same load
  second->OnCompleted([&](auto) { calls.push_back("second"); });
  EXPECT_FALSE(first->IsDone());
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(AssetLoader::Loaded("sprites/pet.png"));

  engine::MainQueue::Drain();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  ASSERT_TRUE(AssetLoader::Loaded("sprites/pet.png"));
  // Once loaded, a callback runs at once.
  first->OnCompleted([&](auto) { calls.push_back("late"); });
  EXPECT_EQ(calls.back(), "late");
}

TEST_F(AssetLoaderTest, SyncFetchDuringAnAsyncLoadFinishesItButCallbacksKeepTheirFrame) {
  bool called = false;
  AssetLoader::LoadAsync("sprites/icons.png", "icon_1")->OnCompleted([&](auto) { called = true; });
  auto sprite = AsSprite(AssetLoader::Load("sprites/icons.png", "icon_1"));
  ASSERT_TRUE(sprite);
  EXPECT_FALSE(called);
  engine::MainQueue::Drain();
  EXPECT_TRUE(called);
  EXPECT_EQ(AssetLoader::Loaded("sprites/icons.png", "icon_1"), sprite);
}

TEST_F(AssetLoaderTest, NewKindsPlugIntoTheRegistry) {
  struct Skeleton : engine::Asset {};
  std::ofstream(dir_ / "body.skel") << "{}";
  AssetLoader::RegisterKind(".SKEL", [](const std::filesystem::path&, std::string_view, std::string&) {
    return std::make_shared<const Skeleton>();
  });
  EXPECT_TRUE(std::dynamic_pointer_cast<const Skeleton>(AssetLoader::Load("body.skel")));
}

TEST(SpriteSheetTest, MalformedLinesAndRepeatedNamesAreRefusedWithTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"a 0 0 10\n", "line 1"}, {"ok 0 0 1 1\nb 0 0 -1 5\n", "line 2"}, {"a 0 0 1 1\na 1 1 1 1\n", "listed twice"},
      {"a 0 0 1 1 9\n", "line 1"}, {"a x 0 1 1\n", "line 1"},
  };
  for (const auto& [text, expected] : cases) {
    std::string error;
    EXPECT_FALSE(engine::SpriteLoader::ParseSheet(text, error)) << text;
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
}

}  // namespace
