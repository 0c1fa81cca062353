#pragma once

#include "content/kit/model.h"
#include "content/world/plan/area.h"
#include "engine/render/occluders.h"
#include "game/city/streaming/world_streamer.h"
#include "game/vehicle/ground_materials.h"

namespace content {

/// From how far away a thing is drawn.
enum class Sight { kFar, kMiddle, kShort, kNear };

/// Something that the world has by the hundred.
struct Prop {
  Model model;
  double reach = 300;  ///< as far as `model` is drawn
  /// A few triangles that stand for it from afar. They are drawn from near too, so they must hide inside the model.
  Model core;
  Vec3 solid;         ///< the size of a box that stands on its origin; none if cars pass through it
  Vec3 solid_offset;  ///< of that box's foot from the origin
  /// The box, standing on its origin, whose shadow the sun throws; without a height, that of `solid`.
  Vec3 shadow;
  double shadow_lift = 0;  ///< how high the box's foot is: a tree's crown, a shelter's roof
  /// More solid boxes, for what stands out of `solid` above a walker's head: a lamp's arm and head, a sign's board.
  struct Block {
    Vec3 size, foot;  ///< `foot` is the middle of its bottom
  };
  std::vector<Block> blocks;
  /// Solid as these faces, where no box would keep close to it: a dome.
  Shape shell;
};

/// The same, solid as the box round its model from its foot up: for what is in the way wherever it is touched.
Prop solid_as_drawn(Prop prop);

/// Whether the weather has covered the land.
bool is_snowed_over();
/// Whether the ride is in the rain, which leaves the roads wet.
bool is_rained_on();
/// For patches of shade on the ground, as dark as their colour's alpha.
const MaterialPtr& shadow_material();
/// The same for the sun's shadows that a `Scenery` lays.
const MaterialPtr& sun_shadow_material();
/// As far as a house's shadow falls from its middle.
inline constexpr double kShadowReach = 170;

/// Something that throws the sun's shadow, in its scenery's space.
struct ShadowCaster {
  Area footprint;
  double height;
  double lift = 0;  ///< the height of its foot, which throws the near edge of the shadow
};

/// Collects what a cell or a place is made of. One description serves twice: for its solids and for its looks.
class Scenery {
 public:
  /// `root` stands where the origin is to be.
  /// What it shows lies open to the weather unless `sheltered`: the insides of buildings, tunnels and caves.
  Scenery(Object& root, WorldStreamer::Aspect aspect, bool sheltered = false);

  /// False while only the solids are wanted: a chance to skip work.
  bool drawn() const { return drawn_; }
  /// For what moves or needs a name of its own.
  Object& root() const { return root_; }
  /// A point of the world in its own space.
  Vec3 local(Vec3 world_point) const { return root_.to_local(world_point); }
  Vec3 on_ground(Vec2 map_point) const;

  /// Only seen.
  Scenery& add(const Shape& shape, const Finish& finish, Sight sight = Sight::kFar);
  /// The same, for what takes the weather otherwise than the rest of the scenery.
  Scenery& add(const Shape& shape, const Finish& finish, Sight sight, Exposure exposure);
  Scenery& add(const Model& model, Vec3 position = {}, double yaw = 0, Sight sight = Sight::kFar, double scale = 1);
  /// Seen, and solid as the box round it.
  Scenery& block(const Shape& shape, const Finish& finish, Sight sight = Sight::kFar);
  /// Seen, and solid in every triangle.
  Scenery& shell(const Shape& shape, const Finish& finish);
  /// The same for something to drive or walk on.
  Scenery& floor(const Shape& shape, const Finish& finish, Ground surface = kAsphalt);
  Scenery& put(const Prop& prop, Vec3 position, double yaw = 0, double scale = 1, Color tint = kWhite);

  /// The shadow that the sun throws on level ground from something of that footprint. Blocks cast their own.
  /// Where shadows overlap, even those of other sceneries, the ground is no darker.
  void cast_shadow(const Area& footprint, double height);
  /// For a cell of the world, which lays the shadows of all the houses that fall within the area, and lays no other.
  /// Everything else keeps its own shadows off those.
  void shade_for_houses_within(const Area& area) {
    shadow_limits_ = area;
    shades_for_houses_ = true;
  }

  // Only felt.
  void solid_box(Vec3 center, Vec3 size, double yaw = 0, std::string_view name = "Obstacle");
  void solid_floor(const Geometry& geometry, Ground surface);
  /// Solid as these faces, that stand in the way of what comes at them: a roof's slopes.
  void solid_shell(const Geometry& geometry);
  /// Only seen: a box as solid and opaque as a house, behind which nothing needs to be drawn.
  void hide_behind(Vec3 center, Vec3 size, double yaw = 0);

  /// Makes the renderers and colliders.
  void finish();

 private:
  struct Triangles {
    std::vector<Vec3> points;
    std::vector<std::uint32_t> indices;
    std::vector<int> surfaces;

    void add(const Geometry& geometry, Ground surface);
  };

  void lay_shadows();

  Object& root_;
  bool drawn_;
  Exposure exposure_;
  std::array<Model, 4> models_;  ///< by sight
  std::vector<std::pair<const Prop*, std::vector<Placement>>> copies_;
  Triangles floors_, shells_;
  std::vector<Occluders::Box> occluders_;
  std::vector<ShadowCaster> casters_, prop_casters_;
  Area shadow_limits_;
  bool shades_for_houses_ = false;
};

}  // namespace content
