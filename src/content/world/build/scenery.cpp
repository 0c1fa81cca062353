#include "content/world/build/scenery.h"

#include <utility>

#include "content/world/plan/relief.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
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

}  // namespace

bool is_snowed_over() { return SaveRuntTime::_TypeWhaTher == TypeWhaTher::Snow; }
bool is_rained_on() { return SaveRuntTime::_TypeWhaTher == TypeWhaTher::Rain; }

const MaterialPtr& shadow_material() {
  static const MaterialPtr material = blob_shadow(1, 1).parts()[0].material;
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

Scenery& Scenery::put(const Prop& prop, Vec3 position, double yaw, double scale, Color tint) {
  if (!drawn_) {
    if (prop.solid.y > 0) solid_box(position + kUp * (prop.solid.y * scale / 2), prop.solid * scale, yaw);
    return *this;
  }
  auto list = std::ranges::find(copies_, &prop, [](const auto& entry) { return entry.first; });
  if (list == copies_.end()) {
    list = copies_.emplace(list, &prop, std::vector<Placement>{});
    if (exposure_ != Exposure::kSheltered) open_to_weather(prop);
  }
  list->second.push_back({position, yaw, scale, tint});
  if (!prop.core.parts().empty()) models_[static_cast<int>(Sight::kMiddle)].add(prop.core, position, yaw, scale, tint);
  return *this;
}

void Scenery::solid_box(Vec3 center, Vec3 size, double yaw, std::string_view name) {
  if (!drawn_) root_.add_child(name, center, {0, yaw, 0}).add<BoxCollider>(size);
}

void Scenery::solid_floor(const Geometry& geometry, Ground surface) {
  if (!drawn_) floors_.add(geometry, surface);
}

void Scenery::hide_behind(Vec3 center, Vec3 size, double yaw) {
  if (drawn_) occluders_.push_back({center, size, yaw});
}

void Scenery::cast_shadow(const Area& footprint, double height) {
  if (!drawn_) return;
  constexpr double kLongest = 1.6;  // times the height
  const Vec3 sun = root_.direction_to_local(environment().to_sun);
  const Vec2 fall = on_map(clamp_length(flat(sun) / -std::max(sun.y, 0.01), kLongest)) * height;
  const Outline shadow =
      shadow_limits_.inside(Area(joined({footprint.corners(), moved(footprint.corners(), fall)})).corners());
  if (shadow.size() > 2) shadows_.emplace_back(shadow);
}

void Scenery::lay_shadows() {
  const Environment& air = environment();
  const Color shade = rgb(0x0a1430, 0.36 * inverse_lerp(0.25, 0.55, air.sunlight.r));
  if (shade.a <= 0) return;
  Geometry patches;
  for (std::size_t i = 0; i < shadows_.size(); ++i) {
    // Where two shadows overlap it is no darker.
    std::vector<Outline> pieces{shadows_[i].corners()};
    for (const Area& earlier : std::span(shadows_).first(i)) {
      if (!earlier.overlaps(shadows_[i])) continue;
      for (const Outline& piece : std::exchange(pieces, {}))
        std::ranges::move(earlier.outside(piece), std::back_inserter(pieces));
    }
    for (const Outline& piece : pieces) {
      const std::uint32_t first = patches.points.size();
      for (const Vec2& corner : piece) patches.add_point(at_level(corner, 0.03), kUp);
      for (std::uint32_t k = 2; k < piece.size(); ++k) patches.add_triangle(first, first + k, first + k - 1);
    }
  }
  add(Shape(std::move(patches)).colored(shade), shadow_material(), Sight::kNear);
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
