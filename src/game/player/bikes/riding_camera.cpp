/*
 * Connects the riding screen's buttons and gauges to the bike that `craft` points at, and poses
 * the camera that follows it. Handlers that act on the bike look it up through bikeScript() at
 * each call and drop the press when it is null. on_step() writes the speed, gear and needle, while
 * after_frame() picks one of three views from two flags. Boarding clears both flags, so a ride
 * starts in the view from behind.
 */
#include "game/player/bikes/riding_camera.h"

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/player/boarding/craft_boarding.h"

namespace game {
namespace {

void fade_from_black() { MSGBOX_TAZO::Show_Fade_Ani_Text(kBlack, 11, nullptr, 1, kFadeOut, "-1", false, 8); }

// Neutral is tested before the gear number, so an automatic box in gear 0 reads N at speed 1 or
// below and R only above that. A manual box goes by its NeutralGear flag, whatever the speed.
std::pair<std::string, Color> gear_sign(const BikeControl& bike) {
  const BikeGearbox& box = bike.gearbox;
  if (box.automaticGear ? bike.speed <= 1 : box.NeutralGear) return {"N", kWhite};
  if (box.currentGear == 0) return {"R", rgb(0xff4040)};
  return {std::to_string(box.currentGear), rgb(0x40e060)};
}

}  // namespace

BikeControl* Camera_Motor::bikeScript() const { return dynamic_cast<BikeControl*>(craft.get()); }

void Camera_Motor::on_boarded() {
  const BikeControl& bike = *bikeScript();
  IS_Fps = is_Follow_rotatopn_Just = false;
  set_active(BikeUI.tachometer, bike.Is_Show_Work_Ui_ToucheMetter);
  set_active(Ui_Speed_Low, bike.IS_Active_LowSpeed_UiBtn);
  for (const Ref<Object>& button : Ui_Bike_ActiveOrDeactive) set_active(button, !bike.Is_Animal);
  set_active(Btn_1_Option, bike.Is_Active_Btn_1_Option);
  set_active(Btn_2_Option, bike.Is_Active_Btn_2_Option);
  fade_from_black();
}

void Camera_Motor::Get_Off_Helicopter_ClickUi() {
  fade_from_black();
  if (CraftBoarding* saddle = CraftBoarding::held(PlayerTypeSelected::motorcycle)) saddle->Getoff();
}

void Camera_Motor::hold(const char* action, const char* down, const char* up, bool held) {
  if (BikeControl* bike = bikeScript(); bike && bike->object().active()) bike->act(action, held ? down : up);
}

void Camera_Motor::BikeSteer(int way, bool held) {
  // Letting go of one side must not cancel the other. Press −1, then 1, then release −1: steering_
  // is 1, so the call returns and the bike keeps its "1". Releasing 1 afterwards sends "0".
  if (!held && steering_ != way) return;
  steering_ = held ? way : 0;
  hold("BikeSteer_Iner", way < 0 ? "-1" : "1", "0", held);
}

void Camera_Motor::Click_Option_Btns_ClickUi(int number) {
  if (BikeControl* bike = bikeScript()) bike->Click_Option_btns(number);
}

void Camera_Motor::Select_Option_ClickUi(const std::string& choice) {
  const auto parts = split(trimmed(choice), "=");
  // Text whose last part is no number, such as a bare "group", gives an empty optional, and no
  // request is sent.
  const std::optional<int> number = parse_int(parts.back());
  if (number && bikeScript()) bikeScript()->Is_SinglePlayer_or_owned_And_Send_Request_Option_Human(parts[0], *number);
}

void Camera_Motor::set_color(BikeControl::Paint part, Color color) {
  if (BikeControl* bike = bikeScript()) bike->set_color(part, color);
}

void Camera_Motor::CameraSwitch() {
  const bool from_behind = !IS_Fps && !is_Follow_rotatopn_Just;
  // The old IS_Fps moves into the other flag, so (IS_Fps, is_Follow_rotatopn_Just) runs (0,0),
  // (1,0), (0,1) and back to (0,0), and the two are never set together by this method.
  is_Follow_rotatopn_Just = std::exchange(IS_Fps, from_behind);
}

void Camera_Motor::on_step() {
  const BikeControl* bike = bikeScript();
  if (!bike || !bike->Is_Show_Work_Ui_ToucheMetter) return;
  BikeUI.speedText->text = std::to_string(static_cast<int>(bike->speed));
  std::tie(BikeUI.GearText->text, BikeUI.GearText->color) = gear_sign(*bike);
  // The needle stands at −175 at 0 RPM, at 0 at 3500, and stops at 90 from 5300 up.
  const double thisAngle = clamp(bike->gearbox.motorRPM / 20 - 175, -180, 90);
  BikeUI.tachometerNeedle->set_local_euler({0, 0, -thisAngle});
}

void Camera_Motor::after_frame() {
  const BikeControl* bike = bikeScript();
  if (!bike) return;
  const Object& Target = bike->object();
  if (is_Follow_rotatopn_Just || IS_Fps) orbit_.clear.let_go();
  if (is_Follow_rotatopn_Just) {
    object().look_at(Target.position());
  } else if (IS_Fps) {
    object().set_pose(bike->Pos_Cam_Fps->pose());
  } else {
    // The view widens with speed: 50 at rest, 60 at speed 100, and 70 from 200 up.
    object().require<Camera>().field_of_view = clamp(bike->speed / 10 + 50, 50, 70);
    orbit_.main_follow(object(), Target, bike->Distance_Camera, bike->Height_Camera);
  }
}

}  // namespace game
