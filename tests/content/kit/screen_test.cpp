/*
 * Checks the on-screen controls from the outside: each test builds nodes, puts them on canvases,
 * sends input or changes a control, and then reads callbacks, axes, places or visible texts. The
 * fixture's helpers turn a gesture or a key stroke into raw input events followed by one frame.
 * Time moves only by those frames and by run_for, so the checks on toasts and axes depend on the
 * exact sum of the steps before them.
 */
#include "content/kit/screen/screen.h"

#include <gmock/gmock.h>

#include "engine/device/input.h"
#include "engine/device/window.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "engine/ui/toast.h"
#include "support/engine_test.h"

namespace content::screen {
namespace {

class ScreenTest : public EngineTest {
 protected:
  static void frame() { run_for(1.0 / 60); }
  static Vec2 place_of(Node node) { return ui::touch_point(node.object()).value(); }
  // Press, move and release are all sent before the one frame that follows, so a control has to
  // cope with a whole gesture arriving at once.
  static void drag(Vec2 from, Vec2 by) {
    input::send_pointer_down(1, from);
    input::send_pointer_move(1, from + by);
    input::send_pointer_up(1, from + by);
    frame();
  }
  static void tap(Vec2 pixel) { drag(pixel, {}); }
  static void tap(std::string_view label) { tap(place_of(*Ref(ui::reveal_labelled(label)))); }
  static void stroke(std::string_view key) {
    input::send_key(key, true);
    input::send_key(key, false);
    frame();
  }
};

TEST_F(ScreenTest, RowsRunFromTheRightCollapseAndNeverLeaveTheScreen) {
  const auto nothing = [] {};
  const Node first = button("car", "یک", nothing), second = button("car", "دو", nothing),
             third = button("car", "سه", nothing);
  canvas("Test", 0, {row({first, second, third}).at(kTopRight)});
  const Vec2 second_place = place_of(second);
  EXPECT_GT(place_of(first).x, second_place.x);
  second.hidden();
  // The hidden button gives up its room and the third moves into its place. The 10 pixels allow
  // for labels of different widths.
  EXPECT_NEAR(place_of(third).x, second_place.x, 10);

  Nodes many;
  for (int i = 0; i < 14; ++i)
    many.push_back(button(
        "car", "یک برچسب بسیار بلند که به زحمت در دکمه جا می‌شود", nothing));
  canvas("Tall", 1, {dialog("car", "بلند", many, {}, 460)});
  for (const glm::ivec2& size : {glm::ivec2(1280, 720), {1600, 720}, {800, 600}}) {
    window::set_size(size.x, size.y);
    EXPECT_EQ(ui::layout_faults(), std::vector<std::string>());
  }
  // Two buttons 40 apart overlap. The one fault found here shows that the empty lists above mean
  // something.
  canvas("Clash", 2, {modal(button("car", "زیر", nothing)), button("car", "رو", nothing).at(kCenter, {40, 0})});
  EXPECT_EQ(ui::layout_faults().size(), 1u);
}

TEST_F(ScreenTest, TouchesGoToTheTopmostElementThatTakesThem) {
  int clicks = 0;
  // The cover is fully transparent, yet it takes touches until told to pass them through.
  const Node target = button("car", "هدف", [&] { ++clicks; }), cover = swatch(kClear, 400, 400);
  canvas("Over", 1, {cover});
  canvas("Under", 0, {target});
  // The cases run in order and each change stays for the next: the cover is scaled to nothing,
  // then full size but parked in depth, then back in place but passing touches through. The last
  // case needs that cover still open, so that only the disabled target explains the missing click.
  const std::pair<std::function<void()>, int> cases[] = {
      {[] {}, 0},
      {[&] { cover.object().set_local_scale(0); }, 1},
      {[&] { cover.object().set_local_scale(1).set_local_position({0, 0, ui::kParkedDepth}); }, 1},
      {[&] { cover.pass_through().object().set_local_position({}); }, 1},
      {[&] { target.get<ui::Button>().interactable = false; }, 0}};
  for (const auto& [change, expected] : cases) {
    change();
    tap(input::screen_size() / 2);
    // Reading the count also sets it back to 0, so each case counts its own clicks.
    EXPECT_EQ(std::exchange(clicks, 0), expected);
  }
  target.get<ui::Button>().interactable = true;
  drag(place_of(target), {0, 200});
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScreenTest, SeveralFingersHoldAtOnceAndHidingOrLosingTheFocusLetsGo) {
  std::vector<bool> gas;
  const Node pedal = hold_button("car", "گاز", [&](bool held) { gas.push_back(held); }).at(kBottomRight);
  const Node stick = joystick("Across", "Along").at(kBottomLeft);
  canvas("Test", 0, {pedal, stick});
  input::send_pointer_down(1, place_of(pedal));
  input::send_pointer_down(2, place_of(stick));
  // 500 pixels is meant to be far beyond the stick's reach: the axis has to stop at 1.
  input::send_pointer_move(2, place_of(stick) + Vec2(0, -500));
  frame();
  EXPECT_EQ(gas, std::vector{true});
  EXPECT_NEAR(input::axis("Along"), 1, 1e-9);

  pedal.hidden();
  // Neither finger has been lifted. The pedal loses its hold by being hidden and the stick by the
  // lost focus, and the pedal must report its release once, not twice.
  input::send_focus(false);
  frame();
  EXPECT_EQ(gas, (std::vector{true, false}));
  EXPECT_EQ(input::axis("Along"), 0);
}

TEST_F(ScreenTest, ValuesFireOnlyWhenTheyChange) {
  std::vector<double> heard;
  const auto hear = [&](auto value) { heard.push_back(value); };
  const Node lamp = toggle("car", "چراغ", false, hear), level = slider("car", "صدا", 0, 10, 2, hear);
  const Node choice = dropdown("car", "دنده", {"یک", "دو", "سه"}, 0, hear);
  canvas("Test", 0, {panel({lamp, level, choice}).width(600)});
  tap("چراغ");
  lamp.get<ui::Toggle>().set_on(true);
  // The press lands mid-track and gives 5, halfway from 0 to 10; the move to the left then gives
  // 10, as the track runs from right to left.
  drag(place_of(level.get<ui::Slider>().object()), {-900, 0});
  level.get<ui::Slider>().set_value(50);
  tap("دنده");
  tap("سه");
  choice.get<ui::Dropdown>().set_value(1);
  // Two calls leave no trace: set_on(true) on a lamp already lit, and set_value(50), which is held
  // to 10, where the slider already stands.
  EXPECT_EQ(heard, (std::vector<double>{1, 5, 10, 2, 1}));
  EXPECT_FALSE(ui::is_text_visible("سه"));
}

TEST_F(ScreenTest, AFieldTakesTheKeyboardAndEscapeClosesOnlyTheTopDialog) {
  const Node field = text_field("car", "نام", "بنویس");
  const Node lower = dialog("car", "زیر", {}), upper = dialog("car", "رو", {field});
  canvas("Test", 0, {lower, upper});
  field.get<ui::TextField>().limit = 4;
  tap("نام");
  input::send_key("W", true);
  input::send_text("سلام دنیا");
  stroke("Backspace");
  // The limit of 4 keeps "سلام" and Backspace takes one letter more. Letters are counted, not
  // bytes, as each of these takes two in UTF-8.
  EXPECT_EQ(field.get<ui::TextField>().text(), "سلا");
  EXPECT_FALSE(input::key_held("W"));

  // The first Escape only leaves the field, so closing the dialog takes a second one. Neither the
  // lower dialog nor the game's own key check may see that second press.
  stroke("Escape");
  EXPECT_TRUE(upper.object().active());
  stroke("Escape");
  EXPECT_FALSE(upper.object().active());
  EXPECT_TRUE(lower.object().active());
  EXPECT_FALSE(input::key_pressed("Escape"));
}

TEST_F(ScreenTest, ARecyclingListKeepsFewCellsAndScrollsInsteadOfClicking) {
  int built = 0;
  std::string clicked;
  const auto build_cell = [&] {
    ++built;
    const Node cell = button("", "-");
    // The text is read at the click and not when the cell is built, because a cell shows other
    // indices as the list scrolls.
    return cell.on_click([&clicked, cell] { clicked = cell.get<ui::Text>().text; });
  };
  const auto fill_cell = [](Object& cell, int index) { Node(cell).get<ui::Text>().text = std::to_string(index); };
  const Node list = recycling_list(3, 90, build_cell, fill_cell, 1000).size(400, 300);
  canvas("Test", 0, {list});
  frame();
  drag(place_of(*ui::reveal_labelled("7")), {0, -150});
  EXPECT_EQ(clicked, "");
  EXPECT_NEAR(list.get<ui::RecyclingList>().scroll(), 150, 1);
  tap("999");
  EXPECT_EQ(clicked, "999");
  // However far the list has moved, from the top to item 999, the same few cells must have served
  // all 1000 items.
  EXPECT_LE(built, 15);
}

TEST_F(ScreenTest, ToastsQueueInRealTimeAcrossScenes) {
  register_scene(0, {.build = [] {}});
  // With game time stopped, the toasts can run out only if they count real time.
  set_time_scale(0);
  ui::show_toast("اول");
  ui::show_toast("دوم", true);
  load_scene(0);
  run_for(1.9);
  EXPECT_EQ(ui::visible_texts(), std::vector<std::string>{"اول"});
  // This makes 5.3 s in all, and the next step 5.7 s: the second toast has to end between the two,
  // its time starting only after the first has gone.
  run_for(3.4);
  EXPECT_EQ(ui::visible_texts(), std::vector<std::string>{"دوم"});
  run_for(0.4);
  EXPECT_TRUE(ui::visible_texts().empty());
}

TEST_F(ScreenTest, AWithdrawnToastGoesAtOnceAndLetsTheNextShow) {
  for (const char* text : {"اول", "دوم", "سوم"}) ui::show_toast(text, true);
  frame();
  ui::withdraw_toast("دوم");
  // Withdrawing a text that was never queued must change nothing.
  ui::withdraw_toast("نبود");
  ui::withdraw_toast("اول");
  frame();
  EXPECT_EQ(ui::visible_texts(), std::vector<std::string>{"سوم"});
  // The toast on show still counts as pending.
  EXPECT_EQ(ui::pending_toasts(), std::vector<std::string>{"سوم"});
}

TEST_F(ScreenTest, AToastWithNoRoomWaitsAndWhatANoticeLiesOverCannotBeTouched) {
  const Node wall = button("car", "دیوار", [] {}).size(1230, 670);
  const Node screen = canvas("Wall", 0, {wall});
  ui::show_toast("بعدا", true);
  // This is longer than such a toast stays up, so time spent waiting for room must not be taken
  // from its time on show.
  run_for(4);
  EXPECT_FALSE(ui::is_text_visible("بعدا"));
  screen.hidden();
  run_for(0.2);
  EXPECT_TRUE(ui::is_text_visible("بعدا"));
  // Counted from when the wall is hidden, the toast is seen at 0.2 s and 3.3 s and is gone by 3.7
  // s.
  run_for(3.1);
  EXPECT_TRUE(ui::is_text_visible("بعدا"));
  run_for(0.4);
  EXPECT_FALSE(ui::is_text_visible("بعدا"));
  // A word too long for any width shrinks, as it must wherever the note stands.
  const std::string word(150, 'x');
  ui::show_toast(word);
  frame();
  EXPECT_TRUE(ui::is_text_visible(word));

  // A notice over a corner of a button hides it from a player who reads it.
  screen.hidden(false);
  canvas("Over", 1, {swatch(kWhite, 100, 100).at(kTopLeft, {10, 10}).with<ui::Notice>()});
  frame();
  EXPECT_FALSE(ui::touch_point(wall.object()));
  EXPECT_TRUE(ui::visible_controls().front().covered);
  EXPECT_THAT(ui::layout_faults(), testing::Contains(testing::HasSubstr("a notice lies over")));
}

TEST_F(ScreenTest, AToastLeavesInSightEveryControlThatDrawsItself) {
  const std::pair<std::string_view, Node> controls[] = {
      {"stick", joystick("Horizontal", "Vertical")},
      {"slider", slider("volume-high", "بلندی", 0, 1, 0.5)},
      {"colours", color_picker(kWhite)},
      {"switch", toggle("volume-high", "صدا", true)},
  };
  for (const auto& [name, control] : controls) {
    SCOPED_TRACE(name);
    const Node screen = canvas("Under", 0, {control.at(kBottom, {0, 110})});
    ui::show_toast("روی چیزی نیست");
    frame();
    // Checked first, since a toast still waiting for room would overlap nothing and prove nothing.
    EXPECT_TRUE(ui::is_text_visible("روی چیزی نیست"));
    const ui::Rect note = find_named("Toast")->require<ui::Element>().visible_rect();
    for (const ui::SeenControl& seen : ui::visible_controls())
      EXPECT_TRUE(seen.rect.cut_to(note).empty()) << "the notice lies over " << seen.object->name();
    // Both must go before the next round, or the same text would queue again and the old control
    // would still take up room.
    ui::withdraw_toast("روی چیزی نیست");
    screen.object().destroy();
  }
}

TEST_F(ScreenTest, KeysHaveEdgesAndEaseTheAxes) {
  input::send_key("d", true);
  input::send_key("Pad 0", true);
  frame();
  EXPECT_TRUE(input::key_pressed("D") && input::key_pressed("Xbox_A"));
  // 0.05 in a frame of 1/60 s is a rise of 3 a second. Half a second more at that rate would reach
  // 1.55, so the exact 1 below shows that the axis stops there.
  EXPECT_NEAR(input::axis("Horizontal"), 0.05, 1e-9);
  run_for(0.5);
  EXPECT_TRUE(input::key_held("D") && !input::key_pressed("D"));
  EXPECT_EQ(input::axis("Horizontal"), 1);
}

}  // namespace
}  // namespace content::screen
