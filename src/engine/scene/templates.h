#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Fills an empty object: children, components and their wiring.
using Builder = std::function<void(Object&)>;

/// Makes a builder known by a resource path. This is the only way from the rules to content.
void register_template(std::string_view path, Builder builder);
bool has_template(std::string_view path);
std::vector<std::string> template_paths();

/// Builds a root at `pose`, named by the path's last word. `prepare` runs after the builder and before any
/// `on_create`. Throws if no template has that path.
Object& instantiate(std::string_view path, const Pose& pose = {}, const Builder& prepare = {});
/// The same, as a child; the pose is local.
Object& instantiate(std::string_view path, Object& parent, const Pose& local_pose = {}, const Builder& prepare = {});

/// Runs a live object's template again and carries over its active flags, poses and materials.
Object& copy_of(const Object& source, const Pose& pose, const Builder& prepare = {});
/// A new root with the subtree's poses, meshes, materials and colliders, and none of its behaviour.
Object& clone(const Object& source, const Pose& pose);

/// Puts off building an object's looks until it is first shown.
class BuildWhenShown final : public Component {
 public:
  explicit BuildWhenShown(Builder builder) : builder_(std::move(builder)) {}

  /// Builds now, if that has not happened yet.
  void build_now();

 private:
  void on_create() override { build_now(); }
  void clone_to(Object& copy) const override;

  Builder builder_;
};

}  // namespace engine
