#include "platform/core/Object.h"

#include <array>
#include <atomic>
#include <exception>
#include <mutex>
#include <vector>

namespace engine {

namespace {

// Slots live in fixed chunks that never move, so a reader on another thread (a worker
// posting through the default center) can resolve a handle while the main thread adds
// objects: the table only grows by publishing a new chunk, never by reallocating.
constexpr std::uint32_t kChunkBits = 12;
constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
constexpr std::uint32_t kMaxChunks = 1u << 12;  // 16 million live objects

struct Slot {
  std::atomic<Object*> object{nullptr};
  std::atomic<std::uint32_t> generation{1};
};

struct SlotTable {
  std::mutex writers;  // creation and release; readers never take it
  std::array<std::atomic<Slot*>, kMaxChunks> chunks{};
  std::atomic<std::uint32_t> size{0};
  std::vector<std::uint32_t> free;
};

// Never destroyed: objects held by statics may still go away after the table would.
SlotTable& Table() {
  static SlotTable* table = new SlotTable;
  return *table;
}

Slot& SlotAt(SlotTable& t, std::uint32_t index) {
  return t.chunks[index >> kChunkBits].load(std::memory_order_acquire)[index & (kChunkSize - 1)];
}

std::uint32_t TakeIndex(SlotTable& t) {
  if (!t.free.empty()) {
    std::uint32_t index = t.free.back();
    t.free.pop_back();
    return index;
  }
  std::uint32_t index = t.size.load(std::memory_order_relaxed);
  if ((index & (kChunkSize - 1)) == 0) {
    if ((index >> kChunkBits) >= kMaxChunks) std::terminate();
    t.chunks[index >> kChunkBits].store(new Slot[kChunkSize], std::memory_order_release);
  }
  t.size.store(index + 1, std::memory_order_release);
  return index;
}

}  // namespace

Object::Object() {
  auto& t = Table();
  std::lock_guard lock(t.writers);
  std::uint32_t index = TakeIndex(t);
  Slot& slot = SlotAt(t, index);
  slot.object.store(this, std::memory_order_release);
  id_ = {index, slot.generation.load(std::memory_order_relaxed)};
}

Object::~Object() {
  auto& t = Table();
  std::lock_guard lock(t.writers);
  Slot& slot = SlotAt(t, id_.index);
  slot.object.store(nullptr, std::memory_order_release);
  std::uint32_t next = slot.generation.load(std::memory_order_relaxed) + 1;
  slot.generation.store(next == 0 ? 1 : next, std::memory_order_release);
  t.free.push_back(id_.index);
}

Object* Object::Resolve(ObjectId id) {
  auto& t = Table();
  if (id.generation == 0 || id.index >= t.size.load(std::memory_order_acquire)) return nullptr;
  const Slot& slot = SlotAt(t, id.index);
  if (slot.generation.load(std::memory_order_acquire) != id.generation) return nullptr;
  Object* object = slot.object.load(std::memory_order_acquire);
  // A slot released and reused between the two reads holds someone else.
  return slot.generation.load(std::memory_order_acquire) == id.generation ? object : nullptr;
}

}  // namespace engine
