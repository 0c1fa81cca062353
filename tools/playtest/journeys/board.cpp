/*
 * Takes the player on foot to a vehicle, into it and out again, and offers this to scripts as the
 * words walk_to, board and leave. Control runs from board through walk_up_to to walk_to, which
 * pushes the on-screen stick a little differently at each poll until the boarding button is on
 * offer. When the route guide points at a vehicle, follow_guide covers the long stretch first.
 * Waits run through Driver::until with a time limit, and walker() throws a Failure as soon as
 * there is nobody on foot to steer.
 */
#include "playtest/journeys/board.h"

#include "engine/net/session.h"
#include "engine/physics/casts.h"
#include "engine/scene/find.h"
#include "game/city/guide/route_guide.h"
#include "game/city/props/culling.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/car.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/follow.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

constexpr std::string_view kStick = "@WalkStick";
constexpr double kFullPush = 160;  ///< pixels

ManagePlayercontroler& modes() {
  ManagePlayercontroler* found = Tools_projects::_Get_ManagePlayercontroler();
  if (!found) throw Failure("this is not the city");
  return *found;
}

const Object& walker() {
  // A guest whose host has gone is back in the room, and no longer has a body at all.
  if (SaveRuntTime::MultiPlayer_Is && !net::is_active()) throw Failure("the group has ended");
  if (!Tools_projects::Is_Person_Active() || !controlled_body()) throw Failure("the player is not on foot");
  return *controlled_body();
}

/// The free direction nearest to `way`. `side` remembers which way round the last obstacle was taken.
Vec3 way_round(Vec3 way, double& side) {
  // Sweeps a ball of radius 0.6 from 1.7 above the walker's position, at most 4 ahead. Near the
  // goal the sweep shortens to the remaining distance, so that something behind the goal doesn't
  // count as an obstacle.
  const auto is_free = [&](double turn) {
    return !sphere_cast(walker().position() + kUp * 1.7, 0.6, euler(0, turn, 0) * flat(way), std::min(4.0, length(way)),
                        {.skip = &walker()});
  };
  // With the direct way free the obstacle is behind, and the next one may be taken on either side.
  if (is_free(0)) side = 0;
  for (double turn = 0; turn < 180; turn += 15) {
    for (const double tried : {1, -1}) {
      // Once a side is chosen the other is skipped; otherwise the walker could swing to and fro
      // before a wall. With side at 1, the turns tried are 0, 15, 30 and so on up to 165, never
      // -15.
      if (tried == -side || !is_free(tried * turn)) continue;
      if (turn > 0) side = tried;
      return euler(0, tried * turn, 0) * way;
    }
  }
  // Hemmed in on the permitted side, the walker pushes straight on, and the time limit in walk_to
  // decides.
  return way;
}

}  // namespace

void walk_to(Driver& player, Vec3 point, const std::function<bool()>& arrived) {
  // The body must exist before the first call of way(), because walker() throws without one.
  player.until(10, "the walking stick", [&] { return player.reachable(kStick) && controlled_body(); });
  const auto way = [&] { return flat(point - walker().position()); };
  double side = 0;
  // The limit grows with the distance: 100 away allows 15 + 25 = 40 seconds.
  player.until(15 + length(way()) / 4, fmt::format("the walker at {:.0f} {:.0f}", point.x, point.z), [&] {
    if (length(way()) < 1 || (arrived && arrived())) return true;
    // The stick works relative to the camera, so its yaw is taken off the wanted heading. A turn
    // of 0 pushes to (0, -160), a turn of 90 to (160, 0).
    const double turn = yaw_of(way_round(way(), side)) - modes().camera_of(PlayerTypeSelected::human)->euler().y;
    // Within 5 of the goal the push drops to 48 pixels, so that the walker doesn't overshoot the
    // last 1.
    const double push = length(way()) < 5 ? 0.3 : 1;
    player.hold(kStick, Vec2(sin_degrees(turn), -cos_degrees(turn)) * push * kFullPush);
    return false;
  });
  player.release(kStick);
  player.wait(0.3);
}

BoardingTrigger& vehicle_named(std::string_view name) {
  if (optimizecar* placeholder = optimizecar::named(name); placeholder && !BoardingTrigger::spawned_with_name(name))
    placeholder->show_vehicle(true);
  for (BoardingTrigger* trigger : find_all<BoardingTrigger>()) {
    if (trigger->Prefab_Name_obj == name) return *trigger;
  }
  throw Failure(fmt::format("there is no vehicle named {}", name));
}

BoardingTrigger* own_car() {
  for (const Car* car : find_all<Car>()) {
    // In a shared game other players have main cars too, so the car must also have been created on
    // this system.
    if (car->is_main_car() && (!SaveRuntTime::MultiPlayer_Is || car->IsCar_Cereted_This_System())) {
      return car->object().get_in_children<BoardingTrigger>();
    }
  }
  return nullptr;
}

void walk_up_to(Driver& player, const BoardingTrigger& vehicle) {
  walk_to(player, vehicle.vehicle().position(), [trigger = Ref(vehicle)] { return trigger->is_on_offer(); });
}

void board(Driver& player, const BoardingTrigger& vehicle) {
  // The mode picks the boarding button here and later tells whether the player has changed into
  // this vehicle.
  const PlayerTypeSelected mode = vehicle.mode();
  walk_up_to(player, vehicle);
  player.tap(*modes().boarding_button(mode));
  player.until(15, "the vehicle's controls", [&] {
    const Object* body = controlled_mode() == mode ? controlled_body() : nullptr;
    return body && body->get_in_children<BoardingTrigger>(Inactive::kInclude)->controller().enabled();
  });
  player.wait(0.1);
}

void board(Driver& player) {
  const auto* guide = find<Map_Maniger>();
  const Object* target = guide && guide->is_guiding() ? guide->Target_Loc.get() : nullptr;
  if (const auto* trigger = target ? target->get_in_children<BoardingTrigger>() : nullptr) {
    const auto is_near = [&] { return distance(walker().position(), target->position()) < 40; };
    follow_guide(player, Pilot::kUsualSpeed, is_near);
    if (player.reachable("@ClosePhone")) player.tap("@ClosePhone");
    return board(player, *trigger);
  }
  // A null pointer counts as not yet, so this waits for the car to appear; it is then looked up
  // again.
  player.until(15, "the own car", own_car);
  board(player, *own_car());
}

void leave(Driver& player) {
  // The phone is closed only when it is open and the leave button can't be reached.
  if (!player.reachable("@Leave") && player.reachable("@ClosePhone")) player.tap("@ClosePhone");
  player.tap("@Leave");
  player.until(10, "the walker", [] { return Tools_projects::Is_Person_Active() && controlled_body(); });
  player.wait(0.5);
}

void add_boarding_journeys(Vocabulary& words) {
  // Braces read the two numbers in order, x before z. The height of 0 has no effect, since walk_to
  // steers on the flat.
  words.lines["walk_to"] = [](Driver& player, Words& line) { walk_to(player, Vec3{line.number(), 0, line.number()}); };
  words.lines["board"] = [](Driver& player, Words& line) {
    if (line.empty()) return board(player);
    const std::string name = line.text();
    // A placeholder is approached first, until it shows its vehicle or is gone; only then is the
    // trigger looked up by name.
    if (const Ref placeholder = optimizecar::named(name))
      walk_to(player, placeholder->object().position(), [&] { return !placeholder || placeholder->shows_vehicle(); });
    board(player, vehicle_named(name));
  };
  words.lines["leave"] = [](Driver& player, Words&) { leave(player); };
}

}  // namespace playtest
