/*
 * Builds surfaces by joining rows of points into a grid. Most shapes here only prepare ribs, which
 * are cross-sections with matching points, and hand them to `skin`, which adds caps, settles which
 * way the surface faces and smooths it. Tubes and sweeps get their ribs by placing one section in
 * the frames that `frames_along` computes for a path. `surface` and `ribbon` fill a grid of their
 * own, so their facing follows the order of their points.
 */
#include <algorithm>

#include "content/kit/shapes/solids.h"

namespace content {
namespace {

/// Square to the path at one of its points.
struct Frame {
  Vec3 position, right, up;
  Vec3 bend;  ///< a section is stretched this way, so that it keeps its thickness round a corner
  // Zero on a straight run; a right-angled corner has 1 / 0.707 - 1, about 0.41.
  double stretch = 0;

  Vec3 place(Vec2 point) const {
    const Vec3 offset = right * point.x + up * point.y;
    // Only the share of the offset that lies along `bend` is lengthened.
    return position + offset + bend * (dot(offset, bend) * stretch);
  }
};

// A closed path has to repeat its first point at the end, after at least three points.
bool is_loop(const Path& path) { return path.size() > 3 && distance(path.front(), path.back()) < 1e-9; }

/// Level where the whole path is gentle enough for that, otherwise carried along without twisting.
std::vector<Frame> frames_along(Path path) {
  // Repeated points would give edges without a direction.
  path.erase(std::unique(path.begin(), path.end(), [](Vec3 a, Vec3 b) { return distance(a, b) < 1e-9; }), path.end());
  const int last = std::ssize(path) - 1;
  if (last < 1) return {};
  const bool loop = is_loop(path);
  const auto edge = [&](int i) { return normalized(path[i + 1] - path[i]); };
  bool level = true;
  for (int i = 0; i < last; ++i) {
    // A single edge climbing more steeply than about 53 degrees, or one sharp turn back in plan,
    // switches the whole path to carried frames.
    level = level && std::abs(edge(i).y) < 0.8 && (i == 0 || dot(flat(edge(i)), flat(edge(i - 1))) > -0.3);
  }
  std::vector<Frame> frames;
  Vec3 right, previous;
  for (int i = 0; i <= last; ++i) {
    // A loop's first point takes the last edge as the one before it. At an open end both are the
    // same edge, so there is no stretch.
    const Vec3 before = edge(i > 0 ? i - 1 : loop ? last - 1 : 0), after = edge(i < last ? i : loop ? 0 : last - 1);
    // In a hairpin the two directions cancel out and have no middle.
    const Vec3 forward = length(before + after) > 1e-6 ? normalized(before + after) : after;
    if (i == 0 || level) {
      right = length(flat(forward)) > 1e-6 ? normalized(cross(kUp, forward)) : kRight;
    } else {
      // Turns the last `right` by just the change in direction, then projects it so that rounding
      // cannot tilt it out of square.
      right = normalized(project_on_plane(from_to_rotation(previous, forward) * right, forward));
    }
    previous = forward;
    // The floor of 0.5 limits the stretch to double the width, reached at a turn of 120 degrees;
    // sharper corners would otherwise grow long spikes.
    frames.push_back({path[i], right, cross(forward, right), normalized(after - before),
                      1 / std::max(dot(forward, after), 0.5) - 1});
  }
  // Carried frames may come round rotated, so the last is set to the first to make the ends meet.
  if (loop) frames.back() = frames.front();
  return frames;
}

Shape swept(const Outline& section, const Path& path, double last_scale, double crease) {
  const std::vector<Frame> frames = frames_along(path);
  std::vector<Path> ribs;
  for (const Frame& frame : frames) {
    // Must come before the new rib is added, as the count of ribs is the index here. Three frames
    // with a last scale of 0.5 get 1, 0.75 and 0.5.
    const double scale = lerp(1, last_scale, ribs.size() / (frames.size() - 1.0));
    Path& rib = ribs.emplace_back();
    for (const Vec2& point : section) rib.push_back(frame.place(point * scale));
  }
  return skin(ribs, {.crease = crease, .caps = !is_loop(path)});
}

std::vector<Path> smoothed(const std::vector<Path>& ribs, int steps) {
  // Three ribs at four steps give 2 * 4 + 1 = 9 rows, with the given ribs' ends shared between
  // spans.
  std::vector<Path> result((ribs.size() - 1) * steps + 1);
  for (std::size_t column = 0; column < ribs[0].size(); ++column) {
    Path line;
    for (const Path& rib : ribs) line.push_back(rib.at(column));
    line = spline(line, steps);
    for (std::size_t row = 0; row < line.size(); ++row) result[row].push_back(line[row]);
  }
  return result;
}

}  // namespace

Shape skin(const std::vector<Path>& given, const LoftOptions& options) {
  if (given.size() < 2 || given[0].size() < 2) return {};
  const std::vector<Path> ribs = options.steps > 1 ? smoothed(given, options.steps) : given;
  // A closed rib repeats its first point as an extra column, so that u can reach 1 there. Four
  // points give u = 0, 0.25, 0.5, 0.75 and 1.
  const int rows = std::ssize(ribs), count = std::ssize(ribs[0]), columns = count + options.closed;
  Geometry result;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      result.add_point(ribs[row].at(column % count), {}, {column / (columns - 1.0), row / (rows - 1.0)});
    }
  }
  result.add_grid(rows, columns);
  // The caps are built even if they are not wanted, because the sign of the volume is taken from
  // the capped body.
  Geometry capped = result;
  if (options.closed) {
    // Reversed, so that the two caps face opposite ways.
    facet(Path(ribs.front().rbegin(), ribs.front().rend())).append_to(capped);
    facet(ribs.back()).append_to(capped);
  }
  const bool inwards = capped.volume() < -1e-12;
  Geometry& wanted = options.caps ? capped : result;
  // Reversing the whole index list also reverses the winding of each triangle, so callers may list
  // ribs in either direction.
  if (inwards) std::ranges::reverse(wanted.indices);
  return Shape(std::move(wanted)).smooth(options.crease);
}

Shape loft(const std::vector<Section>& sections, const LoftOptions& options) {
  std::size_t count = 0;
  for (const Section& section : sections) count = std::max(count, section.outline.size());
  std::vector<Path> ribs;
  for (const auto& [z, outline, center] : sections) {
    // `skin` joins points by their index, so all outlines are brought to the largest count first.
    ribs.push_back(at_depth(moved(outline.size() == count ? outline : resampled(outline, count), center), z));
  }
  return skin(ribs, options);
}

Shape surface(int u_steps, int v_steps, const std::function<Vec3(double, double)>& point) {
  Geometry result;
  for (int row = 0; row <= v_steps; ++row) {
    for (int column = 0; column <= u_steps; ++column) {
      // Both step counts must be at least 1, since they divide here.
      const Vec2 uv = Vec2(column, row) / Vec2(u_steps, v_steps);
      result.add_point(point(uv.x, uv.y), {}, uv);
    }
  }
  result.add_grid(v_steps + 1, u_steps + 1);
  return Shape(std::move(result)).smooth(100);
}

Shape extrude(const Outline& outline, double depth, double bevel) {
  const double z = depth / 2;
  if (bevel <= 0) return skin({at_depth(outline, -z), at_depth(outline, z)}, {.crease = 35});
  // A larger bevel would make the two middle ribs pass each other. Depth 2 with bevel 0.2 puts the
  // ribs at -1, -0.8, 0.8 and 1.
  bevel = std::min(bevel, z);
  const Outline face = inset(outline, bevel);
  return skin({at_depth(face, -z), at_depth(outline, bevel - z), at_depth(outline, z - bevel), at_depth(face, z)},
              {.crease = 35});
}

Shape extrude_x(const Outline& profile, double width, double bevel) {
  return extrude(profile, width, bevel).turned(0, -90, 0);
}

Shape extrude_up(const Outline& plan, double height, double bevel) {
  return extrude(plan, height, bevel).along_z().at(0, height / 2, 0);
}

Shape rim(const Outline& outline, double width, double depth) {
  const Outline hole = inset(outline, width);
  const double z = depth / 2;
  // The ribs go round the frame's cross-section and end where they began, which closes it without
  // caps.
  return skin({at_depth(hole, -z), at_depth(outline, -z), at_depth(outline, z), at_depth(hole, z), at_depth(hole, -z)},
              {.crease = 35, .caps = false});
}

Shape tube(const Path& path, double radius, int sides) { return tapered_tube(path, radius, radius, sides); }

Shape tapered_tube(const Path& path, double first_radius, double last_radius, int sides) {
  // The radius is a divisor below, so a tube that starts in a point starts with a tiny circle
  // instead.
  first_radius = std::max(first_radius, 1e-4);
  return swept(circle(first_radius, sides), path, last_radius / first_radius, 75);
}

Shape sweep(const Outline& section, const Path& path, double crease) { return swept(section, path, 1, crease); }

Shape ribbon(const Path& path, double width) {
  const std::vector<Frame> frames = frames_along(path);
  Geometry result;
  double v = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // Measures length in widths, so a texture keeps its proportions: 10 units of a ribbon 2 wide
    // take v to 5.
    if (i > 0) v += distance(frames[i - 1].position, frames[i].position) / width;
    for (const double u : {0, 1}) result.add_point(frames[i].place({(0.5 - u) * width, 0}), frames[i].up, {u, v});
  }
  result.add_grid(std::ssize(frames), 2);
  return Shape(std::move(result));
}

}  // namespace content
