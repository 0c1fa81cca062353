/*
 * Raises houses, one at a time or a town's cell at once. Each house first gets a solid box and a
 * box that hides what is behind it; then, where the scenery is drawn, a builder gathers walls,
 * shopfronts, doorways and tiled slopes into separate geometries and hands each over with its own
 * material. Where it is not drawn, only the roof's solid form is added. The look of a house comes
 * from a generator seeded by its position, so adding, dropping or reordering a draw changes what
 * follows it.
 */
#include "content/world/build/buildings.h"

#include "content/world/build/props.h"
#include "content/world/build/surfaces.h"
#include "engine/core/random.h"

namespace content {
namespace {

// The width aimed at, not a fixed one: a side 50 wide gets round(50 / 16.5) = 3 fronts, each
// stretched to 16.67.
constexpr double kShopWidth = 16.5;
/// A spot of the facades' texture that is all one pale colour.
constexpr Vec2 kPlainSpot{1.5 / kFacadeCount, 0.02};

const MaterialPtr& roof_tiles() {
  static const MaterialPtr material = textured(roof_tiles_texture());
  return material;
}

/// An upright rectangle, from its left foot to its right one as seen from outside.
void add_panel(Geometry& geometry, Vec3 left, Vec3 right, double height, std::pair<Vec2, Vec2> uv, Color foot,
               Color top) {
  // The order of the feet decides which way the panel faces: one running along +x gets the normal
  // -z, and swapping them would turn it inwards.
  const Vec3 normal = normalized(cross(kUp, right - left)), rise = kUp * height;
  const auto [first, last] = uv;
  // The points go in by rows from the top left, so `first` is the picture's top left corner and
  // `last` its bottom right.
  geometry.points.insert(geometry.points.end(), {{left + rise, normal, first, top},
                                                 {right + rise, normal, {last.x, first.y}, top},
                                                 {left, normal, {first.x, last.y}, foot},
                                                 {right, normal, last, foot}});
  geometry.add_grid(2, 2);
}

/// A pitched roof's two end walls, at the front, and one of its slopes, at the right, in the house's own space.
std::pair<Shape, Shape> gable_and_slope(const House& house) {
  // The ridge rises by 0.7 of the half width, but by 10 at most: a house 26 wide rises 9.1, and
  // one 40 wide rises 10 instead of 14.
  const double half = house.size.x / 2, depth = house.size.y / 2, eaves = house.height(),
               ridge = eaves + std::min(half * 0.7, 10.0);
  // The slope overhangs the eaves and both ends by 1, and its ridge lies 0.3 above the gable's
  // peak, so that the tiles cover the walls' edges.
  return {facet({{-half, eaves, -depth}, {0, ridge, -depth}, {half, eaves, -depth}}),
          facet({{0, ridge + 0.3, -depth - 1},
                 {0, ridge + 0.3, depth + 1},
                 {half + 1, eaves - 0.3, depth + 1},
                 {half + 1, eaves - 0.3, -depth - 1}})};
}

// Good for a single build(), which moves the gathered geometries out. It refers to the scenery and
// the house without copying them, so both must outlive it.
class HouseBuilder {
 public:
  HouseBuilder(Scenery& scenery, const House& house)
      : scenery_(scenery),
        house_(house),
        pose_{house.position, euler(0, house.yaw, 0)},
        random_(static_cast<std::int64_t>(house.position.x * 7919 + house.position.z * 104729)) {}

  void build() {
    for (int side = 0; side < 4; ++side) add_side(side);
    const Shape top = plane(house_.size.x, house_.size.y).at(0, house_.height(), 0);
    const Color roof = is_snowed_over() ? kWhite : house_.roof_color;
    // Only a pitched roof does without the flat top; domes and shrines stand on it.
    house_.roof == Roof::kPitched ? add_gable(roof) : add_plain(top.colored(roof));
    if (house_.roof == Roof::kFlat) furnish_roof();
    if (house_.roof == Roof::kDomed) add_dome();
    if (house_.roof == Roof::kShrine) scenery_.put(tiled_dome(), at(kUp * house_.height()), house_.yaw);
    // The walls are handed over only now because add_plain() puts roof tops and gables among them
    // too.
    scenery_.add(Shape(std::move(walls_)), facade_material());
    if (!roofs_.points.empty()) scenery_.add(Shape(std::move(roofs_)), roof_tiles());
    Finish lit = shopfront_material();
    scenery_.add(Shape(std::move(doorways_)), lit, Sight::kShort);
    // Set after the doorways have gone, so that only the trading shops get this glow.
    lit.glow = rgb(0xc0b090, 0);
    scenery_.add(Shape(std::move(shops_)), lit, Sight::kShort);
  }

 private:
  Vec3 at(Vec3 local) const { return pose_.position + pose_.rotation * local; }

  void add_plain(const Shape& shape) {
    // Only the points added from here on get the plain spot; the facade panels already in the
    // walls keep their own picture coordinates.
    const std::size_t first = walls_.points.size();
    shape.posed(pose_).append_to(walls_);
    for (std::size_t i = first; i < walls_.points.size(); ++i) walls_.points[i].uv = kPlainSpot;
  }

  void add_side(int side) {
    // Odd sides swap width and depth. On a house of 26 by 18, side 0 is 26 wide and stands 9 from
    // the middle, while side 1 is 18 wide and stands 13 from it.
    const double width = house_.size[side % 2], out = house_.size[1 - side % 2] / 2, yaw = house_.yaw + 90 * side;
    const Quat facing = euler(0, yaw, 0);
    // Gives a point on this side: `share` runs from 0 at the left to 1 at the right as seen from
    // outside, and `proud` is how far it stands out from the wall.
    const auto on_wall = [&](double share, double y, double proud = 0) {
      return house_.position + facing * Vec3{(share - 0.5) * width, y, -out - proud};
    };
    const bool street = house_.on_street[side];
    // Blindness touches only the odd sides, and never one that faces a street.
    const Facade facade = house_.blind_sides && side % 2 && !street ? Facade::kBlind : house_.facade;
    const int bays = std::max(1, round_to_int(width / 8.4));
    // The row of the picture whose foot meets the ground. Higher up v falls and may drop below 0,
    // which relies on the facades' sheet repeating.
    const int lowest = random_.whole(0, kFacadeStoreys);
    // Rows of windows count from the ground up: the ground floor is taller than a row, so rows that counted from
    // its top would leave the head of a window peeping out of the grass beneath it.
    const auto v_at = [&](double y) { return (lowest - y / kStorey) / kFacadeStoreys; };
    for (int bay = 0; bay < bays; bay += kFacadeBays) {
      // The first column is chosen so that first + count stays within this facade's own columns. A
      // full panel has just one choice, while a narrower one at the end of the wall may start
      // further along.
      const int count = std::min(kFacadeBays, bays - bay),
                first = static_cast<int>(facade) * kFacadeBays + random_.whole(0, kFacadeBays - count + 1);
      const auto u_at = [&](double column) { return column / (kFacadeBays * kFacadeCount); };
      // The 0.01 of a bay taken off each side keeps the neighbouring column from showing at the
      // panel's edge.
      add_panel(walls_, on_wall(1.0 * bay / bays, 0), on_wall(1.0 * (bay + count) / bays, 0), house_.height(),
                {{u_at(first + 0.01), v_at(house_.height())}, {u_at(first + count - 0.01), v_at(0)}},
                house_.tint.shaded(0.84), house_.tint);
    }
    if (!street) return;

    const int fronts = std::max(1, round_to_int(width / kShopWidth));
    const bool trading = random_.chance(house_.shops);
    const Color tint = trading ? kWhite : lerp(house_.tint, kWhite, 0.15);
    const int first_shop = random_.whole(0, kShopCount);
    for (int i = 0; i < fronts; ++i) {
      // Steps of 7 through the 20 shops mix the trades and repeat none within 20 fronts: starting
      // at 3 gives 3, 10, 17, 4. Doorways are numbered on from the shops, as on the sheet.
      const int number = trading ? (first_shop + i * 7) % kShopCount : kShopCount + random_.whole(0, kDoorwayCount);
      add_panel(trading ? shops_ : doorways_, on_wall(1.0 * i / fronts, 0), on_wall((i + 1.0) / fronts, 0),
                kGroundFloor, shopfront_uv(number), tint, tint);
      if (trading && width / fronts > 14 && random_.chance(0.35))
        scenery_.put(awning(), on_wall((i + 0.5) / fronts, 5.9), yaw, 1, hsv(random_.value(), 0.65, 0.85));
    }
    // Keeps just the faces that look outwards or down, the ones a passer-by sees from the street.
    const Shape ledge =
        box(width + 0.6, 0.6, 0.8).where([](Vec3, Vec3 normal) { return normal.z < -0.5 || normal.y < -0.5; });
    for (const double y : {kGroundFloor + 0.3, house_.height() - 0.3})
      scenery_.add(ledge.posed({on_wall(0.5, y, 0.4), facing}), lerp(house_.tint, rgb(0xeee6d6), 0.7), Sight::kNear);
    if (facade == Facade::kGlass || facade == Facade::kAdobe) return;
    // One column serves all the balconies of a side, and -1 means none: with 5 bays, one side in
    // six goes without.
    const int balconies = random_.whole(-1, bays);
    for (int storey = 1; storey < std::min(house_.storeys, 7); ++storey) {
      const double y = kGroundFloor + (storey - 1) * kStorey;
      if (balconies >= 0)
        scenery_.put(balcony(), on_wall((balconies + 0.5) / bays, y + 0.6), yaw, 1, lerp(house_.tint, kWhite, 0.5));
      // A whole number of bays along the wall is the seam between two of them, so the cooler hangs
      // beside the windows and not over them.
      if (random_.chance(0.25))
        scenery_.put(air_cooler(), on_wall(1.0 * random_.whole(1, bays) / bays, y + 1.2, 1), yaw, 0.75);
    }
  }

  void furnish_roof() {
    const auto somewhere = [&] {
      return Vec3{random_.real(-0.3, 0.3) * house_.size.x, house_.height(), random_.real(-0.38, 0.3) * house_.size.y};
    };
    scenery_.put(stair_head(), at(somewhere()), house_.yaw, 1, house_.tint);
    if (!house_.on_street[0]) return;
    scenery_.put(air_cooler(), at(somewhere()), house_.yaw);
    if (random_.chance(0.4)) scenery_.put(water_tank(), at(somewhere()));
  }

  void add_gable(Color roof) {
    const auto [gable, slope] = gable_and_slope(house_);
    add_plain(gable.mirror_z().colored(house_.tint));
    // Turned so that the rows of tiles run along the ridge.
    constexpr double kTileRow = 6, kTilesAcross = 5;  // units to the picture
    // The turn and its opposite cancel out for the shape; only the picture coordinates laid
    // between them keep the effect.
    slope.two_sided()
        .mirror_x()
        .turned(0, 90, 0)
        .uv_tiled(kTilesAcross, kTileRow)
        .turned(0, -90, 0)
        .colored(roof)
        .posed(pose_)
        .append_to(roofs_);
  }

  void add_dome() {
    if (random_.chance(0.3))
      scenery_.put(wind_catcher(), at({house_.size.x / 2 - 4, house_.height(), -house_.size.y / 2 + 4}), house_.yaw);
    // Sized by the shorter side: 24 across gives the dome its full size, and 12 gives half.
    if (random_.chance(0.6))
      scenery_.put(mud_dome(), at({0, house_.height(), 3}), 0, std::min(house_.size.x, house_.size.y) / 24);
  }

  Scenery& scenery_;
  const House& house_;
  Pose pose_;
  Random random_;
  Geometry walls_, roofs_, shops_, doorways_;
};

Area footprint_of(const House& house) { return Area::rectangle(on_map(house.position), house.size, house.yaw); }

void raise_house(Scenery& scenery, const House& house) {
  const Vec3 middle = house.position + kUp * (house.height() / 2), size{house.size.x, house.height(), house.size.y};
  scenery.solid_box(middle, size, house.yaw, "House");
  scenery.hide_behind(middle, size, house.yaw);
  // The builder finishes a drawn house. The solid slopes further down are laid only where nothing
  // is drawn.
  if (scenery.drawn()) {
    HouseBuilder(scenery, house).build();
    return;
  }
  // What flies over the eaves meets the roof, as it meets the walls' box below them.
  const Pose pose{house.position, euler(0, house.yaw, 0)};
  if (house.roof == Roof::kPitched) {
    const auto [gable, slope] = gable_and_slope(house);
    scenery.solid_shell((gable.mirror_z() + slope.mirror_x()).posed(pose).geometry());
  }
  if (house.roof == Roof::kShrine) scenery.put(tiled_dome(), pose.position + kUp * house.height(), house.yaw);
}

}  // namespace

void add_house(Scenery& scenery, const House& house) {
  raise_house(scenery, house);
  // A shadow is given a footprint and a height but no level to start from, so a house whose foot
  // is off level 0 casts none here.
  if (std::abs(house.position.y) < 0.1) scenery.cast_shadow(footprint_of(house), house.height());
}

void add_town_houses(Scenery& scenery, glm::ivec2 cell) {
  // Each cell lays all the shadow that falls on it, so that none lies twice at its edges.
  const Area square = Area::of_cell(cell);
  scenery.shade_for_houses_within(Area::between({}, Vec2(kCellSize)));
  // The search reaches past the cell's edges, since a house next door can throw its shadow in.
  // Each house is a copy, because its position is about to change.
  for (House house : houses_in(Area::between(square.low() - kShadowReach, square.high() + kShadowReach))) {
    // Asked before the position becomes local, as cells are counted on the whole map. A house is
    // raised by this one cell alone, however many it shades.
    const bool own = cell_of(on_map(house.position)) == cell;
    house.position = scenery.local(house.position);
    if (own) raise_house(scenery, house);
    if (scenery.drawn()) scenery.cast_shadow(footprint_of(house), house.height());
  }
}

}  // namespace content
