#include <fmt/format.h>

#include <limits>
#include <ranges>

#include "engine/physics/casts.h"
#include "game/player/walker/walker_control.h"
#include "support/driving_test.h"
#include "support/part_crossings.h"
#include "support/vehicle_kinds.h"

namespace game {
namespace {

constexpr double kStep = 0.15;    ///< units between the parallel lines along which a body comes up to a vehicle
constexpr double kDeepest = 0.2;  ///< units that a body may pass into what a vehicle draws before its colliders stop it
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr int kHeadings = 16;

/// A sheet of parallel level lines, `across` apart by `kStep` and `kStep` apart in height from the ground up, that all
/// start on the plane through `start` and run along `along`.
struct Sheet {
  Vec3 start, along, across;
  int first = 0, columns = 0, rows = 0;  ///< column `first` runs through `start`; row 0 is a step above the ground

  Vec3 origin(int column, int row) const {
    return Vec3{start.x, 0, start.z} + across * (column * kStep) + kUp * ((row + 1) * kStep);
  }
  int index(int column, int row) const { return (column - first) * rows + row; }
  bool has(int column, int row) const { return column >= first && column < first + columns && row >= 0 && row < rows; }
};

/// For each line of a sheet, how far along it the first thing met lies, and what it is.
struct Meetings {
  std::vector<double> distance;
  std::vector<std::string> what;

  explicit Meetings(const Sheet& sheet)
      : distance(static_cast<std::size_t>(sheet.columns * sheet.rows), kNever), what(distance.size()) {}
};

/// The drawn triangles of `object`, in the world.
std::vector<crossings::Triangle> drawn_triangles(const Object& object, std::vector<std::string>* names = nullptr,
                                                 const std::function<bool(const std::string&)>& taken = {}) {
  crossings::Model model = crossings::drawn_model(object);
  std::vector<crossings::Triangle> triangles;
  for (crossings::Triangle triangle : model.triangles) {
    if (taken && !taken(model.parts[triangle.part].name)) continue;
    triangle.a = object.to_world(triangle.a);
    triangle.b = object.to_world(triangle.b);
    triangle.c = object.to_world(triangle.c);
    triangles.push_back(triangle);
  }
  if (names) std::ranges::transform(model.parts, std::back_inserter(*names), &crossings::Part::name);
  return triangles;
}

/// Along each line of the sheet, to the first of the triangles; each is looked at only by the lines that pass its
/// box.
Meetings meet_drawn(const Sheet& sheet, const std::vector<crossings::Triangle>& triangles,
                    const std::vector<std::string>& names) {
  Meetings met(sheet);
  std::vector<std::vector<int>> by_line(met.distance.size());
  for (int t = 0; t < std::ssize(triangles); ++t) {
    double low_column = kNever, high_column = -kNever, low_row = kNever, high_row = -kNever;
    for (const Vec3& corner : {triangles[t].a, triangles[t].b, triangles[t].c}) {
      const double column = dot(corner - sheet.start, sheet.across) / kStep, row = corner.y / kStep - 1;
      low_column = std::min(low_column, column), high_column = std::max(high_column, column);
      low_row = std::min(low_row, row), high_row = std::max(high_row, row);
    }
    for (int column = static_cast<int>(std::ceil(low_column)); column <= high_column; ++column) {
      for (int row = static_cast<int>(std::ceil(low_row)); row <= high_row; ++row) {
        if (sheet.has(column, row)) by_line[sheet.index(column, row)].push_back(t);
      }
    }
  }
  for (int column = sheet.first; column < sheet.first + sheet.columns; ++column) {
    for (int row = 0; row < sheet.rows; ++row) {
      const int line = sheet.index(column, row);
      for (const int t : by_line[line]) {
        const double along = crossings::distance_along(triangles[t], sheet.origin(column, row), sheet.along);
        if (along < met.distance[line]) {
          met.distance[line] = along;
          met.what[line] = names[triangles[t].part];
        }
      }
    }
  }
  return met;
}

bool is_within(const Object& part, const Object& root) {
  for (const Object* above = &part; above; above = above->parent()) {
    if (above == &root) return true;
  }
  return false;
}

/// Along each line of the sheet, to the first enabled solid collider of `root`, as the physics world casts.
Meetings meet_colliders(const Sheet& sheet, const Object& root) {
  Meetings met(sheet);
  for (int column = sheet.first; column < sheet.first + sheet.columns; ++column) {
    for (int row = 0; row < sheet.rows; ++row) {
      for (const CastHit& hit : raycast_all(sheet.origin(column, row), sheet.along, 100)) {
        if (!is_within(hit.collider->object(), root)) continue;
        const int line = sheet.index(column, row);
        met.distance[line] = hit.distance;
        met.what[line] = crossings::path_below(hit.collider->object(), root);
        break;
      }
    }
  }
  return met;
}

/// The face that a body turns to where it goes: for each line beside its own middle (by column) and height (by row),
/// how far ahead of its middle it reaches.
struct Face {
  std::map<std::pair<int, int>, double> ahead;
};

/// What comes up to a vehicle: the face that its colliders turn, and the face that it is drawn with.
struct Body {
  std::string name;
  Face solid, drawn;
  int top_row = 0;
};

/// The walker's capsule, which its model fills; below the knee it steps over what it meets.
Body walker() {
  using Control = ThirdPersonUserControl;
  constexpr double kRadius = Control::kCapsuleRadius * Control::kNormalSize;
  constexpr double kHeight = Control::kCapsuleHeight * Control::kNormalSize, kStepsOver = 0.5;
  Body body{.name = "the walker"};
  const int reach = static_cast<int>(kRadius / kStep);
  for (int column = -reach; column <= reach; ++column) {
    for (int row = static_cast<int>(kStepsOver / kStep); (row + 1) * kStep < kHeight; ++row) {
      const double side = column * kStep;
      body.solid.ahead[{column, row}] = std::sqrt(kRadius * kRadius - side * side);
    }
  }
  body.drawn = body.solid;
  body.top_row = static_cast<int>(kHeight / kStep);
  return body;
}

/// The faces of a bike, its rider and all, from its template, standing at rest: by lines that come back at it from
/// ahead.
Body rider(Object& bike, const std::string& path) {
  constexpr double kAhead = 8;  // units
  Body body{.name = path};
  Bounds drawn;
  std::vector<std::string> names;
  const auto triangles = drawn_triangles(bike, &names);
  for (const crossings::Triangle& triangle : triangles) {
    for (const Vec3& corner : {triangle.a, triangle.b, triangle.c}) drawn.add(corner);
  }
  const Vec3 forward = normalize(flat(bike.forward())), right = cross(kUp, forward);
  const int reach = static_cast<int>(std::ceil(2 / kStep));
  Sheet sheet{.start = bike.position() + forward * kAhead,
              .along = -forward,
              .across = -right,
              .first = -reach,
              .columns = 2 * reach + 1,
              .rows = static_cast<int>(drawn.max.y / kStep)};
  const Meetings solid = meet_colliders(sheet, bike), seen = meet_drawn(sheet, triangles, names);
  for (int column = sheet.first; column < sheet.first + sheet.columns; ++column) {
    for (int row = 0; row < sheet.rows; ++row) {
      // Seen from ahead, across runs the other way: a line on the bike's right is on the left of one coming at it.
      const std::pair cell{-column, row};
      const int line = sheet.index(column, row);
      if (solid.distance[line] < kNever) body.solid.ahead[cell] = kAhead - solid.distance[line];
      if (seen.distance[line] < kNever) body.drawn.ahead[cell] = kAhead - seen.distance[line];
    }
  }
  body.top_row = sheet.rows;
  return body;
}

struct Pass {
  double depth = 0;  ///< units into the drawn vehicle when its colliders stop the body; infinite where none do
  double heading = 0, side = 0;
  std::string touched, stopped_by;
};

/// Each body come up to the vehicle from every side, along every line: how deep its drawn face goes into the drawn
/// vehicle before its solid face meets the vehicle's colliders, the deepest, by body.
std::vector<Pass> deepest_passes(const Object& vehicle, const std::vector<crossings::Triangle>& triangles,
                                 const std::vector<std::string>& names, const std::vector<Body>& bodies,
                                 const std::function<bool(std::string_view touched)>& left) {
  Bounds drawn;
  for (const crossings::Triangle& triangle : triangles) {
    for (const Vec3& corner : {triangle.a, triangle.b, triangle.c}) drawn.add(corner);
  }
  const double reach = length(flat(drawn.size())) / 2 + 3;
  std::vector<Pass> deepest(bodies.size());
  for (int heading = 0; heading < kHeadings; ++heading) {
    const double angle = 360.0 * heading / kHeadings;
    const Vec3 along = euler(0, angle, 0) * kForward, across = cross(kUp, along);
    const int columns = static_cast<int>(reach / kStep);
    Sheet sheet{.start = flat(drawn.center()) - along * reach,
                .along = along,
                .across = across,
                .first = -columns,
                .columns = 2 * columns + 1,
                .rows = std::ranges::max(bodies | std::views::transform(&Body::top_row))};
    const Meetings solid = meet_colliders(sheet, vehicle), seen = meet_drawn(sheet, triangles, names);
    for (int b = 0; b < std::ssize(bodies); ++b) {
      std::vector<Pass> passes;
      for (int middle = sheet.first; middle < sheet.first + sheet.columns; ++middle) {
        Pass pass{.heading = angle, .side = middle * kStep};
        double stop = kNever, touch = kNever;
        const auto first_met = [&](const Face& face, const Meetings& met, double& nearest, std::string& what) {
          for (const auto& [cell, ahead] : face.ahead) {
            const auto [column, row] = cell;
            if (!sheet.has(middle + column, row)) continue;
            const int line = sheet.index(middle + column, row);
            if (met.distance[line] - ahead < nearest) {
              nearest = met.distance[line] - ahead;
              what = met.what[line];
            }
          }
        };
        first_met(bodies[b].solid, solid, stop, pass.stopped_by);
        first_met(bodies[b].drawn, seen, touch, pass.touched);
        pass.depth = touch == kNever ? 0 : stop - touch;
        passes.push_back(pass);
      }
      // One that comes by no more than grazing the vehicle goes only as deep as it would have to step aside to miss.
      for (int middle = 0; middle < std::ssize(passes); ++middle) {
        Pass pass = passes[middle];
        const auto clear = [&](int other) {
          return other >= 0 && other < std::ssize(passes) && passes[other].depth <= kDeepest;
        };
        for (int aside = 1; aside * kStep < pass.depth; ++aside) {
          if (clear(middle - aside) || clear(middle + aside)) {
            pass.depth = aside * kStep;
            break;
          }
        }
        if (!left(pass.touched) && pass.depth > deepest[b].depth) deepest[b] = pass;
      }
    }
  }
  return deepest;
}

/// What the sweep still finds, each with its reason; everything else that a vehicle draws must stop a body.
bool is_left(std::string_view path, std::string_view touched) {
  struct Left {
    std::string_view kind, part;
  };
  static constexpr Left kLeft[] = {
      // Hair, which a walker brushes aside.
      {"horse", "Horse/Trunk/Tail"},
      // Every car's mirrors stand out of its hull at a walker's shoulder, up to 2.5 units on the bus; a collider of
      // their own stands in the way of where a driver gets out, and turns the own car's crashes.
      {"", "Left mirror"},
      {"", "Right mirror"},
  };
  std::string lower(path);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::ranges::any_of(kLeft, [&](const auto& left) {
    std::string kind(left.kind);
    std::ranges::transform(kind, kind.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find(kind) != std::string::npos && touched.ends_with(left.part);
  });
}

class DrawnHulls : public DrivingTest {};

constexpr std::array kOnTheGround{PlayerTypeSelected::carasli, PlayerTypeSelected::cartrafic,
                                  PlayerTypeSelected::motorcycle};

/// Every vehicle that stands in the town, from its templates, and every way of coming up to it on foot or riding:
/// wherever it is drawn, a collider stops the walker, the bike and the rider before they pass into it.
TEST_F(DrawnHulls, StopWalkersAndRidersAtTheirSkin) {
  take_the_wheel();
  car->object().set_position({-200, content::kCarOriginHeight, 0});
  std::vector<Body> bodies{walker()};
  std::vector<std::string> paths;
  std::ranges::copy(template_paths() | std::views::filter(is_vehicle_template), std::back_inserter(paths));
  for (const std::string& path : paths) {
    Object& bike = instantiate(path, {{0, 3, 300}});
    auto* offer = bike.get_in_children<BoardingTrigger>();
    if (offer && offer->mode() == PlayerTypeSelected::motorcycle) {
      // Ridden, so that the rider is on it.
      player.wait(1);
      offer->controller().set_enabled(true);
      player.wait(0.5);
      bodies.push_back(rider(bike, path));
    }
    bike.destroy();
    player.frame();
  }
  ASSERT_GE(bodies.size(), 4u);
  int kinds = 0;
  for (const std::string& path : paths) {
    Object& vehicle = instantiate(path, {{0, 4, 300}});
    const auto* offer = vehicle.get_in_children<BoardingTrigger>();
    if (offer && std::ranges::count(kOnTheGround, offer->mode())) {
      ++kinds;
      player.wait(1.5);
      std::vector<std::string> names;
      const auto triangles = drawn_triangles(vehicle, &names);
      const std::vector<Pass> passes = deepest_passes(vehicle, triangles, names, bodies,
                                                      [&](std::string_view touched) { return is_left(path, touched); });
      for (int b = 0; b < std::ssize(bodies); ++b) {
        const Pass& pass = passes[b];
        EXPECT_LE(pass.depth, kDeepest) << path << ", " << bodies[b].name << ": from " << pass.heading << "°, "
                                        << pass.side << " aside, into " << pass.touched << ", stopped by "
                                        << pass.stopped_by;
      }
    }
    vehicle.destroy();
    player.frame();
  }
  EXPECT_GE(kinds, 40);
}

}  // namespace
}  // namespace game
