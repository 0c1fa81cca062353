#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// What the bucket and the forks share: a motor that is heard, and a trigger in which a car weighs next to nothing.
class WorkTool : public Component {
 public:
  enum class Statuse { None, up, down };

  void command(Statuse wanted);

 protected:
  Statuse _statuse = Statuse::None;

 private:
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;

  std::vector<Ref<Collider>> held_;
};

/// The loader's bucket, which tips about its own x.
class Liftrakmove final : public WorkTool {
 public:
  static void Show_Pm_Off_loder();

 private:
  void on_enable() override { object().set_local_rotation({}); }
  void on_frame() override;
};

/// The forks, which slide up their mast.
class Forklift_move final : public WorkTool {
 public:
  static void Show_Pm_Off_Lifttrack();

  double lift = 2, rate = 0.7;  ///< units, and units/s

 private:
  void on_create() override { lowest_ = object().local_position(); }
  void on_frame() override;

  Vec3 lowest_;
  double raised_ = 0;  ///< units
};

}  // namespace game
