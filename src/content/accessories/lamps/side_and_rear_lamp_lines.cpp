#include "content/accessories/families/families.h"
#include "content/accessories/families/lamp_lines.h"
#include "content/kit/shapes/cutting.h"
#include "game/accessories/light_effects.h"
#include "game/accessories/selector_table.h"

namespace content {
namespace {

/// One piece for each door, so that it opens with it. The back door is shorter at its foot.
Fitting on_the_doors(double y, double out, const std::function<Model(const Rail&)>& make) {
  const Model front = make({along_the_side(0.2, 1.72, y, out), kRight});
  return Fitting()
      .pair(front, Mount::kFrontDoor)
      .pair(make({along_the_side(y < -0.5 ? -0.33 : -0.95, 0.02, y, out, 1), kRight}), Mount::kBackDoor)
      .pictured_as(front);
}

Model dark_strip(const Rail& rail, double height) { return {sweep(rectangle(0.03, height), rail.path), plastic()}; }

/// Slot 18 is the guard and 12 its chrome inlay, which a new car has; neon takes the inlay's place.
Fitting door_guard_lamps(int slot) {
  constexpr double kHeight = -0.76;
  if (slot == 18) return on_the_doors(kHeight, 0.005, [](const Rail& rail) { return dark_strip(rail, 0.09); });
  return on_the_doors(kHeight, slot < 12 ? 0.05 : 0.02, [slot](const Rail& rail) {
    if (slot == 12) return Model(tube(rail.path, 0.016, 3), chrome());
    return slot < 12 ? lamps_along(rail, slot - 1, 0.17) : lit_neon(rail, slot * 2 + 2, 0.14, lamp_color(slot + 5, 0));
  });
}

/// Neon in two sizes, and then rows of lamps, on a black bar.
Fitting door_light_bars(int slot) {
  constexpr double kMiddle = 0.1, kOut = 0.02;
  const int design = slot - 1;
  const double height = design < kNeonFigures ? 0.1 : 0.17;
  return on_the_doors(kMiddle, kOut, [=](const Rail& along) {
    // The door swells out below its waist: a tall bar stands as far off it at its foot, rather than sink in there.
    Rail rail = along;
    for (Vec3& point : rail.path) point.x = std::max(point.x, on_side(point.z, kMiddle - height / 2 - 0.01).x + kOut);
    Rail face = rail;
    for (Vec3& point : face.path) point.x += 0.025;
    return dark_strip(rail, height + 0.02)
        .add(design < 2 * kNeonFigures ? lit_neon(face, design, height, lamp_color(design, 0))
                                       : lamps_along(face, design, 0.15));
  });
}

/// Slot 55 is the wire that all hang from, but for the rainbow tube of slot 60.
Fitting festoons(int slot) {
  // It keeps clear of the roof's rounded edge all along, so that the lamps on it stand free of the roof.
  constexpr double kClear = 0.15;  ///< units
  constexpr Vec2 kAlong[] = {{-1.45, 0.62}, {-1, 1}, {-0.4, 1.04}, {0.25, 1.04}, {0.85, 0.98}, {1.4, 0.6}};
  Rail wire{{}, kRight};
  for (std::size_t i = 0; i + 1 < std::size(kAlong); ++i) {
    for (int step = 0; step < 4 || (step == 4 && i + 2 == std::size(kAlong)); ++step) {
      const Vec2 at = lerp(kAlong[i], kAlong[i + 1], step / 4.0);
      const SurfacePoint skin = first_hit(saloon_skin(), {10, at.y, at.x}, -kRight).value();
      wire.path.push_back(skin.position + skin.normal * kClear);
    }
  }
  if (slot == 55) return Fitting().pair({tube(wire.path, 0.014, 3), kCoal}, Mount::kRoof);
  if (slot == 60) {
    Model rainbow;
    for (int i = 0; i < 10; ++i) {
      rainbow.add(rod(point_along(wire.path, i / 10.0), point_along(wire.path, (i + 1) / 10.0), 0.05, 4),
                  lamp(hsv(i / 10.0, 0.9, 1)));
    }
    return Fitting().pair(rainbow, Mount::kRoof);
  }
  if (slot % 4 != 0) return Fitting().pair(lamps_along(wire, slot - slot / 4, 0.19), Mount::kRoof);

  const int design = slot / 4;
  const Shape bulb = nth<Shape>(design, {sphere(0.08, 5), tassel(0.16), bead(0.09).scaled(1, 1.5, 1),
                                         box(0.12, 0.16, 0.12), cone(0.11, 0.16, 5)});
  // They hang out from the wire and short, so that those near its ends stand clear of the pillars.
  Model bulbs;
  for (int i = 0, count = 5 + design % 3 * 2; i < count; ++i) {
    const Vec3 hook = point_along(wire.path, (i + 0.5) / count), at = hook + Vec3{0.18, -0.12 - i % 2 * 0.06, 0};
    const Color light = lamp_color(design * 2, i);
    bulbs.add(bulb.at(at), lamp(light))
        .add(rod(hook, at, 0.008, 3), kCoal)
        .add(night_glow(0.24, light), at + kRight * 0.08, 90);
  }
  return Fitting().pair(bulbs, Mount::kRoof);
}

Path across_the_rear_bumper(double from_x, double to_x, double out) {
  Path path;
  for (int i = 0; i <= 6; ++i) path.push_back(on_rear(lerp(from_x, to_x, i / 6.0), -0.56) - kForward * out);
  return path;
}

/// A lorry's lamp board, facing +z: red, amber and white from the outside in.
Model lamp_cluster(int design, int count, int rows) {
  const double step = 0.8 / count, size = std::min(step * 0.8, 0.3 / rows);
  Model cluster(box(0.86, size * rows + 0.08, 0.14).at(0, 0, -0.075), design % 2 ? chrome() : plastic());
  for (int i = 0; i < count * rows; ++i) {
    const Vec3 at{(i % count - (count - 1) / 2.0) * step, (i / count - (rows - 1) / 2.0) * size, 0};
    cluster.add(marker_lamp(design, size * 0.9, nth(i + i / count, {kRedLight, kAmberLight, kRedLight, kWhiteLight})),
                at);
  }
  return cluster;
}

/// Items 6 to 14 are strips that run through the rainbow.
Fitting rainbow_strip(int slot) {
  const MaterialPtr light =
      make_material({.name = "rainbow strip", .color = rgb(0x202020), .emission = hsv(slot / 9.0, 1, 1)});
  const double height = slot < 6 + kNeonFigures ? 0.14 : 0.26;
  // A tall strip stands farther out, clear of the bumper's swell below the lamps' line.
  const double out = height > 0.2 ? 0.05 : 0.015;
  const Rail rail{across_the_rear_bumper(-1.25, 1.25, out + 0.025), -kForward};
  return Fitting(dark_strip({across_the_rear_bumper(-1.28, 1.28, out)}, height + 0.04), Mount::kRearBumper)
      .part("Rainbow", {}, {neon_along(rail, slot * 2, height), light})
      .wired([](Object& strip) {
        strip.descendant("Rainbow").add<game::Back_Light_Rgb>(game::selector_row("Lightbacktruck").key);
      });
}

Fitting lorry_rear_lights(int slot) {
  if (slot >= 6 && slot <= 14) return rainbow_strip(slot);
  if (slot > 14 && slot % 2 == 0) {
    return {lamps_along({across_the_rear_bumper(-1.3, 1.3, 0.06), -kForward}, slot / 2, 0.18), Mount::kRearBumper};
  }
  const int design = slot < 6 ? slot - 1 : slot / 2 - 2;
  const Model cluster = lamp_cluster(design, nth(design, {3, 2, 4}), design < 13 || design % 3 == 2 ? 1 : 2);
  // Clear of the number plate between them.
  return Fitting().pair(placed(cluster, on_rear(0.96, -0.58) - kForward * 0.12, {0, 172, 0}), Mount::kRearBumper);
}

}  // namespace

void register_side_and_rear_lamp_lines() {
  set_slot_builder("Garddoor", door_guard_lamps);
  set_slot_builder("Lightbardoor", door_light_bars);
  set_slot_builder("Chirgh", festoons);
  set_slot_builder("Lightbacktruck", lorry_rear_lights);
}

}  // namespace content
