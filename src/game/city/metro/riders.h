#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// Carries other objects along with one, without making them its children.
class ParentFollow final : public Component {
 public:
  Ref<Object> parent;

  void Add_child_work(Object& rider);
  void Remove_child_work(Object& rider) { std::erase(children, Ref(rider)); }
  bool carries(const Object& rider) const { return std::ranges::find(children, Ref(rider)) != children.end(); }

 private:
  /// Before the cameras look for their targets.
  int order() const override { return -100; }
  void after_frame() override;
  void mq();

  std::vector<Ref<Object>> children;
  Pose last_;  ///< the parent's
};

/// Getting off and on (`pyadehshodan`, `savar`): a trigger in the carriage, within which the player is carried.
class Manage_pyadehshodan_savar final : public Component {
 public:
  Ref<ParentFollow> _parentFollow;

 private:
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
};

}  // namespace game
