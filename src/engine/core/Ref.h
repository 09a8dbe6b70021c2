#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Object;

/// Names one Object for ever: its slot, and which occupant of that slot it is.
struct Handle {
  std::uint32_t slot = 0;  // slot 0 is never occupied
  std::uint32_t generation = 0;

  /// The object; null once it has been destroyed. Main thread only.
  Object* Find() const;
  bool operator==(const Handle&) const = default;
};

/// Anything that can be held by a Ref and can own a Callback: scene objects, components, services.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Handle handle() const { return mHandle; }
  /// False from the moment of destruction, although the memory may last until the frame ends.
  bool isAlive() const { return mHandle.Find() != nullptr; }
  /// What to call it in a log line.
  virtual std::string Label() const;

 protected:
  /// Makes every Ref to this object read as null from now on.
  void Retire();

 private:
  Handle mHandle;
};

namespace detail {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 0;
};

/// The table behind all handles. It outlives every runtime, so that a Ref may too.
extern Slot* slots;

[[noreturn]] void ThrowNullRef();

}  // namespace detail

inline Object* Handle::Find() const {
  const detail::Slot& entry = detail::slots[slot];
  return entry.generation == generation ? entry.object : nullptr;
}

/// How many objects are alive in the process.
std::size_t LiveObjectCount();

/// A reference that reads as null once its object is destroyed. Going through a null one throws; the engine then logs
/// a fault and goes on with the frame.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : mHandle(object ? object->handle() : Handle{}) {}
  Ref(T& object) : mHandle(object.handle()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : mHandle(other.handle()) {}

  T* get() const { return static_cast<T*>(mHandle.Find()); }
  operator T*() const { return get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = get();
    if (!object) detail::ThrowNullRef();
    return *object;
  }

  Handle handle() const { return mHandle; }

 private:
  Handle mHandle;
};

}  // namespace engine

template <>
struct std::hash<engine::Handle> {
  std::size_t operator()(engine::Handle handle) const {
    return std::size_t{handle.generation} << 32 | std::size_t{handle.slot};
  }
};
