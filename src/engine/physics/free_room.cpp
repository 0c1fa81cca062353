#include "engine/physics/free_room.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/world/world.h"

namespace engine {
namespace {

using physics::Placing;
using physics::Shape;

constexpr double kRestingDepth = 0.05;  ///< units that a body may sink into what it stands on or leans against
constexpr double kClimbCost = 5;        ///< units aside that a unit up counts as
constexpr double kLongestFall = 60;     ///< units below a place where the floor that it falls to is looked for
constexpr double kWayRadius = 0.3;      ///< units: no gap narrower than twice that is a way

/// The first solid that a ball cast from one point to another meets, but the body itself and what it may pass.
std::optional<CastHit> first_met(const BodyForm& form, Vec3 from, Vec3 to, const RoomSearch& search,
                                 double radius = 0) {
  if (distance(from, to) < 1e-6) return std::nullopt;
  for (const CastHit& hit : sphere_cast_all(from, radius, to - from, distance(from, to), {.layers = form.layers()})) {
    const Object& met = hit.collider->object();
    const bool passable = search.passable && met.is_within(*search.passable);
    if (!passable && !(form.own() && met.is_within(*form.own()))) return hit;
  }
  return std::nullopt;
}

/// `way_height` above the floor that a body falls to from there, or its own height if that is lower.
Vec3 above_floor(const BodyForm& form, Vec3 point, const RoomSearch& search) {
  const Vec3 top = point + kUp * search.way_height;
  const auto floor = first_met(form, top, top - kUp * (search.way_height + kLongestFall), search);
  return floor ? Vec3{point.x, std::min(point.y, floor->point.y), point.z} + kUp * search.way_height : top;
}

/// The way from where the body comes from to where it comes to rest crosses nothing solid that it may not pass, nor
/// squeezes past one: neither from the middle of what it leaves, nor at walking height. Casts skip what they start in
/// or touch, such as the top of a rim that the middle is level with, so it takes both.
bool reached(const BodyForm& form, Vec3 place, const RoomSearch& search) {
  if (!search.way_from) return true;
  const Vec3 to = above_floor(form, place, search);
  return !first_met(form, *search.way_from, to, search, kWayRadius) &&
         !first_met(form, above_floor(form, *search.way_from, search), to, search, kWayRadius);
}

/// Some straight way leads on from where the body comes to rest, wide enough for it and its margin, and lifted over
/// kerbs, so that it is not shut in a pocket.
bool leads_on(const BodyForm& form, const Pose& place, const RoomSearch& search) {
  constexpr int kWays = 16;
  if (search.way_on <= 0) return true;
  const Vec3 from = above_floor(form, place.position, search);
  for (int way = 0; way < kWays; ++way) {
    const double turn = 2 * std::numbers::pi * way / kWays;
    const Vec3 along{std::sin(turn), 0, std::cos(turn)};
    bool open = true;
    for (double gone = search.spacing; open && gone < search.way_on + 1e-9; gone += search.spacing)
      open = form.fits({from + along * gone, place.rotation}, search.margin);
    if (open) return true;
  }
  return false;
}

}  // namespace

BodyForm BodyForm::of(const Object& root) {
  physics::World& world = physics::world();
  world.catch_up();
  BodyForm form;
  form.own_ = &root;
  const Placing from_world = Placing::of(root.pose()).inverted();
  for (const Collider* collider : root.all_in_children<Collider>()) {
    const Shape& shape = Shape::of(*collider);
    if (!collider->enabled() || collider->is_trigger() || shape.id == 0) continue;
    const Placing frame = from_world * (shape.body ? Placing::of(shape.body->object().pose()) : Placing{});
    physics::Polytope box;
    const physics::Polytope* polytope = shape.polytope();
    if (!polytope) {
      // A mesh that rides on a body is tried as its bounds.
      box = physics::box_polytope(shape.local_bounds().size(), shape.local_bounds().center());
      polytope = &box;
    }
    const Placing carry = shape.polytope() ? frame * shape.placing() : frame;
    const Placing back = carry.inverted();
    Part& part = form.parts_.emplace_back();
    for (const Vec3& point : polytope->points) part.points.push_back(carry * point);
    for (const Vec3& normal : polytope->normals) part.normals.push_back(glm::normalize(normal * back.basis));
    part.faces = polytope->faces;
    part.radius = shape.polytope() ? shape.radius() : 0;
    part.layers = world.layers_met_by(collider->object().layer());
  }
  return form;
}

BodyForm BodyForm::capsule(double radius, double height, int layer) {
  BodyForm form;
  form.parts_.push_back({.points = {kUp * radius, kUp * std::max(radius, height - radius)},
                         .radius = radius,
                         .layers = physics::world().layers_met_by(layer)});
  return form;
}

std::vector<Collider*> BodyForm::overlaps(const Pose& pose, double margin) const {
  // Grown by the margin and lifted as much, so that its underside stays where it was.
  const Placing at = Placing::of({pose.position + kUp * margin, pose.rotation});
  std::vector<Collider*> found;
  std::vector<Vec3> points, normals;
  for (const Part& part : parts_) {
    points.clear();
    normals.clear();
    for (const Vec3& point : part.points) points.push_back(at * point);
    for (const Vec3& normal : part.normals) normals.push_back(pose.rotation * normal);
    const physics::Convex placed{points, normals, part.faces, part.radius + margin};
    for (Collider* each : overlap(placed, {.layers = part.layers, .skip = own_}, kRestingDepth)) {
      if (!std::ranges::count(found, each)) found.push_back(each);
    }
  }
  return found;
}

bool BodyForm::fits(const Pose& pose, double margin) const { return overlaps(pose, margin).empty(); }

std::uint32_t BodyForm::layers() const {
  std::uint32_t all = 0;
  for (const Part& part : parts_) all |= part.layers;
  return all;
}

std::optional<Vec3> free_room(const BodyForm& form, const Pose& wanted, const RoomSearch& search) {
  struct Place {
    Vec3 position;
    double cost;
  };
  // Each ring starts on the side away from where the body comes from, the way that it was to step.
  const Vec3 out = search.way_from ? flat(wanted.position - *search.way_from) : Vec3{};
  const double first_turn = length(out) > 1e-6 ? std::atan2(out.x, out.z) : 0;
  std::vector<Place> places;
  const int rings = static_cast<int>(search.reach / search.spacing),
            levels = static_cast<int>(search.rise / search.spacing);
  for (int level = 0; level <= levels; ++level) {
    for (int ring = 0; ring <= rings; ++ring) {
      const double aside = ring * search.spacing, up = level * search.spacing;
      const int count = ring == 0 ? 1 : static_cast<int>(std::ceil(2 * std::numbers::pi * aside / search.spacing));
      for (int i = 0; i < count; ++i) {
        // Both ways round in turn, so that neither side is favoured.
        const double turn = first_turn + 2 * std::numbers::pi * ((i + 1) / 2) / count * (i % 2 ? 1 : -1);
        const Vec3 offset{std::sin(turn) * aside, up, std::cos(turn) * aside};
        places.push_back({wanted.position + offset, aside + kClimbCost * up});
      }
    }
  }
  std::ranges::stable_sort(places, {}, &Place::cost);
  for (const Place& place : places) {
    if (form.fits({place.position, wanted.rotation}, search.margin) && reached(form, place.position, search) &&
        leads_on(form, {place.position, wanted.rotation}, search))
      return place.position;
  }
  return std::nullopt;
}

}  // namespace engine
