#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Whether a look-up sees objects that are not active in the scene.
enum class Inactive { kSkip, kInclude };

/// What re-parenting leaves as it was.
enum class Keep { kWorldPose, kLocalPose };

/// A named node of the scene, with a pose, children and components. The stage owns it: see `create_object`.
class Object final : public Tracked {
 public:
  ~Object();

  const std::string& name() const { return name_; }
  Object& set_name(std::string_view name);
  const std::string& tag() const { return tag_; }
  Object& set_tag(std::string_view tag);
  /// 0..31, a bit in the masks of casts and cameras. A new child takes its parent's.
  int layer() const { return layer_; }
  Object& set_layer(int layer);
  Object& set_layer_of_subtree(int layer);
  /// The template that built this object, or nothing.
  const std::string& template_path() const { return template_path_; }

  /// Active in the scene: this and all its ancestors are switched on.
  bool active() const { return active_; }
  bool active_self() const { return active_self_; }
  Object& set_active(bool active);

  Object* parent() const { return parent_; }
  Object& root();
  /// Copy it before a loop that adds or re-parents children.
  const std::vector<Object*>& children() const { return children_; }
  Object& add_child(std::string_view name, Vec3 local_position = {}, Vec3 local_euler = {});
  /// Null makes it a root.
  void set_parent(Object* parent, Keep keep = Keep::kWorldPose);
  void set_sibling_index(int index);
  /// True for itself too.
  bool is_within(const Object& ancestor) const;
  /// A direct child by name, or a deeper one by "a/b/c"; inactive ones count.
  Object* find_child(std::string_view path) const;
  /// The first object of that name at any depth; inactive ones count.
  Object* find_descendant(std::string_view name) const;
  /// `find_descendant` for a builder that knows it is there. Throws if it is not.
  Object& descendant(std::string_view name) const;
  /// Visits this object, then its subtree, depth first.
  void for_each_in_subtree(const std::function<void(Object&)>& visit, Inactive inactive = Inactive::kInclude);

  /// Inside a builder the component waits for the builder's end; elsewhere `on_create` has run when this returns.
  template <class T, class... Args>
  T& add(Args&&... args) {
    return static_cast<T&>(adopt(new T(std::forward<Args>(args)...)));
  }
  template <class T>
  T* get() const {
    return static_cast<T*>(first_match(is<T>));
  }
  /// Throws if the object has no such component.
  template <class T>
  T& require() const {
    return *Ref<T>(get<T>());
  }
  template <class T>
  T& get_or_add() {
    T* found = get<T>();
    return found ? *found : add<T>();
  }
  /// Looks at this object first, then depth first. This object itself counts even when it is switched off.
  template <class T>
  T* get_in_children(Inactive inactive = Inactive::kSkip) const {
    return static_cast<T*>(first_match_below(is<T>, inactive));
  }
  template <class T>
  std::vector<T*> all_in_children(Inactive inactive = Inactive::kSkip) const {
    std::vector<Component*> found;
    collect_below(is<T>, inactive, found);
    return cast_all<T>(found);
  }
  /// Looks at this object first, then upward.
  template <class T>
  T* get_in_parents() const {
    return static_cast<T*>(first_match_above(is<T>));
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// To this object's components, if it is active. No listener is no error.
  void send(const Message& message);
  /// To this object and every active one below it.
  void broadcast(const Message& message);

  Vec3 local_position() const { return local_position_; }
  Quat local_rotation() const { return local_rotation_; }
  Vec3 local_euler() const { return euler_angles(local_rotation_); }
  Vec3 local_scale() const { return local_scale_; }
  Object& set_local_position(Vec3 position);
  Object& set_local_rotation(Quat rotation);
  Object& set_local_euler(Vec3 angles) { return set_local_rotation(engine::euler(angles)); }
  Object& set_local_scale(Vec3 scale);
  Object& set_local_scale(double scale) { return set_local_scale(Vec3(scale)); }

  Vec3 position() const { return world().position; }
  Quat rotation() const { return world().rotation; }
  Pose pose() const { return {position(), rotation()}; }
  /// Pitch, yaw and roll, each in 0..360.
  Vec3 euler() const { return euler_angles(rotation()); }
  /// The size of the local axes in the world.
  Vec3 scale() const;
  /// The local axes in the world, scale included: a local point lies at `position() + basis() * point`.
  const Mat3& basis() const { return world().basis; }
  Object& set_position(Vec3 position);
  Object& set_rotation(Quat rotation);
  Object& set_euler(Vec3 angles) { return set_rotation(engine::euler(angles)); }
  Object& set_pose(const Pose& pose) { return set_position(pose.position).set_rotation(pose.rotation); }

  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 to_world(Vec3 local_point) const { return position() + basis() * local_point; }
  Vec3 to_local(Vec3 world_point) const;
  /// Directions turn but do not scale.
  Vec3 direction_to_world(Vec3 local) const { return rotation() * local; }
  Vec3 direction_to_local(Vec3 world) const { return glm::conjugate(rotation()) * world; }

  /// Along its own axes.
  void translate(Vec3 offset) { set_position(position() + direction_to_world(offset)); }
  /// About its own axes.
  void rotate(Vec3 angles) { set_local_rotation(local_rotation_ * engine::euler(angles)); }
  void rotate_around(Vec3 point, Vec3 axis, double angle);
  void look_at(Vec3 point, Vec3 up = kUp);

  /// Grows with every write to this object's own pose or parent: tells a system that somebody else moved it.
  std::uint32_t pose_writes() const { return pose_writes_; }
  /// From now on this object's components get `on_moved`.
  void watch_pose() { pose_watched_ = true; }

  /// Destroys the subtree at the frame's end, or `delay` seconds later.
  void destroy(double delay = 0);
  /// This object or an ancestor goes at the frame's end.
  bool being_destroyed() const { return doomed_; }
  /// A marked root survives scene loads.
  void keep_across_scenes(bool keep = true) { kept_ = keep; }

  using Test = bool (*)(const Component&);
  template <class T>
  static bool is(const Component& component) {
    // A final class has no kin, so the type alone answers, and far sooner than a cast.
    if constexpr (std::is_final_v<T>)
      return typeid(component) == typeid(T);
    else
      return dynamic_cast<const T*>(&component) != nullptr;
  }
  template <class T>
  static std::vector<T*> cast_all(const std::vector<Component*>& components) {
    std::vector<T*> cast(components.size());
    for (std::size_t i = 0; i < cast.size(); ++i) cast[i] = static_cast<T*>(components[i]);
    return cast;
  }

 private:
  friend class Events;
  friend class Index;
  friend class Stage;

  struct WorldPose {
    Vec3 position;
    Quat rotation;
    Mat3 basis;
  };

  explicit Object(std::string_view name);
  Component& adopt(Component* owned);
  Component* first_match(Test test) const;
  Component* first_match_below(Test test, Inactive inactive) const;
  Component* first_match_above(Test test) const;
  void collect_below(Test test, Inactive inactive, std::vector<Component*>& found) const;
  void update_active();
  const WorldPose& world() const {
    if (world_stale_) update_world();
    return world_;
  }
  void update_world() const;
  Object& pose_written();
  void mark_world_stale();

  std::string name_;
  std::string tag_;
  std::string template_path_;
  std::uint64_t serial_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 local_position_;
  Quat local_rotation_;
  Vec3 local_scale_{1};
  mutable WorldPose world_;
  std::uint32_t pose_writes_ = 0;
  int layer_ = 0;
  mutable bool world_stale_ = true;
  bool pose_watched_ = false;
  bool active_self_ = true;
  bool active_ = true;
  bool condemned_ = false;  ///< `destroy` was called on this very object
  bool doomed_ = false;     ///< it or an ancestor is condemned
  bool kept_ = false;
};

/// A new, active root of the current scene.
Object& create_object(std::string_view name, const Pose& pose = {});

/// Runs `builder`; what it makes or switches on is created and enabled only when it (and any builder around it) ends.
void build(const std::function<void()>& builder);

/// Switches an object that may be missing or destroyed.
inline void set_active(const Ref<Object>& object, bool active) {
  if (object) object->set_active(active);
}

}  // namespace engine
