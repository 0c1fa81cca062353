#pragma once

namespace engine::gl {

/// Owns one OpenGL object, made on first use. A copy starts without one.
class Name {
 public:
  enum Kind { kBuffer, kVertexArray, kTexture, kFramebuffer, kRenderbuffer };

  explicit Name(Kind kind) : kind_(kind) {}
  Name(const Name& other) : kind_(other.kind_) {}
  Name& operator=(const Name&) {
    reset();
    return *this;
  }
  ~Name() { reset(); }

  bool made() const { return id_ != 0; }
  /// Needs the context.
  unsigned id();
  void reset();

 private:
  Kind kind_;
  unsigned id_ = 0;
};

}  // namespace engine::gl
