/*
 * Puts a rider on a finished bike and ties him to its controls. `add_bike_rider` seats a person at
 * the `Saddle` that the bike's dressing returned, then adds his helmets, riding postures, hand and
 * foot targets and a solid for his upper body. Powered bikes and bicycles also get a foot to put
 * down, a crash probe and a rag doll, which a horse does without. The solids and the rag doll
 * start disabled; two small components switch the solids each physics step by where the rider and
 * his foot are.
 */
#include "content/figures/stance.h"
#include "content/kit/shapes/cutting.h"
#include "content/sounds/car_noises.h"
#include "content/vehicles/bikes/bike_build.h"
#include "content/vehicles/craft_parts.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/layers_and_tags.h"

namespace content {
namespace {

// Applies to the rider's whole figure, so lengths given on his joints, such as the helmets', are
// in the unscaled person's units.
constexpr double kRiderScale = 2.164;

/// Stands in among the bike's colliders for the body of the rider while he sits on it, so that what he rides into
/// stops him at his chest and head rather than passing through them; off while nobody rides, or he lies thrown.
class SeatedRider final : public Component {
 public:
  // The seat is whatever the rider's parent is at this moment, so this must be made while he is on
  // the saddle. Under another parent he counts as thrown.
  SeatedRider(Collider& solid, Object& rider) : solid_(solid), rider_(rider), seat_(rider.parent()) {}

 private:
  void on_step() override {
    const bool seated = rider_->active() && rider_->parent() == seat_.get();
    if (solid_->enabled() != seated) solid_->set_enabled(seated);
  }

  Ref<Collider> solid_;
  Ref<Object> rider_, seat_;
};

/// The rider's chest and head from his seat, leant forward as he rides.
void add_seated_rider_solid(BikeBuild& bike, const Saddle& saddle, Object& rider, const Person& person) {
  constexpr double kShoulders = 0.4;  // units
  const Vec3 hips = saddle.carrier.to_local(person.hips->position());
  const Vec3 crown = saddle.carrier.to_local(person.head->to_world(kSkull + kUp * (kSkullSize.y / 2)));
  // The figure is measured upright, before the animator bends it, so the lean is applied here by
  // hand. It turns about the carrier's axes, which is why the points are first brought into the
  // carrier's space and only then into the root's.
  const Vec3 up = euler(saddle.lean, 0, 0) * (crown - hips);
  const Vec3 middle = bike.root.to_local(saddle.carrier.to_world(hips + up / 2));
  const Vec3 along = bike.root.direction_to_local(saddle.carrier.direction_to_world(normalize(up)));
  Object& solid = add_solid_part(bike.root);
  auto& body = solid.add<CapsuleCollider>(kShoulders, length(up), solid.to_local(bike.root.to_world(middle)), along);
  // Off until `SeatedRider` finds the rider active on his seat.
  body.set_friction(0.2).set_enabled(false);
  solid.add<SeatedRider>(body, rider);
}

/// A solid round the rider's left foot while he has it down beside the slow bike, nearer the ground than the peg, so
/// that what he comes up to stops it rather than his foot passing into it. It is on the layer that passes through the
/// ground that the foot stands on.
class FootDown final : public Component {
 public:
  FootDown(Collider& solid, Object& foot, Object& peg) : solid_(solid), foot_(foot), peg_(peg) {}

 private:
  void on_step() override {
    const Vec3 foot = foot_->position();
    // This object hangs on the ground point, so the foot counts as down once it is nearer to that
    // point than to its peg.
    const bool down = foot_->active() && distance(foot, object().position()) < distance(foot, peg_->position());
    if (solid_->enabled() != down) solid_->set_enabled(down);
  }

  Ref<Collider> solid_;
  Ref<Object> foot_, peg_;
};

void add_foot_down_solid(Object& ground, Object& foot, Object& peg) {
  ignore_layer_collision(game::kToolLayer, game::kWorldLayer);
  // The shoe as drawn, about the foot's joint: the foot is put down with the ground point's pose.
  Bounds shoe;
  const Bounds seen = bounds_of(foot);
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of `corner` picks the least or greatest value on one axis: 5, binary 101, gives
    // greatest x, least y and greatest z.
    const Vec3 point = glm::mix(seen.min, seen.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1));
    // Only the foot's place and rotation are undone, not its scale. The box therefore keeps the
    // size of the shoe as seen, which suits the ground point, as that is not under the scaled
    // rider.
    shoe.add(inverse(foot.rotation()) * (point - foot.position()));
  }
  Object& solid = ground.add_child("Foot's solid").set_layer(game::kToolLayer).set_tag(game::kPlayerTag);
  auto& box = solid.add<BoxCollider>(shoe.size(), shoe.center());
  box.set_friction(0.2).set_enabled(false);
  solid.add<FootDown>(box, foot, peg);
}

// `number` is an index into `kHelmetLabels`. 2 is an open shell with ribs over the crown; any
// other is closed with a visor, red for 0 and black otherwise.
Model helmet(int number) {
  const Shape shell = ellipsoid(0.29, 0.3, 0.31, 14).at(kSkull).at(0, 0.01, 0);
  if (number == 2) {
    return Model(Region().above(kSkull.y + 0.045).of(shell), paint(0xffd21f))
        .add(box(0.02, 0.02, 0.2).at(kSkull).at(0, 0.145, 0).spread(3, {0.05, 0, 0}), plastic());
  }
  const Shape visor = Region().ahead_of(0.04).above(kSkull.y - 0.035).below(kSkull.y + 0.06).of(shell);
  // Stripe and visor are cut from the shell and swollen to lie over it. The visor is swollen more,
  // 0.005 against 0.002, so that it covers the stripe where they cross.
  const Shape stripe = Region().right_of(-0.025).left_of(0.025).of(shell);
  return Model(shell, paint(number == 0 ? 0xd9201f : 0x17181b))
      .add(stripe.inflated(0.002), paint(kWhite))
      .add(visor.inflated(0.005), dark_glass());
}

Object& add_helmets(Object& head) {
  Object& options = head.add_child("Head options");
  Object& group = options.add_child(kHelmetGroup);
  for (int i = 0; i < std::ssize(kHelmetLabels); ++i) {
    // The label is also the key of the shared model, so no two may be alike. All choices start
    // inactive, which leaves the rider bareheaded.
    shared_model(kHelmetLabels[i], [&] { return helmet(i); }).attach_child(group, "Choice").set_active(false);
  }
  return options;
}

/// Its bodies, colliders and joints start disabled.
void add_rag_doll(const Person& person) {
  // `reach` runs along the limb's own upright axis from its joint, negative for downwards: −0.24
  // gives a capsule 0.24 long, centred 0.12 below the joint.
  const auto add_limb = [](Object& limb, double mass, double radius, double reach) {
    limb.set_layer(game::kPassedLayer).add<Rigidbody>(mass).set_angular_drag(2).set_enabled(false);
    limb.add<CapsuleCollider>(radius, std::abs(reach), kUp * (reach / 2)).set_enabled(false);
    // A limb is joined only if its parent already has a body, so parents must be added before
    // their children.
    auto* above = limb.parent()->get<Rigidbody>();
    if (!above) return;
    auto& joint = limb.add<SixAxisJoint>();
    joint.set_connected_body(above).set_enabled(false);
    for (const auto& [axis, most] : {std::pair(0, 60.0), std::pair(1, 20.0), std::pair(2, 25.0)}) {
      joint.set_angular(axis, {JointMotion::kLimited, -most, most});
    }
  };
  // The masses add up to 80: 40 for hips, chest and head, and 20 for the limbs of each side.
  add_limb(*person.hips, 14, 0.1, -0.1);
  add_limb(*person.chest, 20, 0.11, 0.38);
  add_limb(*person.head, 6, 0.11, 0.27);
  for (const int side : {0, 1}) {
    add_limb(*person.arms[side].root, 4, 0.04, -0.24);
    add_limb(*person.arms[side].middle, 3, 0.04, -0.28);
    add_limb(*person.legs[side].root, 8, 0.06, -0.34);
    add_limb(*person.legs[side].middle, 5, 0.05, -0.4);
  }
}

Animator& add_riding_animator(Object& rider, double lean) {
  const auto posture = [lean](double tuck, double hang_off = 0, double rise = 0) {
    // Hips and chest share the bend equally and the head turns back by 0.8 of it, to keep the eyes
    // on the road. With a lean of 10 and a tuck of 20, each bends 15 and the head −24, which
    // leaves it 6 degrees down.
    const Stance stance{.shift = {hang_off * 0.05, rise, 0},
                        .hips = {(lean + tuck) / 2, 0, 0},
                        .chest = {(lean + tuck) / 2, 0, hang_off * -14},
                        .head = {-(lean + tuck) * 0.8, hang_off * 15, hang_off * 14}};
    // Both keys hold the same stance, so each clip is a still posture; movement comes from
    // blending between them.
    return share(stance_clip("Riding", {{0, stance}, {1, stance}}));
  };
  auto& animator = rider.add<Animator>();
  animator.states = {{"Ride", {{40, posture(0)}, {180, posture(20)}}, "speed"},
                     {"Corner", {{-1, posture(12, -1)}, {1, posture(12, 1)}}, "right"},
                     {"Jump", {{0, posture(18, 0, 0.12)}}}};
  // The sign is dropped, so one state serves both sides. The way back uses the exact opposite of
  // this test: −0.3 corners, 0.2 rides.
  const auto corners = [](const Animator& now) { return std::abs(now.get_float("right")) > 0.2; };
  animator.transitions = {{"", "Jump", [](const Animator& now) { return !now.get_bool("grounded"); }},
                          {"Jump", "Ride", [](const Animator& now) { return now.get_bool("grounded"); }},
                          {"Ride", "Corner", corners, 0.4},
                          {"Corner", "Ride", std::not_fn(corners), 0.4}};
  animator.set_bool("grounded", true);
  return animator;
}

}  // namespace

game::BikeAnimation& add_bike_rider(BikeBuild& bike, const Saddle& saddle) {
  game::BikeControl& rules = bike.rules;
  // The figure's origin is at its feet, so it is lowered by the scaled height of its hips, which
  // puts them 0.2 above the seat.
  Object& rider = saddle.carrier.add_child("Rider", saddle.seat + kUp * (0.2 - kHipHeight * kRiderScale));
  const Person person = add_person(rider.set_local_scale(kRiderScale));
  rules.Player = rider;
  add_seated_rider_solid(bike, saddle, rider, person);
  rules.Option_Head_Player = add_helmets(*person.head);
  rules.Pos_Cam_Fps = bike.body.add_child(
      "Rider's eyes", bike.body.to_local(saddle.carrier.to_world(saddle.seat)) + Vec3{0, 1.35, 0.85}, {10, 0, 0});

  auto& riding = bike.root.add<game::BikeAnimation>();
  riding.set_enabled(false);
  rules._Scrips_Off_Or_On.emplace_back(riding);
  riding.BikeScript = rules;
  riding.player = rider;
  riding.animator = add_riding_animator(rider, saddle.lean);
  const auto grip = [&](double side) {
    // The saddle gives the right-hand grip; a side of −1 mirrors it for the left hand.
    return Ref(saddle.handlebar.add_child("Grip", saddle.grip * Vec3{side, 1, 1}, {-65, 0, 0}));
  };
  riding.IKPoints = {.rightHand = {person.arms[1].tip, grip(1)},
                     .leftHand = {person.arms[0].tip, grip(-1)},
                     .rightFoot = {person.legs[1].tip, saddle.pegs[1]},
                     .leftFoot = {person.legs[0].tip, saddle.pegs[0]}};
  // `Is_Animal` and `Is_Active_Sound_Motor` are read here, so the bike must have been dressed
  // before this is called.
  riding.Is_Acident_Bike = riding.IS_Very_Degre = !rules.Is_Animal;
  if (rules.Is_Animal) return riding;

  riding.Is_start_Speed2_work_Leqs = !rules.Is_Active_Sound_Motor;
  // Measured from the back wheel's footprint, so 0.16 is the height of the foot's joint above the
  // ground.
  riding.IKPoints.ground_for_left_foot = bike.body.add_child("Foot down", {-0.7, 0.16, saddle.seat.z + 0.2});
  add_foot_down_solid(*riding.IKPoints.ground_for_left_foot, *person.legs[0].tip, *saddle.pegs[0]);
  riding.eventPoint = bike.root.add_child("Crash probe", {0, -0.2, 1.8});
  riding.crashSound = add_craft_sound(bike.root, sounds::crash(1));
  add_rag_doll(person);
  return riding;
}

}  // namespace content
