// The shipped sound effects as the game decodes them: every kind the screens name has a
// file, each is short, and none is louder than the quietest peak of the music they play under.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "data/SoundCatalogue.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundEffect.h"

namespace {

const std::filesystem::path kAssets = PINAFORE_TEST_ASSETS;

TEST(ShippedSoundsTest, EveryEffectIsShortAndUnderTheMusicsPeaks) {
  ASSERT_TRUE(engine::AudioDevice::OpenSilent());
  double quietestMusicPeak = 1;
  int songs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kAssets / "music")) {
    if (entry.path().extension() != ".ogg") continue;
    auto song = engine::SoundEffect::Load(entry.path());
    ASSERT_TRUE(song) << entry.path();
    quietestMusicPeak = std::min(quietestMusicPeak, song->peak());
    ++songs;
  }
  ASSERT_GT(songs, 0);
  for (const SfxRecord& record : kSoundEffects) {
    SCOPED_TRACE(std::string(record.name));
    auto effect = engine::SoundEffect::Load(kAssets / SfxFile(record));
    ASSERT_TRUE(effect);
    EXPECT_GT(effect->length(), 0.02);
    EXPECT_LT(effect->length(), 1.5);
    EXPECT_GT(effect->peak(), 0.05) << "an effect nobody hears";
    EXPECT_LT(effect->peak(), quietestMusicPeak);
  }
}

}  // namespace
