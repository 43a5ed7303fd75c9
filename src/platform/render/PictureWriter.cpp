/*
 * Saves pictures in order through a queue guarded by mutex_, which one worker thread empties.
 * Write queues a job and wakes Run; Run and the inline path both end in Finish, which saves the
 * file and then posts the answer. The destructor lets Run empty the queue before joining it.
 */
#include "platform/render/PictureWriter.h"

#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"

namespace engine {

PictureWriter::PictureWriter(Mode mode) : inline_(mode == Mode::Inline) {}

PictureWriter::~PictureWriter() {
  {
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

PictureWriter& PictureWriter::Main() {
  static PictureWriter writer;
  return writer;
}

void PictureWriter::Finish(Job& job) {
  bool ok = SavePng(job.picture, job.file, job.texts);
  if (job.written) MainQueue::Post([written = std::move(job.written), ok] { written(ok); });
}

void PictureWriter::Write(PixelImage picture, std::filesystem::path file, Written written,
                          std::vector<PngText> texts) {
  Job job{std::move(picture), std::move(file), std::move(written), std::move(texts)};
  {
    std::lock_guard lock(mutex_);
    // Checked under the lock, so two first callers cannot start two workers.
    if (!inline_ && !worker_.joinable()) {
      try {
        worker_ = std::thread([this] { Run(); });
      } catch (const std::system_error& e) {
        Log::Warning(std::string("PictureWriter: no worker thread, pictures are written at once: ") + e.what());
        inline_ = true;
      }
    }
    if (!inline_) {
      jobs_.push_back(std::move(job));
      wake_.notify_one();
      return;
    }
  }
  Finish(job);
}

void PictureWriter::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !writing_; });
}

void PictureWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and every picture written
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Set in the same locked stretch as the pop, so WaitIdle never mistakes a job in hand for an
    // idle writer.
    writing_ = true;
    // Leaving: the picture is still written, but nobody is left to be told.
    if (stopping_) job.written = nullptr;
    lock.unlock();
    Finish(job);
    lock.lock();
    writing_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace engine
