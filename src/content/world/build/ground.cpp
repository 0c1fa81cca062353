#include "content/world/build/ground.h"

#include "content/world/build/surfaces.h"
#include "content/world/plan/regions.h"
#include "engine/core/noise.h"
#include "engine/core/random.h"

namespace content {
namespace {

constexpr Tint kSnowWhite = 0xf0f4fa, kBareRock = 0x8e8270;
/// Wheels take the highest surface, so each coat is felt this much above the last: far too little to trip on.
constexpr double kCoatThickness = 0.006;

/// How far above the asphalt wheels feel a coat.
double lift_of(Coat coat) { return (static_cast<int>(coat) - static_cast<int>(Coat::kAsphalt)) * kCoatThickness; }

struct Covering {
  Coat coat;
  Tint color;
  Ground surface;
};

std::optional<Covering> covering_of(const Plot& plot) {
  if (plot.kind == RoadKind::kRuined) return Covering{Coat::kAsphalt, 0x7d7770, kAsphalt};
  if (plot.is_asphalt()) return Covering{Coat::kAsphalt, kAsphaltGrey, kAsphalt};
  switch (plot.place ? plot.place->cover : Cover::kTiles) {
    case Cover::kTiles: return Covering{Coat::kPaving, kPavingBeige, kAsphalt};
    case Cover::kConcrete: return Covering{Coat::kField, 0xb9b8b2, kAsphalt};
    case Cover::kLawn:
    case Cover::kPark: return Covering{Coat::kLawn, 0x68a648, kGrass};
    case Cover::kSand: return Covering{Coat::kField, 0xe0c28a, kSand};
    case Cover::kDirt: return Covering{Coat::kField, 0xa88860, kDirt};
    case Cover::kIce: return Covering{Coat::kField, 0xb4dcf4, kIce};
    default: return {};
  }
}

/// The soil under a coat reaches this far in under its edge, so that no crack opens between them.
constexpr double kHiddenOverlap = 0.4;
/// Narrower than this, what is left between covers is a gap only in the last digits of their corners.
constexpr double kSliverWidth = 0.02;

/// Whether a coat hides all that lies under it, from as far as that is seen.
constexpr bool covers_fully(Coat coat) { return coat != Coat::kSoil && coat <= Coat::kAsphalt; }

/// The part of `within` that lies no further than `by` outside a convex outline.
Outline grown(const Outline& outline, double by, const Outline& within) {
  Vec2 middle{};
  for (const Vec2& corner : outline) middle += corner / static_cast<double>(outline.size());
  Outline result = within;
  for (std::size_t i = 0; i < outline.size() && result.size() > 2; ++i) {
    const Vec2 from = outline[i], along = outline[(i + 1) % outline.size()] - from;
    if (length(along) < 1e-9) continue;
    Vec2 inwards = normalized(Vec2{-along.y, along.x});
    if (dot(inwards, middle - from) < 0) inwards = -inwards;
    result = clipped(result, from - inwards * by, inwards);
  }
  return result;
}

/// Keeps of a geometry's triangles only what lies outside the covers, which lie in its space, seen from above, and
/// reaches a little under their edges. The pieces keep the looks of the triangles that they are cut from.
void cut_away(Geometry& geometry, const std::vector<Area>& covers) {
  if (covers.empty()) return;
  std::vector<std::uint32_t> kept;
  const std::vector<std::uint32_t> indices = std::move(geometry.indices);
  for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
    const Geometry::Point corners[] = {geometry.points[indices[first]], geometry.points[indices[first + 1]],
                                       geometry.points[indices[first + 2]]};
    const Outline triangle{on_map(corners[0].position), on_map(corners[1].position), on_map(corners[2].position)};
    const Area bounds(triangle);
    std::vector<Outline> pieces{triangle};
    bool cut = false;
    for (const Area& cover : covers) {
      if (cover.low().x > bounds.high().x || cover.high().x < bounds.low().x || cover.low().y > bounds.high().y ||
          cover.high().y < bounds.low().y)
        continue;
      std::vector<Outline> left;
      for (const Outline& piece : pieces) {
        for (Outline& outside : cover.outside(piece)) left.push_back(std::move(outside));
      }
      cut = true;
      pieces = std::move(left);
      if (pieces.empty()) break;
    }
    if (!cut) {
      kept.insert(kept.end(), {indices[first], indices[first + 1], indices[first + 2]});
      continue;
    }
    const double whole = turn(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    if (std::abs(whole) < 1e-9) continue;
    const auto blended = [&](Vec2 place) {
      const double b = turn(triangle[2] - place, triangle[0] - place) / whole,
                   c = turn(triangle[0] - place, triangle[1] - place) / whole, a = 1 - b - c;
      const auto mix = [&]<typename T>(T Geometry::Point::* field) {
        return corners[0].*field * a + corners[1].*field * b + corners[2].*field * c;
      };
      return Geometry::Point{
          mix(&Geometry::Point::position), normalized(mix(&Geometry::Point::normal)), mix(&Geometry::Point::uv),
          lerp(lerp(corners[0].color, corners[1].color, b / std::max(a + b, 1e-12)), corners[2].color, c)};
    };
    for (const Outline& exact : pieces) {
      // Where covers meet, nothing is left of the soil but slivers from rounding, which would grow into a strip under
      // both; where one meets the soil, the soil reaches in under it.
      double area = 0, rim = 0;
      for (std::size_t i = 0; i < exact.size(); ++i) {
        area += turn(exact[i], exact[(i + 1) % exact.size()]) / 2;
        rim += length(exact[(i + 1) % exact.size()] - exact[i]);
      }
      if (std::abs(area) < kSliverWidth * rim / 2) continue;
      const Outline piece = grown(exact, kHiddenOverlap, triangle);
      const std::uint32_t start = geometry.points.size();
      for (const Vec2& place : piece) geometry.points.push_back(blended(place));
      for (std::uint32_t i = 2; i < piece.size(); ++i) {
        if (std::abs(turn(piece[i - 1] - piece[0], piece[i] - piece[0])) > 1e-6)
          kept.insert(kept.end(), {start, start + i - 1, start + i});
      }
    }
  }
  geometry.indices = std::move(kept);
}

Color under_snow(Color color, Coat coat) {
  // Traffic packs the snow on the roads, and its wheels churn grey ruts into it.
  constexpr double kSnowCover[kCoatCount] = {0.88, 0.85, 0.85, 0.65, 0.68, 0.35, 0.3};
  return lerp(color, kSnowWhite, kSnowCover[static_cast<int>(coat)]);
}

}  // namespace

const MaterialPtr& coat_material(Coat coat) {
  static const TexturePtr grass = grass_texture(), dirt = dirt_texture(), asphalt = asphalt_texture();
  // Rain makes a dull mirror of hard ground, which catches the sky and the lamps; the darkening and the sheen
  // itself come with the weather, at every hour.
  const auto wet = [&](std::string_view name, TexturePtr texture, int decal) {
    return make_material({.name = std::string(name), .gloss = 0.05, .texture = std::move(texture), .decal = decal});
  };
  static const MaterialPtr wet_asphalt = wet("wet asphalt", asphalt, 0), wet_wear = wet("wet tyre tracks", asphalt, 1),
                           wet_paving = wet("wet paving", paving_texture(), -1);
  // Traffic packs the snow on a road hard and smooth, and its cracks and patches lie under it.
  static const MaterialPtr packed_snow = make_material({.name = "packed snow", .texture = snow_texture()}),
                           ruts = make_material({.name = "ruts", .texture = packed_snow->texture, .decal = 1});
  if (is_snowed_over()) {
    if (coat == Coat::kAsphalt) return packed_snow;
    if (coat == Coat::kWear) return ruts;
  }
  if (is_rained_on()) {
    if (coat == Coat::kAsphalt) return wet_asphalt;
    if (coat == Coat::kWear) return wet_wear;
    if (coat == Coat::kPaving) return wet_paving;
  }
  static const MaterialPtr materials[kCoatCount] = {
      make_material({.name = "soil", .texture = grass, .texture_scale = Vec2(0.5), .decal = -3}),
      make_material({.name = "field", .texture = dirt, .decal = -2}),
      make_material({.name = "lawn", .texture = grass, .decal = -2}),
      make_material({.name = "paving", .texture = wet_paving->texture, .decal = -1}),
      make_material({.name = "asphalt", .texture = asphalt}),
      make_material({.name = "tyre tracks", .texture = asphalt, .decal = 1}),
      marking(kWhite).material};
  return materials[static_cast<int>(coat)];
}

namespace {

const TexturePtr& snow_cover() {
  static const TexturePtr texture = snow_texture();
  return texture;
}

/// A lawn under snow.
const MaterialPtr& snowed_lawn() {
  static const MaterialPtr material = make_material({.name = "snowed lawn", .texture = snow_cover(), .decal = -2});
  return material;
}

}  // namespace

const MaterialPtr& soil_material(Ground surface) {
  const auto soil = [](TexturePtr texture) {
    return make_material({.name = "soil", .texture = std::move(texture), .texture_scale = Vec2(0.5), .decal = -3});
  };
  static const MaterialPtr sand = soil(sand_texture()), snow = soil(snow_cover()), dirt = soil(dirt_texture());
  switch (surface) {
    case kGrass: return coat_material(Coat::kSoil);
    case kSand: return sand;
    case kSnow:
    case kIce: return snow;
    default: return dirt;
  }
}

CellGround::CellGround(Scenery& scenery, glm::ivec2 cell)
    : scenery_(scenery), relief_(relief_of(cell)), square_(Area::of_cell(cell)), plots_(plots_in(square_)) {
  for (const Plot* plot : plots_) {
    if (plot->place && plot->place->cover == Cover::kDug) hole_ = plot->area;
  }
  soil_ = is_snowed_over() ? kSnow : region_at(square_.center()).surface;
  snowy_ = soil_ == kSnow;
  lay_soil();
  lay_plots();
}

Geometry::Point CellGround::point_at(Vec2 place, Color color) const {
  const Vec2 local = place - relief_.corner;
  Geometry::Point point{at_level(local, relief_.rise_at(place)), kUp, local / kCoatTile, color};
  if (relief_.level || !scenery_.drawn()) return point;
  const auto fall = [&](Vec2 way) { return ground_height(place - way) - ground_height(place + way); };
  // Slopes are shaded as if steeper, or the hills would look flat under a high sun.
  point.normal = normalized(Vec3{fall({30, 0}), 36, fall({0, 30})});
  return point;
}

void CellGround::add_facet(Geometry& geometry, const Outline& facet, Color color, double lift) const {
  const std::uint32_t first = geometry.points.size();
  for (const Vec2& corner : facet) geometry.points.emplace_back(point_at(corner, color)).position.y += lift;
  for (std::uint32_t i = 2; i < facet.size(); ++i) {
    if (turn(facet[i - 1] - facet[0], facet[i] - facet[0]) > 1e-4)
      geometry.indices.insert(geometry.indices.end(), {first, first + i, first + i - 1});
  }
}

void CellGround::lay_soil() {
  const auto color_at = [](const Geometry::Point& point, Vec2 place) {
    const Color soil = lerp(soil_color_at(place), kBareRock, smooth_step(0.9, 0.68, point.normal.y) * 0.8);
    return is_snowed_over() ? under_snow(soil, Coat::kSoil) : soil;
  };
  // Level ground needs points only for its colours.
  const int stride = !relief_.level ? 1 : relief_.squares / 4, side = relief_.squares / stride + 1;
  Geometry& soil = coats_[static_cast<int>(Coat::kSoil)];
  for (int i = 0; i < side * side && scenery_.drawn(); ++i) {
    const Vec2 place = relief_.point(i % side * stride, i / side * stride);
    Geometry::Point& point = soil.points.emplace_back(point_at(place, kWhite));
    point.color = color_at(point, place);
  }
  for (int i = 0; i < side * (side - 1); ++i) {
    if (i % side == side - 1) continue;
    const auto place = [&](int index) { return relief_.point(index % side * stride, index / side * stride); };
    const Ground surface = scenery_.drawn() ? kGrass : region_at(place(i)).surface;
    for (const auto& [a, b, c] : {std::array{i, i + 1, i + side + 1}, std::array{i, i + side + 1, i + side}}) {
      if (scenery_.drawn() && !hole_) {
        soil.add_triangle(a, c, b);
        continue;
      }
      const Outline triangle{place(a), place(b), place(c)};
      for (const Outline& piece : hole_ ? hole_->outside(triangle) : std::vector<Outline>{triangle}) {
        if (scenery_.drawn())
          add_facet(soil, piece, soil.points[a].color);
        else
          add_facet(surfaces_[surface], piece, kWhite, lift_of(Coat::kSoil));
      }
    }
  }
}

void CellGround::lay_plots() {
  for (const Plot* plot : plots_) {
    const auto covering = covering_of(*plot);
    if (!covering) continue;
    spread(plot->area.corners(), covering->coat, covering->color, covering->surface);
    if (covering->coat == Coat::kAsphalt && is_rained_on() && scenery_.drawn()) lay_puddles(plot->area);
  }
}

void CellGround::lay_puddles(const Area& road) {
  constexpr double kRoadPerPuddle = 900;  // square units
  const Outline& corners = road.corners();
  Random random(static_cast<std::uint64_t>(std::abs(corners[0].x * 7919 + corners[0].y * 104729)) + 17);
  const Vec2 extent = road.high() - road.low();
  const int count = static_cast<int>(extent.x * extent.y / kRoadPerPuddle);
  for (int i = 0; i < count; ++i) {
    // Water gathers by the kerbs, where the road's camber runs it, and in the dips of worn lanes.
    const std::size_t edge = random.whole(0, std::ssize(corners));
    const Vec2 from = corners[edge], to = corners[(edge + 1) % corners.size()];
    Vec2 inwards = normalized(Vec2{from.y - to.y, to.x - from.x});
    if (dot(inwards, road.center() - from) < 0) inwards = -inwards;
    const bool by_kerb = random.chance(0.7);
    const Vec2 center =
        lerp(from, to, random.real(0.05, 0.95)) + inwards * (by_kerb ? random.real(1.2, 2.4) : random.real(5, 12));
    const double radius = by_kerb ? random.real(1.2, 2.6) : random.real(0.8, 1.8);
    Outline puddle;
    const double stretch = random.real(1.3, 2.4), turn = random.real(0, 2 * kPi);
    for (int k = 0; k < 10; ++k) {
      const double angle = 2 * kPi * k / 10;
      const Vec2 local{std::cos(angle) * radius * stretch, std::sin(angle) * radius};
      puddle.push_back(center + Vec2{local.x * std::cos(turn) - local.y * std::sin(turn),
                                     local.x * std::sin(turn) + local.y * std::cos(turn)});
    }
    if (!road.contains(center) || !square_.contains(center)) continue;
    for_each_facet(road.inside(puddle), [&](const Outline& facet) { add_facet(puddles_, facet, rgb(0x3a3e44), 0.08); });
  }
}

void CellGround::for_each_facet(const Outline& outline, const std::function<void(const Outline&)>& visit) const {
  const Outline within = square_.inside(outline);
  if (within.size() < 3) return;
  for (const Outline& piece : hole_ ? hole_->outside(within) : std::vector<Outline>{within}) {
    if (relief_.level) {
      visit(piece);
      continue;
    }
    const Area area(piece);
    const auto square_of = [&](Vec2 point) {
      return glm::clamp(glm::ivec2(glm::floor((point - relief_.corner) / relief_.step())), 0, relief_.squares - 1);
    };
    std::vector<Outline> facets;
    bool level = true;
    for (int row = square_of(area.low()).y; row <= square_of(area.high()).y; ++row) {
      const Outline band = clipped(clipped(piece, relief_.point(0, row), {0, 1}), relief_.point(0, row + 1), {0, -1});
      for (int column = square_of(area.low()).x; column <= square_of(area.high()).x; ++column) {
        const Vec2 corner = relief_.point(column, row);
        const Outline part = clipped(clipped(band, corner, {1, 0}), relief_.point(column + 1, row), {-1, 0});
        if (part.size() < 3) continue;
        for (const double side : {-1, 1}) facets.push_back(clipped(part, corner, {side, -side}));
        for (int i = 0; i < 4; ++i) level &= relief_.rise(column + i % 2, row + i / 2) == 0;
      }
    }
    for (const Outline& facet : level ? std::vector<Outline>{piece} : facets) visit(facet);
  }
}

void CellGround::spread(const Outline& outline, Coat coat, Color color, std::optional<Ground> surface) {
  if (!scenery_.drawn() && !surface) return;
  Geometry& geometry = scenery_.drawn() ? coats_[static_cast<int>(coat)] : surfaces_[*surface];
  const double lift =
      scenery_.drawn() ? 0 : (static_cast<int>(coat) - static_cast<int>(Coat::kAsphalt)) * kCoatThickness;
  if (snowy_ && surface != kIce) color = under_snow(color, coat);
  for_each_facet(outline, [&](const Outline& facet) { add_facet(geometry, facet, color, lift); });
  if (!scenery_.drawn() || !covers_fully(coat)) return;
  Outline cover = square_.inside(outline);
  for (Vec2& corner : cover) corner -= relief_.corner;
  if (cover.size() > 2) covers_[static_cast<int>(coat)].push_back(std::move(cover));
}

void CellGround::cut_hidden_coats() {
  const auto decal_of = [&](int coat) {
    return Coat(coat) == Coat::kSoil ? soil_material(soil_)->decal : coat_material(Coat(coat))->decal;
  };
  for (int coat = 0; coat < static_cast<int>(Coat::kAsphalt); ++coat) {
    std::vector<Area> covers;
    for (int above = coat + 1; above <= static_cast<int>(Coat::kAsphalt); ++above) {
      if (decal_of(above) <= decal_of(coat)) continue;
      for (const Outline& cover : covers_[above]) covers.emplace_back(cover);
    }
    cut_away(coats_[coat], covers);
  }
}

void CellGround::finish() {
  if (scenery_.drawn()) cut_hidden_coats();
  for (int coat = 0; coat < kCoatCount; ++coat) {
    const MaterialPtr& material = Coat(coat) == Coat::kSoil             ? soil_material(soil_)
                                  : Coat(coat) == Coat::kLawn && snowy_ ? snowed_lawn()
                                                                        : coat_material(Coat(coat));
    // Marks and tyre tracks are lost in the distance, so far cells leave them out.
    const Sight sight = Coat(coat) == Coat::kPaint  ? Sight::kShort
                        : Coat(coat) == Coat::kWear ? Sight::kNear
                                                    : Sight::kFar;
    // The snow on roads and their marks is in their colours, so that tyre tracks stay dark.
    const bool painted_snow = Coat(coat) >= Coat::kAsphalt;
    scenery_.add(Shape(std::move(coats_[coat])), material, sight, painted_snow ? Exposure::kWetOnly : Exposure::kOpen);
  }
  // Standing water: a still mirror, darker than the wet road round it.
  static const MaterialPtr puddle = make_material({.name = "puddle", .gloss = 1, .decal = 2});
  if (!puddles_.indices.empty()) scenery_.add(Shape(std::move(puddles_)), puddle, Sight::kShort, Exposure::kWetOnly);
  for (int surface = 0; surface < kGroundCount; ++surface) scenery_.solid_floor(surfaces_[surface], Ground(surface));
}

}  // namespace content
