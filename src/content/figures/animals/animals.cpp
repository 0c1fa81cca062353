/*
 * Builds animals out of simple shapes and gives them clips, an animator and a call. `add_animal`
 * takes the row of a table that belongs to the enum value; the row leads to a plan for a
 * four-legged animal or to a function that adds a bird. Clips for a row are made on first use and
 * shared by later animals of that kind. The clips written here find a bird's joints by child name,
 * so both sides must spell the names alike. The crow and the fish stand outside the table.
 */
#include "content/figures/animals/animals.h"

#include "content/city/props/parts.h"
#include "content/figures/animals/beasts.h"
#include "content/sounds/animal_calls.h"
#include "engine/animation/animator.h"
#include "game/city/zoo/animals.h"

namespace content {
namespace {

constexpr Tint kBeak = 0xf0b020;

struct Clips {
  AnimationClipPtr rest, walk, call;
};

// Rises from 0 to 1 over the first quarter, holds, and falls back to 0 over the last, so a
// movement scaled by it starts and ends at the neutral pose.
double swell(double phase) { return smooth_step(0, 0.25, phase) * smooth_step(1, 0.75, phase); }

Clips beast_clips(const QuadrupedPlan& plan, double pace) {
  // A neck that already leans far needs less turn to reach the grass: the cow's 65 gives 40, while
  // the giraffe's 20 would give 85 and is held to 55.
  const double to_graze = std::min(105 - plan.neck_lean, 55.0);  // degrees
  const auto rest = [=](double phase) {
    // Stays 0 until phase 0.375, then is fully down from about 0.53 to 0.84. The neck's sway fades
    // out as the head goes down, and sway and tail make whole numbers of swings (2 and 5), so the
    // loop closes without a jump.
    const double down = swell(clamp01(phase * 1.6 - 0.6));
    return Bearing{.neck = {to_graze * down, 0, 10 * sin_degrees(phase * 720) * (1 - down)},
                   .skull = {-to_graze * 0.5 * down, 0, 0},
                   .tail = {0, 0, 20 * sin_degrees(phase * 1800)}};
  };
  const auto call = [](double phase) {
    return Bearing{.neck = {-14 * swell(phase), 0, 0}, .skull = {-28 * swell(phase), 0, 0}};
  };
  // The walk cycle lasts longer for tall animals and shorter for quick ones: the cow takes 1.2 *
  // 1.85 / 1.6, about 1.39 s.
  return {share(quadruped_clip("Rest", 7, true, rest)), share(gait_clip("Walk", 1.2 * plan.height / pace, kWalkGait)),
          share(quadruped_clip("Call", 2, false, call))};
}

/// "Trunk" > "Neck", and "Leg L" and "Leg R"; a hen's size.
void add_fowl(Object& root, std::string_view name, const std::function<Model()>& body,
              const std::function<Model()>& neck) {
  // The neck hangs from the trunk and follows when that tips forward, while the legs hang from
  // `root` and stay planted.
  Object& trunk = shared_model(fmt::format("{} body", name), body).attach_child(root, "Trunk", kUp * 0.62);
  shared_model(fmt::format("{} neck", name), neck).attach_child(trunk, "Neck", {0, 0.08, 0.24});
  // The name holds no species because both birds use the same leg. Its toes reach about 0.425
  // below the hip, which sits at 0.43, so they end just above the ground.
  const Model& leg = shared_model("fowl's leg", [] {
    return Model(
        rod({}, -kUp * 0.42, 0.025, 4) + box(0.03, 0.03, 0.2).at(0, -0.41, 0.09).turned(0, -35, 0).ring(3, kUp, 70),
        kBeak);
  });
  leg.attach_child(root, "Leg L", {-0.11, 0.43, 0});
  leg.attach_child(root, "Leg R", {0.11, 0.43, 0});
}

// The origin is at the foot of the neck, so turning the joint swings neck and head together.
Model fowl_head(double height, Tint plumage) {
  return Model(frustum(0.15, 0.08, height, 7).standing() + sphere(0.12, 7).at(0, height, 0.02), plumage)
      .add(cone(0.045, 0.16, 5).along_z().at(0, height, 0.2), kBeak)
      .add(sphere(0.025, 4).at(0.1, height + 0.03, 0.07).mirror_x(), 0x141210);
}

void add_chicken(Object& root) {
  constexpr Tint kPlumage = 0xf8f4ea;
  const Shape feather = ellipsoid(0.08, 0.5, 0.2, 6).at(0, 0.22, 0);
  add_fowl(
      root, "chicken",
      [&] {
        return Model(ellipsoid(0.56, 0.54, 0.8, 8), kPlumage)
            .add(ellipsoid(0.12, 0.3, 0.5, 6).at(0.26, 0.02, -0.05).mirror_x() +
                     feather.turned(-75, 0, 0).ring(3, kRight, 55).at(0, 0.05, -0.28),
                 0xc87838);
      },
      [&] {
        return fowl_head(0.36, kPlumage)
            .add(sphere(0.055, 5).at(0, 0.5, 0.02).spread(3, {0, 0, 0.07}) +
                     ellipsoid(0.05, 0.13, 0.07, 5).at(0, 0.25, 0.13),
                 0xe02828);
      });
}

void add_peacock(Object& root) {
  constexpr Tint kBlue = 0x1458c8;
  // One transform serves feather, spot and centre, so they stay lined up across the fan. The first
  // is tilted by -85 degrees and 13 are spread over 170, which centres the fan. The layers grow
  // thicker (0.03, 0.07, 0.11), so the smaller ones show on both faces.
  const auto fanned = [](const Shape& feather) {
    return feather.turned(0, 0, -85).ring(13, kForward, 170).turned(-12, 0, 0).at(0, 0, -0.35);
  };
  add_fowl(
      root, "peacock",
      [&] {
        return Model(ellipsoid(0.42, 0.44, 0.8, 8), kBlue)
            .add(fanned(ellipsoid(0.3, 1.4, 0.03, 6).at(0, 0.7, 0)), 0x1c9058)
            .add(fanned(ellipsoid(0.19, 0.22, 0.07, 6).at(0, 1.1, 0)), 0xe0b030)
            .add(fanned(ellipsoid(0.11, 0.13, 0.11, 5).at(0, 1.1, 0)), kBlue);
      },
      [&] { return fowl_head(0.6, kBlue).add(sphere(0.03, 4).at(0, 0.82, 0).spread(3, {0, 0, 0.07}), kBlue); });
}

Clips fowl_clips() {
  AnimationClip rest{.name = "Rest", .length = 2.4, .loop = true}, walk{.name = "Walk", .length = 0.55, .loop = true};
  AnimationClip call{.name = "Call", .length = 1.6};
  // Trunk and neck add up: at 1.5 s they tip 35 + 85 = 120 degrees for a peck, the neck lifts a
  // little, and a second peck follows at 1.9 s. First and last keys are equal for the loop.
  rest.turn("Trunk", {{0, {}}, {1.2, {}}, {1.5, kRight * 35}, {2, kRight * 35}, {2.4, {}}});
  rest.turn(
      "Neck",
      {{0, {}}, {0.6, kUp * 40}, {1.2, {}}, {1.5, kRight * 85}, {1.7, kRight * 55}, {1.9, kRight * 85}, {2.4, {}}});
  for (const auto& [joint, swing] : {std::pair("Leg L", 32), {"Leg R", -32}, {"Neck", 14}})
    walk.turn(joint, walk.cycle([&](double phase) { return kRight * (swing * sin_degrees(phase * 360)); }));
  call.turn("Neck", call.cycle([](double phase) { return kRight * (-30 * swell(phase)); }));
  return {share(rest), share(walk), share(call)};
}

// A row sets either `plan` or `add_bird` and leaves the other null; which one it is decides how
// looks and clips are made.
struct Species {
  AnimalFacts facts;
  AudioClipPtr (*call)();
  QuadrupedPlan (*plan)();
  void (*add_bird)(Object&) = nullptr;
  double scale = 1;
};

/// In the order of `Animal`.
constexpr Species kSpecies[kAnimalCount] = {
    {{"Cow", "گاو", {1.6, 2.7, 4.4}, 400, 1.6}, sounds::moo, cow_plan},
    {{"Sheep", "گوسفند", {1.2, 1.7, 2.2}, 120, 1.3}, sounds::bleat, sheep_plan},
    {{"Donkey", "الاغ", {1.1, 2.3, 3.2}, 200, 1.8}, sounds::bray, donkey_plan},
    {{"Zebra", "گورخر", {1.2, 2.7, 3.8}, 300, 2.4}, sounds::zebra_bark, zebra_plan},
    {{"Camel", "شتر", {1.4, 4.2, 4.2}, 500, 2.4}, sounds::camel_groan, camel_plan},
    {{"Giraffe", "زرافه", {1.5, 5.4, 3.6}, 900, 2.8}, sounds::giraffe_hum, giraffe_plan},
    {{"Elephant", "فیل", {3.3, 5.7, 7}, 4000, 2.2}, sounds::trumpeting, elephant_plan},
    {{"Lion", "شیر", {1.2, 2.3, 3.8}, 200, 2.2}, sounds::roar, lion_plan},
    {{"Chicken", "مرغ", {0.8, 1.3, 1}, 40, 1}, sounds::cackle, nullptr, add_chicken, 1.1},
    {{"Peacock", "طاووس", {1, 2, 1.6}, 40, 1.2}, sounds::peacock_cry, nullptr, add_peacock, 1.7},
};

// Keyed by the address of the table row, which is fixed. Nodes of a `std::map` do not move, so
// references handed out earlier survive later insertions.
const Clips& clips_of(const Species& species) {
  static std::map<const Species*, Clips> made;
  if (!made.contains(&species))
    made[&species] = species.plan ? beast_clips(species.plan(), species.facts.pace) : fowl_clips();
  return made[&species];
}

}  // namespace

const AnimalFacts& facts_of(Animal kind) { return kSpecies[static_cast<int>(kind)].facts; }

void add_animal(Object& root, Animal kind) {
  constexpr double kSight = 380;
  const Species& species = kSpecies[static_cast<int>(kind)];
  // The scale sits on this child alone, so the shadow on `root` is not scaled and `facts.size`
  // must already be the final size.
  Object& looks = root.add_child("Looks").set_local_scale(species.scale);
  species.plan ? void(add_quadruped(looks, species.plan())) : species.add_bird(looks);
  const Vec3 size = species.facts.size;
  shared_model(fmt::format("{} shadow", species.facts.name), [&] {
    return blob_shadow(size.x, size.z, 0.4);
  }).attach(root);
  // Reaches only renderers that exist by now, so parts have to be attached before this loop.
  for (MeshRenderer* part : root.all_in_children<MeshRenderer>()) part->max_distance = kSight;

  const Clips& clips = clips_of(species);
  const std::string calling(game::kCallingState);
  const auto walks = [](const Animator& animator) { return animator.get_bool(game::kWalkingSwitch); };
  auto& animator = root.add<Animator>();
  animator.states = {{"Rest", {{0, clips.rest}}}, {"Walk", {{0, clips.walk}}}, {calling, {{0, clips.call}}}};
  // Both walking transitions read the same switch, one negated, so they cannot hold at once. No
  // transition leads into the calling state: other code has to start it.
  animator.transitions = {{"Rest", "Walk", walks, 0.5}, {"Walk", "Rest", std::not_fn(walks), 0.4}, {calling, "Rest"}};
  add_sound_at(root, species.call(), 30, 260);
}

void add_crow(Object& root) {
  constexpr Tint kFeathers = 0x1a1a20;
  shared_model("crow", [&] {
    return Model(ellipsoid(0.5, 0.45, 1.4, 6), 0x77787e)
        .add(sphere(0.22, 6).at(0, 0.08, 0.72) + cone(0.08, 0.36, 4).along_z().at(0, 0.06, 1.05) +
                 facet({{0, 0, -0.4}, {0.35, 0, -1.3}, {-0.35, 0, -1.3}}).two_sided(),
             kFeathers);
  }).attach(root);
  // Lies flat with its root edge at x = 0, so the joint's turn about the forward axis hinges it at
  // the body.
  const Shape wing = facet({{0, 0, 0.4}, {0.9, 0, 0.5}, {1.8, 0, -0.1}, {1.4, 0, -0.35}, {0, 0, -0.35}}).two_sided();
  shared_model("crow's right wing", [&] { return Model(wing, kFeathers); }).attach_child(root, "Wing R");
  shared_model("crow's left wing", [&] { return Model(wing.flipped_x(), kFeathers); }).attach_child(root, "Wing L");
  AnimationClip beat{.name = "Beat", .length = 0.45, .loop = true};
  // Opposite signs on mirrored wings make both tips rise together.
  for (const auto& [name, swing] : {std::pair("Wing R", 40), {"Wing L", -40}})
    beat.turn(name, beat.cycle([&](double phase) { return kForward * (swing * sin_degrees(phase * 360)); }));
  root.add<Animator>().states = {{"Beat", {{0, share(beat)}}}};
}

const Model& fish_model(int kind) {
  constexpr std::pair<Tint, Tint> kColors[] = {
      {0xff7818, 0xffffff}, {0xffd820, 0x202430}, {0xe82838, 0xffb0a0}, {0x2848e8, 0xffe040}};
  // The kind wraps round the four colour pairs, and the model's name uses the same remainder, so
  // kinds 1 and 5 share a model. `kind` must not be negative.
  const auto [scales, fins] = kColors[kind % std::ssize(kColors)];
  return shared_model(fmt::format("fish {}", kind % std::ssize(kColors)), [&] {
    // Both fins lie in the plane x = 0 and have no thickness, hence `two_sided` below.
    const Shape tail = facet({{0, 0, -0.6}, {0, 0.55, -1.4}, {0, -0.55, -1.4}}) +
                       facet({{0, 0.3, 0.4}, {0, 0.8, -0.3}, {0, 0.2, -0.5}});
    return Model(ellipsoid(0.4, 0.9, 1.7, 8), lamp(scales, 0.7))
        .add(tail.two_sided() + ellipsoid(0.43, 0.92, 0.25, 8), lamp(fins, 0.7))
        .add(sphere(0.07, 5).at(0.13, 0.12, 0.55).mirror_x(), 0x101010);
  });
}

}  // namespace content
