/*
 * Hands each Object a table slot on construction and takes it back on destruction. Both run under
 * one lock, while readers use only the atomics, so the order of the stores matters.
 */
#include "platform/core/Object.h"

#include <exception>
#include <mutex>
#include <vector>

namespace engine {

namespace object_table {
constinit std::atomic<Slot*> g_chunks[kMaxChunks] = {};
}  // namespace object_table

namespace {

using namespace object_table;

// Creation and release; readers never take the lock. Never destroyed, like the chunks.
struct Writers {
  std::mutex lock;
  std::uint32_t size = 0;  // slots handed out so far
  std::vector<std::uint32_t> free;
};

Writers& TheWriters() {
  static Writers* writers = new Writers;
  return *writers;
}

Slot& SlotAt(std::uint32_t index) {
  return g_chunks[index >> kChunkBits].load(std::memory_order_relaxed)[index & (kChunkSize - 1)];
}

std::uint32_t TakeIndex(Writers& w) {
  if (!w.free.empty()) {
    std::uint32_t index = w.free.back();
    w.free.pop_back();
    return index;
  }
  // Fresh indexes run upwards, and each multiple of 4096 opens a new chunk: index 5000 is place
  // 904 of chunk 1. The release store lets readers see the chunk only with its slots constructed.
  std::uint32_t index = w.size;
  if ((index & (kChunkSize - 1)) == 0) {
    if ((index >> kChunkBits) >= kMaxChunks) std::terminate();
    g_chunks[index >> kChunkBits].store(new Slot[kChunkSize], std::memory_order_release);
  }
  w.size = index + 1;
  return index;
}

}  // namespace

Object::Object() {
  auto& w = TheWriters();
  std::lock_guard lock(w.lock);
  std::uint32_t index = TakeIndex(w);
  Slot& slot = SlotAt(index);
  slot.object.store(this, std::memory_order_release);
  id_ = {index, slot.generation.load(std::memory_order_relaxed)};
}

Object::~Object() {
  auto& w = TheWriters();
  std::lock_guard lock(w.lock);
  Slot& slot = SlotAt(id_.index);
  slot.object.store(nullptr, std::memory_order_release);
  std::uint32_t next = slot.generation.load(std::memory_order_relaxed) + 1;
  // Old ids stop matching from here: the first object is {0, 1}, the next in its slot {0, 2}. Zero
  // is skipped on wrap-around because it marks an empty id.
  slot.generation.store(next == 0 ? 1 : next, std::memory_order_release);
  w.free.push_back(id_.index);
}

}  // namespace engine
