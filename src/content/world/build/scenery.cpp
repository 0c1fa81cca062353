#include "content/world/build/scenery.h"

#include <utility>

#include "content/world/plan/houses.h"
#include "content/world/plan/relief.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/listed.h"
#include "engine/render/mesh.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/saved/run_time.h"

namespace content {
namespace {

constexpr double kSightRanges[] = {1e30, 1400, 640, 320};

/// Props stand in the open wherever they are, so their shared meshes are marked once, before they are first drawn.
void open_to_weather(const Prop& prop) {
  for (const MeshPart& part : prop.model.parts()) {
    const std::vector<Vertex>& vertices = part.mesh->vertices();
    if (vertices.empty() || exposure_of(vertices.front().normal) == Exposure::kOpen) continue;
    for (Vertex& vertex : part.mesh->edit_vertices()) vertex.normal = with_exposure(vertex.normal, Exposure::kOpen);
  }
}

/// Units apart in height, within which two shadows lie on the same ground.
constexpr double kSameGround = 1;

/// How dark the sun's shadows are under the sky of the moment; none without a sun.
Color shade_now() { return rgb(0x0a1430, 0.36 * inverse_lerp(0.25, 0.55, environment().sunlight.r)); }

/// How far a shadow falls at the lowest sun, times the height of what throws it.
constexpr double kLongest = 1.6;

/// A caster as a shadow keeps it for laying again under another sky. Every footprint is a rectangle, and floats in
/// the scenery's space hold it in a quarter of the bytes of an outline of doubles.
struct KeptCaster {
  std::array<glm::vec2, 4> corners;
  float height, lift;

  explicit KeptCaster(const ShadowCaster& caster) : height(caster.height), lift(caster.lift) {
    const Outline& outline = caster.footprint.corners();
    for (std::size_t k = 0; k < corners.size(); ++k) corners[k] = outline[std::min(k, outline.size() - 1)];
  }
};

/// Where the sun throws the shadow of that footprint on level ground, in the space of `root`.
Outline shadow_of(const Object& root, const KeptCaster& caster) {
  const Vec3 sun = root.direction_to_local(environment().to_sun);
  const Vec2 fall = on_map(clamp_length(flat(sun) / -std::max(sun.y, 0.01), kLongest));
  const Outline corners(caster.corners.begin(), caster.corners.end());
  return Area(joined({moved(corners, fall * double(caster.lift)), moved(corners, fall * double(caster.height))}))
      .corners();
}

/// The box on the map that holds a caster's shadow at every hour.
Area reach_of(const ShadowCaster& caster) {
  const Vec2 fall(kLongest * std::max(caster.height, caster.lift));
  return Area::between(caster.footprint.low() - fall, caster.footprint.high() + fall);
}

Outline on_the_map(const Object& root, const Outline& local) {
  Outline corners;
  for (const Vec2& corner : local) corners.push_back(on_map(root.to_world(at_level(corner, 0))));
  return corners;
}

/// Patches for the shadows, less what is `laid` already; what they cover is added to that.
Geometry patches_for(const std::vector<Area>& shadows, std::vector<Area>& laid) {
  constexpr double kLeastArea = 0.01;  // square units
  Geometry patches;
  for (const Area& shadow : shadows) {
    std::vector<Outline> pieces{shadow.corners()};
    // Each piece is cut by the first patch that it overlaps until it overlaps none, the shadow's own included.
    for (int cuts = 0; !pieces.empty() && cuts < 10'000; ++cuts) {
      const Outline piece = std::move(pieces.back());
      pieces.pop_back();
      if (std::abs(signed_area(piece)) < kLeastArea) continue;
      const Area outline(piece);
      const auto covering = std::ranges::find_if(laid, [&](const Area& patch) {
        return patch.overlaps(outline) && std::abs(signed_area(patch.inside(piece))) >= kLeastArea;
      });
      if (covering != laid.end()) {
        std::ranges::move(covering->outside(piece), std::back_inserter(pieces));
        continue;
      }
      const std::uint32_t first = patches.points.size();
      for (const Vec2& corner : piece) patches.add_point(at_level(corner, 0.03), kUp);
      for (std::uint32_t k = 2; k < piece.size(); ++k) patches.add_triangle(first, first + k, first + k - 1);
      laid.push_back(outline);
    }
  }
  return patches;
}

/// The sun's shadows of a place or a building, which lie on those of the houses and of each other only once. They are
/// laid afresh whenever the sky changes: what is built before the hour is set would keep another hour's shadows.
class SunShadows final : public Listed<SunShadows> {
 public:
  explicit SunShadows(const std::vector<ShadowCaster>& casters) : casters_(casters.begin(), casters.end()) {}
  /// For a cell's props, whose cell already knows the houses that may shade its ground.
  SunShadows(const std::vector<ShadowCaster>& casters, const std::vector<ShadowCaster>& houses)
      : casters_(casters.begin(), casters.end()), houses_given_(true) {
    Vec2 low{1e30}, high{-1e30};
    for (const ShadowCaster& caster : casters) {
      const Area reach = reach_of(caster);
      low = glm::min(low, reach.low());
      high = glm::max(high, reach.high());
    }
    // The houses whose shadows can meet none of these at any hour would only be reckoned and left out.
    for (const ShadowCaster& house : houses) {
      const Area reach = reach_of(house);
      if (glm::all(glm::lessThanEqual(reach.low(), high)) && glm::all(glm::lessThanEqual(low, reach.high())))
        houses_.emplace_back(house);
    }
    houses_.shrink_to_fit();
  }

  void lay();

 private:
  /// The patches of the pieces laid, as `lay` made them.
  MeshPtr mesh_of_pieces() const;
  void after_frame() override;
  bool is_laid_for_this_sky() const { return environment().to_sun == sun_ && shade_now() == shade_; }
  /// What the houses and the others shade of what these would.
  std::vector<Area> laid_near(const std::vector<Area>& shadows) const;

  /// A piece laid, by its box on the map and where its corners end in `corners_`.
  struct Piece {
    glm::vec2 low, high;
    std::uint32_t end;
  };
  void forget_pieces();

  std::vector<KeptCaster> casters_, houses_;
  bool houses_given_ = false;
  std::vector<Piece> pieces_;
  std::vector<glm::vec2> corners_;  ///< of the pieces, on the map from `origin_`, where floats hold them closely
  Vec2 origin_;
  Vec3 sun_;
  Color shade_;
};

void SunShadows::lay() {
  MeshRenderer& renderer = object().get_or_add<MeshRenderer>();
  renderer.max_distance = kSightRanges[static_cast<int>(Sight::kNear)];
  renderer.parts.clear();
  forget_pieces();
  origin_ = on_map(object().position());
  sun_ = environment().to_sun;
  shade_ = shade_now();
  if (shade_.a <= 0) return;
  std::vector<Area> shadows;
  for (const KeptCaster& caster : casters_) shadows.emplace_back(shadow_of(object(), caster));
  std::vector<Area> laid = laid_near(shadows);
  const std::size_t others = laid.size();
  Geometry patches = patches_for(shadows, laid);
  if (patches.indices.empty()) return;
  for (std::size_t i = others; i < laid.size(); ++i) {
    Piece piece{glm::vec2(1e30f), glm::vec2(-1e30f), 0};
    for (const Vec2& corner : on_the_map(object(), laid[i].corners())) {
      corners_.emplace_back(corner - origin_);
      piece.low = glm::min(piece.low, corners_.back());
      piece.high = glm::max(piece.high, corners_.back());
    }
    piece.end = corners_.size();
    pieces_.push_back(piece);
  }
  pieces_.shrink_to_fit();
  corners_.shrink_to_fit();
  // Most cells' props are never within sight of their shadows: the mesh is made from the pieces when first drawn.
  const MeshParts parts = Model(Shape(std::move(patches)).colored(shade_), sun_shadow_material()).parts();
  for (const MeshPart& part : parts) {
    auto made = [shadows = Ref<SunShadows>(this)](std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
      if (!shadows) return;
      const MeshPtr mesh = shadows->mesh_of_pieces();
      vertices = mesh->vertices();
      indices = mesh->indices();
    };
    renderer.parts.push_back(
        {std::make_shared<Mesh>(part.mesh->bounds(), part.mesh->triangle_count(), std::move(made)), part.material});
  }
}

MeshPtr SunShadows::mesh_of_pieces() const {
  const Object& root = object();
  const double level = root.position().y;
  Geometry patches;
  std::uint32_t begin = 0;
  for (const Piece& piece : pieces_) {
    const std::uint32_t first = patches.points.size();
    for (std::uint32_t k = std::exchange(begin, piece.end); k < piece.end; ++k) {
      const Vec3 corner = root.to_local(at_level(origin_ + Vec2(corners_[k]), level));
      patches.add_point(at_level(on_map(corner), 0.03), kUp);
    }
    for (std::uint32_t k = first + 2; k < patches.points.size(); ++k) patches.add_triangle(first, k, k - 1);
  }
  return Model(Shape(std::move(patches)).colored(shade_), sun_shadow_material()).parts().at(0).mesh;
}

void SunShadows::after_frame() {
  if (is_laid_for_this_sky()) return;
  // All that were laid for another sky are laid again in turn, so that each keeps off those before it.
  std::vector<SunShadows*> stale;
  for (SunShadows* shadows : all()) {
    if (shadows->is_laid_for_this_sky()) continue;
    shadows->forget_pieces();
    stale.push_back(shadows);
  }
  for (SunShadows* shadows : stale) shadows->lay();
}

void SunShadows::forget_pieces() {
  pieces_.clear();
  corners_.clear();
}

std::vector<Area> SunShadows::laid_near(const std::vector<Area>& shadows) const {
  Vec2 low{1e30}, high{-1e30};
  for (const Area& shadow : shadows) {
    low = glm::min(low, shadow.low());
    high = glm::max(high, shadow.high());
  }
  const Area reach = Area::between(low, high);
  const Object& root = object();
  const Area around(on_the_map(root, reach.corners()));
  const double level = root.position().y;
  const auto in_own_space = [&](const Outline& corners, double y) {
    Outline local;
    for (const Vec2& corner : corners) local.push_back(on_map(root.to_local(at_level(corner, y))));
    return Area(local);
  };
  std::vector<Area> laid;
  const auto take = [&](Area area) {
    if (area.overlaps(reach)) laid.push_back(std::move(area));
  };
  // The cells lay the houses' shadows, which are reckoned here again.
  if (houses_given_) {
    for (const KeptCaster& house : houses_) take(Area(shadow_of(root, house)));
  } else if (std::abs(level - kGroundLevel) < kSameGround) {
    for (const House& house : houses_in(Area::between(around.low() - kShadowReach, around.high() + kShadowReach))) {
      const Area footprint = Area::rectangle(on_map(house.position), house.size, house.yaw);
      take(Area(shadow_of(root, KeptCaster({in_own_space(footprint.corners(), house.position.y), house.height()}))));
    }
  }
  for (const SunShadows* other : all()) {
    const double other_level = other->object().position().y;
    if (other == this || std::abs(other_level - level) > kSameGround) continue;
    // Most pieces lie far off: they are turned into this space only when their boxes on the map meet.
    const Vec2 low = around.low() - other->origin_, high = around.high() - other->origin_;
    std::uint32_t begin = 0;
    for (const Piece& piece : other->pieces_) {
      const std::uint32_t first = std::exchange(begin, piece.end);
      if (glm::any(glm::greaterThan(Vec2(piece.low), high)) || glm::any(glm::greaterThan(low, Vec2(piece.high))))
        continue;
      Outline corners;
      for (std::uint32_t k = first; k < piece.end; ++k) corners.push_back(other->origin_ + Vec2(other->corners_[k]));
      take(in_own_space(corners, other_level));
    }
  }
  return laid;
}

}  // namespace

bool is_snowed_over() { return SaveRuntTime::_TypeWhaTher == TypeWhaTher::Snow; }
bool is_rained_on() { return SaveRuntTime::_TypeWhaTher == TypeWhaTher::Rain; }

const MaterialPtr& shadow_material() {
  static const MaterialPtr material = blob_shadow(1, 1).parts()[0].material;
  return material;
}

const MaterialPtr& sun_shadow_material() {
  static const MaterialPtr material =
      make_material({.name = "sun shadow", .blend = Blend::kAlpha, .unlit = true, .decal = 4});
  return material;
}

void Scenery::Triangles::add(const Geometry& geometry, Ground surface) {
  for (const std::uint32_t index : geometry.indices) indices.push_back(index + points.size());
  for (const Geometry::Point& point : geometry.points) points.push_back(point.position);
  surfaces.resize(indices.size() / 3, surface);
}

Scenery::Scenery(Object& root, WorldStreamer::Aspect aspect, bool sheltered)
    : root_(root),
      drawn_(aspect == WorldStreamer::Aspect::kLooks),
      exposure_(sheltered ? Exposure::kSheltered : Exposure::kOpen) {
  for (Model& model : models_) model.exposed(exposure_);
}

Vec3 Scenery::on_ground(Vec2 map_point) const { return local(at_level(map_point, ground_height(map_point))); }

Scenery& Scenery::add(const Shape& shape, const Finish& finish, Sight sight) {
  if (drawn_ && shape.triangle_count() > 0) models_[static_cast<int>(sight)].add(shape, finish);
  return *this;
}

Scenery& Scenery::add(const Shape& shape, const Finish& finish, Sight sight, Exposure exposure) {
  if (exposure_ == Exposure::kSheltered) return add(shape, finish, sight);
  Model& model = models_[static_cast<int>(sight)];
  model.exposed(exposure);
  add(shape, finish, sight);
  model.exposed(exposure_);
  return *this;
}

Scenery& Scenery::add(const Model& model, Vec3 position, double yaw, Sight sight, double scale) {
  if (drawn_) models_[static_cast<int>(sight)].add(model, position, yaw, scale);
  return *this;
}

Scenery& Scenery::block(const Shape& shape, const Finish& finish, Sight sight) {
  const Bounds bounds = shape.bounds();
  solid_box(bounds.center(), bounds.size());
  if (std::abs(bounds.min.y) < 0.1 && bounds.max.y > 3)
    cast_shadow(Area::between(on_map(bounds.min), on_map(bounds.max)), bounds.max.y);
  return add(shape, finish, sight);
}

Scenery& Scenery::shell(const Shape& shape, const Finish& finish) {
  if (!drawn_) shells_.add(shape.geometry(), kAsphalt);
  return add(shape, finish);
}

Scenery& Scenery::floor(const Shape& shape, const Finish& finish, Ground surface) {
  if (!drawn_) floors_.add(shape.geometry(), surface);
  return add(shape, finish);
}

Prop solid_as_drawn(Prop prop) {
  const Bounds bounds = prop.model.bounds();
  prop.solid = bounds.size();
  prop.solid_offset = {bounds.center().x, bounds.min.y, bounds.center().z};
  return prop;
}

Scenery& Scenery::put(const Prop& prop, Vec3 position, double yaw, double scale, Color tint) {
  if (!drawn_) {
    if (prop.solid.y > 0) {
      const Vec3 middle = prop.solid_offset + kUp * (prop.solid.y / 2);
      solid_box(position + euler(0, yaw, 0) * (middle * scale), prop.solid * scale, yaw);
    }
    for (const Prop::Block& block : prop.blocks) {
      const Vec3 middle = block.foot + kUp * (block.size.y / 2);
      solid_box(position + euler(0, yaw, 0) * (middle * scale), block.size * scale, yaw);
    }
    if (Geometry shell = prop.shell.geometry(); !shell.indices.empty()) {
      for (Geometry::Point& point : shell.points)
        point.position = position + euler(0, yaw, 0) * (point.position * scale);
      solid_shell(shell);
    }
    return *this;
  }
  auto list = std::ranges::find(copies_, &prop, [](const auto& entry) { return entry.first; });
  if (list == copies_.end()) {
    list = copies_.emplace(list, &prop, std::vector<Placement>{});
    if (exposure_ != Exposure::kSheltered) open_to_weather(prop);
  }
  list->second.push_back({position, yaw, scale, tint});
  // A shadow is laid on the scenery's own level; what stands higher, on a roof or a bridge, casts none.
  if (const Vec3 box = prop.shadow.y > 0 ? prop.shadow : prop.solid; box.y > 0 && std::abs(position.y) < kSameGround)
    prop_casters_.push_back(
        {Area::rectangle(on_map(position), on_map(box) * scale, yaw), box.y * scale, prop.shadow_lift * scale});
  if (!prop.core.parts().empty()) models_[static_cast<int>(Sight::kMiddle)].add(prop.core, position, yaw, scale, tint);
  return *this;
}

void Scenery::solid_box(Vec3 center, Vec3 size, double yaw, std::string_view name) {
  if (!drawn_) root_.add_child(name, center, {0, yaw, 0}).add<BoxCollider>(size);
}

void Scenery::solid_floor(const Geometry& geometry, Ground surface) {
  if (!drawn_) floors_.add(geometry, surface);
}

void Scenery::solid_shell(const Geometry& geometry) {
  if (!drawn_) shells_.add(geometry, kAsphalt);
}

void Scenery::hide_behind(Vec3 center, Vec3 size, double yaw) {
  if (drawn_) occluders_.push_back({center, size, yaw});
}

void Scenery::cast_shadow(const Area& footprint, double height) {
  if (drawn_) casters_.push_back({footprint, height});
}

void Scenery::lay_shadows() {
  // A cell's props keep their shadows off the houses' and the places', as the places do.
  if (!shades_for_houses_) {
    casters_.insert(casters_.end(), prop_casters_.begin(), prop_casters_.end());
  } else if (!prop_casters_.empty()) {
    root_.add_child("Sun shadows").add<SunShadows>(prop_casters_, casters_).lay();
  }
  if (casters_.empty()) return;
  if (!shades_for_houses_) {
    root_.add_child("Sun shadows").add<SunShadows>(casters_).lay();
    return;
  }
  const Color shade = shade_now();
  if (shade.a <= 0) return;
  std::vector<Area> shadows;
  for (const ShadowCaster& caster : casters_) {
    const Outline shadow = shadow_limits_.inside(shadow_of(root_, KeptCaster(caster)));
    if (shadow.size() > 2) shadows.emplace_back(shadow);
  }
  // Where two houses' shadows overlap it is no darker.
  std::vector<Area> laid;
  add(Shape(patches_for(shadows, laid)).colored(shade), sun_shadow_material(), Sight::kNear);
}

void Scenery::finish() {
  lay_shadows();
  for (std::size_t sight = 0; sight < models_.size(); ++sight) {
    for (const MeshPart& part : models_[sight].parts()) part.mesh->keep_only_on_gpu();
    if (!models_[sight].parts().empty()) models_[sight].attach(root_).max_distance = kSightRanges[sight];
  }
  if (!occluders_.empty()) root_.add<Occluders>(std::move(occluders_));
  for (auto& [prop, copies] : copies_) {
    MeshRenderer& renderer = prop->model.attach(root_);
    renderer.max_distance = prop->reach;
    renderer.set_copies(std::move(copies));
  }
  const auto collide = [](Object& object, Triangles& triangles) {
    object.add<MeshCollider>(std::move(triangles.points), std::move(triangles.indices), std::move(triangles.surfaces));
  };
  if (!floors_.indices.empty()) collide(root_.add_child("Ground").set_tag(kLandTag), floors_);
  if (!shells_.indices.empty()) collide(root_.add_child("Obstacle"), shells_);
}

}  // namespace content
