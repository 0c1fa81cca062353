/*
 * Sets out the awards on their lot: cars, trophies and bunches of balloons, each hidden in its own
 * entry of `Level_objs`. Just an empty stand is made at first; its contents are built by
 * BuildWhenShown. The cars need their names registered through register_award_cars before that
 * happens, as a stand asks for its car by name.
 */
#include "content/city/missions/props.h"
#include "content/city/player/parked_cars.h"
#include "content/kit/effects.h"
#include "content/kit/signs.h"
#include "content/world/plan/places.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "game/city/missions/scene_switches.h"
#include "game/foundation/widgets/motions.h"
#include "game/player/mode_controller.h"

namespace content {
namespace {

// Each has its entry of `Level_objs`, and stands that far along the award lot's carpet.

constexpr struct {
  int entry;
  double x;
  std::string_view name;
  CarKind kind;
  std::uint32_t color;
} kCars[] = {
    {19, -54, "Award coupe", CarKind::kCoupe, 0xffc21a},
    {20, -30, "Award saloon", CarKind::kSaloon, 0x1f6fe0},
    {21, -17, "Award lorry", CarKind::kLorry, 0xe86a14},
    {22, 8, "Award bus", CarKind::kBus, 0x14a89c},
    {23, 32, "Champion's coupe", CarKind::kCoupe, 0x8a2be2},
    {24, 44, "Champion's pickup", CarKind::kPickup, 0x17191e},
    {25, 56, "Champion's saloon", CarKind::kSaloon, 0xd4af37},
};

constexpr struct {
  int entry;
  double x;
  // The trophies stand behind the cars they go with: -23.5 is midway between the saloon and the
  // lorry, and 44 is the middle of the champion's three.
  std::string_view text;
} kTrophies[] = {{31, -54, "جایزه اول"}, {29, -23.5, "جایزه دوم"}, {28, 8, "جایزه سوم"}, {26, 44, "جایزه قهرمان"}};

constexpr struct {
  int entry;
  double x;
} kBalloonBunches[] = {{32, -61}, {30, -37}, {27, 26}, {33, 38}, {34, 62}};

void build_trophy(Object& stand, std::string_view text) {
  // The profile runs up the outside and then back down to the axis at 3, which hollows out the
  // bowl.
  const Shape cup =
      lathe({{0, 0}, {1.2, 0}, {1.1, 0.4}, {0.3, 0.8}, {0.3, 1.8}, {1.3, 2.6}, {1.7, 4.4}, {1.5, 4.4}, {0, 3}}, 12);
  const Shape handles = torus(0.7, 0.13, 10, 5).turned(90, 0, 0).at(1.8, 3.4, 0).mirror_x();
  Model(bevel_box(9, 7, 3, 0.2).standing(), matte(0xf4f0e6))
      .add((cup + handles).at(0, 7, 0), gold())
      .add(sign_board(text, 8, 2.2, {.background = 0xa87810, .icon = "trophy"}), {0, 5.4, -1.55})
      .attach(stand);
  stand.add<BoxCollider>(Vec3{9, 7, 3}, kUp * 3.5);

  Object& welcome = stand.add_child("Welcome", {0, 2, -18});
  // Reaches from 43 in front of the trophy to 7 behind it. The width of 30 stays below the
  // smallest distance between two trophies, 30.5, so that neighbouring zones do not overlap.
  welcome.add<BoxCollider>(Vec3{30, 4, 50}).set_trigger();
  Object& confetti = welcome.add_child("Confetti", kUp * 12).set_active(false);
  // One shower for each colour, as a particle style carries a single one. They do not loop, so a
  // shower runs for 20 s and ends.
  for (const std::uint32_t color : {0xffd21f, 0xff4f8b, 0x3cc8ff}) {
    add_particles(confetti, "Shower",
                  {.sprite = Sprite::kChip,
                   .rate = 18,
                   .looping = false,
                   .duration = 20,
                   .lifetime = 5,
                   .speed = 3,
                   .size = 0.3,
                   .spread = 40,
                   .area = {22, 22, 2},
                   .color = rgb(color)},
                  {}, -kUp);
  }
  welcome.add<Detector_ShowGame>().Obj = confetti;
}

void build_balloons(Object& bunch) {
  Model model;
  for (int i = 0; i < 5; ++i) {
    // Five knots in a ring, 72 degrees apart, at heights of 5.5, 6.3, 7.1, 5.5 and 6.3, so that
    // the balloons do not sit level.
    const Vec3 knot = euler(0, i * 72, 0) * Vec3{1.1, 5.5 + i % 3 * 0.8, 0};
    model.add(balloon_model(hsv(i / 5.0, 0.8, 1)), knot, 0, 0.8).add(rod({}, knot, 0.02, 3), kWhite);
  }
  model.attach(bunch);
  bunch.add<PingPongRotation>().maxAngle = 4;
}

}  // namespace

// Ties each name to its kind and colour, which add_parked_car is not told.
void register_award_cars() {
  for (const auto& car : kCars) register_parked_car(car.name, car.kind, rgb(car.color));
}

void add_awards(ManagePlayercontroler& modes) {
  // The entry is switched off before its builder is attached, so nothing is built yet. Entry
  // numbers must differ across the three tables, or a later stand would take an earlier one's
  // place.
  const auto add = [&](int entry, Vec3 spot, Builder builder) {
    modes.Level_objs[entry] = create_object("Award", place("award lot").pose_at(spot, 0)).set_active(false);
    modes.Level_objs[entry]->add<BuildWhenShown>(std::move(builder));
  };
  for (const auto& car : kCars) {
    // The builder runs later and keeps a reference to the table's row, which is valid because the
    // tables last as long as the program.
    add(car.entry, {car.x, 0, 6}, [&car](Object& stand) {
      // The car is placed from the stand's own pose and then made its child, so that it belongs to
      // the award.
      add_parked_car(car.name, {stand.position(), stand.rotation() * euler(0, 170, 0)}).set_parent(&stand);
    });
  }
  for (const auto& trophy : kTrophies) {
    add(trophy.entry, {trophy.x, 0, 26}, [&trophy](Object& stand) { build_trophy(stand, trophy.text); });
  }
  for (const auto& bunch : kBalloonBunches) add(bunch.entry, {bunch.x, 0, 14}, build_balloons);
}

}  // namespace content
