#include "engine/physics/wheel.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/player/bikes/bike.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"
#include "support/driving_test.h"
#include "support/vehicle_kinds.h"

namespace game {
namespace {

/// The runway, level asphalt 160 units wide and 2,400 long, where a stop in one lane leaves the others clean.
constexpr double kRunwayWest = -2885, kRunwaySouth = -3050;
constexpr double kLaneWidth = 15, kLaneLength = 100;  // units
constexpr int kLanes = 10;
/// The faintest opacity of a mark, less one step of the byte that holds it.
constexpr double kFaintestMark = 0.35 - 1.0 / 255;

class HardStops : public DrivingTest {
 protected:
  HardStops() { player.run("ride"); }

  /// The next stretch of runway that no stop has marked, facing along it.
  Pose next_lane() {
    const int lane = used_++;
    const Vec3 at{kRunwayWest + kLaneWidth * (lane % kLanes), 61, kRunwaySouth + kLaneLength * (lane / kLanes)};
    return {at, {}};
  }

  /// As if it had been driven up to that speed, in units/s, with its wheels rolling along.
  static void set_rolling(Object& vehicle, double speed) {
    vehicle.require<Rigidbody>().set_velocity(vehicle.forward() * speed).set_angular_velocity({});
    for (Wheel* wheel : vehicle.all_in_children<Wheel>()) {
      wheel->set_rpm(degrees(speed / (wheel->radius() * length(wheel->object().basis()[1]))) / 6);
    }
  }

  /// Particles a second that its tyres give off now.
  static double tyre_smoke(const Object& vehicle) {
    double rate = 0;
    for (const ParticleSystem* system : vehicle.all_in_children<ParticleSystem>()) {
      if (system->emitting && system->object().parent()->get<Wheel>()) rate += system->rate;
    }
    return rate;
  }

  /// The opacity of the faintest tyre mark on the road within `across` units of x and between the two z; none is 0.
  static double faintest_mark(double x, double across, double from_z, double to_z) {
    double faintest = 2;
    for (const Object* marks : find_all_named("Skidmarks_Asphalt")) {
      for (const Vertex& corner : marks->require<MeshRenderer>().parts[0].mesh->vertices()) {
        const Vec3 point = marks->position() + Vec3(corner.position);
        if (std::abs(point.x - x) < across && point.z > from_z && point.z < to_z)
          faintest = std::min(faintest, corner.color.a / 255.0);
      }
    }
    return faintest > 1 ? 0 : faintest;
  }

 private:
  int used_ = 0;
};

// Every kind of car from the templates, braked hard from 90 km/h on the runway: each marks the road plainly and smokes
// in proportion to its slip; without the anti-lock its locked wheels slide on straight with the wheel turned, and with
// it the car turns.
TEST_F(HardStops, EveryCarKindMarksTheRoadAndWithoutAntiLockItsLockedWheelsDoNotSteer) {
  int kinds = 0;
  for_each_ground_kind(player, next_lane().position - kUp * 500,
                       [&](Object& vehicle, BoardingTrigger& offer, const std::string& path) {
                         Car* driven = vehicle.get<Car>();
                         if (!driven) return;
                         ++kinds;
                         player.wait(1);
                         offer.Gettingon();
                         std::map<bool, double> smoke;  // the most particles a second from its tyres in a straight stop
                         for (const auto& [anti_lock, steering] :
                              {std::pair{false, false}, {false, true}, {true, false}, {true, true}}) {
                           SCOPED_TRACE(fmt::format("{}, anti-lock {}, steering {}", path, anti_lock, steering));
                           vehicle.set_pose(next_lane());
                           vehicle.require<Rigidbody>().set_velocity({}).set_angular_velocity({});
                           player.wait(1.5);
                           player.until(10, "the seat", [&] { return Mavik_SceneManager::player_vehicle() == driven; });
                           player.until(10, "the pedals", [&] { return player.reachable(kBrake); });
                           // The switch keeps the state of the car driven before, so its first press may only bring it
                           // into step.
                           for (int presses = 0; driven->ABS != anti_lock && presses < 3; ++presses) {
                             press("ABS");
                             player.wait(0.2);
                           }
                           ASSERT_EQ(driven->ABS, anti_lock);
                           set_rolling(vehicle, 90 / kKmhPerUnitSpeed);
                           player.frame();
                           const Vec3 from = vehicle.position();
                           player.hold(kBrake);
                           if (steering) player.hold("@Right");
                           player.until(10, "a stop", [&] {
                             if (!steering) smoke[anti_lock] = std::max(smoke[anti_lock], tyre_smoke(vehicle));
                             return driven->speed < 0.5;
                           });
                           player.release_all();
                           const double turned = angle_between(flat(vehicle.forward()), kForward);
                           // Every mark shows, those laid by locked wheels and by those that only just slip under the
                           // anti-lock alike.
                           EXPECT_GE(faintest_mark(from.x, 6, from.z + 5, vehicle.position().z + 5), kFaintestMark)
                               << "opacity of its faintest mark";
                           if (steering && anti_lock) {
                             EXPECT_GT(turned, 30) << "degrees, steered while braking";
                           } else if (steering) {
                             EXPECT_LT(turned, 15) << "degrees, steered on locked wheels";
                           }
                         }
                         // In proportion to the slip: a wisp under the anti-lock, the whole cloud from locked wheels.
                         EXPECT_GT(smoke[false], 1.5 * smoke[true]) << path << " smokes, particles a second";
                         EXPECT_GT(smoke[true], 0) << path;
                         player.until(10, "the way off", [&] { return player.reachable("@Leave"); });
                         player.run("leave\nwait 1");
                       });
  EXPECT_GT(kinds, 40);
}

// Every kind of motorbike and bicycle from the templates, ridden up to 60 km/h on the runway and braked hard on both
// brakes, marks the road as a car does, and a horse's hooves leave none; each sprays dust in proportion to its slip.
TEST_F(HardStops, EveryBikeKindMarksTheRoadAndSpraysInProportionToItsSlip) {
  int kinds = 0;
  const auto stop = [&](Object& vehicle, BoardingTrigger& offer, const std::string& path) {
    auto* bike = vehicle.get<BikeControl>();
    if (!bike) return;
    SCOPED_TRACE(path);
    ++kinds;
    player.wait(1);
    offer.Gettingon();
    vehicle.set_pose(next_lane());
    vehicle.require<Rigidbody>().set_velocity({}).set_angular_velocity({});
    player.wait(1.5);
    player.until(10, "the brake", [&] { return player.reachable(kBrake); });
    player.hold(kGas);
    // A bike's own measure of speed: 60 km/h.
    player.until(20, "the speed", [&] { return bike->speed > 60 / kKmhPerUnitSpeed * 2.7; });
    player.release(kGas);
    const Vec3 from = vehicle.position();
    player.hold(kBrake);
    if (player.reachable(kHandbrake)) player.hold(kHandbrake);
    // Of each frame in which the back wheel sprays: its slip, and the particles a second.
    std::vector<std::pair<double, double>> sprays;
    player.until(10, "a stop", [&] {
      const auto& back = bike->wheels[1];
      const WheelHit& hit = back.collider->hit();
      if (back.dust && back.dust->emitting && back.dust->playing())
        sprays.emplace_back(std::max(std::abs(hit.forward_slip), std::abs(hit.sideways_slip)), back.dust->rate);
      return bike->speed < 0.5;
    });
    player.release_all();
    const double faintest = faintest_mark(from.x, 4, from.z, vehicle.position().z + 3);
    if (bike->Is_Animal) {
      EXPECT_EQ(faintest, 0) << "marks of hooves";
    } else {
      EXPECT_GE(faintest, kFaintestMark) << "opacity of its faintest mark";
    }
    if (bike->Is_Animal) return;
    ASSERT_GT(sprays.size(), 5u) << "frames of spray";
    // The fifth of the frames that slipped most against the fifth that slipped least, where the slip spread widely.
    std::ranges::sort(sprays);
    const std::size_t fifth = std::max<std::size_t>(sprays.size() / 5, 1);
    const auto mean_rate = [&](std::size_t first) {
      double sum = 0;
      for (std::size_t i = first; i < first + fifth; ++i) sum += sprays[i].second;
      return sum / fifth;
    };
    const double least = sprays.front().first, most = sprays.back().first;
    if (most - least > 0.15) {
      EXPECT_GT(mean_rate(sprays.size() - fifth), 1.5 * mean_rate(0))
          << "particles a second at slips up to " << most << " and from " << least;
    }
    player.until(10, "the way off", [&] { return player.reachable("@Leave"); });
    player.run("leave\nwait 1");
  };
  for_each_ground_kind(player, next_lane().position - kUp * 500, stop);
  EXPECT_GE(kinds, 7);
}

}  // namespace
}  // namespace game
