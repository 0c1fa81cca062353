#pragma once

#include <functional>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/ref.h"

namespace engine {

/// A list of listeners, called in the order in which they came. A listener may connect others or destroy the signal.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  /// Listens for as long as the signal lives.
  void connect(Listener listener) { slots_.push_back({{}, false, std::move(listener)}); }
  /// Listens until `owner` is destroyed, enabled or not.
  void connect(const Tracked& owner, Listener listener) { slots_.push_back({owner, true, std::move(listener)}); }
  template <class Owner>
  void connect(Owner& owner, void (Owner::*method)(Args...)) {
    connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }
  void disconnect(const Tracked& owner) {
    std::erase_if(slots_, [&](const Slot& slot) { return slot.owner.get() == &owner; });
  }
  void clear() { slots_.clear(); }
  bool empty() const { return slots_.empty(); }

  void operator()(Args... args) {
    std::erase_if(slots_, [](const Slot& slot) { return slot.orphaned(); });
    for (const Slot& slot : std::vector<Slot>(slots_)) {
      if (!slot.orphaned()) guarded("listener", [&] { slot.listener(args...); });
    }
  }

 private:
  struct Slot {
    bool orphaned() const { return owned && !owner; }

    Ref<const Tracked> owner;
    bool owned;
    Listener listener;
  };
  std::vector<Slot> slots_;
};

}  // namespace engine
