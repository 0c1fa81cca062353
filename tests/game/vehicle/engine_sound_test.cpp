#include "content/sounds/engines.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "support/driving_test.h"

namespace game {
namespace {

using EngineSound = DrivingTest;

/// The frequency within an octave round `near` that carries the most.
double strongest_near(const Samples& samples, double near) {
  double best = 0, loudest = 0;
  for (double frequency = near * 0.7; frequency < near * 1.4; frequency += 0.5) {
    double along = 0, across = 0;
    for (std::size_t i = 0; i < samples.values.size(); ++i) {
      const double phase = 2 * kPi * frequency * i / samples.rate;
      along += samples.values[i] * std::cos(phase);
      across += samples.values[i] * std::sin(phase);
    }
    if (std::hypot(along, across) > loudest) std::tie(best, loudest) = std::pair(frequency, std::hypot(along, across));
  }
  return best;
}

TEST_F(EngineSound, TheMixedPitchFollowsTheRevolutions) {
  constexpr double kFiring = 56;  // Hz, of the stock engine at pitch 1
  Audio& audio = system<Audio>();
  audio.open_recorder();
  take_the_wheel();
  double highest = 0;
  for (const double speed : {0, 140, 200}) {
    if (speed > 0) player.hold(kGas);
    player.until(20, "the speed", [&] { return car->speed >= speed && !car->changingGear; });
    const double expected = kFiring * lerp(0.6, 2.1, car->engineRPM / car->maxEngineRPM);
    audio.record(0.3);
    const double heard = strongest_near(audio.record(0.5), expected);
    EXPECT_NEAR(heard, expected, 2) << car->engineRPM << " rpm";
    highest = std::max(highest, heard);
  }
  EXPECT_GT(highest, 100);
}

TEST_F(EngineSound, NoLoopClicksWhereItJoins) {
  using namespace content::sounds;
  for (int i = 0; i < kEngineCount; ++i) {
    const EngineClips clips = content::sounds::engine(static_cast<Engine>(i));
    for (const AudioClipPtr& clip : {clips.low, clips.high}) {
      const std::vector<std::int16_t>& values = clip->samples().values;
      // How sharply the wave bends at each sample; the first is the join.
      std::vector<int> bends;
      for (std::size_t k = 0, count = values.size(); k < count; ++k) {
        bends.push_back(std::abs(values[(k + count - 1) % count] - 2 * values[k] + values[(k + 1) % count]));
      }
      const int join = bends[0];
      std::ranges::sort(bends);
      EXPECT_LE(join, bends[bends.size() * 98 / 100]) << clip->name();
    }
  }
}

// Off from the start in the city, where the town and the road are heard too: a gear change drops the revs for a
// moment and pops in the exhaust, and the note dips with the revs while nothing that sounds with it turns it down.
using EngineSoundInTown = GameTest;

TEST_F(EngineSoundInTown, TheNoteHoldsThroughEveryGearChange) {
  player.run("ride\nboard");
  Audio& audio = system<Audio>();
  audio.open_recorder(2);
  const Car& car = Ref(find<tagplayerasli>())->object().require<Car>();
  const auto heard = [&] {
    double level = 0;
    for (const Ref<AudioSource>& layer : {car.engineSoundLow, car.engineSoundLowOff, car.engineSoundHigh,
                                          car.engineSoundHighOff, car.engineSoundIdle}) {
      level += layer->volume * audio.mix_gain();
    }
    return level;
  };
  player.key("W", true);
  player.until(10, "the first gear change", [&] { return car.changingGear; });
  // Up to fifth gear: the square's fountain stands ahead after that.
  for (int shift = 1; shift <= 4; ++shift) {
    const int gear = car.currentGear;
    double before = heard(), lowest = before;
    player.until(5, "the next gear", [&] {
      lowest = std::min(lowest, heard());
      return !car.changingGear && car.currentGear > gear;
    });
    const double settled = now() + 0.5;
    player.until(1, "the revs to settle", [&] {
      lowest = std::min(lowest, heard());
      return now() >= settled;
    });
    EXPECT_GT(lowest, 0.85 * before) << "into gear " << car.currentGear + 1;
    player.until(10, "the next gear change", [&] {
      before = heard();
      return car.changingGear;
    });
  }
}

}  // namespace
}  // namespace game
