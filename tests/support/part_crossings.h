#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

/// Where one part of a vehicle's model passes through another in a way that a player sees.
///
/// Parts that sink into each other are mostly meant: a wing root in a fuselage, a leg top in a trunk, a seat's feet in
/// the floor. What tells a fault from such a join is whether the sunk piece stays hidden. At each place where a
/// triangle of one part (the guest) crosses a triangle of another (the host), the side of the host's skin on which the
/// guest reaches less far is the sunk piece, or the piece that pokes out (see SunkSide). A sunk piece is looked
/// at from where it lies: when it can be seen from outside the whole model (through glass too, and so from the seats),
/// the guest shows where the host should cover it, as a part through a pane. Where it lies shut inside other parts, it
/// is a join. A piece that pokes out is a fault where it is seen with the host behind it, as a seat through the roof.
/// Crossings on faces that nobody sees, deep in the gap between two panels, are passed over.
namespace crossings {

using engine::Vec3;

struct Triangle {
  Vec3 a, b, c;  ///< in the vehicle's space; the front is the side that cross(b − a, c − a) points to
  int part = 0;
  bool see_through = false;  ///< glass and other blended finishes, through which a player sees
  bool two_sided = false;
};

/// A piece of the model as drawn: the meshes of one object, named by its path below the vehicle.
struct Part {
  std::string name;
};

/// What a vehicle shows now, near the camera: its enabled renderers in active objects, without shadows and glows.
struct Model {
  std::vector<Part> parts;
  std::vector<Triangle> triangles;
};

Model drawn_model(const engine::Object& vehicle);
/// The name that a part on that object has in a vehicle's model; for a part that shares it with a sibling, " #2" and
/// so on follow it.
std::string path_below(const engine::Object& part, const engine::Object& vehicle);

/// Along a ray of unit direction to where it meets the triangle, either side; 1e30 for a miss.
double distance_along(const Triangle& triangle, Vec3 from, Vec3 direction);
/// The triangle's point nearest to `point`.
Vec3 closest_point(const Triangle& triangle, Vec3 point);

struct Crossing {
  std::string guest, host;  ///< `guest` shows through `host`
  double depth = 0;         ///< units that the seen piece of the guest lies behind the host's surface
  Vec3 at;                  ///< where the two cross, in the vehicle's space
  Vec3 spot;                ///< the seen piece's deepest point looked at, in the vehicle's space
  Vec3 seen_along;          ///< the mean way out from it along which it is seen
};

/// How the side of a host's skin on which the guest is sunk is told from the side that it comes out on.
enum class SunkSide {
  /// By the heights of the guest's corners near the crossing above and below the host's face, the side reaching less
  /// far being the sunk piece: for rigid bodies whose parts are bolted onto thin panels, where a piece that comes out
  /// through a panel rises only a little above it. Another piece of the guest than the one that crosses counts below
  /// the face only where the host lies over it, as it does not over teeth that hang below a snout set into a nose.
  kHeights,
  /// By how far the guest's surface reaches on each side, walked from the crossing up to the host's skin: for bodies
  /// with limbs, whose roots stand out of a trunk's flank only a little before the limb runs on along it.
  kWalk,
};

struct Rules {
  /// Depth below which a crossing is not told apart from two parts that touch, in units.
  double tolerance = 0.03;
  SunkSide sunk_side = SunkSide::kHeights;
  /// Whether the pair of parts is looked at; all are by default.
  std::function<bool(const Part&, const Part&)> pairs;
};

/// The deepest seen crossing of each pair of parts, deepest first.
std::vector<Crossing> seen_crossings(const Model& model, const Rules& rules = {});

/// One line for each: "guest through host: depth at (x, y, z)".
std::string describe(const std::vector<Crossing>& found);

}  // namespace crossings
