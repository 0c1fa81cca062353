/*
 * Two players in separate processes press the same toggle buttons, and the host checks that both
 * cars end up with each action done exactly once. Echoed lines from the guest keep the two scripts
 * in step, and the guest then goes on to a police car for the siren.
 */
#include "engine/device/preferences.h"
#include "engine/scene/find.h"
#include "game/accessories/selector_table.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle_features/buttons/option_buttons.h"
#include "game/vehicle_features/openings/pop_up_lamps.h"
#include "game/vehicle_features/openings/wipers.h"
#include "support/group_test.h"

namespace game {
namespace {

using SharedButtons = GroupTest;

// Each of these toggles, so acting twice would undo it.
constexpr std::string_view kPresses = R"(
  board
  wait 1
  tap @DoorsTray
  tap @oc-fl-door
  tap @CabinTray
  tap @ChangeStateWiper
  tap @LampsTray
  tap @HazardLights
  tap @Option2
)";

// An amount of 1 is a fully open door, so this stays false while the door is still swinging.
bool acted_once(const Car& car) {
  const Object& body = car.object();
  return body.descendant("Front Left").require<Opening>().amount() == 1 &&
         body.get_in_children<WiperCar>()->speed() == 1 && car.indicatorsOn == IndicatorsOn::All &&
         body.get_in_children<Re7_Manage>()->Is_Statuse_light();
}

TEST_F(SharedButtons, DoorsWipersLampsAndSirensActOnceForTheDriverAndTheWatcher) {
  const std::string pop_up_lamps(selector_row("Rx").key);
  prefs::set_int(pop_up_lamps, 2);
  Process& guest = others.add(fmt::format(R"(
    set {} int 2
    set typemovedoors_dzfs4r text "K"
    join
    {}
    echo pressed
    until 120 hears "stock horn"
    leave
    board "Police car"
    wait 1
    tap @Option1
    wait 2
    expect hears "police siren"
    echo wailing
    until 200 scene 4)",
                                          pop_up_lamps, kPresses));
  playtest::host(player, 2);
  player.run(kPresses);
  await(guest, "pressed");

  const Car& own = *driven_car();
  const std::vector<Car*> cars = find_all<Car>();
  const Car& theirs = **std::ranges::find_if(cars, [&](const Car* car) { return car->is_main_car() && car != &own; });
  player.until(30, "both cars", [&] { return acted_once(own) && acted_once(theirs); });
  // A press that came back late over the network would toggle a part again, so the state is
  // checked once more after a pause.
  player.wait(1.5);
  EXPECT_TRUE(acted_once(own) && acted_once(theirs));
  // The guest's wing doors lean back as they rise; plain ones stay upright.
  const auto door_up = [](const Car& car) { return (car.object().descendant("Front Left").local_rotation() * kUp).y; };
  // The y of the turned up vector is 1 for an upright door and shrinks as it leans.
  EXPECT_LT(door_up(theirs), door_up(own) - 0.15) << "each door moves as its owner chose";

  // The guest waits to hear this horn before it leaves its car, so the hold has to come before the
  // wait for its siren.
  player.hold("@Horn");
  await(guest, "wailing");
  const std::vector<Siren*> sirens = find_all<Siren>();
  player.until(30, "the siren", [&] { return std::ranges::count_if(sirens, &Siren::is_on) == 1; });
}

}  // namespace
}  // namespace game
