#include <deque>
#include <numeric>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "game/player/bikes/bike.h"
#include "game/vehicle/car.h"
#include "support/game_test.h"
#include "support/vehicle_kinds.h"

namespace game {
namespace {

constexpr std::string_view kGas = "گاز";

/// How loud the engine of one vehicle is heard, alone: the town, the tyres, the wind and a taxi's radio, which come and
/// go by themselves, are muted.
class EngineLevel {
 public:
  EngineLevel(Audio& audio, const Object& vehicle) : audio_(audio), vehicle_(vehicle) {}

  /// Decibels of the mix over the last four frames, a tenth of a second or so, long enough that the beat of the
  /// engine's layers against each other does not count.
  double operator()() {
    for (AudioSource* source : find_all<AudioSource>()) source->mute = !of_the_engine(*source);
    const Samples samples = audio_.record(1.0 / 30);
    double power = 1e-9;
    for (const std::int16_t value : samples.values) power += static_cast<double>(value) * value;
    powers_.push_back(power / std::max<std::size_t>(samples.values.size(), 1));
    if (powers_.size() > 4) powers_.pop_front();
    return 10 * std::log10(std::accumulate(powers_.begin(), powers_.end(), 0.0) / powers_.size());
  }

 private:
  /// Its running layers, and what sounds at a gear change.
  bool of_the_engine(const AudioSource& source) const {
    if (const auto* bike = vehicle_.get<BikeControl>()) {
      const auto& sounds = bike->bikeSounds;
      return std::ranges::count(std::array{sounds.IdleEngine.get(), sounds.LowEngine.get(), sounds.HighEngine.get(),
                                           sounds.switchGear.get()},
                                &source) > 0;
    }
    const std::string_view name = source.object().name();
    return source.object().is_within(vehicle_) &&
           (name.starts_with("Engine Sound") || name == "Gear Shifting AudioSource" ||
            name == "Exhaust Flame AudioSource" || name == "Turbo Sound AudioSource");
  }

  Audio& audio_;
  const Object& vehicle_;
  std::deque<double> powers_;
};

// Every kind with an engine that is driven or ridden, from the templates, off from rest on full gas along the runway:
// through each gear change and a moment after it the revs drop and the note dips with them, by up to 4 dB, but nothing
// turns it down further.
TEST(EngineSoundOfEveryKind, HoldsThroughEveryGearChange) {
  playtest::Driver player;
  player.run("ride");
  Audio& audio = system<Audio>();
  audio.open_recorder();
  int kinds = 0, lane = 0;
  const auto drive = [&](Object& vehicle, BoardingTrigger& offer, const std::string& path) {
    const auto* car = vehicle.get<Car>();
    const auto* bike = vehicle.get<BikeControl>();
    if (bike && (!bike->Is_Active_Sound_Motor || bike->Is_Animal)) return;
    const auto gear = [&] { return car ? car->currentGear : bike->gearbox.currentGear; };
    // A car's change takes a moment, through which its drive is cut; a bike's is at once.
    const auto changing = [&](int from) { return car ? car->changingGear : gear() != from; };
    SCOPED_TRACE(path);
    ++kinds;
    player.wait(1);
    offer.Gettingon();
    // Each in a lane of its own, from the runway's south end.
    vehicle.set_pose({{-2885 + 10.0 * (lane % 16), 61, -3050 + 600.0 * (lane / 16)}, {}});
    ++lane;
    vehicle.require<Rigidbody>().set_velocity({});
    player.wait(2.5);
    player.until(10, "the pedal", [&] { return player.reachable(kGas); });
    EngineLevel level(audio, vehicle);
    player.hold(kGas);
    player.until(5, "a gear", [&] { return gear() >= 1; });
    int changes = 0;
    for (int from = gear(), tries = 0; changes < 3 && tries < 8; from = gear(), ++tries) {
      double before = 0;
      int heard = 0;
      const bool changed = player.wait_for(20, [&] {
        if (changing(from)) return true;
        before = level();
        ++heard;
        return false;
      });
      if (!changed) break;
      double lowest = level();
      player.until(3, "the next gear", [&] {
        lowest = std::min(lowest, level());
        return gear() != from && !changing(gear());
      });
      const double settled = now() + 0.3;
      player.until(1, "a moment in it", [&] {
        lowest = std::min(lowest, level());
        return now() >= settled;
      });
      // Heard in one gear before the change, or the change is not judged.
      if (heard < 2) continue;
      ++changes;
      EXPECT_GT(lowest, before - 5) << "dB into gear " << gear();
    }
    EXPECT_GE(changes, 2) << "gear changes on full gas";
    player.release(kGas);
    player.until(10, "the way off", [&] { return player.reachable("@Leave"); });
    player.run("leave\nwait 1");
  };
  for_each_ground_kind(player, {-2814, -500, -2900}, drive);
  EXPECT_GT(kinds, 40);
}

}  // namespace
}  // namespace game
