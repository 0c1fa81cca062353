#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A component that the renderer finds in `all()` for as long as it is running.
template <class Self>
class Listed : public Component {
 public:
  /// In no particular order.
  static const std::vector<Self*>& all() { return list_; }

 protected:
  void on_enable() override {
    place_ = list_.size();
    list_.push_back(static_cast<Self*>(this));
  }
  void on_disable() override {
    list_.back()->place_ = place_;
    list_[place_] = list_.back();
    list_.pop_back();
  }

 private:
  static inline std::vector<Self*> list_;
  std::size_t place_ = 0;
};

}  // namespace engine
