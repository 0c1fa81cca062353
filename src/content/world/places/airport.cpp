/*
 * Lays out the airport's places: runway, apron, terminal, sign, helipad and launch view. Each
 * builder fills the Scenery it is handed, in coordinates of its own place, and holds no state
 * between calls. Shapes are made for one side or quarter and then mirrored, spread or ringed.
 * Where the small lamps are added as pictures, a loop beside them adds solid boxes at the same
 * spots, so the two sets of numbers must change together.
 */
#include "content/world/places/builders.h"
#include "content/world/places/parts.h"

namespace content {
namespace {

constexpr Vec2 kRunwaySize{160, 2400};

void add_hangar(Scenery& scenery, Vec2 center) {
  const Outline roof = arc({0, 0}, 1, 0, 180, 10);
  const Shape hall = extrude_x(stretched(roof, {52, 38}), 90).at(flat_at(center));
  scenery.shell(hall.uv_tiled(24, 24).colored(0xc4d0dc), corrugation())
      .cast_shadow(Area::rectangle(center, {90, 90}), 24);
  // The hall is 90 long, so its end face lies 45 from the center; the extra 0.2 keeps the door
  // from flickering in that face.
  scenery.add(quad(68, 25).facing(-kRight).at(center.x - 45.2, 12.5, center.y), 0x384858);
}

void add_windsock(Scenery& scenery, Vec3 foot) {
  scenery.block(post(0.25, 18).at(foot), Color(kMarble));
  // Each piece ends at the radius where the next begins: piece 0 narrows from 1.5 to 1.3, and
  // piece 1 starts at 1.3. The drop of 0.3 over each 2 of length matches the slope of -0.15 in the
  // direction.
  for (int i = 0; i < 5; ++i)
    scenery.add(
        frustum(1.5 - i * 0.2, 1.3 - i * 0.2, 2, 8).along({1, -0.15, 0}).at(foot + Vec3{1 + i * 2, 17 - i * 0.3, 0}),
        i % 2 ? kWhite : rgb(0xf06018));
}

}  // namespace

void build_runway(Scenery& scenery) {
  const Vec2 half = kRunwaySize / 2;
  const Shape threshold = plane(5, 70).at(12, 0, half.y - 55).repeat(6, {10.5, 0, 0}),
              aiming = plane(14, 90).at(32, 0, half.y - 380);
  // The edge line already runs the whole length, so it joins after mirror_z; the centre dashes
  // join after mirror_x for the same reason. Inside either mirror they would be laid twice in one
  // plane.
  const Shape marks = (threshold + aiming + plane(4, 40).at(30, 0, half.y - 230).repeat(3, {7, 0, 0})).mirror_z() +
                      plane(1.6, kRunwaySize.y).at(half.x - 5, 0, 0);
  scenery.add(marks.mirror_x() + plane(2, 50).spread(23, {0, 0, 90}), marking(kRoadWhite));
  const Shape light = cone(0.9, 1.2, 4).at(0, 0.6, 0);
  // The edge lamps stand clear of the runway's edge, so that what runs along it at the very edge passes them by.
  constexpr double kLampsOut = 2;
  scenery.add(light.at(half.x + kLampsOut, 0, 0).spread(31, {0, 0, 80}).mirror_x(), night_lamp(0xe8e8d0, kWhite));
  // Matches the spread above, which is centred: 31 lamps 80 apart run from -1200 to 1200.
  for (int i = 0; i < 31; ++i) {
    for (const double side : {-1, 1})
      scenery.solid_box({side * (half.x + kLampsOut), 0.6, (i - 15) * 80.0}, {1.8, 1.2, 1.8});
  }
  scenery.add(light.scaled(1.5).at(0, 0, half.y + 2).spread(11, {15, 0, 0}).mirror_z(), lamp(0x30f070));
  // The threshold's lamps stand as high as a walker's chest.
  for (int i = 0; i < 11; ++i) {
    for (const double end : {-1, 1}) scenery.solid_box({(i - 5) * 15.0, 0.9, end * (half.y + 2)}, {2.7, 1.8, 2.7});
  }
  // A step of 160 puts a halo on every second edge lamp, both ends included.
  for (double z = -half.y; z <= half.y; z += 160) {
    for (const double side : {-1, 1}) scenery.add(halo(6, 0xfff0c0), {side * (half.x + kLampsOut), 1, z});
  }
  add_windsock(scenery, {-130, 0, 800});
}

void build_apron(Scenery& scenery) {
  Shape lines = plane(1, 1400).at(-150, 0, 0);
  for (double z = -480; z <= 600; z += 180) lines += plane(300, 1).at(-76, 0, z) + plane(1, 30).at(74, 0, z);
  add_paint(scenery, lines, kSignalYellow);
  for (const double z : {-130, -260}) add_hangar(scenery, {275, z});
  add_row(scenery, floodlight(), {222, -400}, {222, 700}, 5, 90);
}

void build_terminal(Scenery& scenery) {
  add_house(scenery, {.position = {0, 0, 10}, .size = {260, 80}, .storeys = 4, .facade = Facade::kGlass});
  // Three humps from 35 to 44 high. The 24 steps give each hump 8, so the creases between humps
  // fall on the grid and stay sharp. The posts below are 35 tall and stand at x = ±48 and ±144,
  // close under the low points.
  const auto wave = [](double u, double v) {
    return Vec3{(u - 0.5) * 290, 35 + std::abs(std::sin(u * 3 * kPi)) * 9, 62 - v * 112};
  };
  scenery.add(surface(24, 1, wave).two_sided(), floodlit(kMarble));
  for (int i = 0; i < 4; ++i) scenery.block(post(1.2, 35).at((i - 1.5) * 96, 0, -46), Color(kMarble));
  const SignStyle style{.icon = "airplane", .depth = 0.6};
  scenery.add(sign_board("فرودگاه Velmora", 84, 12, style), {0, 27, -48})
      .add(sign_board("فرودگاه Velmora", 84, 12, style), {0, 27, 52}, 180);
  const Vec3 tower{180, 0, 10};
  scenery.block(lathe({{9, 0}, {6, 62}, {12, 70}}, 10).at(tower), floodlit(kMarble));
  scenery.add(lathe({{12, 70}, {14, 79}}, 10).faceted().at(tower), night_lamp(0x28506c, 0x60c0a0));
  scenery.add((lathe({{0, 79}, {15, 79}, {0, 84}}, 10) + post(0.3, 98, 4)).at(tower), Color(kSignalRed));
}

void build_airport_sign(Scenery& scenery) { add_gateway(scenery, {}, 52, "فرودگاه Velmora", {.icon = "airplane"}); }

void build_helipad(Scenery& scenery) {
  add_paint(scenery, disc(44, 28).facing(kUp), 0x3c6850);
  const Shape letter = plane(4, 36).at(11, 0, 0).mirror_x() + plane(22, 4);
  add_paint(scenery, letter + ribbon(at_height(arc({}, 36, 0, 360, 28), 0), 2.4), kWhite, 2);
  scenery.add(cone(0.8, 1, 4).at(45, 0.5, 0).ring(12), lamp(0x30f070));
  // Repeats the ring of twelve lamps, and turns each box with its lamp.
  for (int i = 0; i < 12; ++i) scenery.solid_box(euler(0, i * 30, 0) * Vec3{45, 0.5, 0}, {1.6, 1, 1.6}, i * 30);
  add_windsock(scenery, {66, 0, 66});
  add_gateway(scenery, {0, 72}, 40, "پد هلیکوپتر", {.icon = "fan"});
}

void build_launch_view(Scenery& scenery) {
  add_fence(scenery, {{-55, 44}, {55, 44}}, 2.4, kMarble);
  for (const double side : {-1, 1}) {
    add_row(scenery, bench(), {side * 26, 30}, {side * 48, 30}, 3, 180);
    scenery.put(flag_pole(), {side * 54, 0, 40});
  }
}

}  // namespace content
