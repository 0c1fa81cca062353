#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/index.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"
#include "engine/scene/system.h"

namespace engine {

/// Owns every object and system, and drives their life cycle. Only this folder includes it.
class Stage {
 public:
  Index index;
  Scheduler scheduler;
  bool quitting = false;

  Object& create(std::string_view name, Object* parent);
  const std::vector<Object*>& roots() const { return roots_; }
  std::vector<Object*>& siblings_of(const Object& object) {
    return object.parent_ ? object.parent_->children_ : roots_;
  }
  static void set_template_path(Object& object, std::string_view path) { object.template_path_ = path; }
  void add_system(std::unique_ptr<System> system);

  void build(const std::function<void()>& builder);
  /// Creates, enables or disables until the component agrees with its flags; inside a builder, waking is put off.
  void settle(Component& component);
  void settle(Object& subtree);

  void doom(Object& subtree);
  void doom(Component& component);
  static void inherit_doom(Object& subtree);
  /// Destroys every root that is not marked to be kept.
  void clear_scene();
  void shut_down();

  void run_frame(double real_time, Draw draw);
  template <class... Arguments>
  void tell_systems(void (System::*hook)(Arguments...), Arguments... arguments) {
    for (System* system : std::vector(systems_in_order_)) (system->*hook)(arguments...);
  }

 private:
  struct Entry {
    int order;
    std::uint64_t serial;
    Ref<Component> component;
  };
  /// The components that want one of the three regular calls.
  struct Roster {
    std::vector<Entry> entries;
    std::vector<Entry> newcomers;
  };

  void enlist(Component& component);
  void start_newcomers();
  void call_roster(Component::Phase phase, void (Component::*hook)());
  void run_steps();
  void bury_doomed();
  void retire(Component& component);
  static void say_goodbye(Component& component);
  void free(Object& subtree);

  std::unordered_map<const Object*, std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  std::vector<std::unique_ptr<System>> systems_;  ///< in the order of their making
  std::vector<System*> systems_in_order_;
  std::array<Roster, Component::kPhaseCount> rosters_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Component>> unwoken_;  ///< made or switched on inside a builder
  std::vector<Ref<Object>> doomed_objects_;
  std::vector<Ref<Component>> doomed_components_;
  int build_depth_ = 0;
  double unstepped_time_ = 0;  ///< seconds
};

Stage& stage();
/// Counts up over everything that has an age.
std::uint64_t next_serial();
/// Does this frame's share of a scene load.
void advance_scene_load();
void forget_scene();

}  // namespace engine
