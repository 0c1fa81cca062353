/*
 * Keeps a collider's form and its place on its body, and derives from them the world-space points,
 * bounds and surface speeds that the searches ask for. `read_object` takes both afresh, and
 * `follow_object` calls it once a pose between collider and body has been written.
 * `place_in_world` fills a cached copy on demand, which holds for one showing of the body. A shape
 * that slid on its body keeps its earlier placing until `hold_still`, so that `velocity_at` can
 * count the slide.
 */
#include "engine/physics/world/shape.h"

#include "engine/physics/geometry/triangle_mesh.h"
#include "engine/physics/world/body.h"

namespace engine::physics {
namespace {

constexpr double kLongestSlide = 0.5;  ///< units in a step; a shape that moves farther on its body has jumped

Placing local_placing(const Object& object) {
  Placing placing = Placing::of({object.local_position(), object.local_rotation()});
  for (int i = 0; i < 3; ++i) placing.basis[i] *= object.local_scale()[i];
  return placing;
}

/// From local poses alone, so that the body's own motion adds no rounding.
Placing placing_within(const Object& object, const Object& holder) {
  // `holder` must be the object or one of its ancestors, for the climb ends nowhere else.
  if (&object != &holder) return placing_within(*object.parent(), holder) * local_placing(object);
  // Takes the holder's turn out of its basis and leaves its scale: under a holder scaled by 2, a
  // child at x = 1 lies at 2.
  return {glm::mat3_cast(glm::conjugate(holder.rotation())) * holder.basis(), {}};
}

}  // namespace

void Shape::become(Polytope polytope, double radius) {
  polytope_ = std::make_shared<Polytope>(std::move(polytope));
  radius_ = radius;
}

void Shape::become(std::shared_ptr<const Polytope> polytope) { polytope_ = std::move(polytope); }

void Shape::become(std::shared_ptr<const TriangleMesh> mesh) { mesh_ = std::move(mesh); }

void Shape::read_object() {
  const Object& object = collider.object();
  const Vec3 scale = object.scale();
  if (!described_scale_ || distance(scale, *described_scale_) > 1e-9) {
    collider.describe(*this, scale);
    described_scale_ = scale;
  }
  placing_ = body ? placing_within(object, body->object()) : Placing{object.basis(), object.position()};
  pose_writes_ = count_pose_writes();
  // The cached copy came from the old placing, which the body's showing count would not reveal.
  placed_for_.reset();

  Bounds own = mesh_ ? mesh_->bounds() : Bounds{};
  if (polytope_) {
    for (Vec3 point : polytope_->points) own.add(point);
  }
  // A form flattened along one axis has a determinant of 0 and gets empty bounds.
  const bool has_size = std::abs(glm::determinant(placing_.basis)) > 1e-18 && is_finite(placing_.origin);
  local_bounds_ = has_size ? grown(placing_ * own, radius_) : Bounds{};
  const Vec3 size = own.size() * scale;
  // The radius is in world units already, so it is added unscaled: a lone point with radius 0.5 is
  // 1 thick.
  thickness_ = std::min({size.x, size.y, size.z}) + 2 * radius_;
}

std::uint32_t Shape::count_pose_writes() const {
  std::uint32_t writes = 0;
  if (!body) return writes;
  // Stops short of the body's own object, whose moves carry the shape along without shifting it
  // there.
  for (const Object* each = &collider.object(); each != &body->object(); each = each->parent()) {
    writes += each->pose_writes();
  }
  return writes;
}

bool Shape::follow_object() {
  if (pose_writes_ == count_pose_writes()) return false;
  const Placing before = placing_;
  const bool had_size = !local_bounds_.empty();
  read_object();
  const auto same = [](Vec3 a, Vec3 b) { return distance(a, b) < 1e-9; };
  if (same(before.origin, placing_.origin) && same(before.basis[0], placing_.basis[0]) &&
      same(before.basis[1], placing_.basis[1]) && same(before.basis[2], placing_.basis[2])) {
    return false;
  }
  // Keeps the first placing since `hold_still`, so several moves add up to one slide.
  if (!was_placed_ && had_size) was_placed_ = before;
  return true;
}

Bounds Shape::bounds() const { return body ? body->shown_placing() * local_bounds_ : local_bounds_; }

void Shape::place_in_world() const {
  const std::uint64_t showing = body ? body->showings() : 0;
  if (placed_for_ == showing) return;
  placed_for_ = showing;
  to_world_ = body ? body->shown_placing() * placing_ : placing_;
  from_world_ = to_world_.inverted();
  if (!polytope_) return;
  points_ = polytope_->points;
  normals_ = polytope_->normals;
  for (Vec3& point : points_) point = to_world_ * point;
  // Normals take the inverse transposed, here as a row times the inverse. Under scale (2, 1, 1)
  // the direction (1, 1, 0) becomes (0.5, 1, 0) before normalizing, still square to its face.
  for (Vec3& normal : normals_) normal = glm::normalize(normal * from_world_.basis);
}

Convex Shape::convex() const {
  place_in_world();
  return {points_, normals_, polytope_->faces, radius_};
}

void Shape::collect(const Bounds& box, Vec3 motion, std::vector<Piece>& pieces) const {
  if (!mesh_) return void(pieces.emplace_back(convex(), collider.surface()));
  place_in_world();
  mesh_->collect(from_world_ * box, from_world_.basis * motion, to_world_, collider.surface(), pieces);
}

Vec3 Shape::velocity_at(Vec3 point) const {
  if (!body) return {};
  const Vec3 carried = body->velocity_at(point);
  if (!was_placed_) return carried;
  place_in_world();
  // Finds where this same spot of the shape would be under the old placing. A slide of 0.1 counted
  // over 0.05 s of frames adds 2 units/s.
  const Vec3 slide = point - body->shown_placing() * (*was_placed_ * (from_world_ * point));
  return length(slide) < kLongestSlide ? carried + slide / (slide_time_ > 0 ? slide_time_ : kStepTime) : carried;
}

void for_each_listener(const Shape& shape, const std::function<void(Object&)>& tell) {
  Object& own = shape.collider.object();
  Object* holder = shape.body ? &shape.body->object() : nullptr;
  tell(own);
  if (holder && holder != &own) tell(*holder);
}

}  // namespace engine::physics
