/*
 * Builds three lamps that turn or blink. The beacon and the dashboard strobe add named parts to a
 * fixed base, then use wired to look those parts up by the same names and attach the components
 * that drive them, so a part and its lookup must be renamed together. The brake light is plain
 * geometry with nothing wired here.
 */
#include <algorithm>
#include <iterator>

#include "content/accessories/families/families.h"
#include "content/accessories/families/lamp_lines.h"
#include "game/accessories/light_effects.h"
#include "game/vehicle_features/rotating/rotators.h"

// Lamps that turn and blink.
namespace content {
namespace {

/// A bright sector sweeps round the lens, and throws two beams at night.
Fitting revolving_light(int slot) {
  // Each lens is a half profile of (radius, height) from the foot up to the axis, spun by lathe;
  // ending at radius 0 closes the top. The first radius also sizes the collar under the lens.
  const struct {
    Outline lens;
    double stem;
    std::uint32_t light;
  } beacons[] = {{{{0.17, 0}, {0.16, 0.22}, {0.1, 0.32}, {0, 0.35}}, 0.08, kAmberLight},
                 {{{0.17, 0}, {0.15, 0.42}, {0, 0.42}}, 0.08, kBlueLight},
                 {{{0.27, 0}, {0.24, 0.13}, {0, 0.17}}, 0.08, kRedLight},
                 {{{0.08, 0}, {0.19, 0.12}, {0.17, 0.27}, {0, 0.36}}, 0.14, kGreenLight},
                 {{{0.14, 0}, {0.14, 0.22}, {0, 0.27}}, 0.5, kAmberLight},
                 {{{0.21, 0}, {0.13, 0.24}, {0, 0.48}}, 0.08, kRedLight},
                 {{{0.22, 0}, {0.22, 0.14}, {0.13, 0.15}, {0.13, 0.36}, {0, 0.38}}, 0.08, 0xa64dff},
                 {{{0.1, 0}, {0.24, 0.24}, {0, 0.3}}, 0.26, kBlueLight}};
  // Slot 2 holds the first; a slot outside the table takes the nearest at its end.
  const auto& [profile, stem, light] = beacons[std::clamp(slot - 2, 0, static_cast<int>(std::size(beacons)) - 1)];
  const Shape lens = lathe(profile, 8);
  // Keeps the faces within about 34 degrees of the z axis, front and back, as |z| must exceed 1.5
  // |x|. Inflating this brighter copy lifts it just off the lens, so that the two don't share a
  // surface.
  const Shape sectors = lens.where([](Vec3 at, Vec3) { return std::abs(at.z) > std::abs(at.x) * 1.5; }).inflated(0.004);
  const Model beam = placed(night_glow(0.55, light), {0, 0.16, 0.28});
  const Vec3 foot = on_top(-0.55, 0.35);
  const Model stand(cylinder(0.05, stem, 5).standing() + cylinder(0.2, 0.12, 8) +
                        cylinder(profile[0].x + 0.02, 0.05, 8).at(0, stem, 0),
                    plastic());
  return Fitting(placed(stand, foot), Mount::kRoof)
      .part("Beacon", {foot + kUp * stem},
            Model(lens, lamp(light, 0.7))
                .add(sectors, lamp(lerp(rgb(light), kWhite, 0.55), 1.2))
                .add(beam)
                .add(beam, {}, 180))
      .wired([](Object& base) { base.descendant("Beacon").add<game::Rotate_OBJ>(kUp, 400); });
}

/// The car's lamps make it flash under braking.
Fitting blinking_brake_light(int) {
  const Vec3 at = on_top(0, saloon_window(CarWindow::kRear).bounds().max.z - 0.3) + Vec3{0, 0.04, -0.1};
  // The housing is 0.24 deep about z = 0.125, so it ends at 0.005 and the lamps at z = 0 lie just
  // behind it.
  const Model bar = Model(bevel_box(0.98, 0.14, 0.24, 0.03).at(0, 0, 0.125), plastic())
                        .add(quad(0.13, 0.08).spread(6, {0.15, 0, 0}), lamp(kRedLight, 0.7));
  return {placed(bar, at), Mount::kRearGlass};
}

/// A strobe on the dashboard, whose halves flash in turn.
Fitting federal_light(int slot) {
  // Slots 2 to 5 have one row of 1 to 4 lamps a side and 6 to 9 have two rows; from 10 on the
  // pattern repeats with round lenses.
  const int design = slot - 2, count = 1 + design % 4, rows = design % 8 < 4 ? 1 : 2;
  const auto [left, right] = nth<std::pair<std::uint32_t, std::uint32_t>>(design, {{kRedLight, kBlueLight},
                                                                                   {kAmberLight, kWhiteLight},
                                                                                   {kBlueLight, kRedLight},
                                                                                   {kGreenLight, kRedLight},
                                                                                   {kAmberLight, kAmberLight}});
  const double size = count == 1 ? 0.26 / std::sqrt(rows * 1.5) : 0.13;
  const LensShape shape = design < 8 ? LensShape::kSquare : LensShape::kRound;
  // Just the right half is built, and mirrored later. Its first lamp is centred 0.6 of a size from
  // the middle, which leaves a gap between the halves.
  const Shape half = sheet(lens_outline(shape, size))
                         .facing(kForward)
                         .at(size * 0.6, 0, 0)
                         .repeat(count, kRight * size * 1.05)
                         .spread(rows, kUp * size);
  // A tall unit stands farther back, where its top corners keep clear of the windscreen curving over them.
  const Vec3 at = anchor(Anchor::kDashboard) + Vec3{0, 0.26, rows == 2 ? 0 : 0.06};
  const Vec3 extent = half.mirror_x().bounds().size();
  // The case follows the measured extent of both halves, so it fits any count and rows. Its stalk
  // reaches 0.3 below `at`, which is 0.26 above the dashboard's anchor, and so ends 0.04 beneath
  // it.
  const Model unit =
      Model(box(extent.x + 0.05, extent.y + 0.04, 0.08).at(0, 0, -0.045) + box(0.05, 0.3, 0.04).at(0, -0.15, -0.05),
            kCoal)
          .add(half, lamp(right, 0.7))
          .add(half.flipped_x(), lamp(left, 0.7));
  const auto flash = [&](std::uint32_t light) {
    return Model(half.at(0, 0, 0.004), lamp(lerp(rgb(light), kWhite, 0.3), 1.5))
        .add(night_glow(0.45, light), half.bounds().center());
  };
  return Fitting(placed(unit, at))
      .part("Right flash", {at}, flash(right))
      .part("Left flash", {at}, flipped(flash(left)))
      .wired([](Object& strobe) {
        // The left flash starts inactive and both timers get the same 0.2, which keeps the halves
        // out of step. The timers sit on the strobe itself, not on the flashes they are given.
        strobe.add<game::LightOffOnTimer>(strobe.descendant("Right flash"), 0.2);
        strobe.add<game::LightOffOnTimer>(strobe.descendant("Left flash").set_active(false), 0.2);
      });
}

}  // namespace

void register_signal_lamps() {
  set_slot_builder("Revolvinglight", revolving_light);
  set_slot_builder("Winkbrakeback", blinking_brake_light);
  set_slot_builder("Fedralllight", federal_light);
}

}  // namespace content
