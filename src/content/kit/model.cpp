/*
 * Gathers shapes and other models into one mesh for each material, with colour, gloss, metal, glow
 * and exposure written into the vertices. Each addition picks a material, asks mesh_for for the
 * mesh that goes with it, and appends indices and then vertices. Meshes are shared between copies
 * of a model and cloned just before an edit, so an edit must go through mesh_for or make the same
 * use_count check. The end of the file builds soft shadows and night lights from rings of fading
 * alpha.
 */
#include "content/kit/model.h"

#include <algorithm>
#include <map>

#include "engine/render/mesh.h"

namespace content {
namespace {

// One shared instance, because parts are matched by material pointer: a second material with equal
// settings would start a second mesh and cost another draw.
const MaterialPtr& dull() {
  static const MaterialPtr material = make_material({.name = "matte"});
  return material;
}

// Gloss and metal are 1 so that the vertex values, which they multiply, come through unchanged.
const MaterialPtr& shiny() {
  static const MaterialPtr material = make_material({.name = "glossy", .gloss = 1, .metal = 1});
  return material;
}

const MaterialPtr& material_for(const Finish& finish) {
  static const MaterialPtr clear =
      make_material({.name = "glass", .gloss = 1, .metal = 1, .blend = Blend::kAlpha, .double_sided = true});
  // The order matters: a finish's own material wins over everything, then transparency, then gloss
  // or metal. Returns a reference into `finish`, so it must not outlive it.
  if (finish.material) return finish.material;
  return finish.color.a < 1 ? clear : finish.gloss > 0 || finish.metal > 0 ? shiny() : dull();
}

/// Rings that shrink towards the middle, each with its own alpha; it faces up. Cheaper to draw than a texture.
Shape fading_rings(std::initializer_list<std::pair<Outline, double>> rings) {
  Geometry result;
  for (const auto& [outline, alpha] : rings) {
    // Repeats the first point at the end to close the ring, so 12 points make 13 columns. The
    // rings must all have as many points as the first, which sets the width of the grid.
    for (std::size_t i = 0; i <= outline.size(); ++i) {
      const Vec2 point = outline[i % outline.size()];
      result.points.push_back({.position = {point.x, 0, -point.y}, .normal = kUp, .color = kWhite.with_alpha(alpha)});
    }
  }
  result.add_grid(std::ssize(rings), std::ssize(rings.begin()->first) + 1);
  return Shape(std::move(result));
}

MaterialPtr night_light_material(int decal) {
  return make_material(
      {.blend = Blend::kAdditive, .unlit = true, .double_sided = true, .night_only = true, .decal = decal});
}

}  // namespace

Model::Model() = default;
Model::Model(const Shape& shape, const Finish& finish) { add(shape, finish); }
Model::Model(MeshParts parts) : parts_(std::move(parts)) {}
Model::Model(const Model&) = default;
Model& Model::operator=(const Model&) = default;
Model::~Model() = default;

// Finds the mesh for a material or starts an empty one. The reference stays good when more parts
// are added, because the list holds pointers and the mesh itself doesn't move.
Mesh& Model::mesh_for(const MaterialPtr& material) {
  for (auto& [mesh, used] : parts_) {
    if (used != material) continue;
    // Whatever shows or copied the model so far keeps what it has.
    if (mesh.use_count() > 1) mesh = std::make_shared<Mesh>(*mesh);
    return *mesh;
  }
  return *parts_.emplace_back(std::make_shared<Mesh>(), material).mesh;
}

Model& Model::add(const Shape& shape, const Finish& finish) {
  const Geometry geometry = shape.geometry();
  Mesh& mesh = mesh_for(material_for(finish));
  std::vector<Vertex>& vertices = mesh.edit_vertices();
  std::vector<std::uint32_t>& indices = mesh.edit_indices();
  // Must run before any vertex is pushed, as the present vertex count is the offset: with 24
  // vertices in the mesh, index 0 becomes 24.
  for (const std::uint32_t index : geometry.indices) indices.push_back(index + vertices.size());
  Vertex vertex{.glow = to_rgba(finish.glow), .gloss = to_byte(finish.gloss), .metal = to_byte(finish.metal)};
  for (const Geometry::Point& point : geometry.points) {
    vertex.position = point.position;
    vertex.normal = with_exposure(pack_normal(point.normal), exposure_.value_or(Exposure::kSheltered));
    vertex.uv = point.uv;
    vertex.color = to_rgba(point.color * finish.color);
    if (finish.glow != kBlack) vertex.glow = to_rgba(point.color * finish.glow);
    vertices.push_back(vertex);
  }
  return *this;
}

Model& Model::add(const Model& other, Vec3 position, double yaw, double scale, Color tint) {
  return add(other, {position, euler(0, yaw, 0)}, Vec3(scale), tint);
}

Model& Model::add(const Model& other, const Pose& pose, Vec3 scale, Color tint) {
  const Mat3 turn = glm::mat3_cast(pose.rotation);
  // An odd number of negative factors turns the triangles inside out. Reading the index list
  // backwards, so that 0, 1, 2 becomes 2, 1, 0, faces them outwards again.
  const bool mirrors = scale.x * scale.y * scale.z < 0;
  // A copy of the list, because a model may be added to itself.
  for (const auto& [source, material] : MeshParts(other.parts_)) {
    // The copied list holds a second reference to each mesh, so when a model is added to itself
    // mesh_for clones the mesh, and `source` stays unchanged while the clone grows.
    Mesh& mesh = mesh_for(material);
    std::vector<Vertex>& vertices = mesh.edit_vertices();
    std::vector<std::uint32_t>& indices = mesh.edit_indices();
    const std::vector<std::uint32_t>& added = source->indices();
    for (std::size_t i = 0; i < added.size(); ++i)
      indices.push_back(added[mirrors ? added.size() - 1 - i : i] + vertices.size());
    for (Vertex vertex : source->vertices()) {
      vertex.position = turn * (Vec3(vertex.position) * scale) + pose.position;
      // Normals are divided by the scale, not multiplied, to stay at right angles to a stretched
      // surface: at scale (2, 1, 1) the direction (1, 1, 0) becomes (0.5, 1, 0). No factor may be
      // zero.
      vertex.normal = with_exposure(pack_normal(turn * normalized(unpack_normal(vertex.normal) / scale)),
                                    exposure_.value_or(exposure_of(vertex.normal)));
      if (tint != kWhite) vertex.color = to_rgba(to_color(vertex.color) * tint);
      vertices.push_back(vertex);
    }
  }
  return *this;
}

Model& Model::open_to_weather(Exposure exposure) {
  for (MeshPart& part : parts_) {
    // Skips parts that already have this exposure, since mesh_for would clone a shared mesh for
    // nothing.
    if (std::ranges::all_of(part.mesh->vertices(),
                            [&](const Vertex& vertex) { return exposure_of(vertex.normal) == exposure; }))
      continue;
    Mesh& mesh = mesh_for(part.material);
    for (Vertex& vertex : mesh.edit_vertices()) vertex.normal = with_exposure(vertex.normal, exposure);
  }
  return *this;
}

Model& Model::mirror_x() { return add(*this, Pose{}, {-1, 1, 1}); }

Model& Model::fold_matte_into_glossy() {
  // Matte vertices have no gloss and no metal of their own, and the glossy material multiplies those.
  const auto matte = std::ranges::find(parts_, dull(), &MeshPart::material);
  if (matte == parts_.end() || std::ranges::find(parts_, shiny(), &MeshPart::material) == parts_.end()) return *this;
  // Takes its own reference to the matte mesh before the erase, which drops the part and ends the
  // use of `matte`. With no glossy part to join, the early return above leaves the model alone.
  const Model folded(MeshParts{{matte->mesh, shiny()}});
  parts_.erase(matte);
  return add(folded);
}

Model& Model::coarse_beyond(double distance, const Model& coarse) {
  static const MeshPtr nothing = std::make_shared<Mesh>();
  for (auto& [mesh, material] : parts_) {
    const auto stand_in = std::ranges::find(coarse.parts_, material, &MeshPart::material);
    if (mesh.use_count() > 1) mesh = std::make_shared<Mesh>(*mesh);
    mesh->set_coarse(stand_in == coarse.parts_.end() ? nothing : stand_in->mesh, distance);
  }
  return *this;
}

MeshRenderer& Model::attach(Object& object) const { return object.add<MeshRenderer>(parts_); }

Object& Model::attach_child(Object& parent, std::string_view name, Vec3 position, Vec3 euler) const {
  return attach(parent.add_child(name, position, euler)).object();
}

Bounds Model::bounds() const {
  Bounds box;
  for (const MeshPart& part : parts_) box.add(part.mesh->bounds());
  return box;
}

int Model::triangle_count() const {
  int count = 0;
  for (const MeshPart& part : parts_) count += part.mesh->triangle_count();
  return count;
}

const Model& shared_model(std::string_view name, const std::function<Model()>& build) {
  // A std::map keeps its entries in place, so references handed out earlier survive later
  // insertions. The name alone is the key: a different `build` under a known name is never run.
  static std::map<std::string, Model, std::less<>> built;
  const auto found = built.find(name);
  return found != built.end() ? found->second : built.emplace(name, build()).first->second;
}

Model blob_shadow(double width, double depth, double darkness) {
  static const MaterialPtr shade = make_material({.name = "shadow", .blend = Blend::kAlpha, .unlit = true, .decal = 4});
  // A footprint of 2 by 4 gives a blur of 0.6, so the outermost ring is 2.9 by 4.9 and the dark
  // one 1.64 by 3.64. The 16 points of each ring must match Outline(16), the centre.
  const double blur = std::min(width, depth) * 0.3;
  const auto ring = [&](double grown) {
    return squircle(width + grown * blur, depth + grown * blur, std::max(width, depth) > blur * 4 ? 4 : 2, 16);
  };
  const Shape patch = fading_rings({{ring(1.5), 0}, {ring(0.6), 0.25}, {ring(-0.6), 0.9}, {Outline(16), 1}});
  return {patch.at(0, 0.03, 0).colored(rgb(0x05070f, darkness)), shade};
}

Model light_pool(double radius, Tint color, double strength) {
  static const MaterialPtr light = night_light_material(5);
  // Alpha falls from 1 in the centre to 0.4 at 55% of the radius and 0 at the rim, with 12 points
  // in each ring.
  const Shape patch = fading_rings({{circle(radius, 12), 0}, {circle(radius * 0.55, 12), 0.4}, {Outline(12), 1}});
  return {patch.at(0, 0.04, 0).colored(color.with_alpha(strength)), light};
}

Model halo(double radius, Tint color, double strength) {
  static const MaterialPtr light = night_light_material(0);
  const Shape patch = fading_rings({{circle(radius, 8), 0}, {circle(radius * 0.4, 8), 0.25}, {Outline(8), 1}});
  return {(patch + patch.along_x() + patch.along_z()).colored(color.with_alpha(strength)), light};
}

}  // namespace content
