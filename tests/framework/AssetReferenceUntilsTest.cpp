/*
 * Checks how asset references are resolved to typed assets, at once or through a callback. A load
 * started asynchronously is delivered when the main queue is drained, while an asset already
 * loaded reaches its callback inside the call. The loader and the queue are shared by the whole
 * process, so the fixture clears both around each test.
 */
#include "framework/AssetReferenceUntils.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/ScratchDir.h"
#include "platform/core/MainQueue.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SpriteAsset.h"

using engine::SpriteAsset;
using Kova::AssetReference;
using Kova::AssetReferenceUntils;

namespace {

// An asset type no file here loads as, used to ask for the wrong kind.
struct OtherKind : engine::Asset {};

class AssetReferenceUntilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shipped content holds real sprite sheets; no fixture of our own is needed.
    engine::Resources::SetFolder(PINAFORE_TEST_ASSETS);
    // Without this an asset loaded by an earlier test would make the "not loaded yet" checks fail.
    engine::AssetLoader::Clear();
    engine::MainQueue::Clear();
  }
  void TearDown() override {
    engine::AssetLoader::Clear();
    engine::MainQueue::Clear();
  }
};

TEST_F(AssetReferenceUntilsTest, GetAssetLoadsOnceAndChecksTheKind) {
  AssetReference emoji("sprites/ui/emojis.png", "emoji_2");
  EXPECT_FALSE(emoji.Asset());
  auto sprite = AssetReferenceUntils::GetAsset<SpriteAsset>(emoji);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->region().x, 128);
  EXPECT_EQ(emoji.Asset(), sprite);
  // The same pointer again, so the second call did not load a new copy.
  EXPECT_EQ(AssetReferenceUntils::GetAsset<SpriteAsset>(emoji), sprite);
  EXPECT_FALSE(AssetReferenceUntils::GetAsset<OtherKind>(emoji)) << "another kind gives nothing";
  EXPECT_FALSE(AssetReferenceUntils::GetAsset<SpriteAsset>(AssetReference()));
}

TEST_F(AssetReferenceUntilsTest, GetAssetAsyncIsImmediateOnlyWhenLoaded) {
  AssetReference pet("sprites/items/pet/Pet_00001.png");
  std::vector<std::string> calls;
  AssetReferenceUntils::GetAssetAsync<SpriteAsset>(pet, [&](auto sprite) { calls.push_back(sprite ? "a" : "a-null"); });
  Kova::Utilities::AssetReferenceUtils::GetAssetAsync<OtherKind>(pet, [&](auto other) { calls.push_back(other ? "b" : "b-null"); });
  // Nothing may arrive before Drain, not even the wrong-kind answer.
  EXPECT_TRUE(calls.empty());
  // A request made while the load is pending returns the handle the reference already holds.
  EXPECT_EQ(pet.OperationHandle(), Kova::Utilities::AssetReferenceUtils::GetAssetAsync<SpriteAsset>(pet, [](auto) {}));
  engine::MainQueue::Drain();
  // Callbacks run in request order, and the mismatched kind gets a null instead of being dropped.
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b-null"}));
  AssetReferenceUntils::GetAssetAsync<SpriteAsset>(pet, [&](auto sprite) { calls.push_back(sprite ? "c" : "c-null"); });
  EXPECT_EQ(calls.back(), "c");
}

}  // namespace
