#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/gl_name.h"
#include "engine/render/image.h"

namespace engine {

/// Ten signed bits to an axis.
constexpr std::uint32_t pack_normal(Vec3 normal) {
  const auto bits = [](double axis) {
    return static_cast<std::uint32_t>(static_cast<int>(axis * 511 + 512.5) - 512) & 1023;
  };
  return bits(normal.x) | bits(normal.y) << 10 | bits(normal.z) << 20;
}

/// Whether the weather reaches a corner, kept in the two bits that a normal leaves over.
enum class Exposure : std::uint32_t {
  kSheltered = 0,
  kOpen = 1u << 30,     ///< rain wets it and snow settles on what faces up
  kWetOnly = 3u << 30,  ///< rain wets it; it paints its own snow
};
inline constexpr std::uint32_t kExposureBits = 3u << 30;

constexpr Exposure exposure_of(std::uint32_t normal) { return static_cast<Exposure>(normal & kExposureBits); }
/// The same normal, open to the weather in that way.
constexpr std::uint32_t with_exposure(std::uint32_t normal, Exposure exposure) {
  return (normal & ~kExposureBits) | static_cast<std::uint32_t>(exposure);
}

constexpr Vec3 unpack_normal(std::uint32_t bits) {
  const auto axis = [&](int shift) { return (static_cast<std::int32_t>(bits << (22 - shift)) >> 22) / 511.0; };
  return {axis(0), axis(10), axis(20)};
}

/// A mesh's corner, as the GPU reads it. It carries its own finish, so that a model of many finishes is one draw.
struct Vertex {
  glm::vec3 position;
  std::uint32_t normal = pack_normal(kUp);
  glm::vec2 uv;
  Rgba color;
  Rgba glow{0, 0, 0, 255};  ///< its own light; alpha is how much of that also shows by day
  std::uint8_t gloss = 255;
  std::uint8_t metal = 255;
};

/// Triangles. The front of (a, b, c) is the side that cross(b − a, c − a) points to: clockwise, seen from there.
class Mesh {
 public:
  Mesh() = default;
  Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
  /// What fills `vertices` and `indices` of a mesh that is made late.
  using Maker = std::function<void(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices)>;
  /// One that holds only its bounds and its count of triangles until it is first drawn or read, when `make` fills it:
  /// for what is only ever drawn, and may never come near enough to be. It is kept only on the GPU.
  Mesh(const Bounds& bounds, int triangles, Maker make);

  const std::vector<Vertex>& vertices() const {
    make_if_waiting();
    return vertices_;
  }
  const std::vector<std::uint32_t>& indices() const {
    make_if_waiting();
    return indices_;
  }
  /// Whether it is made late and not made yet.
  bool waits_to_be_made() const { return make_ != nullptr; }
  /// Ask again for each round of changes: asking is what marks the mesh as changed.
  std::vector<Vertex>& edit_vertices();
  std::vector<std::uint32_t>& edit_indices();
  /// Counts the rounds of changes.
  std::uint32_t version() const { return version_; }
  int triangle_count() const { return static_cast<int>(indices_.size() / 3) + triangles_given_up_; }
  const Bounds& bounds() const;
  /// Each vertex gets the mean normal of the triangles that use it.
  void recalculate_normals();

  /// For what is only ever drawn: its vertices and indices read as empty once the GPU has them.
  void keep_only_on_gpu();

  /// Has a mesh of fewer triangles stand in for it from that far away: round parts keep their smooth outline near the
  /// camera only. An empty stand-in leaves it out there; one with a stand-in of its own gives a third level.
  void set_coarse(std::shared_ptr<Mesh> stand_in, double from);
  /// What is drawn for it at that distance.
  Mesh& seen_from(double distance);
  bool has_stand_in() const { return coarse_ != nullptr; }

  /// Binds its vertex array, uploading what changed. Needs the context.
  void bind();
  /// Of the indices that the GPU has: most meshes have fewer corners than 16 bits number, and their indices take half
  /// the room there.
  unsigned index_type() const { return index_type_; }

 private:
  void make_if_waiting() const;

  mutable std::vector<Vertex> vertices_;
  mutable std::vector<std::uint32_t> indices_;
  mutable Maker make_;
  mutable Bounds bounds_;
  mutable bool bounds_known_ = false;
  bool changed_ = true;
  bool only_on_gpu_ = false;
  mutable int triangles_given_up_ = 0;
  std::uint32_t version_ = 0;
  unsigned index_type_ = 0x1405;  ///< GL_UNSIGNED_INT
  gl::Name array_{gl::Name::kVertexArray};
  gl::Name vertex_buffer_{gl::Name::kBuffer};
  gl::Name index_buffer_{gl::Name::kBuffer};
  std::shared_ptr<Mesh> coarse_;
  double coarse_from_ = 0;  ///< units
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
