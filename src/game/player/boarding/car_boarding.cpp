/*
 * Boards a car and holds its controller back until the engine has started. take_controls() makes
 * the car the camera's playerCar, switches the player's mode, starts the TimerStart() routine and
 * then sets the view and sound from the car's record. Is_Starting is true while the start sound is
 * awaited, and cancel_start() ends the routine so that it cannot enable the controller later.
 * Temp_playerCar is the car on offer, playerCar the one that was boarded.
 */
#include "game/player/boarding/car_boarding.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/find.h"
#include "game/foundation/tools.h"
#include "game/player/body_markers.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/camera/camera_rigs.h"
#include "game/vehicle/camera/driving_camera.h"
#include "game/vehicle/car.h"

namespace game {
namespace {

Mavik_Camera& camera() { return *Ref(Tools_projects::_Get_MavikCamera()); }

Ref<AudioSource> starter() {
  const Mavik_Camera* driving = Tools_projects::_Get_MavikCamera();
  return driving ? driving->object().get<AudioSource>() : nullptr;
}

}  // namespace

void leave_first_person_view() {
  Mavik_Camera* driving = Tools_projects::_Get_MavikCamera();
  if (driving && driving->playerCar && driving->cameraMode == CameraMode::FPS) driving->ChangeCamera();
}

PlayerTypeSelected GettingonCars::mode() const {
  return ManagePlayercontroler::IsCarAsli(vehicle()) ? PlayerTypeSelected::carasli : PlayerTypeSelected::cartrafic;
}

Component& GettingonCars::controller() const { return vehicle().require<Mavik_CarControllerV3>(); }

void GettingonCars::offer() { camera().Temp_playerCar = vehicle().get<Mavik_CarControllerV3>(); }

const Component* GettingonCars::on_offer() const { return camera().Temp_playerCar.get(); }

void GettingonCars::GettingCar_Click() {
  leave_first_person_view();
  Gettingon();
}

void GettingonCars::take_controls() {
  // In a shared game the previous car may be another player's by now.
  if (camera().playerCar && !camera().playerCar->is_spawned()) camera().playerCar->set_enabled(false);
  camera().playerCar = vehicle().get<Mavik_CarControllerV3>();
  Ref(Tools_projects::_Get_ManagePlayercontroler())->SetPlyertypeSelected(mode());
  // Ends an earlier start of this car, so that two routines do not run side by side.
  cancel_start();
  start(TimerStart());
  setpropertiscar();
  show_button(false);
}

void GettingonCars::setpropertiscar() const {
  const auto* record = vehicle().get<playertypeobj>();
  // A car without a record gets the defaults of CarView: height 1, distance 11 and a roadside
  // reach of 100.
  const CarView view = record ? static_cast<const CarView&>(*record) : CarView{};
  camera().TPSHeight = view.HightCameera;
  camera().TPSDistance = view.DistanceCameera;
  camera().useCinematicCameraMode = view.use_CinematicCameraMode;
  if (auto* roadside = find<Mavik_FixedCamera>(Inactive::kInclude))
    roadside->maxDistance = view.Fixed__MaxDistanceCameera;

  const auto* sounds = camera().object().get<NumberAudioClip_StartCar>();
  if (!starter() || !sounds) return;
  // at() throws for an index outside the list, so the record's number must be below the count of
  // clips; the default 0 needs at least one.
  starter()->clip = sounds->NumberAudioClip_StarSound.at(view.Sound_NumberAudioClip_StartCar);
  starter()->pitch = view.Sound_Pitch_StartCar;
}

Routine GettingonCars::TimerStart() {
  // The pause lets take_controls() finish: it chooses clip and pitch after starting this routine,
  // and both must be set before play().
  co_await seconds(0.1);
  const Ref<AudioSource> sound = starter();
  // Without an audio source the loop below ends at once, and the car is switched on after the 0.1
  // seconds alone.
  if (sound) sound->play();
  Is_Starting = true;
  while (sound && sound->playing()) co_await next_frame();
  Is_Starting = false;
  controller().set_enabled(true);
}

void GettingonCars::cancel_start() {
  stop_routines();
  // A stopped routine never reaches the line that clears the flag, so it is cleared here.
  Is_Starting = false;
}

}  // namespace game
