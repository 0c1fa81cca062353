#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/casts.h"

namespace engine {

/// The solid form of a body, or of any object with colliders, kept in its object's own axes, to be tried at places
/// where it does not stand.
class BodyForm {
 public:
  /// The enabled solid colliders at and below `root`, as they stand now. It skips itself where it stands.
  static BodyForm of(const Object& root);
  /// Upright, from its origin at the soles up, for a body of that layer that is not made yet.
  static BodyForm capsule(double radius, double height, int layer);

  /// It overlaps no solid that it meets, with its origin at that pose, nor comes within `margin` units of one above its
  /// floor; resting on the ground is no overlap.
  bool fits(const Pose& pose, double margin = 0) const;
  /// The solids that it would overlap there.
  std::vector<Collider*> overlaps(const Pose& pose, double margin = 0) const;
  /// One bit for each layer that one of its parts meets.
  std::uint32_t layers() const;
  const Object* own() const { return own_; }

 private:
  struct Part {
    std::vector<Vec3> points, normals;  ///< in the root's unscaled axes
    std::vector<std::vector<int>> faces;
    double radius = 0;
    std::uint32_t layers = ~0u;  ///< what it meets
  };

  std::vector<Part> parts_;
  const Object* own_ = nullptr;
};

/// How far to look for room for a body, and by which way it gets there.
struct RoomSearch {
  /// Where the body comes from, such as the middle of the vehicle that it leaves. The way from there to the room, at
  /// `way_height` above the room's floor, crosses no solid but `passable`, so that the room is never on the far side of
  /// a wall. With none, any room will do.
  std::optional<Vec3> way_from;
  double way_height = 0.8;  ///< units: over kerbs and steps, under a rim or a wall
  const Object* passable = nullptr;
  double reach = 10;     ///< units aside, at most
  double rise = 6;       ///< units up, at most
  double spacing = 0.5;  ///< units between the places tried
  double margin = 0;     ///< units of room to keep round it, such as a walker's stride
  double way_on = 0;     ///< units of open way that lead on from the room at `way_height`, one way or another
};

/// The place nearest `wanted` where `form` has room, turned as `wanted` is: that place itself where it fits, or else
/// the first that fits of rings of places about it, at its height and then higher, where climbing a unit counts as
/// going five aside. Empty when there is none within reach.
std::optional<Vec3> free_room(const BodyForm& form, const Pose& wanted, const RoomSearch& search = {});

}  // namespace engine
