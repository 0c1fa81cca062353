#include "bench/figures.h"
#include "content/accessories/accessory_list.h"
#include "content/vehicles/cars.h"
#include "engine/core/clock.h"
#include "engine/scene/find.h"
#include "game/accessories/accessory_slots.h"
#include "game/foundation/tools.h"

namespace bench {
namespace {

using namespace game;

/// An item from the middle of the list that adds something. The body stays a saloon, which carries the most.
int fitted_item(const SelectorRow& row) {
  if (row.name == "Sandrof") return 1;
  int item = row.items / 2 + 1;
  while (item > 1 && (item == content::stock_item(row.name) || (row.slots > 0 && row.slots_of(item).empty()))) --item;
  return item;
}

void dress(const Object& car, bool fitted) {
  for (const SelectorRow& row : selector_table()) {
    slots_on(car, row.name)->show(row.slots_of(fitted ? fitted_item(row) : content::stock_item(row.name)));
  }
}

}  // namespace

void measure_accessories(playtest::Driver& player) {
  player.enter_scene(kGarageScene);
  player.run("ride\nboard\nwait 3");
  const Object& car = *find_named(kAccessoriesName)->parent();
  report("first_dressing_ms", milliseconds_of([&] { dress(car, true); }));

  // Plain and dressed frames take turns, so that both meet the same traffic and the same load on the machine. Parts
  // that were just switched are drawn alone for two seconds, but a car in play keeps what it wears: each is measured
  // settled, and the world stands still while it settles.
  std::vector<double> frames[2];
  for (int round = 0; round < 40; ++round) {
    const bool fitted = round % 2;
    dress(car, fitted);
    set_time_scale(0);
    player.wait(2.5);
    set_time_scale(1);
    drawn_frame();
    for (int i = 0; i < 3; ++i) frames[fitted].push_back(drawn_frame());
  }
  report("plain_frame_ms", percentile(frames[0]));
  report("dressed_frame_ms", percentile(frames[1]));

  std::vector<double> plain_creations, creations;
  for (int i = 0; i < 7; ++i) {
    plain_creations.push_back(milliseconds_of([&] { content::add_main_car({car.position() + kUp * 100}).destroy(); }));
    player.frame();
  }
  report("car_creation_ms", percentile(plain_creations));
  for (int i = 0; i < 7; ++i) {
    creations.push_back(milliseconds_of([&] {
      Object& another = content::add_main_car({car.position() + kUp * 100});
      dress(another, true);
      another.destroy();
    }));
    player.frame();
  }
  report("dressed_car_creation_ms", percentile(creations));
}

}  // namespace bench
