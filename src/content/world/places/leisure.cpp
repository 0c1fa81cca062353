/*
 * Builds the places for sport and play: stadium, wrestling ground, funfair, drift ground, stairs,
 * ramps, musical road and off-road ground. Helpers turn outlines and sizes into stands, tents,
 * kickers and tyre stacks, and the builders set these around paint laid on the ground. Drawn
 * detail and what a car meets are often separate: the stairs are driven as a smooth slope, and the
 * big wheel's turning part is made just for a scenery that is drawn.
 */
#include "content/world/places/builders.h"
#include "content/world/places/parts.h"
#include "engine/core/noise.h"
#include "game/city/scenery/wheel_of_cabins.h"

namespace content {
namespace {

/// Rows of seats that rise away from the origin, along a line that has the field on its left.
void add_stand(Scenery& scenery, const Outline& line, int rows, Tint seats) {
  // The profile goes up 3 at the front, then steps 4 back and 2.4 up for each row, and drops to
  // the ground behind the last. Eleven rows end 44 back and 27 high.
  Outline section{{0, 0}};
  for (int row = 0; row < rows; ++row)
    section.insert(section.end(), {{row * 4.0, 3 + row * 2.4}, {row * 4.0 + 4, 3 + row * 2.4}});
  section.push_back({rows * 4.0, 0});
  // Upright faces are concrete. Seats change colour with height, and 4.8 is the rise of two rows:
  // rows 1 and 2, at 5.4 and 7.8, are white, and rows 3 and 4, at 10.2 and 12.6, take the seat
  // colour.
  const auto color = [&](Vec3 center, Vec3 normal) {
    return normal.y < 0.5 ? Color(kConcrete) : static_cast<int>(center.y / 4.8) % 2 ? kWhite : Color(seats);
  };
  scenery.shell(sweep(section, at_height(line, 0)).faces_colored_by(color), floodlit(kWhite));
}

void add_big_wheel(Scenery& scenery, Vec3 hub, double radius) {
  for (const double z : {-7, 7}) {
    for (const double x : {-28, 28})
      scenery.shell(rod(flat(hub) + Vec3{x, 0, z * 1.6}, hub + kForward * z, 1.3, 6), floodlit(kMarble));
  }
  // The legs above are solid and must exist in either case; the frame and cabins below are objects
  // to look at, so an undrawn scenery goes without them.
  if (!scenery.drawn()) return;
  constexpr int kCabins = 14;
  // As many spokes as cabins, turned about the same axis, so that each cabin hangs at the end of a
  // spoke. Keep both on kCabins.
  const Shape frame = torus(radius, 0.7, 28, 4).along_z() + torus(radius * 0.6, 0.5, 28, 4).along_z() +
                      rod({}, kUp * radius, 0.4, 3).ring(kCabins, kForward);
  // The frame is doubled at z = ±4, and the cabins hang between the two rims at z = 0.
  Object& wheel = Model(frame.at(0, 0, 4).mirror_z() + cylinder(3, 16).along_z(), night_lamp(kMarble, 0xe060c0))
                      .attach_child(scenery.root(), "Big wheel", hub);
  // Modelled downwards from the origin, which is the point on the rim it hangs from.
  const Model cabin = Model(
      lathe({{0, -8}, {3, -8}, {3.6, -5}, {0, -5}}, 8) + cone(4, 2, 8).at(0, -1.4, 0) + post(0.25, 6, 4).at(0, -6, 0),
      floodlit(kWhite));
  for (int i = 0; i < kCabins; ++i)
    cabin.attach(wheel.add_child("Cabin", angle_axis(i * 360.0 / kCabins, kForward) * kUp * radius)).tint =
        hsv(i / 7.0, 0.75, 1);
  wheel.add<WheelOfCabins>();
}

void add_striped_tent(Scenery& scenery, Vec2 center, double radius, Tint color) {
  // Shifting the yaw to 0 to 360 keeps the stripe number from going negative, where truncation
  // would make one stripe double. Steps of 22.5 degrees give 16 stripes, one for each side of the
  // lathe.
  const auto stripes = [&](Vec3 point, Vec3) {
    return static_cast<int>((yaw_of(point) + 180) / 22.5) % 2 ? kWhite : Color(color);
  };
  // Coloured while still centred on the origin, because the stripes are measured by yaw around it;
  // moving the tent first would skew them.
  const Shape tent =
      lathe({{0.9, 0}, {0.9, 0.4}, {1, 0.38}, {0.4, 0.68}, {0, 1.1}}, 16).faces_colored_by(stripes).scaled(radius);
  scenery.shell(tent.at(flat_at(center)), floodlit(kWhite));
  // The wall's foot is at 0.9 of the radius, so 0.91 sets the door just outside it.
  const Vec3 door{center.x, 0, center.y - radius * 0.91};
  scenery.add(sheet(pointed_arch(radius * 0.3, radius * 0.36)).at(door), night_lamp(0x302028));
  // The door is flat where the wall curves away behind it.
  scenery.solid_box(door + Vec3{0, radius * 0.18, 0.6}, {radius * 0.3, radius * 0.36, 1.2});
}

/// A ramp along +z that curves up from the ground and ends in the air.
void add_kicker(Scenery& scenery, double start, double length, double height, double width) {
  Outline profile;
  // The limit of 1.01 lets the point at t = 1 through despite rounding in the added steps.
  // Squaring t makes the ramp start level, so a car meets no edge: at height 26 it has risen 6.5
  // halfway along.
  for (double t = 0; t < 1.01; t += 0.05) profile.push_back({start + length * t, height * t * t});
  const auto color = [](Vec3 center, Vec3 normal) {
    return normal.y < 0.3 ? kSignalRed : static_cast<int>(center.y / 4) % 2 ? kSignalYellow : kAsphaltGrey;
  };
  // The extra point at ground level under the lip closes the profile with an upright back.
  scenery.floor(extrude_x(joined({profile, {{start + length, 0}}}), width).faces_colored_by(color), {});
}

void add_tyre_stacks(Scenery& scenery, const Outline& spots) {
  // One stack shared by all spots, and white, so that the tint given to each put shows true.
  static const Prop stack{
      {lathe({{1.5, 0}, {1.7, 0.5}, {1.5, 1}, {1.7, 1.5}, {1.5, 2}, {1.7, 2.5}, {1.4, 3}, {0, 2.6}}, 7), kWhite},
      600,
      {},
      {3, 3, 3}};
  for (std::size_t i = 0; i < spots.size(); ++i)
    scenery.put(stack, flat_at(spots[i]), 0, 1, i % 2 ? kMarble : kSignalRed);
}

}  // namespace

void build_stadium(Scenery& scenery) {
  // Ten strips of 22 cover z from -100 to 120, which leaves 5 of grass beyond the lines at -95 and
  // 115.
  for (int i = 0; i < 10; ++i) add_paint(scenery, plane(150, 22).at(0, 0, i * 22 - 89), i % 2 ? 0x4c9c3c : 0x5cac48);
  const Path touchline = at_height({{70, -95}, {70, 115}, {-70, 115}, {-70, -95}, {70, -95}}, 0);
  add_paint(
      scenery,
      ribbon(touchline, 0.8) + plane(140, 0.8).at(0, 0, 10) + ribbon(at_height(arc({0, 10}, 20, 0, 360, 24), 0), 0.8),
      kWhite, 2);
  for (const double z : {-95, 115}) {
    scenery.add(tube({{-11, 0, z}, {-11, 7, z}, {11, 7, z}, {11, 0, z}}, 0.35, 5), kWhite);
    // Boxes for the two goalposts, as wide as the tube is thick; the crossbar has none.
    for (const double side : {-1, 1}) scenery.solid_box({side * 11, 3.5, z}, {0.7, 7, 0.7});
  }
  // The line runs with the pitch on its left, as add_stand needs, or the seats would face
  // outwards. It stays open between x = -24 and 24, where the way in from the gateway passes.
  add_stand(scenery, rounded({{24, -118}, {95, -118}, {95, 138}, {-95, 138}, {-95, -118}, {-24, -118}}, 50, 5, false),
            11, 0x2868c8);
  for (const Vec2& corner : rectangle(290, 320))
    scenery.put(floodlight(), flat_at(corner + Vec2{0, 10}), yaw_along(corner), 1.8);
  add_gateway(scenery, {0, -150}, 42, "ورزشگاه", {.background = 0x1c7c3c, .icon = "soccer"});
}

void build_wrestling_ground(Scenery& scenery) {
  add_paint(scenery, disc(84, 36).facing(kUp), 0x2450a8);
  add_paint(scenery, disc(70, 36).facing(kUp), 0xe86820, 2);
  add_paint(scenery, disc(62, 36).facing(kUp), 0xf0c838, 3);
  // The arc covers 290 degrees and leaves 70 open towards -z, where the gateway stands.
  add_stand(scenery, arc({}, 98, -55, 235, 20), 7, kSignalRed);
  for (const Vec2& corner : rectangle(230, 230)) scenery.put(floodlight(), flat_at(corner), yaw_along(corner));
  add_gateway(scenery, {0, -110}, 56, "کشتی ماشین‌ها", {.background = kSignalRed, .icon = "trophy"});
}

void build_funfair(Scenery& scenery) {
  add_big_wheel(scenery, {0, 76, 70}, 64);
  add_striped_tent(scenery, {-105, 10}, 46, kSignalRed);
  add_striped_tent(scenery, {105, -40}, 28, 0x2878d8);
  add_striped_tent(scenery, {-70, -75}, 18, 0x30a858);
  Path rails;
  // Includes both 0 and 360, so the last rail point meets the first and the track closes. Tripling
  // the angle gives three hills, between 7 and 41 high.
  for (double angle = 0; angle <= 360; angle += 10)
    rails.push_back(at_level(Vec2{115, 70} + heading(angle) * Vec2{42, 58}, 24 + 17 * sin_degrees(angle * 3)));
  scenery.add(sweep(rectangle(4, 0.9), rails), night_lamp(0xf08020, 0xc06010));
  for (const Vec3& point : rails) scenery.block(post(0.45, point.y, 4).at(flat(point)), Color(kMarble), Sight::kMiddle);
  add_fence(scenery, enclosure({335, 220}, 60), 5, 0x8838b0);
  add_gateway(scenery, {0, -104}, 56, "شهربازی", {.background = 0x8838b0, .ink = 0xfff060, .icon = "ticket"});
  for (const double side : {-1, 1}) add_row(scenery, park_lamp(), {side * 30, -90}, {side * 30, 30}, 4);
}

void build_drift_ground(Scenery& scenery) {
  for (const double x : {-100, 100}) {
    add_tyre_stacks(scenery, moved(circle(14, 20), {x, 50}));
    add_paint(scenery, ribbon(at_height(arc({x, 50}, 96, 0, 360, 40), 0), 1.2), kRoadYellow);
    // Skid marks: seven arcs of 230 degrees, each starting 80 further round and 5 wider. Radii of
    // 44 to 74 keep them between the tyres at 14 and the yellow ring at 96.
    for (int i = 0; i < 7; ++i)
      add_paint(scenery, ribbon(at_height(arc({x + i * 2, 46 + i}, 44 + i * 5, i * 80, i * 80 + 230, 26), 0), 0.8),
                0x38383c);
  }
  Outline edge;
  for (double t = -250; t <= 250; t += 5) edge.push_back({t, 222});
  add_tyre_stacks(scenery, edge);
  add_stand(scenery, {{264, -100}, {264, 100}}, 6, 0xf08020);
  for (const Vec2& corner : rectangle(500, 430)) scenery.put(floodlight(), flat_at(corner), yaw_along(corner), 1.4);
  add_gateway(scenery, {-256, -142}, 50, "زمین دریفت", {.background = 0xd86010, .icon = "steering"}, 71);
}

void build_city_stairs(Scenery& scenery) {
  constexpr int kSteps = 60;
  // Sixty steps climb 48 over a length of 180, so the stairs run from z = -120 to 60. The slope,
  // the landing and the side walls all take their ends from these values.
  constexpr double kRise = 0.8, kRun = 3, kFoot = -120, kTop = kSteps * kRise, kHead = kFoot + kSteps * kRun;
  // Keeps just the tread and the front of each box, since the other faces are hidden by the next
  // step or the side walls. The integer division step / 6 gives six steps in a row the same hue.
  for (int step = 0; step < kSteps; ++step)
    scenery.add(box(160, kRise, kRun)
                    .where([](Vec3, Vec3 normal) { return normal.y > 0.5 || normal.z < -0.5; })
                    .at(0, (step + 0.5) * kRise, kFoot + (step + 0.5) * kRun),
                floodlit(hsv(step / 6 * 0.1, 0.5, 1)));
  // What cars drive on: a plain slope in place of sixty edges. It meets each tread at its middle:
  // for step 0, at z = -118.5, both are 0.8 high.
  scenery.solid_floor(plane(160, kSteps * kRun)
                          .deform([](Vec3 point) { return point + kUp * (point.z * kRise / kRun); })
                          // Through the middle of each step's rise, so that none stands up out of it.
                          .at(0, (kTop + kRise) / 2, (kFoot + kHead) / 2)
                          .geometry(),
                      kAsphalt);
  scenery.floor(box_between({-80, 0, kHead}, {80, kTop, 165}).uv_tiled(7, 7).colored(kSandstone), brickwork());
  // The walls are 5 thick and centred at 82.5, so their inner faces meet the stairs' sides at 80.
  // They stand 3 above the line of the steps.
  scenery.shell(extrude_x({{kFoot - 6, 0}, {kFoot - 6, 3}, {kHead, kTop + 3}, {165, kTop + 3}, {165, 0}}, 5)
                    .at(82.5, 0, 0)
                    .mirror_x(),
                Color(kMarble));
  add_dome(scenery, {0, kTop + 16, 130}, 15);
  scenery.add(post(1.2, 16).at(13, 0, 0).ring(8).at(0, kTop, 130), floodlit(kMarble));
  for (const double side : {-1, 1})
    add_row(scenery, plant(Plant::kCypress), {side * 105, -140}, {side * 105, 150}, 9, 0, 1.4);
}

void build_launch_ramp(Scenery& scenery) {
  add_gateway(scenery, {0, -380}, 44, "جاده پرتگاه", {.background = kSignalRed, .icon = "elevation-rise"});
  // The road climbs from the ground at z = -400 to a height of 120 at z = 180 and stops in the
  // air. The sign's posts start from that height, 10 before the end.
  add_viaduct(scenery, graded({{0, -400}, {0, 180}}, 0, 120, 0.3), 32);
  add_name(scenery, {0, 140, 170}, {30, 7}, "پرتگاه", {.background = kSignalYellow, .ink = kBlack, .icon = "alert"});
  scenery.add(post(0.5, 24).at(16, 120, 170).mirror_x(), Color(kDarkSteel));
}

void build_long_jump(Scenery& scenery) {
  add_gateway(scenery, {0, -670}, 44, "سکوی پرش طولانی", {.background = kSignalRed, .icon = "elevation-rise"});
  // Ends at z = -280, exactly where the kicker of the same width begins.
  add_asphalt(scenery, plane(36, 420).at(0, 0, -490));
  add_kicker(scenery, -280, 170, 26, 36);
  // The kicker's lip is at z = -110, so the first line lies 100 beyond it and the last, at 690,
  // lies 800 beyond.
  for (double z = -10; z < 700; z += 100) {
    add_paint(scenery, plane(120, 2).at(0, 0, z), kWhite);
    add_row(scenery, flag_pole(), {-64, z}, {64, z}, 2);
  }
}

void build_musical_road(Scenery& scenery) {
  constexpr double kKey = 14;
  for (int key = 0; key < 63; ++key) {
    // Centres the 63 keys on the origin: key 31 lies at 0, and the ends at ±434.
    const double z = (key - 31) * kKey;
    add_paint(scenery, plane(28, kKey - 0.7).at(0, 0, z), kMarble, 2);
    // Within an octave counted from C, keys 2 and 6 are E and B, which have no black key after
    // them. The others get one on the border to the next key, half a key further on. The last key,
    // 62, is a B, so no black key hangs over the end.
    if (key % 7 != 2 && key % 7 != 6) add_paint(scenery, plane(16, kKey * 0.55).at(-6, 0, z + kKey / 2), 0x18181c, 3);
  }
  const Shape note =
      ellipsoid(5, 3.6, 1.4, 8).at(-2, 4, 0) + slab(0.8, 18, 0.8) + beam({0, 17.5, 0}, {4.5, 13, 0}, 0.8, 1.6);
  for (int i = 0; i < 14; ++i)
    scenery.block(note.at(i % 2 ? 26 : -26, 0, i * 64 - 420),
                  night_lamp(hsv(i / 7.0, 0.7, 0.95), hsv(i / 7.0, 0.8, 0.7)));
  add_gateway(scenery, {0, -465}, 40, "جاده موزیکال", {.background = 0x6c34a0, .icon = "music-note"});
}

void build_off_road_ground(Scenery& scenery) {
  // The factor inside falls from 1 within 230 of the middle to 0 at 340, the plane's edge. There
  // the ground ends flat and 0.3 down, so its rim is tucked under the surroundings. Squaring the
  // broad noise widens the hollows and sharpens the hills.
  const auto bumps = [](Vec3 point) {
    const double inside = smooth_step(340, 230, std::max(std::abs(point.x), std::abs(point.z)));
    return point +
           kUp * (inside * (46 * std::pow(noise(on_map(point) / 120, 2), 2) + 7 * noise(on_map(point) / 30, 3)) - 0.3);
  };
  const auto mud = [](Vec3 point) { return lerp(rgb(0x7c5c3c), rgb(0xc8a06c), point.y / 30); };
  // The deform must come before colored_by, because mud picks its shade from the raised height.
  scenery.floor(plane(680, 680, 44, 44).deform(bumps).colored_by(mud).uv_tiled(kCoatTile, kCoatTile),
                coat_material(Coat::kAsphalt), kDirt);
  Random random(8);
  // Rocks pass through the same bumps as the ground, so they follow its hills; a change there
  // moves both.
  for (int i = 0; i < 30; ++i)
    scenery.put(plant(Plant::kRock), bumps({random.real(-300, 300), 0, random.real(-260, 300)}), random.real(0, 360),
                random.real(0.6, 1.6));
  add_gateway(scenery, {40, -315}, 50, "پیست آفرود", {.background = 0x7c4c20, .icon = "terrain"});
}

}  // namespace content
