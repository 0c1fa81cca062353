#pragma once

#include <vector>

#include "engine/ui/graphics.h"
#include "game/group_games/rounds/round.h"

namespace game {

/// A round in the player's own car, which the zones of its arena decide.
class CarRound final : public Round {
 public:
  Ref<ui::Text> checkpoints_passed;  ///< in a race

  void Main_Main_Gameover() { end_with(lost); }
  /// Nothing happens while a checkpoint is left.
  void Main_Main_Win();
  /// Car wrestling ("koshti"): "f" shoves the car forward and "u" upward.
  void Force_Car_koshti_ui_click(std::string_view Action_f);
  void count_checkpoints();

 private:
  void on_start() override { count_checkpoints(); }
  void on_prepare() override;

  static std::vector<Object*> checkpoints();
};

/// A trigger of an arena: the player who touches it has lost, or has reached the goal.
class Detector_Gameover_koshticar final : public Component {
 public:
  bool Is_Win_Detector = false;

 private:
  void on_trigger_enter(Collider& other) override;
};

/// A checkpoint of the race. It hides once this player's car has been through; each phone has its own.
class Detect_End_of_Raceing final : public Component {
  void on_trigger_enter(Collider& other) override;
};

/// Drives its body round an axis of the world while a camera sees it.
class Rotate_obj_With_rigibody final : public Component {
 public:
  Vec3 _rotate = kUp;
  int SPEED = 90'000'000;  ///< N·m

 private:
  void on_step() override;
};

/// The host's things in an arena, which every phone must see in the same place. They last while the arena shows.
class SharedObstacles final : public Component {
 public:
  struct Obstacle {
    std::string_view template_path;
    Pose pose;
  };

  std::vector<Obstacle> obstacles;

 private:
  void on_enable() override;
  void on_disable() override;

  std::vector<Ref<Object>> spawned_;
};

}  // namespace game
