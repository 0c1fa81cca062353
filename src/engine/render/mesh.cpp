/*
 * Keeps a mesh's triangles in memory and brings them to the GPU when it is bound. Edits only mark
 * the mesh as changed, and the next bind uploads it whole. A mesh made late runs its maker at the
 * first read, edit or bind, and one kept only on the GPU drops its arrays after the upload,
 * leaving its bounds and triangle count to answer for it.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

// The header writes this value as a bare number, since it does not include the GL headers.
static_assert(GL_UNSIGNED_INT == 0x1405, "as a mesh's index type starts");

/// In the order of the surface shader's attribute locations.
constexpr struct {
  GLint count;
  GLenum type;
  std::size_t offset;
} kAttributes[] = {
    {3, GL_FLOAT, offsetof(Vertex, position)},     {4, GL_INT_2_10_10_10_REV, offsetof(Vertex, normal)},
    {2, GL_FLOAT, offsetof(Vertex, uv)},           {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, glow)}, {2, GL_UNSIGNED_BYTE, offsetof(Vertex, gloss)},
};

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {}

Mesh::Mesh(const Bounds& bounds, int triangles, Maker make)
    : make_(std::move(make)),
      bounds_(bounds),
      bounds_known_(true),
      only_on_gpu_(true),
      triangles_given_up_(triangles) {}

void Mesh::make_if_waiting() const {
  if (!make_) return;
  // The maker is taken out before it runs, so it runs once and what it captured is freed. The
  // promised count then goes to 0, as the indices themselves are counted from here on.
  std::exchange(make_, {})(vertices_, indices_);
  triangles_given_up_ = 0;
}

std::vector<Vertex>& Mesh::edit_vertices() {
  make_if_waiting();
  ++version_;
  changed_ = true;
  bounds_known_ = false;
  return vertices_;
}

std::vector<std::uint32_t>& Mesh::edit_indices() {
  make_if_waiting();
  ++version_;
  // The bounds stay known, because they span all vertices, whether a triangle uses them or not.
  changed_ = true;
  return indices_;
}

const Bounds& Mesh::bounds() const {
  if (!bounds_known_) {
    bounds_ = {};
    for (const Vertex& vertex : vertices_) bounds_.add(Vec3(vertex.position));
    bounds_known_ = true;
  }
  return bounds_;
}

void Mesh::recalculate_normals() {
  make_if_waiting();
  std::vector<Vec3> sums(vertices_.size());
  for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
    const auto corner = [&](int k) { return Vec3(vertices_[indices_[i + k]].position); };
    // Not normalized: its length is twice the triangle's area, so large triangles weigh more in
    // the sum.
    const Vec3 normal = cross(corner(1) - corner(0), corner(2) - corner(0));
    for (int k = 0; k < 3; ++k) sums[indices_[i + k]] += normal;
  }
  for (std::size_t i = 0; i < sums.size(); ++i) {
    // A vertex that no triangle uses keeps its normal. Packing leaves the two exposure bits at 0,
    // so they are carried over from the old one.
    if (sums[i] != Vec3{})
      vertices_[i].normal = with_exposure(pack_normal(normalized(sums[i])), exposure_of(vertices_[i].normal));
  }
  ++version_;
  changed_ = true;
}

void Mesh::keep_only_on_gpu() {
  only_on_gpu_ = true;
  if (make_) return;
  vertices_.shrink_to_fit();
  indices_.shrink_to_fit();
}

void Mesh::set_coarse(std::shared_ptr<Mesh> stand_in, double from) {
  coarse_ = std::move(stand_in);
  coarse_from_ = from;
}

Mesh& Mesh::seen_from(double distance) {
  return coarse_ && distance >= coarse_from_ ? coarse_->seen_from(distance) : *this;
}

void Mesh::bind() {
  const bool fresh = !array_.made();
  glBindVertexArray(array_.id());
  // A copied mesh can come with changed_ already false, but its array is new and empty, so a fresh
  // array uploads too.
  if (!changed_ && !fresh) return;
  changed_ = false;
  make_if_waiting();
  const GLenum usage = fresh ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_.id());
  glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), usage);
  // The vertex array records this binding, so it has to be bound before.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_.id());
  // 0x10000 vertices still fit, as their highest index is 65535.
  index_type_ = vertices_.size() <= 0x10000 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  if (index_type_ == GL_UNSIGNED_SHORT) {
    const std::vector<std::uint16_t> narrow(indices_.begin(), indices_.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, narrow.size() * sizeof(std::uint16_t), narrow.data(), usage);
  } else {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices_.size() * sizeof(std::uint32_t), indices_.data(), usage);
  }
  GLuint location = 0;
  for (const auto& [count, type, offset] : kAttributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
  }
  if (!only_on_gpu_) return;
  // Bounds and count are taken while the arrays still hold something.
  bounds();
  triangles_given_up_ = triangle_count();
  // A new vector, because clear() would keep the memory.
  vertices_ = std::vector<Vertex>();
  indices_ = std::vector<std::uint32_t>();
}

}  // namespace engine
