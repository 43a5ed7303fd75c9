// Base of everything that lives in a scene (scene objects and components) and the
// weak reference `Ref<T>` that game code holds instead of raw pointers.
// Rule: a Ref reads as empty from the moment its target is destroyed (Destroy is
// called), even though the memory is only released at the end of the frame.
//
// Every object owns a slot in one table; a slot's generation changes when its object is
// freed, so a handle made before reads as empty, also once the slot holds a new object.
// Copying a Ref is plain data and resolving one is safe on any thread (a worker may find
// the default center); using what it resolves to is main-thread work. Resolving is inline
// (every delivery and look-up resolves a handle): a read of the chunk, then of the slot.
#pragma once

#include <atomic>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  friend bool operator==(ObjectId, ObjectId) = default;
};

class Object;

namespace object_table {
// Slots live in fixed chunks that never move, so a reader on another thread (a worker
// posting through the default center) can resolve a handle while the main thread adds
// objects: the table only grows by publishing a new chunk, never by reallocating. The
// chunk list is a plain static array (no set-up, never destroyed: objects held by statics
// may still go away at exit). Written only by Object.cpp, under its lock.
inline constexpr std::uint32_t kChunkBits = 12;
inline constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
inline constexpr std::uint32_t kMaxChunks = 1u << 12;  // 16 million live objects

struct Slot {
  std::atomic<Object*> object{nullptr};
  std::atomic<std::uint32_t> generation{1};
};

extern constinit std::atomic<Slot*> g_chunks[kMaxChunks];
}  // namespace object_table

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// True once Destroy was called on this object (or on a scene object holding it).
  bool IsDestroyed() const { return destroyed_.load(std::memory_order_relaxed); }
  ObjectId Id() const { return id_; }
  /// The live (not yet freed) object with that id, or nullptr.
  static Object* Resolve(ObjectId id) {
    const object_table::Slot* slot = SlotOf(id);
    if (!slot || slot->generation.load(std::memory_order_acquire) != id.generation) return nullptr;
    Object* object = slot->object.load(std::memory_order_acquire);
    // A slot released and reused between the two reads holds someone else.
    return slot->generation.load(std::memory_order_acquire) == id.generation ? object : nullptr;
  }
  /// Whether the object with that id is not freed yet: for a caller that holds its address
  /// already (one read of the slot, where Resolve needs three).
  static bool IsLive(ObjectId id) {
    const object_table::Slot* slot = SlotOf(id);
    return slot && slot->generation.load(std::memory_order_acquire) == id.generation;
  }

 protected:
  void MarkDestroyed() { destroyed_.store(true, std::memory_order_relaxed); }

 private:
  static const object_table::Slot* SlotOf(ObjectId id) {
    namespace t = object_table;
    if (id.generation == 0 || id.index >= t::kChunkSize * t::kMaxChunks) return nullptr;
    const t::Slot* chunk = t::g_chunks[id.index >> t::kChunkBits].load(std::memory_order_acquire);
    return chunk ? &chunk[id.index & (t::kChunkSize - 1)] : nullptr;
  }

  ObjectId id_;
  std::atomic<bool> destroyed_{false};
};

/// A weak, typed handle to a scene object or component.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) id_ = target->Id();
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  /// The target, or nullptr when it was never set or has been destroyed.
  T* get() const {
    if (!Object::IsLive(id_) || ptr_->IsDestroyed()) return nullptr;
    return ptr_;
  }
  /// Reaching through an empty handle is a fault of the caller: check it first.
  T* operator->() const {
    T* target = get();
    assert(target && "Ref used while empty");
    return target;
  }
  T& operator*() const {
    T* target = get();
    assert(target && "Ref used while empty");
    return *target;
  }
  explicit operator bool() const { return get() != nullptr; }
  /// Whether both handles were made from the same object (also once it is gone; a new
  /// object in the same place is a different target).
  template <class U>
  bool SameTarget(const Ref<U>& other) const {
    return id_.generation != 0 && id_ == other.id_;
  }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  template <class U>
  friend class Ref;
  ObjectId id_;
  T* ptr_ = nullptr;
};

}  // namespace engine
