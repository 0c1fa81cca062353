/*
 * Measures how far apart two convex solids are, how deep they overlap, and when a moving one meets
 * another. A solid is a core of points swollen by a radius: Bullet sees only the cores, and the
 * radii are subtracted afterwards. Normals point from `b` towards `a`, and a negative distance is
 * an overlap.
 */
#include "engine/physics/geometry/convex.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/geometry/bullet_math.h"

namespace engine::physics {
namespace {

constexpr double kTouch = 1e-4;  ///< a sweep ends this near, while the direction between the two is still sharp

/// Shows Bullet the core of a solid, measured from `origin`.
class Core final : public btConvexInternalShape {
 public:
  // The custom type makes Bullet call the support function overridden below. Only a reference to
  // the solid is kept, so it must outlive the Core.
  Core(const Convex& solid, Vec3 origin) : solid_(solid), origin_(origin) { m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE; }

  btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
    return to_bullet(solid_.farthest(from_bullet(direction)) - origin_);
  }
  void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* points,
                                                         int count) const override {
    for (int i = 0; i < count; ++i) points[i] = localGetSupportingVertexWithoutMargin(directions[i]);
  }
  void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
  const char* getName() const override { return "Core"; }

 private:
  const Convex& solid_;
  Vec3 origin_;
};

/// Nothing when the cores touch or overlap.
std::optional<Gap> gap_between_cores(const Convex& a, const Convex& b, Vec3 shift_of_a, Vec3 guess) {
  // Coordinates are taken relative to a point of `a`, which keeps them small far from the world's
  // origin. Instead of moving `a`, the shift is subtracted from `b`, and added back to the witness
  // point.
  const Vec3 origin = a.points[0];
  const Core first(a, origin), second(b, origin + shift_of_a);
  const btTransform& still = btTransform::getIdentity();
  btGjkEpaSolver2::sResults found;
  if (!btGjkEpaSolver2::Distance(&first, still, &second, still, to_bullet(guess), found) || found.distance < 1e-7) {
    return std::nullopt;
  }
  // Cores 0.5 apart with radii 0.3 and 0.4 give -0.2: the solids can overlap while their cores do
  // not.
  return Gap{from_bullet(found.normal), found.distance - a.radius - b.radius,
             from_bullet(found.witnesses[0]) + origin + shift_of_a};
}

}  // namespace

Vec3 Convex::farthest(Vec3 direction) const {
  const Vec3* best = points.data();
  double most = dot(*best, direction);
  for (const Vec3& point : points.subspan(1)) {
    if (const double along = dot(point, direction); along > most) most = along, best = &point;
  }
  return *best;
}

Bounds Convex::bounds() const {
  Bounds all;
  for (Vec3 point : points) all.add(point);
  return grown(all, radius);
}

Convex Piece::convex() const {
  // A lone triangle gets a face for each winding, so that it counts from both sides.
  static const std::vector<int> kBothSides[] = {{0, 1, 2}, {2, 1, 0}};
  return whole_.points.empty() ? Convex{corners_, normals_, kBothSides} : whole_;
}

bool clears_a_face(const Convex& a, const Convex& b, Vec3 motion, double margin) {
  for (std::size_t i = 0; i < b.normals.size(); ++i) {
    const Vec3 normal = b.normals[i];
    // Motion towards the face raises the level that `a` must stay above: a face at 1, margin 0.1
    // and motion of 2 against the normal give 3.1. False does not prove that they meet, as only
    // faces of `b` are tried.
    const double level = dot(normal, b.points[b.faces[i][0]]) + margin - std::min(0.0, dot(normal, motion));
    if (dot(normal, a.points[0]) > level && -a.reach(-normal) > level) return true;
  }
  return false;
}

Gap gap_between(const Convex& a, const Convex& b) {
  if (const auto gap = gap_between_cores(a, b, {}, kUp)) return *gap;

  // The search for the deepest point can fail on solids that only just touch, so the faces have their say too.
  Gap best{kUp, room_along(a, b, kUp), a.farthest(-kUp)};
  // The greatest room wins, so among overlaps the shallowest: -0.1 beats -0.5.
  const auto consider = [&](Vec3 normal) {
    const double room = room_along(a, b, normal);
    if (room > best.distance) best = {normal, room, a.farthest(-normal)};
  };
  for (Vec3 normal : b.normals) consider(normal);
  for (Vec3 normal : a.normals) consider(-normal);

  const Vec3 origin = a.points[0];
  const Core first(a, origin), second(b, origin);
  const btTransform& still = btTransform::getIdentity();
  btGjkEpaSolver2::sResults found;
  if (btGjkEpaSolver2::Penetration(&first, still, &second, still, to_bullet(best.normal), found, false)) {
    // Bullet's normal competes by the same measure as the faces, but its witness point is taken
    // whichever normal wins.
    if (const Vec3 normal = normalized(from_bullet(found.normal)); normal != Vec3{}) consider(normal);
    best.core_point = from_bullet(found.witnesses[0]) + origin;
  }
  return best;
}

std::optional<Impact> sweep(const Convex& a, const Convex& b, Vec3 motion) {
  // The distance of -1 stands if the cores already touch at the start.
  Impact impact{0, {kUp, -1, {}}};
  for (int tries = 0; tries < 32; ++tries) {
    const auto gap = gap_between_cores(a, b, motion * impact.share, impact.gap.normal);
    if (!gap) break;
    impact.gap = *gap;
    if (gap->distance <= kTouch) break;
    const double closing = -dot(gap->normal, motion);
    // Also catches motion that does not close the gap, so the division below has a positive
    // divisor. With a gap of 1 and a head-on motion of 4, the share becomes just under 0.25, and
    // the next round ends within `kTouch`.
    if (gap->distance - kTouch / 2 >= closing * (1 - impact.share)) return std::nullopt;
    impact.share += (gap->distance - kTouch / 2) / closing;
  }
  return impact;
}

}  // namespace engine::physics
