/*
 * Places the flight cameras after each frame, either orbiting the target or standing still and
 * looking at it. A timer widens the downward orbit limit when the craft is high up. The helicopter
 * variant also takes its distances, presets and visible buttons from the craft it is given.
 */
#include "game/player/aircraft/flight_cameras.h"

#include "game/player/aircraft/helicopter.h"

namespace game {

void FlightCamera::OnDrag(Vec2 delta) {
  if (!is_Follow_rotatopn_Just) orbit_.drag(delta);
}

void FlightCamera::on_enable() {
  // The timer first fires after a second, so the limit is set here for the time until then.
  orbit_.minOrbitY = lowest_orbit_near_ground_;
  is_Follow_rotatopn_Just = false;
  call_every("Timer_Cheke_IsGround", 1, 0.5, &FlightCamera::Timer_Cheke_IsGround);
}

void FlightCamera::Timer_Cheke_IsGround() {
  if (target) orbit_.minOrbitY = is_high_up() ? -80 : lowest_orbit_near_ground_;
}

void FlightCamera::after_frame() {
  if (!target) return;
  if (is_Follow_rotatopn_Just) {
    orbit_.clear.let_go();
    return object().look_at(target->position());
  }
  orbit_.main_follow(object(), *target, distance, height);
}

void FollowCam_Simple::follow(Object& airplane, double from_distance, double from_height) {
  target = airplane;
  distance = from_distance;
  height = from_height;
}

// Needs a target that carries a HelicopterController, so follow sets the target before calling it.
HelicopterController& FollowTargetCamera::helicopter() const { return target->require<HelicopterController>(); }

void FollowTargetCamera::follow(Object& vehicle) {
  target = vehicle;
  const HelicopterController& flown = helicopter();
  Set_Pos_Cam(flown.Is_Set_PosCamera_Nazdik);
  distance = flown.TPSDistance;
  height = flown.TPSHeight;
  set_active(BtnOption_1, flown.Is_Show_BtnOption_1);
  set_active(BtnOption_2, flown.Is_Show_BtnOption_2);
  set_active(Dodeza_Btn, flown.Is_Show_Dodeza_Btn);
}

// Height alone is not enough here: a helicopter standing on something at y 95 keeps the -10 degree
// limit, and gets -80 only once it is off the ground.
bool FollowTargetCamera::is_high_up() const { return target->position().y >= 90 && !helicopter().IsOnGround; }

void FollowTargetCamera::Set_Pos_Cam(bool near) {
  Self_Cam->set_pose((near ? Cam_Nazdik : Cam_Dor)->pose());
  Self_Map_pos_Loc->set_position((near ? map_nazdik : map_Dor)->position());
}

// Passing false leaves the press unforced, so in multiplayer it is sent round before it acts.
void FollowTargetCamera::Btn_Option1_ClickUi() { helicopter().Btn_Option1_a(false); }

void FollowTargetCamera::Btn_Option2_ClickUi() { helicopter().Btn_Option2_a(false); }

}  // namespace game
