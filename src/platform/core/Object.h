// Base of everything that lives in a scene (scene objects and components) and the
// weak reference `Ref<T>` that game code holds instead of raw pointers.
// Rule: a Ref reads as empty from the moment its target is destroyed (Destroy is
// called), even though the memory is only released at the end of the frame.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Object {
 public:
  Object() : token_(std::make_shared<Object*>(this)) {}
  virtual ~Object() { *token_ = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// True once Destroy was called on this object (or on a scene object holding it).
  bool IsDestroyed() const { return destroyed_; }
  std::weak_ptr<Object*> Token() const { return token_; }

 protected:
  void MarkDestroyed() { destroyed_ = true; }

 private:
  std::shared_ptr<Object*> token_;
  bool destroyed_ = false;
};

/// A weak, typed handle to a scene object or component. Main thread only.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) token_ = target->Token();
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  /// The target, or nullptr when it was never set or has been destroyed.
  T* get() const {
    auto token = token_.lock();
    if (!token || !*token || (*token)->IsDestroyed()) return nullptr;
    return ptr_;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  /// Whether both handles were made from the same object (also once it is gone; a new
  /// object at the same address is a different target).
  template <class U>
  bool SameTarget(const Ref<U>& other) const {
    return !token_.owner_before(other.token_) && !other.token_.owner_before(token_) &&
           !token_.expired();
  }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  template <class U>
  friend class Ref;
  std::weak_ptr<Object*> token_;
  T* ptr_ = nullptr;
};

}  // namespace engine
