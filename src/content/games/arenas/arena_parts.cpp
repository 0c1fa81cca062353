/*
 * Supplies the common pieces of the car arenas: a hidden root with a deferred builder, a collider
 * made from a shape, trigger zones that decide a round, a gate and a starting pose. An arena
 * creates its root first and takes start poses from it at once; the builder adds the rest later.
 */
#include "content/games/arenas/arena_parts.h"

#include "content/kit/signs.h"
#include "content/vehicles/models/car_model.h"
#include "engine/physics/collider.h"
#include "game/foundation/layers_and_tags.h"
#include "game/group_games/rounds/car_round.h"

namespace content {

Object& add_arena_space(std::string_view name, const Pose& pose, Builder build) {
  Object& space = create_object(name, pose).set_active(false);
  space.add<BuildWhenShown>(std::move(build));
  return space;
}

void make_solid(Object& arena, const Shape& shape) {
  // The indices refer to points by position in the list, so every point is copied in order,
  // without merging duplicates.
  Geometry geometry = shape.geometry();
  std::vector<Vec3> points;
  for (const Geometry::Point& point : geometry.points) points.push_back(point.position);
  arena.add_child("Solid").set_tag(kLandTag).add<MeshCollider>(std::move(points), std::move(geometry.indices));
}

void add_zone(Object& arena, Outcome outcome, Vec3 center, Vec3 size, double yaw) {
  Object& zone = arena.add_child(outcome == Outcome::kWins ? "Finish" : "Out", center, {0, yaw, 0});
  // A trigger lets cars pass into the box instead of stopping them. Centre and yaw are in the
  // arena's space.
  zone.set_layer(kPassedLayer).add<BoxCollider>(size).set_trigger();
  zone.add<Detector_Gameover_koshticar>().Is_Win_Detector = outcome == Outcome::kWins;
}

// The board is 1.4 narrower than the gate, one post radius at either end, so it fits between the
// posts.
Model gate(double width, std::string_view text, Tint color, std::string_view icon) {
  constexpr double kHeight = 13, kBoard = 4;
  return Model(cylinder(0.7, kHeight + kBoard, 8).standing().at(width / 2, 0, 0).mirror_x(), lamp(color))
      .add(sphere(1.2, 8).at(width / 2, kHeight + kBoard, 0).mirror_x(), lamp(kWhite))
      .add(sign_board(text, width - 1.4, kBoard, {.background = color, .icon = std::string(icon), .depth = 0.5}),
           {0, kHeight + kBoard / 2 - 0.6, 0});
}

Pose start_point(const Object& arena, Vec3 on_floor, double yaw) {
  // The extra 0.2 lets a car settle onto the floor rather than start inside it. The yaw is added
  // to the arena's own rotation.
  return {arena.to_world(on_floor + kUp * (kCarOriginHeight + 0.2)), arena.rotation() * euler(0, yaw, 0)};
}

}  // namespace content
