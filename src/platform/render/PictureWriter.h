// Writes photos to disk off the main thread: a picture rendered on the main thread is handed
// over with its file, PNG-encoded and written (complete or not at all, as SavePng writes) on
// a worker, and the caller is told on the main thread, through the MainQueue, in the order
// the pictures were given. Used by the show's photo and the camera panel's captures.
// Where no thread can be started (a platform that runs threads inline), a picture is written
// at once on the caller's thread and its answer still comes through the queue, on a later
// drain: callers see the same order either way.
// Rule: an answer never comes before the file is complete, so whoever stores the picture's
// name in its answer never names a missing file. Pictures still queued when the writer goes
// are written first (closing the game loses none); their answers are dropped.
//
//   engine::PictureWriter::Main().Write(std::move(photo), file, [](bool written) { ... });
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/render/PixelImage.h"

namespace engine {

class PictureWriter {
 public:
  /// Told on the main thread whether the file was written completely.
  using Written = std::function<void(bool written)>;
  enum class Mode { Worker, Inline };

  explicit PictureWriter(Mode mode = Mode::Worker);
  ~PictureWriter();
  PictureWriter(const PictureWriter&) = delete;
  PictureWriter& operator=(const PictureWriter&) = delete;

  /// The game's writer, made on first use.
  static PictureWriter& Main();

  /// Any thread. The worker starts with the first picture. `texts` go into the file as text
  /// chunks (PngText.h).
  void Write(PixelImage picture, std::filesystem::path file, Written written, std::vector<PngText> texts = {});
  /// Blocks until every picture given so far is on disk (its answer queued on the MainQueue).
  void WaitIdle();

 private:
  struct Job {
    PixelImage picture;
    std::filesystem::path file;
    Written written;
    std::vector<PngText> texts;
  };
  static void Finish(Job& job);
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> jobs_;
  bool writing_ = false;
  bool stopping_ = false;
  bool inline_;
  std::thread worker_;
};

}  // namespace engine
