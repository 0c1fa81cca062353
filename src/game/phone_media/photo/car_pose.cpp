/*
 * Puts the car that came from the garage on a pivot in the photo scene and lets the player move,
 * turn and scale it. on_start takes the car from getchosepickAr::player_asli and hands it to the
 * scene's controls; from then on the changes go to the pivot Sari_Car, not to the car. The
 * controls stay hidden until SetDiableCar has noted the pose that Reset_Click returns to.
 */
#include "game/phone_media/photo/car_pose.h"

#include "engine/scene/find.h"
#include "engine/ui/controls/slider.h"
#include "game/phone_media/photo/backdrop.h"
#include "game/vehicle/car.h"
#include "game/vehicle/parts/fittings.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle_features/buttons/car_panels.h"

namespace game {
namespace {

// In the order of `Pos`, along and about the pivot's own axes.
constexpr Vec3 kMoves[] = {{}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
// The row is picked by the value of `Pos`, so both tables have to change together with that enum.
// Row 0 is no movement.
constexpr Vec3 kTurns[] = {{}, {0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

}  // namespace

void SetCarPos::on_enable() {
  Canvas->set_active(false);
  call_after("SetDiableCar", 1.5, &SetCarPos::SetDiableCar);
}

void SetCarPos::on_start() {
  SetScale();
  const Ref<Object> body = getchosepickAr::player_asli;
  // Without a car from the garage the pivot stays empty, though its scale is already set.
  if (!body) return;
  Car& car = body->require<Car>();
  Mavik_SceneManager::Instance().RegisterPlayer(car);
  if (auto* buttons = find<Ui_CarMain_Controler>(Inactive::kInclude)) buttons->_car = car;
  if (auto* wheels = find<Door_ar_Withobj>(Inactive::kInclude)) {
    wheels->LeftTier = car.FrontLeftWheelTransform->parent();
    wheels->RightTier = car.FrontRightWheelTransform->parent();
  }
  // There is no ground here, so the shadow stays where it lay in the garage.
  if (auto* shadow = body->get_in_children<Mavik_ShadowRotConst>()) shadow->set_enabled(false);
  // The car was kept just for the change of scene; from here on it belongs to this one.
  body->keep_across_scenes(false);
  body->set_parent(Sari_Car.get());
  body->set_local_position({}).set_local_rotation({}).set_active(true);
}

void SetCarPos::on_step() {
  // The factor kStepTime makes Speed_pos a distance per second, whatever the length of a step.
  if (_Pos != Pos::None) Sari_Car->translate(kMoves[static_cast<int>(_Pos)] * Speed_pos * kStepTime);
  if (_Rotate != Pos::None) Sari_Car->rotate(kTurns[static_cast<int>(_Rotate)] * Speed_Rot * kStepTime);
}

void SetCarPos::SetScale() { Sari_Car->set_local_scale(_SliderChangeScale->value()); }

void SetCarPos::SetDiableCar() {
  // The pose is taken before the canvas shows, so the player cannot have moved the car through it
  // yet.
  reset_pose_ = Sari_Car->pose();
  Reset_Scale = _SliderChangeScale->value();
  Canvas->set_active(true);
}

void SetCarPos::Reset_Click() {
  Sari_Car->set_pose(reset_pose_);
  _SliderChangeScale->set_value_silently(Reset_Scale);
  // The slider was set silently, so the scale has to be applied here.
  SetScale();
}

void Door_ar_Withobj::onChegeSliderDoorCar(double angle) {
  for (const Ref<Object>& pivot : {LeftTier, RightTier}) {
    if (pivot) pivot->set_local_euler({0, angle, 0});
  }
}

void DoorCarAr::onChegeSliderDoorCar(double steering) { _carController->steerInput = steering; }

}  // namespace game
