/*
 * Scrolls an element by drag, wheel, fling or glide, and builds on that a list that reuses its
 * cells. Each change of the scroll goes through move_to, which clamps it and calls scrolled(),
 * where the list places and fills its cells. set_scroll also ends a fling or glide, while move_to
 * leaves them running, so on_frame can use it for its own steps.
 */
#include "engine/ui/controls/scroll_view.h"

#include <algorithm>

#include "engine/ui/draw_list.h"
#include "engine/ui/graphics.h"

namespace engine::ui {
namespace {

constexpr double kUnitsPerNotch = 80;
constexpr double kFriction = 4;       ///< 1/s
constexpr double kRestingSpeed = 15;  ///< units/s
constexpr double kBarWidth = 4, kBarGap = 6, kShortestBar = 36;

}  // namespace

double ScrollView::max_scroll() const { return std::max(0.0, content_length() - element().laid_out_size()[axis()]); }

void ScrollView::set_scroll(double scroll) {
  velocity_ = 0;
  goal_.reset();
  move_to(scroll);
}

void ScrollView::move_to(double scroll) {
  element().scroll_ = clamp(scroll, 0, max_scroll());
  scrolled();
}

void ScrollView::glide_to(double scroll, double speed) {
  goal_ = scroll;
  velocity_ = speed;
}

void ScrollView::reveal(const Element& inner) {
  const Element& view = element();
  const Rect pixels = inner.screen_rect();
  const double before = view.placement().to_local(pixels.min)[axis()];
  const double beyond = view.placement().to_local(pixels.max)[axis()] - view.laid_out_size()[axis()];
  // The step forward is capped by `before`, so an element taller than the view ends with its start
  // in sight. In a 300 high view, one at 350 to 400 scrolls by 100, and one at 100 to 500 also by
  // 100 instead of 200.
  set_scroll(scroll() + direction() * (before < 0 ? before : std::max(0.0, std::min(beyond, before))));
}

void ScrollView::on_enable() {
  element().clips = true;
  element().scroll_axis_ = axis();
}

void ScrollView::on_frame() {
  const double dt = real_frame_time();
  if (held_) {
    // Blends 40% of this frame's drag speed into the velocity, so one uneven frame doesn't decide
    // the fling: 10 units in 0.02 s is 500 units/s, which lifts 0 to 200. With no time passed, the
    // drag is kept for the next frame.
    if (dt > 0) velocity_ = lerp(velocity_, std::exchange(dragged_, 0) / dt, 0.4);
  } else if (goal_) {
    // Clamped anew each frame, because the content may change its length on the way and a goal out
    // of reach would never be met.
    const double goal = clamp(*goal_, 0, max_scroll());
    move_to(move_towards(scroll(), goal, velocity_ * dt));
    if (std::abs(scroll() - goal) < 1e-6) set_scroll(goal);
  } else if (std::abs(velocity_) > kRestingSpeed) {
    move_to(scroll() + velocity_ * dt);
    // Exponential decay slows the fling alike at any frame rate; from 600 units/s it takes about
    // 0.9 s to come to rest.
    velocity_ *= std::exp(-kFriction * dt);
  }
}

void ScrollView::on_pointer_down(const Pointer&) {
  held_ = true;
  dragged_ = 0;
  // Setting the scroll to itself stops a fling or glide under the finger.
  set_scroll(scroll());
}

void ScrollView::on_drag(const Pointer& pointer) {
  const double step = -pointer.moved[axis()] * direction();
  dragged_ += step;
  move_to(scroll() + step);
}

void ScrollView::on_pointer_up(const Pointer&) { held_ = false; }

bool ScrollView::on_wheel(double notches) {
  set_scroll(scroll() - notches * kUnitsPerNotch);
  return max_scroll() > 0;
}

void ScrollView::paint_over_children(DrawList& list) {
  if (max_scroll() < 1) return;
  const Vec2 view = element().laid_out_size();
  // A 400 long view of 1600 units gets a bar of 100; halfway through, at 600 of 1200, the bar
  // starts at 150.
  const double length = std::max(kShortestBar, view[axis()] * view[axis()] / content_length());
  const double start = (view[axis()] - length) * scroll() / max_scroll();
  // Just outside the view, in the padding of the panel around it.
  Vec2 corner{-kBarGap - kBarWidth, start}, size{kBarWidth, length};
  if (axis() == 0) {
    corner = {direction() > 0 ? start : view.x - start - length, view.y + kBarGap};
    size = {length, kBarWidth};
  }
  list.fill({corner, corner + size}, kRound, kWhite.with_alpha(0.35));
}

void RecyclingList::set_count(int count) {
  count_ = std::max(0, count);
  refill();
}

void RecyclingList::refill() {
  // Marking each cell as spare makes scrolled() fill it again, even if its index stays in view.
  for (Cell& each : cells_) each.index = -1;
  set_scroll(scroll());
}

void RecyclingList::scroll_to(int index, std::optional<double> speed) {
  const double top = index / columns * row_pitch();
  if (speed) return glide_to(top, *speed);
  // Without a size, max_scroll() clamps against the whole content length, so the wish is kept and
  // repeated by the first frame that has one.
  if (!has_size()) first_scroll_ = top;
  set_scroll(top);
}

Object* RecyclingList::cell(int index) const {
  const auto found = std::ranges::find(cells_, index, &Cell::index);
  return found == cells_.end() ? nullptr : found->object.get();
}

void RecyclingList::on_frame() {
  if (!has_size()) update_layout();
  if (!has_size()) return;
  if (first_scroll_) set_scroll(*std::exchange(first_scroll_, std::nullopt));
  ScrollView::on_frame();
  // Runs even at rest, so that a new size, gap or column count reaches the cells, and the scroll
  // is clamped to it.
  move_to(scroll());
}

// Rounds up to whole rows and drops the gap after the last: 7 cells in 3 columns, 64 high with a
// gap of 8, take 3 * 72 - 8 = 208. An empty list gives -gap, which max_scroll() turns into 0.
double RecyclingList::content_length() const { return (count_ + columns - 1) / columns * row_pitch() - element().gap; }

void RecyclingList::scrolled() {
  if (!running() || !has_size()) return;
  const Vec2 view = element().laid_out_size();
  // Whole rows, including those partly in view: with a pitch of 72, 3 columns, a scroll of 100 and
  // a view of 300, this is cells 3 up to 18, or up to the count.
  const int first = static_cast<int>(scroll() / row_pitch()) * columns;
  const int end = std::min(count_, static_cast<int>(std::ceil((scroll() + view.y) / row_pitch())) * columns);
  // Cells out of view are released before any is taken, so that they serve the new indices. They
  // are hidden only after the loop, which spares reused ones from being switched off and on.
  for (Cell& each : cells_) {
    if (each.index < first || each.index >= end) each.index = -1;
  }

  const double width = (view.x + element().gap) / columns - element().gap;
  for (int index = first; index < end; ++index) {
    Object* shown = cell(index);
    Element& place = (shown ? *shown : take_cell(index)).require<Element>();
    place.size = {width, cell_height};
    place.floating = true;
    place.anchor = kTopRight;
    // Column 0 is at the right, and further columns step to the left.
    place.offset = {-(index % columns) * (width + element().gap), index / columns * row_pitch() - scroll()};
  }
  for (const Cell& each : cells_) {
    if (each.index < 0) set_active(each.object, false);
  }
}

Object& RecyclingList::take_cell(int index) {
  // Cells whose object is gone are dropped first, or one of them could be picked as the spare.
  std::erase_if(cells_, [](const Cell& each) { return !each.object; });
  if (std::ranges::count(cells_, -1, &Cell::index) == 0) {
    build([this] {
      Object& made = build_cell();
      made.set_parent(&object(), Keep::kLocalPose);
      cells_.push_back({made});
    });
  }
  Cell& spare = *std::ranges::find(cells_, -1, &Cell::index);
  // Set before fill_cell runs, so that cell(index) already finds this object from within it.
  spare.index = index;
  Object& taken = spare.object->set_active(true);
  fill_cell(taken, index);
  return taken;
}

}  // namespace engine::ui
