#include "platform/core/Object.h"

#include <vector>

namespace engine {

namespace {
struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};
struct SlotTable {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> free;
};
SlotTable& Table() {
  static SlotTable table;
  return table;
}
}  // namespace

Object::Object() {
  auto& t = Table();
  std::uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  t.slots[index].object = this;
  id_ = {index, t.slots[index].generation};
}

Object::~Object() {
  auto& t = Table();
  Slot& slot = t.slots[id_.index];
  slot.object = nullptr;
  if (++slot.generation == 0) slot.generation = 1;
  t.free.push_back(id_.index);
}

Object* Object::Resolve(ObjectId id) {
  auto& t = Table();
  if (id.generation == 0 || id.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
