#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"
#include "game/game.h"

// What reports to a mission's runner.
namespace game {

/// A trigger that tells the guide of the player's arrival, if the guide leads to where it stands.
class Detector_Level final : public Component {
  void on_trigger_enter(Collider& other) override;
};

/// A finish, or a zone that loses.
class Detect_R_GameoverOrWin final : public Component {
 public:
  Detect_R_GameoverOrWin(bool wins, int id) : IS_Report_Win(wins), ID_f(id) {}

 private:
  void on_trigger_enter(Collider& other) override;

  bool IS_Report_Win;
  int ID_f;
};

/// The pad that the fallen rocks, "R1" to "R6", are pushed onto.
class Detect_level_rock final : public Component {
 public:
  bool has_counted(const Object& rock) const { return rocksname.find(rock.name()) == std::string::npos; }

 private:
  void on_enable() override { call_every("chek", 1, 1, &Detect_level_rock::chek); }
  void on_disable() override { cancel_call("chek"); }
  void on_trigger_enter(Collider& other) override;
  void chek();

  std::string rocksname = "R1R2R3R4R5R6";  ///< those that are still on the road
};

/// A balloon that pops when anything hits it.
class Ballon_targets final : public Component {
 public:
  Ref<Object> skin, burst;
  AudioClipPtr bang;
  bool Kiled = false;

  void inflate();

 private:
  void on_collision_enter(const Collision&) override;
};

/// Reports the win when all the balloons below it are popped.
class Targets_Maniger_Level26 final : public Component {
 public:
  int Id_Win = 26;

  void Start_Game();

 private:
  void on_disable() override { cancel_call("chek"); }
  void chek();
};

}  // namespace game
