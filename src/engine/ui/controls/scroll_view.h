#pragma once

#include <functional>

#include "engine/ui/pointer.h"

namespace engine::ui {

/// Lets a column, a grid or a row be longer than its element, and moves it by drag and wheel.
class ScrollView : public PointerHandler {
 public:
  /// Units from the start.
  double scroll() const { return element().scroll_; }
  double max_scroll() const;
  void set_scroll(double scroll);
  /// Scrolls just far enough to show an element inside it, as of the last layout.
  void reveal(const Element& inner);

 protected:
  void on_enable() override;
  void on_frame() override;
  void move_to(double scroll);
  /// Moves there at `speed` units a second.
  void glide_to(double scroll, double speed);
  virtual double content_length() const { return element().content_length_; }
  virtual void scrolled() {}

 private:
  void on_pointer_down(const Pointer& pointer) override;
  void on_drag(const Pointer& pointer) override;
  void on_pointer_up(const Pointer& pointer) override;
  bool on_wheel(double notches) override;
  bool keeps_drag() const override { return true; }
  void paint_over_children(DrawList& list) override;
  int axis() const { return element().layout == Layout::kRow ? 0 : 1; }
  /// −1 for a row that runs from the right.
  double direction() const { return axis() == 0 && !element().left_to_right ? -1 : 1; }

  bool held_ = false;
  double dragged_ = 0;   ///< units in this frame
  double velocity_ = 0;  ///< units/s
  std::optional<double> goal_;
};

/// An upright list or grid of any length that keeps only the cells in view, and fills them anew as it scrolls.
class RecyclingList final : public ScrollView {
 public:
  int columns = 1;
  double cell_height = 64;
  /// Makes one blank cell, a new root.
  std::function<Object&()> build_cell;
  std::function<void(Object& cell, int index)> fill_cell;

  int count() const { return count_; }
  void set_count(int count);
  /// Fills the cells in view again.
  void refill();
  /// Brings that cell to the top, at `speed` units a second or else at once.
  void scroll_to(int index, std::optional<double> speed = {});
  /// Null while it is out of view.
  Object* cell(int index) const;

 private:
  struct Cell {
    Ref<Object> object;
    int index = -1;
  };

  void on_frame() override;
  double content_length() const override;
  void scrolled() override;
  Object& take_cell(int index);
  bool has_size() const { return element().laid_out_size().y > 0; }
  double row_pitch() const { return cell_height + element().gap; }

  int count_ = 0;
  std::vector<Cell> cells_;
  std::optional<double> first_scroll_;  ///< asked for before the list had a size
};

}  // namespace engine::ui
