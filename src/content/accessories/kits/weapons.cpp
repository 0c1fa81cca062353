/*
 * Builds the roof weapons from simple shapes and adds them to a fitting as chains of named parts.
 * roof_weapon makes the legs, then hands the fitting to add_turret, add_missile or
 * add_rocket_rack. The legs must come first, because the latter two hang their turntable on the
 * mount of the fitting's first piece. Shapes are modelled at unit size, and `size` is applied both
 * to the models and to the joint offsets, so that the parts stay joined at any scale.
 */
#include "content/accessories/kits/weapons.h"

#include <fmt/format.h>

#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"

namespace content {
namespace {

constexpr std::uint32_t kGunMetal = 0x3a3f36;

// Scales about the origin, so a part's model has to be built round its own joint. The joint's
// position isn't covered and is multiplied by the size separately.
Model sized(const Model& model, double size) { return placed(model, {}, {}, size); }

/// Fins round the z axis, with their trailing edges at `z`.
Shape fins(int count, double root, double span, double chord, double z) {
  // One flat blade in the plane y = 0. Its tip trails a tenth of the chord behind `z`. It has no
  // thickness, hence two_sided() below.
  const Shape fin = facet(
      {{root, 0, z}, {root, 0, z + chord}, {root + span, 0, z + chord * 0.25}, {root + span, 0, z - chord * 0.1}});
  // Four fins are turned by 45 degrees to stand as an X. Two stay level, which lets the same
  // function make wings.
  return fin.two_sided().turned(0, 0, count == 4 ? 45 : 0).ring(count, kForward);
}

/// About its middle, pointing along +z.
Model rocket(double radius, double length, double nose, Tint body, Tint tip, int sides = 8) {
  // Where the body ends and the nose begins; both lathes use it, so no gap opens between them.
  // With length 3 and nose 0.6 the body runs from -1.5 to 0.9 and the tip ends at 1.5.
  const double shoulder = length / 2 - nose;
  return Model(lathe({{0, -length / 2}, {radius, -length / 2}, {radius, shoulder}}, sides).along_z(), plastic(body))
      .add(lathe({{radius, shoulder}, {radius * 0.7, shoulder + nose * 0.55}, {0, length / 2}}, sides).along_z(),
           plastic(tip));
}

// Fin roots start a little inside the body radius (0.15 against 0.17 in design 0) so that they
// don't float, while painted bands are slightly wider than the body (0.305 against 0.3) so that
// they show.
Model missile(int design) {
  switch (design) {
    case 0: return rocket(0.17, 3, 0.6, kIvory, kRed).add(fins(4, 0.15, 0.32, 0.55, -1.45), kRed);
    case 1:
      return rocket(0.3, 3.6, 1, kOlive, kCoal)
          .add(fins(4, 0.28, 0.35, 0.7, -1.75), kOlive)
          .add(cylinder(0.305, 0.12, 8).along_z().at(0, 0, 0.5), kYellow);
    case 2:
      return rocket(0.12, 3.4, 0.45, 0xb9bec6, kIvory)
          .add(fins(4, 0.1, 0.34, 0.6, -1.65) + fins(4, 0.1, 0.22, 0.35, 0.7), kBlue);
    case 3:
      return rocket(0.22, 3, 0.4, kSand, kCoal)
          .add(fins(2, 0.2, 1, 0.5, -0.1) + fins(3, 0.2, 0.35, 0.4, -1.45), kSand)
          .add(box(0.24, 0.2, 0.7).at(0, 0.28, -0.9), kCoal);
    case 4:
      // The upper stage is 2 long and moved 1.5 forward, so it starts at 0.5, inside the lower
      // stage, whose tip is at 0.95.
      return rocket(0.3, 1.9, 0.4, kIvory, kGreen)
          .add(rocket(0.17, 2, 0.6, kIvory, kRed), kForward * 1.5)
          .add(fins(4, 0.28, 0.4, 0.6, -0.95), kGreen);
    case 5:
      return rocket(0.2, 3.4, 0.8, kCoal, kYellow)
          .add(Model().add(rocket(0.13, 1.6, 0.35, kOrange, kIvory, 6), {0.33, 0, -0.85}).mirror_x());
    case 6:
      return Model(ellipsoid(0.85, 0.85, 2.1, 8).at(0, 0.12, 0.3), plastic(kYellow))
          .add(fins(4, 0.05, 0.5, 0.8, -1.2).at(0, 0.12, 0) + cylinder(0.43, 0.14, 8).along_z().at(0, 0.12, 0.4),
               kCoal);
    case 7:
      // The upright plates stand at the wing tips: root 0.1 plus span 1.05 gives 1.15. Change
      // these together.
      return rocket(0.16, 2.2, 0.4, 0xc9cdd3, 0x8b9098)
          .add(fins(2, 0.1, 1.05, 1.6, -0.9) + box(0.03, 0.45, 0.35).at(1.15, 0, -0.8).mirror_x(), 0xc9cdd3)
          .add(box(0.7, 0.07, 0.03).at(0, 0, -1.14), kCoal);
    case 8:
      return rocket(0.18, 2, 0.5, kIvory, kBlue)
          .add(box(3.4, 0.04, 0.36).at(0, 0.14, 0.1) +
                   (box(0.05, 0.05, 1.6).at(0.5, 0.12, -0.8) + box(0.04, 0.4, 0.3).at(0.5, 0.3, -1.5)).mirror_x() +
                   box(1, 0.03, 0.25).at(0, 0.48, -1.5),
               kIvory);
    default:
      return Model(extrude_up(mirrored({{0.45, -0.3}, {1.7, -0.9}, {1.8, -0.6}, {0.01, 1}}), 0.1, 0.04),
                   plastic(0x2b2d32))
          .add(ellipsoid(0.5, 0.36, 1.2, 6).at(0, 0.08, 0.2), plastic(0x4a4d54));
  }
}

Model turntable() {
  return {cylinder(0.55, 0.14, 10).standing() + block(0.08, 0.42, 0.4).at(0.2, 0, -0.3).mirror_x(), kGunMetal};
}

Fitting roof_weapon(int slot) {
  const Vec3 roof = anchor(Anchor::kRoof);
  // Its legs reach down to the waist, so that it stands on the open car too. They come down the middle pillars,
  // between the windows, rather than through the glass.
  const double pillar = anchor(Anchor::kMiddlePillar).z;
  Fitting weapon(Model(beam(roof + Vec3{0.5, 0, 0}, on_top(1.06, pillar) + kUp * 0.08, 0.3, 0.06).mirror_x() +
                           beam(on_top(1.06, pillar), on_side(pillar, 0.2), 0.08, 0.08).mirror_x(),
                       kGunMetal));
  // Slots 3 to 12 become missile designs 0 to 9, and 13 to 18 rack designs 0 to 5. Slot 2 gives
  // -1, which would pass the missile test, so the turret is checked first.
  const int design = slot - 3;
  if (slot == 2) {
    add_turret(weapon, roof, 1, kOlive);
  } else if (design < kMissileDesigns) {
    add_missile(weapon, roof, design, 1);
  } else {
    add_rocket_rack(weapon, roof, design - kMissileDesigns, 1);
  }
  return weapon;
}

}  // namespace

void add_turret(Fitting& fitting, Vec3 base, double size, Tint color) {
  const Outline plan = mirrored({{0.65, -1.05}, {0.95, -0.4}, {0.92, 0.45}, {0.42, 0.95}});
  const Model turret =
      Model(extrude_up(plan, 0.55).tapered(0.78, 0.82).at(0, 0.06, 0) + cylinder(0.26, 0.14, 8).at(0.3, 0.66, -0.25),
            color)
          .add(cylinder(0.8, 0.16, 10) + rod({-0.5, 0.6, -0.6}, {-0.55, 1.7, -0.8}, 0.012, 3) +
                   rod({0.3, 0.85, -0.3}, {0.3, 0.87, 0.45}, 0.03, 4) + block(0.1, 0.2, 0.24).at(0.3, 0.7, -0.2) +
                   cylinder(0.06, 0.3, 5).turned(50, 0, 0).at(0.88, 0.4, 0).spread(3, {0, 0, 0.16}).mirror_x(),
               kGunMetal);
  // Modelled from its hinge forwards. The tip ends at 2.6 + 0.15 = 2.75, the dark bore lies just
  // in front at 2.755, and the empty "Muzzle" part sits clear of both at 2.9.
  const Model barrel =
      Model(box(0.5, 0.36, 0.4) + frustum(0.12, 0.08, 2.6, 8).along_z().at(0, 0, 1.3), color.shaded(0.85))
          .add(cylinder(0.13, 0.3, 8).along_z().at(0, 0, 2.6), kGunMetal)
          .add(disc(0.08, 8).facing(kForward).at(0, 0, 2.755), kCoal);
  fitting.part("Turret", {base}, sized(turret, size))
      .part("Barrel", {Vec3{0, 0.36, 0.8} * size}, sized(barrel, size), "Turret")
      .part("Muzzle", {kForward * 2.9 * size}, {}, "Barrel");
}

// Needs a fitting that already has a piece. The missile has no turn of its own: as a child of
// "Launcher" it takes on the 10 degree tilt.
void add_missile(Fitting& fitting, Vec3 base, int design, double size) {
  fitting.add(placed(turntable(), base, {}, size), fitting.pieces.front().mount)
      .part("Launcher", {base + Vec3{0, 0.34, -0.3} * size, euler(-10, 0, 0)},
            sized({box(0.26, 0.1, 2.2).at(0, 0, 0.3) + block(0.1, 0.25, 0.14).at(0, 0, 0.3).spread(2, {0, 0, 1}),
                   kGunMetal},
                  size))
      .part("Missile", {Vec3{0, 0.36, 0.45} * size}, sized(missile(design), size), "Launcher");
}

void add_rocket_rack(Fitting& fitting, Vec3 base, int design, double size) {
  const struct {
    int across, high;
    double radius;
    int tube_sides;  ///< 0: open rails
    std::uint32_t color;
  } racks[] = {{2, 1, 0.15, 0, kIvory}, {4, 1, 0.1, 0, kSand},   {2, 2, 0.17, 4, kOlive},
               {3, 2, 0.12, 7, kSand},  {4, 3, 0.09, 4, kOlive}, {3, 1, 0.2, 7, 0x70757f}};
  // `design` indexes the table directly, so it must be from 0 to 5, and the table needs a row for
  // each of kRocketRackDesigns.
  const auto& [across, high, radius, tube_sides, color] = racks[design];
  // Open rockets stand further apart because of their fins. These reach 2.5 radii from the axis,
  // or about 1.77 sideways at 45 degrees, so two neighbours need some 3.54 radii and get 4.4.
  const double step = radius * (tube_sides ? 2.8 : 4.4);
  // Fills row by row from the bottom, with columns centred on x = 0. The division is a
  // whole-number one and gives the row. In the 4 by 3 rack, step 0.252, i = 5 is column 1 of row
  // 1, at x = -0.126.
  const auto seat = [&](int i) {
    return Vec3{(i % across - (across - 1) / 2.0) * step, 0.08 + radius * 1.5 + i / across * step, 0.4};
  };

  Model cradle(box(step * across, 0.1, 1).at(0, 0.03, 0.2), kGunMetal),
      round = rocket(radius, 2.3, 0.45, color, kRed, 5);
  if (!tube_sides) round.add(fins(4, radius, radius * 1.5, 0.45, -1.1), kRed);
  for (int i = 0; i < across * high; ++i) {
    // A tube reaches from 1.25 behind its seat to 0.85 in front, and the rocket 1.15 either way,
    // so the nose sticks out by 0.3.
    if (tube_sides)
      cradle.add(cylinder(step * (tube_sides == 4 ? 0.66 : 0.5), 2.1, tube_sides)
                     .turned(0, 45, 0)
                     .along_z()
                     .at(seat(i) - kForward * 0.2),
                 color);
    // The rail's lower edge is 1.5 radii below the seat, which for the bottom row is y = 0.08, the
    // top of the cradle's base.
    if (!tube_sides) cradle.add(box(0.05, radius, 1.6).at(seat(i) - kUp * radius), kGunMetal);
  }
  fitting.add(placed(turntable(), base, {}, size), fitting.pieces.front().mount)
      .part("Launcher", {base + Vec3{0, 0.4, -0.3} * size, euler(-20, 0, 0)}, sized(cradle, size));
  // Scaled once, ahead of the loop, since the same model serves all the seats.
  round = sized(round, size);
  for (int i = 0; i < across * high; ++i)
    fitting.part(fmt::format("Rocket {}", i + 1), {seat(i) * size}, round, "Launcher");
}

void register_roof_weapons() { set_slot_builder("Launchtank", roof_weapon); }

}  // namespace content
