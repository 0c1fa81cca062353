/*
 * Builds a table of dial codes that open links, put things into the scene near the player, or
 * change what is already there. An entry joins digits, the needs that must hold and an effect;
 * creates(), creates_animal() and for_every() make the recurring kinds. New things get their spot
 * from a Scatter and are then set down. The effects look up the player's body, the car and the
 * scene when they run, not when the table is built.
 */
#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "game/city/hazards/chasing_tank.h"
#include "game/foundation/settings.h"
#include "game/foundation/tools.h"
#include "game/phone_media/dialer/codes.h"
#include "game/phone_media/dialer/dialer.h"
#include "game/phone_media/links/links.h"
#include "game/player/aircraft/airplane.h"
#include "game/player/bikes/rider.h"
#include "game/player/set_down.h"
#include "game/player/walker/walker_motor.h"
#include "game/vehicle/car.h"
#include "game/vehicle/parts/body_damage.h"
#include "game/vehicle/vehicle_manager.h"

namespace game {
namespace {

using enum Need;
using Tools_projects::Show_ToastMessage;

/// Where a thing appears, in units from the player and along the world's axes: ahead is +z and left is −x.
struct Scatter {
  Vec2 ahead, left;  ///< each a range
  double up = 0;

  // Draws anew at each call. The player's rotation plays no part, and `left` is negated because
  // left is −x: draws of 20 ahead and 5 left give an offset of (−5, up, 20).
  Vec3 place() const {
    const double forward = rng().real(ahead.x, ahead.y);
    return dialling_body()->position() + Vec3{-rng().real(left.x, left.y), up, forward};
  }
};

// Both ends of the range are the same, so the draw can only give `distance`, with no offset to the
// side.
constexpr Scatter straight(double distance, double up = 0) { return {Vec2(distance), {}, up}; }
constexpr Scatter as_vehicle(double up) { return {{15.1, 35.1}, {3.1, 10.1}, up}; }
constexpr Scatter as_animal(double up) { return {{3.1, 24.1}, {3.1, 10.1}, up}; }
constexpr Scatter as_scenery(double up) { return {{5.1, 35.1}, {5.1, 20.1}, up}; }
constexpr Scatter kAsAirplane{{25.1, 35.1}, {3.1, 10.1}, 2};

Object& create(std::string_view name, const Scatter& scatter) {
  Object& thing = instantiate(fmt::format("{}{}", kDialledFolder, name), {scatter.place()});
  set_down(thing, thing.position());
  return thing;
}

/// `lifetime` is in seconds; without one it stays.
DialCode creates(std::string_view digits, std::string_view name, Scatter scatter, std::optional<double> lifetime = {}) {
  // The effect keeps `name` as a view, so it must outlive the table, as a literal does. The spot
  // is drawn inside the effect, so dialling the same code twice gives two different places.
  return {digits, {kOnFoot}, confirmed([=] {
            Object& thing = create(name, scatter);
            if (lifetime) thing.destroy(*lifetime);
          })};
}

/// One in four calls out as it appears.
DialCode creates_animal(std::string_view digits, std::string_view name, Scatter scatter) {
  return {digits, {kOnFoot}, confirmed([=] {
            auto* voice = create(name, scatter).get_in_children<AudioSource>();
            // The upper end is left out, so the draw is 0, 1, 2 or 3 and one value in four
            // matches. A template without an AudioSource stays silent.
            if (rng().whole(0, 4) == 2 && voice) voice->play();
          })};
}

// The twin is a full copy of the walker, so it gets another tag and its sound is switched off,
// which keeps it from passing for the player by tag. It stands one unit ahead and goes after 600
// seconds.
void copy_walker() {
  const Object& walker = *dialling_body();
  Object& twin = copy_of(walker, {straight(1).place(), walker.rotation()}).set_tag("Untagged");
  set_down_walker(twin, twin.position());
  twin.require<AudioSource>().set_enabled(false);
  twin.destroy(600);
}

void toggle_walking_speed() {
  double& pace = dialling_body()->require<ThirdPersonCharacter>().m_AnimSpeedMultiplier;
  // Swaps 1 and 4, since 4 / 1 = 4 and 4 / 4 = 1. Any other pace was set elsewhere and is left
  // alone.
  if (pace == 1 || pace == 4) pace = 4 / pace;
}

// Copies whatever dialling_body() returns, so the needs in the table decide what that is.
// copy_car() relies on it carrying a Car.
Object& copy_vehicle() {
  Object& copy = copy_of(*dialling_body(), {as_vehicle(3).place(), dialling_body()->rotation()});
  set_down(copy, copy.position());
  return copy;
}

// The car is looked up before the copy exists, so the reference is to the player's own one; the
// kInCar need is what makes the dereference valid.
void copy_car() {
  Car& car = *driven_car();
  // The copy's Car must be off before the driven one is switched off and on again, so that the
  // driven one ends up as the last switched on.
  copy_vehicle().require<Car>().set_enabled(false);
  // The camera and the pedals go to whichever car was switched on last.
  car.set_enabled(false);
  car.set_enabled(true);
}

// Strong brakes, from 3000 up, drop to 300; exactly 300 goes to 200000, not back to the earlier
// value. So 5000 becomes 300, then 200000, then 300 again. A torque such as 1000 fits neither case
// and is left unchanged, without a toast.
void toggle_brakes() {
  constexpr double kWorn = 300, kSound = 3000, kNew = 200000;  // N·m
  Car& car = *driven_car();
  const bool wears_out = car.brakeTorque >= kSound;
  if (!wears_out && car.brakeTorque != kWorn) return;
  car.brakeTorque = wears_out ? kWorn : kNew;
  if (car.brakeSound) car.brakeSound->spatial_blend = wears_out ? 0 : 1;
  Show_ToastMessage(wears_out ? "لنت ها تمام شدند." : "لنت ها نو شدند. و ترمز قوی شد.");
}

/// Each keeps one place further back than all that already chase the player.
void send_escort() {
  auto& escort = create("Police escort", straight(rng().whole(200, 500))).require<Follow_tank>();
  // The new one is created before the count and so counts itself: with two others present it gets
  // 20 × 3 = 60. Inactive ones count too.
  escort.Acces_near_target = 20.0 * find_all<Follow_tank>(Inactive::kInclude).size();
}

// T is deduced from a plain function pointer, which a lambda does not match; hence the unary plus
// before the lambdas in the table. Only what exists when the code is dialled is changed, inactive
// things included.
template <class T>
DialCode::Effect for_every(void (*change)(T&)) {
  return confirmed([change] {
    for (T* each : find_all<T>(Inactive::kInclude)) change(*each);
  });
}

/// The time scale would otherwise outlive the scene.
class DialledTimeScale final : public Component {
  void on_destroy() override { set_time_scale(1); }
};

void cycle_time_scale() {
  // The closing 1.0 makes the cycle wrap without an index check: find() stops at the first 1.0, so
  // `now` is never the last element and now[1] exists. From 0.1 the next is 1.0. A scale that is
  // not listed, such as 0, is left alone.
  constexpr std::array kScales{1.0, 0.6, 0.4, 0.1, 1.0};
  const auto now = std::ranges::find(kScales, time_scale());
  if (now == kScales.end()) return;
  set_time_scale(now[1]);
  // One such component is enough, however often the code is dialled.
  if (!find<DialledTimeScale>()) create_object("Dialled time scale").add<DialledTimeScale>();
}

}  // namespace

// Built at the first call and kept for the rest of the run, so the returned reference stays valid.
const std::vector<DialCode>& single_player_codes() {
  static const std::vector<DialCode> codes{
      {"12", {}, confirmed(open_broser::Get_Eitaa)},
      {"13", {}, confirmed(open_broser::Get_Tel)},
      {"11", {}, confirmed(open_broser::Get_Rubika)},
      {"14", {}, confirmed([] { open_broser::open(settings().channels_page); })},
      {"604", {}, unconfirmed(Tools_projects::Video_Amozesh_MultiPlayer)},

      {"158203746", {kOnFoot}, confirmed([] { create("Tank", straight(rng().whole(100, 300))); })},
      {"172946035", {kOnFoot, kNoMission}, confirmed(copy_walker)},
      {"194385620", {kOnFoot}, confirmed(toggle_walking_speed)},
      creates("103759248", "Helicopter 1", as_vehicle(2)),
      creates("186420573", "Helicopter 2", as_vehicle(2)),
      creates("127593604", "Car 1", as_vehicle(2)),
      creates("149062835", "Car 2", as_vehicle(2)),
      creates("165738290", "Off-road car", as_vehicle(3)),
      creates("138275946", "Cross bike", as_vehicle(4)),
      creates("176504382", "Balloon", as_vehicle(6)),
      creates("190836244", "Airplane 1", kAsAirplane),
      creates("190836245", "Airplane 2", kAsAirplane),
      creates("190836246", "Airplane 3", kAsAirplane),
      creates("190836247", "Airplane 4", kAsAirplane),
      creates("190836248", "Airplane 5", kAsAirplane),
      creates("190836249", "Airplane 6", kAsAirplane),
      creates("190836250", "Airplane 7", kAsAirplane),
      creates_animal("117396482", "Chicken", as_animal(2)),
      creates_animal("178345092", "Cow", as_animal(2)),
      creates_animal("143692857", "White horse", as_animal(5)),
      creates_animal("133582719", "Donkey", as_scenery(2)),
      creates("175392608", "Dinosaur", straight(150)),
      creates("142958307", "Smoke", as_scenery(2), 100),
      creates("169284713", "Stone", straight(5), 200),
      {"136918274", {kOnFoot, kNoMission}, confirmed([] { create("Jump ramp", straight(25, 2)); })},
      creates("154837206", "Tree 1", as_scenery(2)),
      creates("198752143", "Wind turbine", as_scenery(1)),
      creates("120485697", "Tree 2", as_scenery(2)),
      creates("147309826", "Tree 3", as_scenery(2)),
      creates("163095472", "Grass patch", {{15.1, 50.1}, {15.1, 50.1}, 5}),

      {"196047253", {kInCar, kNoMission, kCarWarmedUp}, confirmed(copy_car)},
      {"129748063", {kInCar, kNoMission, kCarWarmedUp}, confirmed(toggle_brakes)},
      {"174260918", {kInCar}, confirmed(send_escort)},
      {"136807529", {kOnBike, kNoMission, kNoAnimal}, confirmed(copy_vehicle)},

      {"159407286", {kNoMission}, for_every(+[](AircraftPhysics& airplane) { airplane.Max_health = INT16_MAX; })},
      {"192573048", {}, for_every(+[](Destroy_car_body_maniger& damage) { damage.destroy(); })},
      {"181736924", {kNoMission}, for_every(+[](BikeAnimation& rider) { rider.SH_Kill = BikeAnimation::kImmortal; })},
      {"134027659", {}, for_every(+[](Rigidbody& body) { body.set_gravity(false); })},
      {"167580341", {}, for_every(+[](Rigidbody& body) { body.set_gravity(true); })},
      {"115983264", {}, confirmed(cycle_time_scale)},
  };
  return codes;
}

}  // namespace game
