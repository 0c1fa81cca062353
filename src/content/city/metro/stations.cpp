/*
 * Builds the scenery of the metro: two stations from one plan, and the open line between walls and
 * cypresses. The plan is drawn in a station's own space with the track along z, and multiplying x
 * by the station's side puts the platform on the right or the left. It takes the carriage's width,
 * the platform's height and the train's stop from the shared header, so that platform and train
 * meet. Both kinds of scenery get their track from lay_track.
 */
#include "content/city/metro/stations.h"

#include "content/world/places/builders.h"
#include "content/world/places/parts.h"

namespace content {
namespace {

constexpr Tint kMetroBlue = 0x14509c;
constexpr double kTrackPanel = 20;

// Sleepers come in panels of eight, 2.5 apart, with panel centres running from half a panel inside
// one end to half a panel inside the other. A length that is no multiple of 20 is rounded to whole
// panels: a station's 158 gets 8, set about 19.7 apart, so they overlap slightly.
void lay_track(Scenery& scenery, double from, double to) {
  static const Prop sleepers{Model(slab(8, 0.2, 0.9).bottomless().spread(8, {0, 0, kTrackPanel / 8}), 0x6a5844), 240};
  add_paint(scenery, plane(12, to - from).at(0, 0, (from + to) / 2), 0x7c7872);
  scenery.add(slab(0.35, 0.45, to - from).at(2.6, 0, (from + to) / 2).mirror_x(), 0xb4b8c0);
  add_row(scenery, sleepers, {0, from + kTrackPanel / 2}, {0, to - kTrackPanel / 2},
          round_to_int((to - from) / kTrackPanel));
}

void build_station(Scenery& scenery, const MetroStation& station) {
  // The edge leaves 0.35 beside the carriage. The door leaves hang outside its wall and reach 4.77
  // from the middle of the track, so the edge at 4.85 just clears them.
  constexpr double kEdge = kCarriageHalfWidth + 0.35, kWall = 32, kFront = -42, kBack = 108, kRamp = 24;
  const double side = station.side, middle = side * (kEdge + kWall) / 2, length = kBack - kFront,
               center = (kFront + kBack) / 2;
  lay_track(scenery, kFront - 4, 112);
  scenery.block(slab(8, 3, 2).at(0, 0, kFront - 4), Color(kSignalRed));

  const Shape platform = slab(kWall - kEdge, kPlatformHeight, length).at(middle, 0, center);
  scenery.floor(platform + wedge(kWall - kEdge, kPlatformHeight, kRamp).standing().at(middle, 0, kFront - kRamp / 2),
                floodlit(0xd8d4cc));
  add_paint(scenery, plane(1.2, length).at(side * (kEdge + 1.2), kPlatformHeight, center), kSignalYellow);
  // Where the train's doors stop, marked on the floor and from over the platform, seen from its ramp.
  add_paint(scenery, plane(5, 6.4).at(side * (kEdge + 4.4), kPlatformHeight, kTrainStop.z), 0x2ca05a, 2);
  // Hangs at z = 26.5, just before the doorway, which spans 27 to 33 when the train has stopped.
  const Vec3 sign{side * (kEdge + 4), kPlatformHeight + 7.5, kTrainStop.z - 3.5};
  scenery.add(sign_board("محل سوار شدن", 7, 1.6, {.background = 0x2ca05a, .icon = "subway", .depth = 0.2}), sign, 0,
              Sight::kNear);
  scenery.add(rod(sign + Vec3{0, 0.8, 0.1}, Vec3{sign.x, kCanopyHeight, sign.z + 0.1}, 0.08, 4).spread(2, {5, 0, 0}),
              Color(kDarkSteel), Sight::kNear);
  scenery.block(slab(1, kCanopyHeight, length).at(side * (kWall + 0.5), 0, center), floodlit(kMarble));
  add_tiles(scenery, slab(1.2, 4, length - 2).at(side * (kWall + 0.5), 4, center), 4);

  // Two arcs of the same radius, one a unit lower and run backwards, so that together they close
  // into a thin shell. Its crown stands 48 - 41 = 7 above the canopy's height.
  const Outline vault = joined({arc({0, -41}, 48, 58, 122, 8), arc({0, -42}, 48, 122, 58, 8)});
  scenery.add(extrude(vault, length + 8).at(side * 10, kCanopyHeight, center), floodlit(kTurquoise));
  scenery.cast_shadow(Area::between({side * -14, kFront}, {side * kWall, kBack}), kCanopyHeight);
  for (double z = kFront; z <= kBack; z += 30) {
    scenery.block(post(0.7, kCanopyHeight + 1, 8).at(side * -12, 0, z), floodlit(kMarble));
    scenery.add(box(46, 0.8, 0.8).at(side * 10, kCanopyHeight, z), Color(kMarble), Sight::kMiddle);
    // The rows stand at -42, -12 and so on up to 108. The last has no bay behind it, so a bench
    // and sign there would hang beyond the platform. The test for equality works because the
    // length, 150, is a whole number of steps of 30; keep it so.
    if (z == kBack) continue;
    scenery.put(bench(), {side * (kWall - 2), kPlatformHeight, z + 15}, side * 90);
    scenery.add(sign_board(station.title, 14, 3, {.background = kMetroBlue, .icon = "subway"}),
                {side * (kWall - 0.2), 11, z + 15}, side * 90, Sight::kNear);
  }
  add_gateway(scenery, {0, -92}, 70, fmt::format("مترو ـ {}", station.title),
              {.background = kMetroBlue, .icon = "subway"});
  add_row(scenery, park_lamp(), {-30, -75}, {38, -75}, 2);
}

}  // namespace

void build_central_station(Scenery& scenery) { build_station(scenery, kCentralStation); }
void build_north_station(Scenery& scenery) { build_station(scenery, kNorthStation); }

void build_metro_line(Scenery& scenery) {
  constexpr double kHalfLength = 1000;
  lay_track(scenery, -kHalfLength, kHalfLength);
  for (const double side : {-1, 1}) {
    add_wall(scenery, {{side * 13, -kHalfLength}, {side * 13, kHalfLength}}, 2.6, 1, kSandstone);
    add_row(scenery, plant(Plant::kCypress), {side * 22, 30 - kHalfLength}, {side * 22, kHalfLength - 30}, 40);
  }
}

}  // namespace content
