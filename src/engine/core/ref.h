#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace engine {

/// Thrown by using an empty `Ref`. The engine logs it, abandons that one callback and goes on.
class EmptyRef : public std::logic_error {
 public:
  EmptyRef() : std::logic_error("a reference is empty or its target was destroyed") {}
};

namespace detail {

/// A shared flag that outlives what it tells of. For the main thread only, so its count is not atomic.
class Life {
 public:
  Life() = default;
  Life(const Life& other) : state_(other.state_) {
    if (state_) ++state_->holders;
  }
  Life(Life&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Life& operator=(Life other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Life() {
    if (state_) release();
  }

  static Life begin();
  void end() { state_->alive = false; }
  bool alive() const { return state_ && state_->alive; }

 private:
  struct State {
    int holders = 1;
    bool alive = true;
  };
  void release();

  State* state_ = nullptr;
};

[[noreturn]] void throw_empty_ref();

}  // namespace detail

/// The base of everything that a `Ref` can point at.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked() = default;
  ~Tracked() { expire(); }
  /// Empties every `Ref` to this now, ahead of the destructor.
  void expire() { life_.end(); }

 private:
  template <class>
  friend class Ref;
  detail::Life life_ = detail::Life::begin();
};

/// A reference that reads as empty once its target is destroyed. `T` may be only declared where a `Ref<T>` is a field.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) life_ = static_cast<const Tracked*>(target)->life_;
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  /// Null when empty.
  T* get() const { return life_.alive() ? target_ : nullptr; }
  explicit operator bool() const { return life_.alive(); }
  T* operator->() const {
    if (!life_.alive()) detail::throw_empty_ref();
    return target_;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  detail::Life life_;
};

}  // namespace engine
