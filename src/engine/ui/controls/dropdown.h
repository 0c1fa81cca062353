#pragma once

#include <functional>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics.h"

namespace engine::ui {

/// One choice out of a list that opens on a tap.
class Dropdown final : public Button {
 public:
  Signal<int> changed;
  Ref<Text> caption;
  /// Makes the open list, a new root whose buttons call `choose`.
  std::function<Object&(Dropdown&)> build_list;

  const std::vector<std::string>& options() const { return options_; }
  void set_options(std::vector<std::string> options);
  int value() const { return value_; }
  /// Clamps, and fires `changed` if it is a change.
  void set_value(int value);
  void set_value_silently(int value);

  /// Closes the list and takes the value.
  void choose(int value);
  void close();

 private:
  void on_click() override;
  void on_disable() override;

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Object> popup_;
};

}  // namespace engine::ui
