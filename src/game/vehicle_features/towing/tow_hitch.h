#pragma once

#include "engine/physics/rigidbody.h"
#include "game/game.h"

namespace engine {
class HingeJoint;
}

namespace game {

class Mavik_CarControllerV3;
class Mavik_TruckTrailer;

/// A car's tow hitch (`yadakkesh`), on its root: a hinge to the car's `Rb_yadakkesh`.
class TowHitch final : public Component {
 public:
  static constexpr const char* kConnect = "Click1_btn_Conect_yadakkesh";
  static constexpr const char* kCut = "Click1_btn_Cut_yadakkesh";

  Vec3 anchor{0, 0, -3.12};
  double Min_JointLimits = -50, Max_JointLimits = 50;  ///< degrees
  bool Is_YadakKesh_Force_Down = false;                ///< it lifts the nose of what it tows
  double Value_YadakKesh_Force_Down = 0.2;             ///< units
  double Ertefa_Jelo = 0.15, _Ertefah_Aqab = 0.1;      ///< front and rear ride height, for a car that must set them
  Ref<Mavik_TruckTrailer> attachedTrailer;

  void Click1_btn_Conect_yadakkesh();
  void Click1_btn_Cut_yadakkesh();
  /// Hitches at once, and tells the player nothing.
  void Add_yadakkesh();
  void chek_remove_HingeJoint();
  void DetachTrailer();
  /// Shows the buttons and sets the camera for what is hitched or in reach now, if this player drives the car.
  void show_to_driver();

  /// What the tow trigger last met is still inside it.
  bool in_reach = false;

 private:
  void on_create() override;
  void on_step() override;

  Mavik_CarControllerV3& car() const;
  void Conect_yadakkesh();
  void ta();
  void Status_Triler(bool hitched);
  void set_camera_yadak(bool hitched);

  Ref<HingeJoint> joint_;
  Freeze towed_freeze_;  ///< as the towed body stood parked
  Pose towed_pose_;      ///< in the car's space, as it was hitched
};

/// The trigger at a car's hitch, which finds something to tow.
class yadakkesh_detector final : public Component {
 public:
  static inline bool Is_Showd_Rahnama = false;  ///< the tip has been shown in this run

  Ref<Mavik_CarControllerV3> _mavik;

 private:
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
  void on_disable() override;

  Rigidbody* towable(const Collider& other) const;
  void Statuse_yadakkesh_btnConect(bool shown);

  std::vector<Ref<Collider>> inside_;
};

/// What the car tows, or else the car itself: where its weapons are looked for.
Object& fire_source(const Mavik_CarControllerV3& car);

}  // namespace game
