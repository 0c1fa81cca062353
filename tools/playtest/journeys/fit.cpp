/*
 * Fits accessories through the garage's customise menu and checks what the car then wears.
 * open_panel walks the menu to a panel, fit picks an item there, and the condition shows reads the
 * slots of the car that tuned_car finds, without touching the screen.
 */
#include "playtest/journeys/fit.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/garage/menu/menu_pages.h"
#include "content/garage/panels/selector_panels.h"
#include "engine/scene/find.h"
#include "game/accessories/accessory_slots.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/saved/run_time.h"
#include "game/vehicle/car.h"
#include "playtest/journeys/garage.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

bool shows(Words& words) {
  const std::string selector = words.text();
  std::vector<int> wanted;
  while (!words.empty()) wanted.push_back(words.whole());
  // The comparison is exact and in ascending order, so "3 1" matches shown items 1 and 3, but not
  // 1 alone. With no numbers it holds when nothing is shown.
  std::ranges::sort(wanted);
  const AccessorySlots* slots = slots_on(tuned_car(), selector);
  // A wrong selector name fails the script instead of passing for a condition that doesn't hold.
  if (!slots) throw Failure("there is no selector " + selector);
  return slots->shown() == wanted;
}

}  // namespace

Object& tuned_car() {
  for (Object* body : find_all_tagged(kPlayerTag, Inactive::kInclude)) {
    // The tag alone isn't enough: the body must also carry the accessories child. Inactive bodies
    // are searched as well.
    if (!body->find_child(kAccessoriesName)) continue;
    // In a shared game every player's car has the tag until somebody boards it.
    if (!SaveRuntTime::MultiPlayer_Is || body->require<Car>().IsCar_Cereted_This_System()) return *body;
  }
  throw Failure("the player's car is not in this scene");
}

void open_panel(Driver& player, std::string_view name) {
  const content::TuningPanel* entry = content::find_tuning_panel(name);
  // An unknown name fails before anything is tapped.
  if (!entry) throw Failure(fmt::format("the customise menu has no panel {}", name));
  go_to_garage(player);
  // Going home first gives the taps below the same starting point, whichever page was open.
  if (player.reachable("@Home")) player.tap("@Home");
  player.tap("@Customise");
  if (player.reachable("@ClearSearch")) player.tap("@ClearSearch");
  player.tap("@" + content::button_of(content::category_of(entry->category)));
  player.tap("@" + content::button_of(*entry));
}

void fit(Driver& player, std::string_view selector, int item) {
  open_panel(player, selector);
  player.tap("@" + content::item_button(selector, item));
  if (player.reachable("@Save")) player.tap("@Save");
  player.tap("@Home");
}

void add_fit_journey(Vocabulary& words) {
  words.lines["panel"] = [](Driver& player, Words& line) { open_panel(player, line.text()); };
  words.lines["fit"] = [](Driver& player, Words& line) {
    // Read in its own statement, because C++ leaves the order of reads within one call's arguments
    // open.
    const std::string selector = line.text();
    fit(player, selector, line.whole());
  };
  words.conditions["shows"] = shows;
}

}  // namespace playtest
