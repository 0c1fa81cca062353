/*
 * Gives a car's body what it needs beyond its looks: collision boxes, scraping sparks, a ground
 * shadow, camera views, breakable bumpers, an airbag and panels that can be repainted. The public
 * functions share one CarBuild, taking measurements from its layout and finding existing pieces by
 * name. Names also join the functions to each other, because the bumper boxes made for the own car
 * bear the names that the damage table lists. The airbag, the driver's eye and the sparks are laid
 * out inactive and wait to be switched on.
 */
#include "content/city/props/parts.h"
#include "content/kit/effects.h"
#include "content/sounds/car_noises.h"
#include "content/sounds/town.h"
#include "content/vehicles/parts/parts.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "game/city/hazards/roadside.h"
#include "game/foundation/layers_and_tags.h"
#include "game/player/body_markers.h"
#include "game/vehicle/camera/camera_rigs.h"
#include "game/vehicle/dashboard/cabin_dials.h"
#include "game/vehicle/parts/body_damage.h"
#include "game/vehicle/parts/fittings.h"
#include "game/vehicle_features/paint/traffic_paint.h"

namespace content {
namespace {

// Names both the rear collider and the rear bumper's damage entry, so the two cannot drift apart.
constexpr std::string_view kRearBumperName = "Separ back";
constexpr double kBumperDepth = 0.4;

/// Glass that looks right from outside would dim the road for the driver.
class ClearsWindscreen final : public Component {
 public:
  explicit ClearsWindscreen(MeshRenderer& glass) : glass_(glass) {}

 private:
  void on_enable() override { glass_->tint.a = 0.3; }
  void on_disable() override { glass_->tint.a = 1; }

  Ref<MeshRenderer> glass_;
};

/// Two levels below the controller, where the tests for the player's car look for it.
void add_solid(CarBuild& car, std::string_view name, Vec3 center, Vec3 size) {
  Object& solid = car.part("Colliders").add_child(name, center).set_tag(kPlayerTag);
  // Slippery, so that a car glances off a wall rather than sticking to it.
  solid.add<BoxCollider>(size).set_friction(0.15);
  if (car.is_main()) solid.add<tagplayerasli>();
}

/// Both ends take their hits on colliders of their own.
void add_hull_with_ends(CarBuild& car, const CarLayout::Block& hull) {
  // The ends meet the shortened middle without a gap. A hull 4.4 long keeps a middle of 3.6,
  // reaching 1.8 each way, and the end boxes are centred at 2.0 and span 1.8 to 2.2. The quarter
  // height stacks two half-height boxes at each end.
  const Vec3 end = kForward * (hull.size.z - kBumperDepth) / 2, quarter = kUp * hull.size.y / 4;
  const Vec3 half_end{hull.size.x - 0.3, hull.size.y / 2, kBumperDepth};
  add_solid(car, hull.name, hull.center, hull.size - kForward * 2 * kBumperDepth);
  add_solid(car, kFrontBumperName, hull.center + end - quarter, half_end);
  add_solid(car, kAirbagDetectorName, hull.center + end + quarter, half_end);
  add_solid(car, kRearBumperName, hull.center - end - quarter, half_end);
  add_solid(car, "Tail", hull.center - end + quarter, half_end);
}

void build_airbag(Object& airbag) {
  const Shape cushion = ellipsoid(0.75, 0.7, 0.42, 10);
  // Mirrors the driver's cushion across the car's centre line: an airbag at x = -0.4 puts the
  // second one 0.8 to its right, at +0.4. The object must therefore be in place before this runs.
  const double to_passenger = -2 * airbag.local_position().x;
  Model(cushion + cushion.scaled(1.25).at(to_passenger, 0.05, 0.2), cloth(0xf3f1ea)).attach(airbag);
  auto& bang = airbag.add<AudioSource>(sounds::airbag());
  bang.play_on_enable = true;
  bang.spatial_blend = 1;
  ParticleStyle powder = kExhaustSmoke;
  powder.looping = false;
  powder.spread = 120;
  add_particles(airbag, "Powder", powder);
}

}  // namespace

void add_colliders(CarBuild& car) {
  // Comes before the loop because add_solid looks this object up by name.
  car.root.add_child("Colliders");
  for (const CarLayout::Block& block : car.layout.blocks) {
    if (car.is_main() && block.name == "Hull") {
      add_hull_with_ends(car, block);
    } else {
      add_solid(car, block.name, block.center, block.size);
    }
  }
}

void add_scraping_sparks(CarBuild& car) {
  constexpr double kGraze = 0.2;
  Bounds skin;
  // The box encloses the blocks with 0.2 to spare on each side, so a block 2 wide counts as 2.4
  // and a wall is sensed just before it touches.
  for (const CarLayout::Block& block : car.layout.blocks)
    skin.add(Bounds{block.center - block.size / 2 - kGraze, block.center + block.size / 2 + kGraze});
  Object& sensor = car.root.add_child("Skin", skin.center());
  sensor.add<BoxCollider>(skin.size()).set_trigger();
  auto& scrape = sensor.add<jaraqe>();
  scrape._Mavik_CarControllerV3 = car.rules;
  // Sparks and sound both hang under this inactive object, so one switch governs the two.
  scrape.obj_jaraqe = sensor.add_child("Scrape").set_active(false);
  add_particles(*scrape.obj_jaraqe, "Sparks", kSparks, -kForward * (skin.size().z / 3), -kForward).area = {
      skin.size().x, skin.size().y, 1};
  scrape.sound = add_loop_at(*scrape.obj_jaraqe, sounds::scraping_metal());
}

void add_shadow(CarBuild& car) {
  const Bounds& body = car.layout.bounds;
  Object& shadow = car.root.add_child("Shadow", -kUp * kCarOriginHeight);
  shadow.add<Mavik_ShadowRotConst>();
  // The blob is shifted to the middle of the body, which need not lie over the car's origin.
  blob_shadow(body.size().x, body.size().z).attach_child(shadow, "Blob", kForward * body.center().z);
}

void add_cabin_view(CarBuild& car) {
  car.rules.Use_Internal_Self_Camera = false;
  // ClearsWindscreen sits on this object, so the glass thins and thickens again as the eye is
  // switched on and off.
  Object& eye = car.model.body.add_child("Driver's eye", car.layout.driver_eye).set_active(false);
  eye.add<Mavik_HoodCamera>();
  eye.add<ClearsWindscreen>(car.part("Windscreen").require<MeshRenderer>());
  auto& dials = car.root.add<Mavik_DashboardObjects>();
  dials.set_enabled(false);
  dials.rPMDial = {.multiplier = 0.03, .dial = car.part("Left needle")};
  dials.speedDial = {.multiplier = 0.32, .dial = car.part("Right needle")};
}

void add_canopy_view(CarBuild& car) {
  CarView& view = car.part("Pickup canopy").add<Change_ViewCam_Car_WithOnenable>();
  // Assigning through the CarView reference copies just the view settings. It has to precede the
  // two additions, which raise and draw back the car's usual view.
  view = car.root.require<playertypeobj>();
  view.HightCameera += 0.7;
  view.DistanceCameera += 0.7;
}

void add_breakable_parts(CarBuild& car) {
  auto& damage = car.root.add<Destroy_car_body_maniger>();
  damage.Object_Destroy = {{std::string(kFrontBumperName), car.part("Front bumper"), 300},
                           {std::string(kRearBumperName), car.part("Rear bumper"), 200}};
  damage.Obj_Airbage_action = {car.part("Left mirror"), car.part("Right mirror")};
  // The wheel's local position is reused as a position under the body, which holds while both are
  // measured from the same frame.
  const Vec3 wheel = car.rules.SteeringWheel->local_position();
  damage.Airbag = car.model.body.add_child("Airbag", wheel - kForward * 0.18).set_active(false);
  damage.Airbag->add<BuildWhenShown>(build_airbag);
}

void add_repaintable_panels(CarBuild& car) {
  for (MeshRenderer* renderer : car.model.body.all_in_children<MeshRenderer>(Inactive::kInclude)) {
    // Finds the first mesh part in the car's paint and stores its index: with parts of glass,
    // paint and chrome, that is 1. Renderers without paint are passed over.
    const auto painted = std::ranges::find(renderer->parts, car.model.paint, &MeshPart::material);
    if (painted == renderer->parts.end()) continue;
    renderer->object().add<Get_CarCity_ChangeColor>().Nubmer_Change_Matrial = painted - renderer->parts.begin();
  }
}

}  // namespace content
