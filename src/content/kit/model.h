#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "content/kit/finishes.h"
#include "content/kit/shapes/solids.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace content {

/// Collects shapes into as few meshes as their finishes allow. Its slots come in the order of their first use.
class Model {
 public:
  Model();
  Model(const Shape& shape, const Finish& finish);
  /// What a renderer shows, to merge into another model.
  explicit Model(MeshParts parts);
  Model(const Model&);
  Model& operator=(const Model&);
  ~Model();

  /// What it adds from now on lies open to the weather in that way; models added whole keep theirs otherwise.
  Model& exposed(Exposure exposure) {
    exposure_ = exposure;
    return *this;
  }
  /// Opens everything that it holds so far to the weather: rain wets it and snow settles on its tops.
  Model& open_to_weather(Exposure exposure = Exposure::kOpen);

  Model& add(const Shape& shape, const Finish& finish = {});
  /// Merges another model in, at a place. `tint` multiplies its colours.
  Model& add(const Model& other, Vec3 position = {}, double yaw = 0, double scale = 1, Color tint = kWhite);
  Model& add(const Model& other, const Pose& pose, Vec3 scale = Vec3(1), Color tint = kWhite);
  /// Adds the mirror image of all that it holds so far.
  Model& mirror_x();
  /// Draws the matte shapes with the glossy ones, which shows them just the same: one draw fewer, for a little more
  /// work on each of their pixels. For small things that come by the dozen.
  Model& fold_matte_into_glossy();
  /// From that many units away, draws the parts of `coarse` that share a material with its own in their place, and
  /// nothing for the rest: a round thing keeps a smooth outline near the camera only. Comes last, after every `add`.
  Model& coarse_beyond(double distance, const Model& coarse);

  /// Shows it on that object. Every object that one model is attached to shares its meshes.
  MeshRenderer& attach(Object& object) const;
  /// Shows it on a new child.
  Object& attach_child(Object& parent, std::string_view name, Vec3 position = {}, Vec3 euler = {}) const;

  const MeshParts& parts() const { return parts_; }
  Bounds bounds() const;
  int triangle_count() const;

 private:
  Mesh& mesh_for(const MaterialPtr& material);

  MeshParts parts_;
  std::optional<Exposure> exposure_;
};

/// Builds a model once for each name and keeps it, so that all its users share its meshes and are drawn together.
const Model& shared_model(std::string_view name, const std::function<Model()>& build);

/// A soft dark patch on the ground at y = 0, for under a thing of that footprint.
Model blob_shadow(double width, double depth, double darkness = 0.65);
/// The light that a lamp throws on the ground at y = 0, at night only.
Model light_pool(double radius, Tint color = 0xffc878, double strength = 0.45);
/// A haze of light round the origin that shows from every side, at night only.
Model halo(double radius, Tint color = 0xffd9a0, double strength = 0.5);

}  // namespace content
