#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

class Mavik_CarControllerV3;

inline constexpr std::string_view kReverseAidKey = "R_bib_s";
enum ReverseAid { kNoReverseAid, kReverseBeeper, kParkingSensor };

/// True from when the car rolls back in reverse gear until its rear wheel turns forward that fast.
bool is_backing_up(const Mavik_CarControllerV3& car, bool was_backing_up, double forward_rpm);

/// Sounds the source beside it while its car is in reverse gear, if the owner chose that. Not in a shared game.
class Reverse_bib final : public Component {
 public:
  bool Force_Work_Withoutsave = false;

  /// Saves a `ReverseAid`, and lets it be heard.
  void Set_Save(int choice);

 private:
  void on_start() override;
  void chek_revers();
};

/// At a car's tail: beeps the faster the nearer the thing that the car backs towards. Not in a shared game.
class ReverseSensor final : public Component {
 public:
  double sensorRange = 8;                ///< units
  double continuousBeepThreshold = 1.5;  ///< units
  double raycastInterval = 0.5;          ///< seconds

 private:
  void on_start() override;
  void on_step() override;
  void measure(const Mavik_CarControllerV3& car);

  bool is_acceswork = false;
  bool backing_up_ = false;
  std::optional<double> closestDistance;
  double beepTimer = 0, raycastTimer = 0;
};

}  // namespace game
