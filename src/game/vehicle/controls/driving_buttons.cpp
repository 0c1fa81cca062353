#include "game/vehicle/controls/driving_buttons.h"

#include "engine/device/input.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/screens.h"
#include "game/vehicle/camera/driving_camera.h"
#include "game/vehicle/car.h"
#include "game/vehicle/controls/pedal.h"
#include "game/vehicle/controls/steering_wheel.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle/vehicle_settings.h"

namespace game {
namespace {

bool on_screen_controls() { return vehicle_settings().controllerType == ControllerType::Mobile; }

/// Canvas units. From the driver's seat the windscreen fills the screen's middle and the seat's display its lower
/// right, so the pedals keep to the right edge below the windscreen: the gas shortens, the brake sits flatter just
/// above it, and the handbrake beside the gear lever.
constexpr double kGasBesideTheSeatDisplay = 140, kBrakeUnderTheGearLever = 92, kGap = 8;

/// What a control gives the car. A box or panel that opens over it takes it from the finger or the key that held it,
/// so that nothing drives the car from under a cover.
double reach(const Component& control, double value) {
  if (value == 0) return 0;
  ui::Screens& screens = system<ui::Screens>();
  screens.lay_out_once_a_frame();
  return screens.touch_point(control.object()) ? value : 0;
}

}  // namespace

void Mavik_MobileButtons::on_start() {
  brake_anchor_ = brakeButton->element().anchor;
  orgBrakeButtonPos = brakeButton->element().offset;
  brake_size_ = brakeButton->element().size;
  handbrake_offset_ = handbrakeButton->element().offset;
  gas_size_ = gradualGasButton->element().size;
}

void Mavik_MobileButtons::on_frame() {
  Car* car = Mavik_SceneManager::player_vehicle();
  lay_out(on_screen_controls(), car);
  if (!car || !on_screen_controls() || !car->canControl || car->externalController) return;

  const Mavik_Settings& settings = vehicle_settings();
  const double tilt =
      settings.mobileController == MobileController::Gyro ? input::tilt() * settings.gyroSensitivity : 0;
  car->gasInput = reach(*gradualGasButton, gradualGasButton->input);
  car->brakeInput = reach(*brakeButton, brakeButton->input);
  car->handbrakeInput = reach(*handbrakeButton, handbrakeButton->input);
  car->boostInput = reach(*NOSButton, NOSButton->input);
  car->steerInput = reach(*rightButton, rightButton->input) - reach(*leftButton, leftButton->input) +
                    reach(*steeringWheel, steeringWheel->input) + reach(*joystick, joystick->value().x) + tilt;
}

void Mavik_MobileButtons::lay_out(bool shown, const Car* car) {
  const auto style_is = [&](MobileController style) { return shown && vehicle_settings().mobileController == style; };
  for (const auto& pedal : {gradualGasButton, brakeButton, handbrakeButton}) pedal->object().set_active(shown);
  for (const auto& arrow : {leftButton, rightButton})
    arrow->object().set_active(style_is(MobileController::TouchScreen));
  NOSButton->object().set_active(shown && car && car->useNOS);
  steeringWheel->object().set_active(style_is(MobileController::SteeringWheel));
  joystick->object().set_active(style_is(MobileController::Joystick));
  set_active(gearButton, shown);

  // Tilting frees the left thumb, so the brake moves under it.
  const bool tilting = style_is(MobileController::Gyro);
  const bool from_the_seat = seen_from_the_seat(car);
  ui::Element &gas = gradualGasButton->element(), &brake = brakeButton->element();
  const ui::Element& lever = gearButton->require<ui::Element>();
  gas.size.y = from_the_seat ? kGasBesideTheSeatDisplay : gas_size_.y;
  // As narrow as the gas, which a narrow screen brings the display up against.
  brake.size = from_the_seat && !tilting ? Vec2{gas.size.x, kBrakeUnderTheGearLever} : brake_size_;
  brake.anchor = tilting ? leftButton->element().anchor : brake_anchor_;
  brake.offset = tilting         ? leftButton->element().offset
                 : from_the_seat ? gas.offset - Vec2{0, gas.size.y + kGap}
                                 : orgBrakeButtonPos;
  handbrakeButton->element().offset =
      from_the_seat ? lever.offset - Vec2{lever.laid_out_size().x + kGap, 0} : handbrake_offset_;
}

void Mavik_MobileUIDrag::on_drag(const ui::Pointer& pointer) {
  const Ref<Mavik_Camera> camera = Mavik_SceneManager::Instance().activePlayerCamera;
  if (camera && on_screen_controls()) camera->OnDrag({pointer.moved.x, -pointer.moved.y});
}

}  // namespace game
