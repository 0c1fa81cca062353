/*
 * Builds the clips of the two-legged figure by describing its stance at moments in time. Looping
 * moves give stance_cycle a function of the phase, while moves that play once give stance_clip a
 * list of timed stances. The walking, running and sneaking clips share one gait function, which
 * also sets the root velocity. An angle left out of an Arm or Leg takes that type's default, which
 * is not zero for every field, so a bare {} means standing relaxed. The tricks are held as a table
 * of function pointers, and a clip is built when a caller invokes one with a name.
 */
#include "content/figures/person_clips.h"

namespace content {
namespace {

// One unit of phase is one full sine period: wave(0.25) is 1 and wave(0.75) is -1. Whole multiples
// of the phase end where they began, which lets the loops close without a jump.
double wave(double phase) { return sin_degrees(360 * phase); }

// The angles are in degrees. There are no defaults, so a field left out by designated
// initialization is zero.
struct Stride {
  double length;  ///< seconds for two steps
  double speed;   ///< of the unscaled figure, units/s
  double reach, knee, arm, elbow, lean;
  double bob;
};

// Adds the stride on top of `base`, so the same motion works upright or crouched.
AnimationClip gait(std::string_view name, const Stride& stride, const Stance& base = {}) {
  AnimationClip clip = stance_cycle(name, stride.length, [&](double phase) {
    Stance stance = base;
    const auto step = [&](Leg& leg, Arm& arm, double at) {
      // The knee folds while the leg comes forward.
      const double folded = std::pow((1 + wave(at + 0.32)) / 2, 2);
      // The constant share of the knee holds the thigh forward to offset the bent shin. For the
      // walk, the swing runs from -29 + 11.4 to 29 + 11.4 degrees, and the bend from 4.2 to 56.2,
      // with its peak at 0.93, just before the thigh passes the middle.
      leg.swing += stride.reach * wave(at) + stride.knee * 0.22;
      leg.bend += stride.knee * (0.08 + folded);
      leg.toe -= 12 * wave(at);
      // Subtracted, so the arm goes back as the leg of its own side goes forward. The elbow below
      // closes most when the arm is in front: when running it adds 90 degrees there and 60 behind.
      arm.swing -= stride.arm * wave(at);
      arm.bend += stride.elbow * (1 - 0.2 * wave(at));
    };
    step(stance.left_leg, stance.left_arm, phase);
    // Half a cycle apart, so one leg reaches forward while the other trails.
    step(stance.right_leg, stance.right_arm, phase + 0.5);
    // Two bobs per cycle, one for each step. Taking off the absolute value keeps the hips from
    // rising above the base. A positive bob is highest as the legs pass each other, a negative one
    // when they are furthest apart.
    stance.shift.y += stride.bob * wave(2 * phase + 0.25) - std::abs(stride.bob);
    // The yaw shares 0.15, -0.35 and 0.2 add up to zero, so the twist of hips and chest cancels at
    // the head, which keeps looking ahead. The head also takes back 0.7 of the lean.
    stance.hips += Vec3(stride.lean / 2, stride.reach * 0.15 * wave(phase), 0);
    stance.chest += Vec3(stride.lean / 2, -stride.reach * 0.35 * wave(phase), 0);
    stance.head += Vec3(-stride.lean * 0.7, stride.reach * 0.2 * wave(phase), 0);
    return stance;
  });
  // Speed and length belong together: the walk covers 2.3 * 0.8 = 1.84 units per cycle. Changing
  // one without the reach makes the feet slide.
  clip.root_velocity = kForward * stride.speed;
  return clip;
}

// Fitted to the hips' pitch of 10 in kCrouched: 10 - 100 + 125 - 35 = 0, which keeps the soles
// level.
constexpr Leg kSquatting{.swing = 100, .bend = 125, .toe = -35, .out = 8};
constexpr Arm kGuard{.swing = 40, .out = 12, .bend = 110, .across = 15};
constexpr Stance kCrouched{.shift = {0, -0.39, -0.1},
                           .hips = {10, 0, 0},
                           .chest = {30, 0, 0},
                           .head = {-32, 0, 0},
                           .left_arm = {.swing = 45, .bend = 55},
                           .right_arm = {.swing = 45, .bend = 55},
                           .left_leg = kSquatting,
                           .right_leg = kSquatting};
// The soles stay level here too, with upright hips: -48 + 80 - 32 = 0.
constexpr Stance kReadyToSpring{.shift = {0, -0.16, -0.05},
                                .chest = {25, 0, 0},
                                .left_arm = {.swing = -40},
                                .right_arm = {.swing = -40},
                                .left_leg = {48, 80, -32},
                                .right_leg = {48, 80, -32}};

/// Both sides alike.
Stance even(Vec3 shift, double pitch, const Arm& arms, const Leg& legs, double chest = 0) {
  // Filled by position, so this depends on the order of the members of Stance. The head keeps zero
  // turns, and callers that want one side different overwrite it afterwards.
  return {shift, {pitch, 0, 0}, {chest, 0, 0}, {}, arms, arms, legs, legs};
}

AnimationClip side_kick(std::string_view name) {
  const Stance guard{.shift = {0, -0.03, 0},
                     .hips = {0, 20, 0},
                     .head = {0, -20, 0},
                     .left_arm = kGuard,
                     .right_arm = kGuard,
                     .left_leg = {22, 24},
                     .right_leg = {-6, 22}};
  // Copies of the guard, so whatever is not assigned below stays in guard. An assigned limb is
  // replaced whole: the kicking right arm gets the default bend of 8, not the guard's 110.
  Stance cocked = guard, kick = guard;
  cocked.hips = {-8, -15, 0};
  cocked.right_leg = {85, 115, 25, 15};
  kick.hips = {-28, -35, 12};
  kick.head = {18, 30, 0};
  kick.right_arm = {.swing = -40, .out = 30};
  kick.left_leg = {-22, 10, 0, 12};
  kick.right_leg = {85, 0, 35, 32};
  // The kick appears twice to hold the leg out from 0.6 to 0.72 s, and the leg folds through the
  // cocked stance on its way back.
  return stance_clip(
      name,
      {{0, {}}, {0.25, guard}, {0.45, cocked}, {0.6, kick}, {0.72, kick}, {0.9, cocked}, {1.15, guard}, {1.4, {}}});
}

AnimationClip drop_kick(std::string_view name) {
  const Arm spread{.swing = -15, .out = 60, .bend = 30};
  return stance_clip(name, {{0, {}},
                            {0.25, kReadyToSpring},
                            {0.5, even({0, 0.35, 0.2}, -45, spread, {80, 115}, 20)},
                            {0.68, even({0, 0.32, 0.5}, -80, spread, {15, 0}, 22)},
                            {1.0, even({0, -0.66, 0.55}, -88, spread, {22, 12}, 6)},
                            {1.3, even({0, -0.67, 0.55}, -88, spread, {30, 50}, 6)},
                            {1.65, even({0, -0.62, 0.4}, -20, {.swing = -35}, {105, 125}, 25)},
                            {1.95, kCrouched},
                            {2.3, {}}});
}

// The pitch keeps falling through to -360 so that the body turns one way throughout. Landing on 0
// instead would spin it back.
AnimationClip backflip(std::string_view name) {
  const Arm up{.swing = 165}, hugging{.swing = 50, .bend = 60};
  const Leg tucked{115, 130, 25};
  AnimationClip clip = stance_clip(name, {{0, {}},
                                          {0.28, kReadyToSpring},
                                          {0.48, even({0, 0.3, 0}, -25, up, {0, 5, 40}, -15)},
                                          {0.68, even({0, 0.7, 0}, -140, hugging, tucked, 20)},
                                          {0.88, even({0, 0.55, 0}, -265, hugging, tucked, 25)},
                                          {1.08, even({0, -0.05, 0}, -345, {.swing = 50}, {40, 40})},
                                          {1.2, even({0, -0.16, 0}, -360, {.swing = 70, .out = 20}, {48, 80, -32}, 20)},
                                          {1.5, even({}, -360, {}, {})}});
  // The result is used without a check because joint_turns puts "Hips" into every stance, so
  // stance_clip has made this track.
  std::vector<Keyframe>& turns = std::ranges::find_if(clip.tracks, [](const AnimationClip::Track& track) {
                                   return track.child == "Hips" && track.property == AnimationClip::Property::kTurn;
                                 })->keys;
  // A whole turn is no turn: saying so spares the next clip from unwinding it.
  turns.insert(turns.end(), {{1.5001, {}}, {1.5002, {}}});
  // stance_clip took 1.5 from the last stance. The clip has to run past the added keys at 1.5001
  // and 1.5002 for them to be reached.
  clip.length = 1.55;
  return clip;
}

// The hips lean back by 22, so the left thigh with its swing of 66 lies at 88 degrees, almost flat
// along the ground, while the right knee stands up.
AnimationClip sit(std::string_view name) {
  return stance_cycle(name, 4, [](double phase) {
    return Stance{.shift = {0, -0.68, 0},
                  .hips = {-22, 0, 0},
                  .chest = {4 + 1.5 * wave(phase), 0, 0},
                  .head = {12, 18 * wave(phase), 0},
                  .left_arm = {.swing = -42, .out = 14},
                  .right_arm = {.swing = 40, .bend = 25},
                  .left_leg = {66, 2, 10, 8},
                  .right_leg = {112, 92, 40, 8}};
  });
}

// On the back, with the upper arms raised past the shoulders and the forearms folded in towards
// the head. The right leg is overwritten afterwards to draw up its knee.
AnimationClip lie(std::string_view name) {
  return stance_cycle(name, 3, [](double phase) {
    Stance stance = even({0, -0.68, 0}, -90, {.out = 140, .bend = 0, .lift = 125}, {-2, 0, 25}, 2 + 1.5 * wave(phase));
    stance.head = {14, 0, 0};
    stance.right_leg = {48, 100, 40};
    return stance;
  });
}

// Just the elbow moves: 112 + 55 = 167 degrees from hanging, give or take 28, swings the forearm
// around the vertical.
AnimationClip greet(std::string_view name) {
  return stance_cycle(name, 0.7, [](double phase) {
    return Stance{.chest = {0, 0, 3},
                  .head = {0, 0, -5},
                  .right_arm = {.swing = 10, .out = 112, .bend = 0, .lift = 55 + 28 * wave(phase)}};
  });
}

// The arms mirror each other, so `across` going from 8 to 36 degrees brings both hands together
// once in 0.4 s.
AnimationClip clap(std::string_view name) {
  return stance_cycle(name, 0.4, [](double phase) {
    return even({}, 0, {.swing = 35, .bend = 75, .across = 22 + 14 * wave(phase)}, {});
  });
}

AnimationClip dance(std::string_view name) {
  return stance_cycle(name, 1.1, [](double phase) {
    // The dip comes twice per sway: it is deepest as the body passes the middle and gone at either
    // side.
    const double sway = wave(phase), dip = (1 + wave(2 * phase + 0.25)) / 2;
    const auto arm = [](double way) {
      return Arm{.swing = 15, .out = 85 + 22 * way, .bend = 15, .lift = 45 + 35 * way};
    };
    // The clamp lifts one leg at a time, the one the body sways away from. The dip's own angles
    // cancel, -22 + 42 - 20 = 0, to keep the sole level.
    const auto leg = [&](double way) {
      return Leg{22 * dip + 20 * std::max(way, 0.0), 42 * dip + 30 * std::max(way, 0.0), -20 * dip, 7};
    };
    return Stance{{0.06 * sway, -0.05 * dip, 0},
                  {0, 18 * sway, 6 * sway},
                  {0, -10 * sway, -13 * sway},
                  {0, 0, 9 * sway},
                  arm(sway),
                  arm(-sway),
                  leg(sway),
                  leg(-sway)};
  });
}

AnimationClip push_ups(std::string_view name) {
  return stance_cycle(name, 1.3, [](double phase) {
    // 0 is the top and 1 the bottom. Height, pitch and arms all follow this one value so that the
    // hands stay put; at the top, 72 of pitch less 68 of swing leaves the arms nearly upright.
    const double low = (1 + wave(phase)) / 2;
    const Arm arms{.swing = lerp(68, 8, low), .out = lerp(8, 22, low), .bend = lerp(2, 105, low)};
    Stance stance = even({0, lerp(-0.42, -0.55, low), 0}, lerp(72, 83, low), arms, {0, 0, -5});
    stance.head = {-30, 0, 0};
    return stance;
  });
}

AnimationClip star_jumps(std::string_view name) {
  return stance_cycle(name, 0.85, [](double phase) {
    // The hop peaks between open and closed. The 0.04 lowers the hips when the legs are spread,
    // since slanted legs reach less far down.
    const double open = (1 + wave(phase)) / 2;
    return even({0, 0.05 * (1 + wave(2 * phase + 0.25)) - 0.04 * open, 0}, 0,
                {.out = lerp(8, 160, open), .lift = 20 * open}, {.out = lerp(1, 20, open)});
  });
}

// The walker's animator uses each name for both the clip and its state, so names have to be
// distinct.
constexpr Trick kTricks[] = {
    {"Sit", "seat-recline-extra", "نشستن", sit},
    {"Lie", "sleep", "دراز کشیدن", lie},
    {"Wave", "human-greeting", "سلام", greet},
    {"Clap", "thumb-up", "تشویق", clap},
    {"Dance", "music-note", "رقص", dance},
    {"Push Ups", "dumbbell", "شنا", push_ups},
    {"Star Jumps", "human-handsup", "پروانه", star_jumps},
    {"Mma Kick", "sword", "لگد", side_kick},
    {"Drop Kick", "flash", "جفت پا", drop_kick},
    {"Backflip", "backup-restore", "پشتک", backflip},
};

}  // namespace

// The chest breathes twice while the head looks round once.
AnimationClip idle_clip() {
  return stance_cycle("Idle", 4, [](double phase) {
    Stance stance =
        even({0.006 * wave(phase), 0, 0}, 0, {.out = 7 + wave(2 * phase), .bend = 12}, {.out = 3}, wave(2 * phase));
    stance.head = {0, 7 * wave(phase), 0};
    return stance;
  });
}

AnimationClip walk_clip() {
  return gait("Walk",
              {.length = 0.8, .speed = 2.3, .reach = 29, .knee = 52, .arm = 24, .elbow = 14, .lean = 4, .bob = 0.018});
}

AnimationClip run_clip() {
  return gait(
      "Run",
      {.length = 0.56, .speed = 7.4, .reach = 48, .knee = 100, .arm = 50, .elbow = 75, .lean = 15, .bob = -0.035});
}

AnimationClip crouch_clip() {
  return stance_cycle("Crouch", 3, [](double phase) {
    Stance stance = kCrouched;
    stance.chest.x += 1.5 * wave(phase);
    return stance;
  });
}

// No elbow or lean is given, so both add zero and the crouch's own remain. The thighs swing 22
// degrees either way around 103.
AnimationClip sneak_clip() {
  return gait("Sneak", {.length = 0.8, .speed = 1.6, .reach = 22, .knee = 14, .arm = 12, .bob = 0.008}, kCrouched);
}

// The phase is ignored: a still stance, looped so that it can be held for as long as needed.
AnimationClip rise_clip() {
  return stance_cycle("Rise", 1, [](double) {
    return Stance{.chest = {6, 0, 0},
                  .left_arm = {-35, 20, 40},
                  .right_arm = {110, 15, 45},
                  .left_leg = {70, 95, 20},
                  .right_leg = {-15, 30, 35}};
  });
}

AnimationClip fall_clip() {
  return stance_cycle("Fall", 0.8, [](double phase) {
    const double flail = 10 * wave(phase);
    return Stance{.head = {12, 0, 0},
                  .left_arm = {flail, 70, 25, 20},
                  .right_arm = {-flail, 70, 25, 20},
                  .left_leg = {28 - flail, 40, 15, 7},
                  .right_leg = {10 + flail, 35, 15, 7}};
  });
}

// Repeated stances hold the salute from 2.3 to 7 s, and the arm is down again at 7.5. The walker
// sets an event at 7.6, so a change of timing here has to be matched there.
AnimationClip salute_clip(std::string_view name) {
  const Stance attention = even({}, 0, {.out = 3, .bend = 0}, {.out = -1}, -3);
  Stance saluting = attention;
  saluting.head = {-10, 0, 0};
  saluting.right_arm = {.out = 108, .bend = 0, .lift = 138, .across = 35};
  return stance_clip(name, {{0, {}},
                            {1, attention},
                            {1.8, attention},
                            {2.3, saluting},
                            {2.4, saluting},
                            {6.9, saluting},
                            {7, saluting},
                            {7.5, attention},
                            {8.5, attention}});
}

std::span<const Trick> tricks() { return kTricks; }

}  // namespace content
