#include "engine/audio/audio.h"
#include "engine/physics/rigidbody.h"
#include "game/player/bikes/bike.h"
#include "support/game_test.h"
#include "support/vehicle_kinds.h"

namespace game {
namespace {

/// Open ground at the runway's start, where the town is not heard.
constexpr Vec3 kRunway{-2814, 60.8, -2900};

// Every kind with an engine that is ridden, from the templates, off from rest on full gas: at each gear change the
// revs drop and the note dips with them, but the mix holds its loudness.
TEST(RidingSound, TheEngineHoldsThroughEveryGearChange) {
  playtest::Driver player;
  player.run("ride");
  Audio& audio = system<Audio>();
  audio.open_recorder();
  int kinds = 0;
  for_each_ground_kind(player, kRunway - kUp * 500,
                       [&](Object& vehicle, BoardingTrigger& offer, const std::string& path) {
                         auto* bike = vehicle.get<BikeControl>();
                         if (!bike || !bike->Is_Active_Sound_Motor || bike->Is_Animal) return;
                         SCOPED_TRACE(path);
                         ++kinds;
                         player.wait(1);
                         offer.Gettingon();
                         vehicle.set_pose({kRunway, {}});
                         vehicle.require<Rigidbody>().set_velocity({});
                         player.wait(2.5);
                         // Decibels of the mix over the last frame.
                         const auto level = [&] {
                           const Samples samples = audio.record(1.0 / 30);
                           double power = 1e-9;
                           for (const std::int16_t value : samples.values) power += static_cast<double>(value) * value;
                           return 10 * std::log10(power / std::max<std::size_t>(samples.values.size(), 1));
                         };
                         player.hold("@Gas");
                         player.until(5, "first gear", [&] { return bike->gearbox.currentGear == 1; });
                         for (int gear = 2; gear <= 4; ++gear) {
                           double before = 0;
                           player.until(20, "the gear change", [&] {
                             if (bike->gearbox.currentGear < gear) before = level();
                             return bike->gearbox.currentGear == gear;
                           });
                           double lowest = level();
                           const double settled = now() + 0.6;
                           player.until(1, "the revs to settle", [&] {
                             lowest = std::min(lowest, level());
                             return now() >= settled;
                           });
                           EXPECT_GT(lowest, before - 3) << "dB into gear " << gear;
                           if (std::getenv("TRACE")) fmt::print("drop {:.1f} dB\n", before - lowest);
                         }
                         player.release("@Gas");
                         player.until(10, "the way off", [&] { return player.reachable("@Leave"); });
                         player.run("leave\nwait 1");
                       });
  EXPECT_GE(kinds, 3);
}

}  // namespace
}  // namespace game
