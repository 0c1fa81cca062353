/*
 * Plays a scrolling hint on the parent list as a routine, then removes its own object; a touch or
 * the wheel removes it sooner.
 */
#include "game/foundation/widgets/scroll_hint.h"

#include "engine/device/input.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/foundation/tools.h"

namespace game {

void Auto_ScrollView::on_start() {
  if (Tools_projects::adad_use(Name_Save, true) > Tedad_tekrar) return End_Work_AutoScroll_Click();
  start(Lerp());
}

void Auto_ScrollView::on_frame() {
  // Unlike the normal end, this leaves the list where it is, so the player's own scroll is not
  // pulled back to the top.
  if (std::ranges::any_of(input::touches(), &input::Touch::began) || input::wheel() != 0) object().destroy();
}

Routine Auto_ScrollView::Lerp() {
  co_await seconds(Latency_Start);
  co_await over(Time_lerpDuration_Scroll, [this](double t) { scroll_to(lerp(1, Scrool_To_hight, t)); });
  co_await seconds(Latency_Wait_Scroll_End);
  co_await over(Time_lerpDuration_Scroll, [this](double t) { scroll_to(lerp(Scrool_To_hight, 1, t)); });
  End_Work_AutoScroll_Click();
}

void Auto_ScrollView::End_Work_AutoScroll_Click() {
  scroll_to(1);
  object().destroy();
}

void Auto_ScrollView::scroll_to(double height) {
  auto& list = object().parent()->require<ui::ScrollView>();
  // With max_scroll() at 500, a height of 1 gives 0 and 0.1 gives 450.
  list.set_scroll((1 - height) * list.max_scroll());
}

}  // namespace game
