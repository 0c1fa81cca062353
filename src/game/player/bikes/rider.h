#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class BikeControl;

/// The rider: keeps hands and feet on the machine, is thrown off by a crash and climbs back on.
class BikeAnimation final : public Component {
 public:
  /// As `SH_Kill`: crashes have no consequences.
  static constexpr int kImmortal = 94;

  /// A hand or a foot, and what it holds on to.
  struct Hold {
    Ref<Object> limb, point;
  };
  struct IKPointsClass {
    Hold rightHand, leftHand, rightFoot, leftFoot;
    Ref<Object> ground_for_left_foot;  ///< optional: where it stands while the bike is slow
  };

  Ref<BikeControl> BikeScript;
  Ref<Object> player;
  Ref<Animator> animator;
  IKPointsClass IKPoints;
  Ref<Object> eventPoint;  ///< a crash is whatever comes close in front of it
  Ref<AudioSource> crashSound;
  bool Is_start_Speed2_work_Leqs = false;  ///< the left foot lifts as soon as it rolls
  bool IS_Very_Degre = true;               ///< leans into fast bends
  bool Is_Acident_Bike = true;
  double RestTime = 5;  ///< seconds
  int SH_Kill = 0;      ///< crashes so far

 private:
  void on_create() override;
  void on_enable() override { take_seat(); }
  void on_disable() override;
  void on_step() override;
  void after_frame() override;

  bool runs_into_something() const;
  void fall_off();
  void take_seat();
  /// Despite its name, true lets the rider go limp.
  void DisableRagdoll(bool active);
  void Reaction_acident_singleplayer();

  Ref<Object> carrier_;
  std::vector<std::pair<Ref<Object>, Pose>> seated_;  ///< local poses of the rider and of every limb
  double timer = 0;                                   ///< seconds left on the ground
  double crash_heading_ = 0;                          ///< degrees: where the bike faced when the rider was thrown
  double steer = 0;
  double groundedTime = 0;
};

}  // namespace game
