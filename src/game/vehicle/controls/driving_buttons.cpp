#include "game/vehicle/controls/driving_buttons.h"

#include "engine/device/input.h"
#include "engine/ui/controls/joystick.h"
#include "game/vehicle/camera/driving_camera.h"
#include "game/vehicle/car.h"
#include "game/vehicle/controls/pedal.h"
#include "game/vehicle/controls/steering_wheel.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle/vehicle_settings.h"

namespace game {
namespace {

bool on_screen_controls() { return vehicle_settings().controllerType == ControllerType::Mobile; }

}  // namespace

void Mavik_MobileButtons::on_start() {
  brake_anchor_ = brakeButton->element().anchor;
  orgBrakeButtonPos = brakeButton->element().offset;
}

void Mavik_MobileButtons::on_frame() {
  Car* car = Mavik_SceneManager::player_vehicle();
  lay_out(on_screen_controls(), car && car->useNOS);
  if (!car || !on_screen_controls() || !car->canControl || car->externalController) return;

  const Mavik_Settings& settings = vehicle_settings();
  const double tilt =
      settings.mobileController == MobileController::Gyro ? input::tilt() * settings.gyroSensitivity : 0;
  car->gasInput = gradualGasButton->input;
  car->brakeInput = brakeButton->input;
  car->handbrakeInput = handbrakeButton->input;
  car->boostInput = NOSButton->input;
  car->steerInput = rightButton->input - leftButton->input + steeringWheel->input + joystick->value().x + tilt;
}

void Mavik_MobileButtons::lay_out(bool shown, bool canUseNos) {
  const auto style_is = [&](MobileController style) { return shown && vehicle_settings().mobileController == style; };
  for (const auto& pedal : {gradualGasButton, brakeButton, handbrakeButton}) pedal->object().set_active(shown);
  for (const auto& arrow : {leftButton, rightButton})
    arrow->object().set_active(style_is(MobileController::TouchScreen));
  NOSButton->object().set_active(shown && canUseNos);
  steeringWheel->object().set_active(style_is(MobileController::SteeringWheel));
  joystick->object().set_active(style_is(MobileController::Joystick));
  set_active(gearButton, shown);

  // Tilting frees the left thumb, so the brake moves under it.
  const bool tilting = style_is(MobileController::Gyro);
  brakeButton->element().anchor = tilting ? leftButton->element().anchor : brake_anchor_;
  brakeButton->element().offset = tilting ? leftButton->element().offset : orgBrakeButtonPos;
}

void Mavik_MobileUIDrag::on_drag(const ui::Pointer& pointer) {
  const Ref<Mavik_Camera> camera = Mavik_SceneManager::Instance().activePlayerCamera;
  if (camera && on_screen_controls()) camera->OnDrag({pointer.moved.x, -pointer.moved.y});
}

}  // namespace game
