// Photos written off the main thread: answers come through the main queue, in order, only
// once each file is complete, whether the writer has a worker or writes at once (a platform
// without threads); pictures still queued when the writer goes are written all the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "../ScratchDir.h"
#include "platform/core/MainQueue.h"
#include "platform/render/PictureWriter.h"
#include "platform/render/PixelImage.h"

namespace {

using namespace engine;

PixelImage Picture(int side) { return {side, side, std::vector<std::uint8_t>(static_cast<size_t>(side) * side * 4, 200)}; }

TEST(PictureWriterTest, AnswersInOrderOnTheMainQueueOnceEachFileIsComplete) {
  for (PictureWriter::Mode mode : {PictureWriter::Mode::Worker, PictureWriter::Mode::Inline}) {
    SCOPED_TRACE(mode == PictureWriter::Mode::Worker ? "worker" : "inline");
    ScratchDir dir;
    MainQueue::Clear();
    PictureWriter writer(mode);
    struct Answer {
      int index;
      bool written, complete;
    };
    std::vector<Answer> answers;
    const std::filesystem::path files[] = {dir / "a.png", dir / "missing" / "b.png", dir / "c.png"};
    for (int i = 0; i < 3; ++i)
      writer.Write(Picture(64 + i), files[i], [&answers, &files, i](bool written) {
        auto back = LoadPng(files[i]);
        answers.push_back({i, written, back && back->width == 64 + i});
      });
    EXPECT_TRUE(answers.empty()) << "never told inside Write";
    writer.WaitIdle();
    EXPECT_TRUE(answers.empty()) << "told on the main thread's drain only";
    MainQueue::Drain();
    ASSERT_EQ(answers.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(answers[i].index, i);
      EXPECT_EQ(answers[i].written, i != 1) << i;  // no folder to write b into
      EXPECT_EQ(answers[i].complete, i != 1) << i;
    }
  }
}

TEST(PictureWriterTest, PicturesQueuedWhenTheWriterGoesAreStillWritten) {
  ScratchDir dir;
  {
    PictureWriter writer;
    for (int i = 0; i < 6; ++i) writer.Write(Picture(256), dir / ("p" + std::to_string(i) + ".png"), nullptr);
  }
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(LoadPng(dir / ("p" + std::to_string(i) + ".png"))) << i;
  MainQueue::Clear();
}

}  // namespace
