// The music player against the silent audio driver: a clip plays for exactly its length on
// the manual clock, stops, restarts, holds through an app pause, and a missing device or
// file leaves the game running.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV of silence, `seconds` long.
fs::path WriteWav(const fs::path& file, double seconds) {
  const std::uint32_t rate = 22050;
  // Half a second at 22050 Hz is 11025 samples, and at two bytes each 22050 bytes of data.
  const std::uint32_t samples = static_cast<std::uint32_t>(rate * seconds);
  const std::uint32_t dataBytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  // The integers are written as they lie in memory, which gives the little-endian fields WAV
  // requires on a little-endian host.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes. The header has 44, so 36 remain, plus the
  // samples.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  // Bytes per second, then bytes per sample frame and bits per sample. The three must agree with
  // one 16-bit channel.
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  std::string silence(dataBytes, '\0');
  out.write(silence.data(), silence.size());
  return file;
}

// Members are built in this order: the engine has to exist before the scene object that carries
// the source. Each frame advances the clock by 0.1 s.
struct Audio : ::testing::Test {
  testing_support::TestEngine test{0.1};
  // The process id keeps test processes that run at the same time out of each other's files.
  fs::path dir = fs::temp_directory_path() / ("pinafore-audio-" + std::to_string(::getpid()));
  engine::AudioSource* source = engine::SceneObject::Create("Music")->AddComponent<engine::AudioSource>();

  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(Audio, ClipPlaysForItsLengthThenEnds) {
  source->clip = engine::AudioClip::Load(WriteWav(dir / "half.wav", 0.5));
  ASSERT_TRUE(source->clip);
  EXPECT_NEAR(source->clip->length(), 0.5, 0.01);
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  // Four frames reach 0.4 s, short of the clip's 0.5 s, and the fifth reaches its end.
  test.Frames(4);
  EXPECT_TRUE(source->isPlaying());
  test.Frames(1);
  EXPECT_FALSE(source->isPlaying()) << "ended after 0.5 s of the clock";

  source->Play();
  EXPECT_TRUE(source->isPlaying()) << "Play starts the clip again from its beginning";
  test.Frames(2);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, PauseHoldsTheClipAndAnotherSourceTakesTheMixer) {
  source->clip = engine::AudioClip::Load(WriteWav(dir / "half.wav", 0.5));
  source->Play();
  test.Frames(2);
  test.engine().SetPaused(true);
  // Ten paused frames would be 1 s, twice the clip's length. The clip still ends on schedule: 2
  // frames before the pause and 3 after it make 0.5 s.
  test.Frames(10);
  test.engine().SetPaused(false);
  EXPECT_TRUE(source->isPlaying()) << "time in the background does not count";
  test.Frames(3);
  EXPECT_FALSE(source->isPlaying());

  auto* other = engine::SceneObject::Create("Other")->AddComponent<engine::AudioSource>();
  // Both sources share one clip, so the check below concerns who is playing and not which clip.
  other->clip = source->clip;
  source->Play();
  other->Play();
  EXPECT_FALSE(source->isPlaying()) << "the mixer streams one clip at a time";
  EXPECT_TRUE(other->isPlaying());
}

TEST_F(Audio, LoopingNeverEnds) {
  source->clip = engine::AudioClip::Load(WriteWav(dir / "half.wav", 0.5));
  source->loop = true;
  source->Play();
  // Twenty frames are 2 s, four times the clip's length.
  test.Frames(20);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(Audio, MissingFileAndMissingDeviceLeaveTheGameRunning) {
  engine::LogCapture log;
  EXPECT_FALSE(engine::AudioClip::Load(dir / "missing.ogg"));
  EXPECT_TRUE(log.Contains("AudioClip: cannot load"));
  source->clip = nullptr;
  // Play without a clip leaves the source silent and does not fail.
  source->Play();
  EXPECT_FALSE(source->isPlaying());

  // The device must be closed first, because the driver is chosen when it is opened. The override
  // priority makes the hint win over a driver set in the environment.
  engine::AudioDevice::Close();
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  // Forgets the message about the missing file, so the counts below cover just the reopening.
  log.Clear();
  EXPECT_TRUE(engine::AudioDevice::Open()) << "falls back to the silent driver";
  EXPECT_EQ(log.Count("AudioDevice: no audio device"), 1);
  EXPECT_EQ(log.Lines().size(), 1u) << "one warning, nothing else";
  source->clip = engine::AudioClip::Load(WriteWav(dir / "half.wav", 0.5));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
