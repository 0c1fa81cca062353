/*
 * Places a jet on the runway, boards it and climbs away, then logs drawn frames and the highest
 * speed until the jet nears a point beyond the town.
 */
#include "bench/figures.h"
#include "game/foundation/tools.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/board.h"
#include "playtest/journeys/fly.h"

namespace bench {

using namespace playtest;

// Streaming at its hardest: the jet at full throttle, from the airport and over the whole home town.
void measure_flight(Driver& player) {
  constexpr Vec3 kRunwayStart{-2814, 59.2, -2900}, kBeyondTown{-900, 400, 3500};
  player.enter_scene(kCityScene);
  player.wait(1);
  BoardingTrigger& door = vehicle_named("Jet");
  Object& jet = door.vehicle().set_active(true);
  // Only the place on the ground changes; the jet keeps its own height.
  jet.set_pose({flat(kRunwayStart) + kUp * jet.position().y, {}});
  // Beside the jet, at x = -2814 - 40 = -2854, and one unit above the runway point.
  controlled_body()->set_position(kRunwayStart + Vec3{-40, 1, 0});
  player.wait(1);
  board(player, door);
  // Flown before the log exists, so the take-off stays out of the figures.
  fly_to(player, kRunwayStart + Vec3{0, 200, 1500}, 200);

  FrameLog frames;
  double top_speed = 0;
  player.until(120, "the far side of the town", [&] {
    frames.draw();
    top_speed = std::max(top_speed, speed_of(*controlled_body()));
    fly_airplane_towards(player, kBeyondTown);
    return distance(controlled_body()->position(), kBeyondTown) < 500;
  });
  player.release_all();
  frames.report_as("flight");
  report("flight_top_kmh", top_speed);
}

}  // namespace bench
