/*
 * Paints the markings of the roads that touch one cell and lays kerbs along its streets.
 * mark_roads gives each roadway plot to a LinkMarks, which measures along the whole link from its
 * first node and then keeps what open_spans leaves: the parts inside the cell and clear of other
 * roadways. Since distances do not depend on the cell, lines and dashes carry on across its
 * border. Spans are fractions of the line they were asked for, so they must be turned back into
 * points with that line's own ends.
 */
#include "content/world/build/road_marks.h"

#include "content/kit/painter.h"
#include "content/world/plan/roads.h"
#include "engine/core/noise.h"

namespace content {
namespace {

constexpr double kLineWidth = 0.42, kDash = 8, kDashPeriod = 24;
constexpr double kCrossingStart = 9, kCrossingDepth = 8;  // from the junction's mouth
constexpr double kKerbWidth = 0.8, kKerbHeight = 0.3, kKerbStone = 3;

// One repeat of the texture is two stones, green and off-white, with a dark joint at the start of
// each. It has to repeat because add_kerb runs its coordinate past 1.
const MaterialPtr& kerb_paint() {
  const auto paint = [](Painter& painter) {
    painter.fill(0xf0eee6).rect({0, 0, 32, 16}, 0x2e9060).rect({0, 0, 1, 16}, 0x606060).rect({32, 0, 1, 16}, 0x606060);
  };
  static const MaterialPtr material = textured(painted_texture(64, 16, paint, {.repeat = true}));
  return material;
}

/// The parts of a line that lie in the cell and on none of the plots that `covers` picks.
std::vector<Span> open_spans(const CellGround& ground, Vec2 from, Vec2 to, auto&& covers) {
  const auto within = ground.square().span_of(from, to);
  if (!within) return {};
  std::vector<Span> spans{*within};
  // A plot whose bounding box misses that of the line is passed over before the dearer tests.
  const Vec2 low = glm::min(from, to), high = glm::max(from, to);
  for (const Plot* plot : ground.plots()) {
    const Area& area = plot->area;
    if (area.low().x > high.x || area.low().y > high.y || area.high().x < low.x || area.high().y < low.y ||
        !covers(*plot))
      continue;
    // The gap is measured on the same from and to as the spans. A line with 0.2 to 1 in the cell,
    // crossed at 0.5 to 0.6, keeps 0.2 to 0.5 and 0.6 to 1.
    if (const auto gap = area.span_of(from, to)) remove_span(spans, *gap);
  }
  return spans;
}

class LinkMarks {
 public:
  LinkMarks(CellGround& ground, const Plot& plot)
      : ground_(ground),
        plot_(plot),
        link_(road_graph().links()[plot.link]),
        origin_(road_graph().nodes()[link_.nodes[0]].position) {}

  void paint() {
    if (link_.kind == RoadKind::kCountry) lay_shoulders();
    double start = 0, end = link_.length;
    for (const int side : {0, 1}) {
      if (!road_graph().nodes()[link_.nodes[side]].is_junction()) continue;
      double clear = link_.mouths[side];
      if (link_.kind == RoadKind::kStreet && clear > 0 && link_.length > 2 * clear + 70) {
        paint_crossing(side, clear + kCrossingStart);
        clear += kCrossingStart + kCrossingDepth + 4;
      }
      side == 0 ? start += clear : end -= clear;
    }
    if (end - start < kDash) return;
    if (link_.kind != RoadKind::kService) lay_tyre_tracks(start, end);
    const bool wide = link_.width > 40;
    if (link_.kind == RoadKind::kRuined) return line(0, start, end, 0xa89c78, true);
    if (link_.kind == RoadKind::kService) return line(0, start, end, kRoadWhite, true);
    if (!wide) line(0, start, end, kRoadYellow, false);
    // lanes() counts one direction only: with two, each side gets a dashed line one lane out and,
    // on country or very wide roads, a solid edge line two lanes out.
    for (const double side : {-1, 1}) {
      if (wide) line(side * 0.5, start, end, kRoadYellow, false);
      for (int lane = 1; lane < link_.lanes(); ++lane) line(side * lane * kLaneWidth, start, end, kRoadWhite, true);
      if (link_.kind == RoadKind::kCountry || link_.width > 80)
        line(side * link_.lanes() * kLaneWidth, start, end, kRoadWhite, false);
    }
  }

 private:
  Vec2 point(double along, double aside) const {
    return origin_ + link_.direction * along + right_of(link_.direction) * aside;
  }

  void stripe(Vec2 from, Vec2 to, double width, Color color) {
    ground_.spread(Area::strip(from, to, width).corners(), Coat::kPaint, color);
  }

  void lay_shoulders() {
    for (const double side : {-1, 1}) {
      const double aside = side * (link_.width / 2 + 2);
      ground_.spread(Area::strip(point(0, aside), point(link_.length, aside), 5).corners(), Coat::kField,
                     rgb(0xb8a888));
    }
  }

  /// Darker where the wheels of the traffic have polished each lane.
  void lay_tyre_tracks(double start, double end) {
    constexpr double kWheelsApart = 2.6;  // units
    for (int lane = 0; lane < 2 * link_.lanes(); ++lane) {
      // With two lanes each way the middles fall at −1.5, −0.5, 0.5 and 1.5 lane widths.
      const double middle = (lane - link_.lanes() + 0.5) * kLaneWidth;
      for (const double wheel : {-kWheelsApart / 2, kWheelsApart / 2}) {
        for (const Span& span : spans_of(point(start, middle + wheel), point(end, middle + wheel))) {
          const double from = lerp(start, end, span.from), to = lerp(start, end, span.to);
          is_snowed_over() ? lay_ruts(from, to, middle + wheel) : lay_polish(from, to, middle + wheel);
        }
      }
    }
  }

  void lay_polish(double from, double to, double aside) {
    constexpr double kTrack = 1.2;  // units
    ground_.spread(Area::strip(point(from, aside), point(to, aside), kTrack).corners(), Coat::kWear, kTyreWorn);
  }

  /// Wheels in snow leave ruts of their own: each wanders about the lane's line, wide where several ran together and
  /// narrow where one did, and is lost where fresh snow has drifted over it.
  void lay_ruts(double from, double to, double aside) {
    constexpr double kPiece = 7;  // units along the road
    // The noise depends on the link, the track and the distance along it, and not on the cell, so
    // two cells draw the same rut where they meet; the octave numbers keep its four uses apart.
    const Vec2 seed = origin_ + right_of(link_.direction) * aside;
    const auto wave = [&](double along, int octave) { return noise(seed * 0.37 + Vec2{along / 22, 0}, octave, 0); };
    const auto edges = [&](double along) {
      const double middle = aside + (wave(along, 31) - 0.5) * 2.2, half = 0.25 + 0.45 * wave(along * 2.3, 32);
      return std::pair{point(along, middle - half), point(along, middle + half)};
    };
    for (double along = from; along < to; along += kPiece) {
      const double next = std::min(along + kPiece, to);
      if (wave(along * 3.1, 33) < 0.22) continue;
      const auto [left, right] = edges(along);
      // These are the corners at which the next piece will start, so the pieces join without a
      // seam.
      const auto [next_left, next_right] = edges(next);
      const Color trodden = Color(kTyreWorn).shaded(0.9 + 0.25 * wave(along * 1.7, 34));
      ground_.spread(Area(Outline{left, next_left, next_right, right}).corners(), Coat::kWear, trodden);
    }
  }

  // The link's own plot is left out of the test, or it would cover all of its own lines.
  std::vector<Span> spans_of(Vec2 from, Vec2 to) const {
    return open_spans(ground_, from, to, [&](const Plot& other) {
      return &other != &plot_ && other.use == Plot::Use::kRoad && other.is_roadway();
    });
  }

  void line(double aside, double start, double end, Tint color, bool dashed) {
    for (const Span& span : spans_of(point(start, aside), point(end, aside))) {
      const double from = lerp(start, end, span.from), to = lerp(start, end, span.to);
      if (!dashed) stripe(point(from, aside), point(to, aside), kLineWidth, color);
      // Steps back to the start of the dash period that from lies in, counted from start. With
      // start 0 and from 50 that is 48, so the dash from 48 to 56 is cut to 50 to 56; with from 60
      // it has already ended and the next is at 72.
      for (double dash = from - repeat(from - start, kDashPeriod); dashed && dash < to; dash += kDashPeriod) {
        if (dash + kDash > from)
          stripe(point(std::max(dash, from), aside), point(std::min(dash + kDash, to), aside), kLineWidth, color);
      }
    }
  }

  void paint_crossing(int side, double from_node) {
    // Turns the far end round by half a circle, so that along counts inwards from either node and
    // the code below serves both.
    const auto at = [&](double along, double aside) {
      return side == 0 ? point(along, aside) : point(link_.length - along, -aside);
    };
    if (ground_.square().distance_to(at(from_node, 0)) > link_.width) return;
    const double half = link_.width / 2 - 2.5;
    for (double aside = -half; aside <= half; aside += 3.1) {
      const Vec2 from = at(from_node, aside), to = at(from_node + kCrossingDepth, aside);
      for (const Span& span : spans_of(from, to))
        stripe(lerp(from, to, span.from), lerp(from, to, span.to), 1.5, kRoadWhite);
    }
    const double stop = from_node + kCrossingDepth + 3.5;
    // Negative aside is the right-hand half for traffic coming up to the node, so the line stops
    // that half only.
    stripe(at(stop, 0), at(stop, -half - 1), 1, kRoadWhite);
  }

  CellGround& ground_;
  const Plot& plot_;
  // Must stay declared before origin_, which is initialised from it.
  const RoadGraph::Link& link_;
  Vec2 origin_;
};

void add_kerb(Geometry& kerbs, Vec3 from, Vec3 to, Vec3 outwards) {
  // Counts pairs of stones, one to a texture repeat: 12 units of kerb give 2.
  const double stones = distance(from, to) / (2 * kKerbStone);
  const Vec3 profile[] = {{},
                          outwards * 0.12 + kUp * kKerbHeight,
                          outwards * kKerbWidth + kUp * kKerbHeight,
                          outwards * (kKerbWidth + 0.3)};
  const Vec3 normals[] = {-outwards, normalized(kUp * 2 - outwards), kUp, normalized(kUp + outwards)};
  for (int i = 0; i < 4; ++i) {
    kerbs.add_point(to + profile[i], normals[i], {stones, 0.5});
    kerbs.add_point(from + profile[i], normals[i], {0, 0.5});
  }
  kerbs.add_grid(4, 2);
}

void lay_kerbs(Scenery& scenery, const CellGround& ground) {
  Geometry kerbs;
  for (const Plot* plot : ground.plots()) {
    if (!plot->is_roadway() || plot->kind != RoadKind::kStreet) continue;
    const Outline& corners = plot->area.corners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()], outwards = right_of(normalized(b - a));
      const auto covers = [&](const Plot& other) { return &other != plot && other.is_asphalt(); };
      // Looks 0.1 outside the edge, to find asphalt that only touches the plot there; the kerb
      // itself goes on the true edge. The corners must run so that the outside is on the right.
      for (const Span& span : open_spans(ground, a + outwards * 0.1, b + outwards * 0.1, covers)) {
        const Vec2 from = lerp(a, b, span.from), to = lerp(a, b, span.to);
        if (distance(from, to) > 1)
          add_kerb(kerbs, scenery.on_ground(to), scenery.on_ground(from), at_level(outwards, 0));
      }
    }
  }
  scenery.add(Shape(std::move(kerbs)), kerb_paint(), Sight::kNear);
}

}  // namespace

void mark_roads(Scenery& scenery, CellGround& ground) {
  // The marks are there only to be seen, so scenery that is not drawn loses nothing.
  if (!scenery.drawn()) return;
  for (const Plot* plot : ground.plots()) {
    if (plot->use == Plot::Use::kRoad && plot->is_roadway()) LinkMarks(ground, *plot).paint();
  }
  lay_kerbs(scenery, ground);
}

}  // namespace content
