/*
 * Plays a generated tone through audio sources and measures the mix that a recorder hands back:
 * cycles for pitch, the balance of the ears for direction, the peak for loudness. Tests with a
 * recorder pair run_for, which lets the scene move on, with record, which takes a stretch of
 * sound. Without one, they check how sources and clips behave when there is no output.
 */
#include "engine/audio/audio.h"

#include <malloc.h>

#include "engine/audio/ambience.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/find.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// One second at 441 Hz.
AudioClipPtr beep() {
  // The tone repeats every 50 samples, 441 Hz at 22050 samples a second, and peaks at 20000, about
  // 0.61 of full scale.
  return std::make_shared<AudioClip>("beep", [] {
    Samples samples;
    for (int i = 0; i < samples.rate; ++i) samples.values.push_back(static_cast<short>(20000 * std::sin(i * kPi / 25)));
    return samples;
  });
}

int cycles_in(const Samples& mix) {
  int cycles = 0;
  bool high = false;
  for (const int value : mix.values) {
    // Values within 100 of zero are skipped before the exchange runs, so faint noise never flips
    // the sign. Only a turn to positive adds one; as high starts false, a first loud positive
    // value counts too, and silence gives 0.
    if (std::abs(value) > 100 && std::exchange(high, value > 0) != (value > 0)) cycles += value > 0;
  }
  return cycles;
}

using Sounds = EngineTest;

TEST_F(Sounds, ASourceFollowsTheClockWithoutADevice) {
  // Inactive until the source is set up, since turning the speaker on is what starts the play.
  Object& speaker = create_object("speaker").set_active(false);
  auto& source = speaker.add<AudioSource>(beep());
  source.play_on_enable = true;
  source.pitch = 0.5;
  speaker.set_active(true);
  run_for(1);
  source.pause();
  run_for(5);
  source.resume();
  // At half pitch one second of clock covers 0.5 s of the clip, and the paused seconds add
  // nothing. The next 1.1 s add 0.55, past the clip's end at 1 s.
  EXPECT_NEAR(source.time(), 0.5, 0.01);
  run_for(1.1);
  EXPECT_FALSE(source.playing());

  source.loop = true;
  source.play();
  run_for(5);
  EXPECT_EQ(system<Audio>().audible_clips(), std::vector<std::string>{"beep"});
  speaker.set_active(false);
  EXPECT_FALSE(source.playing());
}

TEST_F(Sounds, TheMixFollowsPitchAndDistance) {
  Audio& audio = system<Audio>();
  audio.open_recorder();
  auto& source = create_object("speaker").add<AudioSource>(beep());
  source.loop = true;
  source.spatial_blend = 1;
  source.play();
  const struct {
    double pitch, distance;
    int cycles;
  } cases[] = {{1, 0, 441}, {2, 30, 882}, {0, 0, 0}, {1, 600, 0}, {1, 5, 441}};
  for (const auto& [pitch, distance, cycles] : cases) {
    source.pitch = pitch;
    source.object().set_position({distance, 0, 0});
    run_for(0.1);
    // Thrown away, so that sound mixed at the previous pitch or place can't enter the count.
    audio.record(0.2);
    EXPECT_NEAR(cycles_in(audio.record(1)), cycles, 1) << "pitch " << pitch << " at " << distance;
  }
}

/// The loudness of each ear, as the root of its mean square.
std::pair<double, double> ears(const Samples& mix) {
  double left = 0, right = 0;
  // Channels are interleaved, left first; an empty mix gives two zeros.
  for (std::size_t i = 0; i + 1 < mix.values.size(); i += 2) {
    left += std::pow(mix.values[i], 2);
    right += std::pow(mix.values[i + 1], 2);
  }
  return {std::sqrt(left), std::sqrt(right)};
}

TEST_F(Sounds, ASourceIsHeardFromItsSide) {
  Audio& audio = system<Audio>();
  audio.open_recorder(2);
  auto& source = create_object("speaker").add<AudioSource>(beep());
  source.loop = true;
  source.spatial_blend = 1;
  source.play();
  // Left, right, ahead, behind, and near enough to fill both ears; units, and the share of the left ear.
  const struct {
    Vec3 place;
    double left_share;
  } cases[] = {{{-30, 0, 0}, 0.8}, {{30, 0, 0}, 0.2}, {{0, 0, 30}, 0.5}, {{0, 0, -30}, 0.5}, {{-1, 0, 0.2}, 0.5}};
  // A share of 0.8 is a left ear four times as loud as the right. Total silence would give 0 / 0,
  // which fails the check and can't pass for balance.
  for (const auto& [place, left_share] : cases) {
    source.object().set_position(place);
    run_for(0.1);
    audio.record(0.2);
    const auto [left, right] = ears(audio.record(0.5));
    EXPECT_NEAR(left / (left + right), left_share, 0.07) << place.x << ", " << place.z;
  }
}

TEST_F(Sounds, AnAmbienceHappensRoundTheListenerAndWaitsWhileTheSoundIsOff) {
  Audio& audio = system<Audio>();
  audio.open_recorder(2);
  auto& place = create_object("place").add<Ambience>();
  place.happenings = {{.clips = {beep()}, .every = 2, .near = 20, .far = 20}};
  const auto one_shots = [] {
    return std::ranges::count_if(find_all_named("Ambience happening"),
                                 [](const Object* voice) { return voice->require<AudioSource>().playing(); });
  };
  double lopsided = 0;
  for (int second = 0; second < 30; ++second) {
    run_for(1);
    const auto [left, right] = ears(audio.record(1));
    if (left + right > 0) lopsided = std::max(lopsided, std::abs(left - right) / (left + right));
  }
  EXPECT_GT(lopsided, 0.3) << "each from somewhere of its own";
  // With the sound off nothing new begins, to wait and then be heard all at once.
  for (int tenth = 0; tenth < 100 && one_shots() > 0; ++tenth) run_for(0.1);
  // The wait above stops as soon as nothing plays, so a voice counted after the pause would have
  // begun during it.
  audio.paused = true;
  run_for(120);
  EXPECT_EQ(one_shots(), 0);
  audio.paused = false;
  bool again = false;
  // Looks every tenth of a second, because a beep lasts only one second and a longer step might
  // miss it.
  for (int tenth = 0; tenth < 100 && !again; ++tenth) {
    run_for(0.1);
    again = one_shots() > 0;
  }
  EXPECT_TRUE(again);
}

TEST_F(Sounds, SoundsThatMeetNeverReachFullScaleAndOneAloneKeepsItsLevel) {
  Audio& audio = system<Audio>();
  audio.open_recorder();
  const auto peak_of = [&audio] {
    run_for(0.1);
    const Samples mix = audio.record(0.5);
    int loudest = 0;
    for (const int value : mix.values) loudest = std::max(loudest, std::abs(value));
    return loudest / 32768.0;
  };
  const auto loud_loop = [] {
    auto& source = create_object("speaker").add<AudioSource>(beep());
    source.loop = true;
    source.play();
    return Ref(source);
  };
  const Ref alone = loud_loop();
  EXPECT_NEAR(peak_of(), 20000 / 32768.0, 0.02);
  std::vector<Ref<AudioSource>> crowd;
  for (int more = 0; more < 4; ++more) crowd.push_back(loud_loop());
  // Six tones of 0.61 could add up to 3.66 of full scale, so the mix must be held down to stay
  // below the limit.
  alone->play_one_shot(beep());
  EXPECT_LT(peak_of(), 0.89) << "−1 dBFS";
  for (const Ref<AudioSource>& source : crowd) source->object().destroy();
  run_for(3);
  EXPECT_NEAR(peak_of(), 20000 / 32768.0, 0.02);
}

// A clip that is heard is held once: by the mixer once it has the samples, and by nobody while there is no output.
// Asked for again, it has them whole.
TEST_F(Sounds, AClipThatIsPlayedIsHeldOnce) {
  constexpr int kSeconds = 20;
  int made = 0;
  const auto long_beep = [&made] {
    return std::make_shared<AudioClip>("long beep", [&made] {
      ++made;
      Samples samples{.rate = 22050, .channels = 2};
      for (int i = 0; i < samples.rate * kSeconds * 2; ++i) {
        // The integer division i / 2 gives both channels of a frame the same value and keeps the
        // tone at 441 Hz.
        samples.values.push_back(static_cast<short>(20000 * std::sin(i / 2 * kPi / 25)));
      }
      return samples;
    });
  };
  const double size = 22050.0 * kSeconds * 2 * sizeof(short);
  const auto in_use = [] {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks may be mapped on their own and then count in hblkhd, not uordblks, so only the
    // sum shows sample buffers of this size.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
  };
  const auto growth_while_playing = [&](const AudioClipPtr& clip) {
    const double before = in_use();
    Object& speaker = create_object("speaker");
    speaker.add<AudioSource>(clip).play();
    run_for(0.5);
    // Read before the speaker is destroyed, to count what is held while the source exists.
    const double grown = in_use() - before;
    speaker.destroy();
    return grown;
  };

  const AudioClipPtr unheard = long_beep(), heard = long_beep();
  EXPECT_LT(growth_while_playing(unheard), 0.3 * size) << "without an output";
  EXPECT_NEAR(unheard->length(), kSeconds, 1e-9);
  EXPECT_NEAR(unheard->peak(), 20000 / 32768.0, 0.01);
  Audio& audio = system<Audio>();
  audio.open_recorder();
  // One copy of the samples is 1.0 of size and a second would make 2.0, so 1.3 allows overhead but
  // no duplicate.
  EXPECT_LT(growth_while_playing(heard), 1.3 * size) << "with one";
  audio.record(1);

  auto& source = create_object("speaker").add<AudioSource>(unheard);
  source.play();
  run_for(0.1);
  EXPECT_NEAR(cycles_in(audio.record(1)), 441, 1) << "made again, it is heard whole";
  // One making for unheard without an output, one for heard, and one more for unheard played
  // again. Checked before the call to samples() below, which might ask for another.
  EXPECT_EQ(made, 3);
  EXPECT_EQ(unheard->samples().values.size(), static_cast<std::size_t>(22050 * kSeconds * 2));
}

}  // namespace
}  // namespace engine
