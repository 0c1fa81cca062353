/*
 * Turns presses on a car's doors, windows, hood and trunk into moves of their Opening parts, whose
 * arrived signals then play or stop sounds. The door type saved by the car's creator decides
 * whether there are doors and which swing they take. The sounds share one source, so a new one
 * replaces the last. Some delayed calls are cancelled by name, but releasing or raising a window
 * cancels all of this component's, so a call that must survive belongs on another one.
 */
#include "game/vehicle_features/openings/doors.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/device/preferences.h"
#include "game/accessories/special_selectors.h"
#include "game/foundation/saved/owner_values.h"
#include "game/foundation/tools.h"
#include "game/vehicle/car.h"
#include "game/vehicle_features/openings/hood_engine.h"

namespace game {

void OpenCloseThingsCar_Maniger::on_create() {
  sound_ = object().require<AudioSource>();
  // arrived fires at both ends, and this passes on only the shutting. The opening sounds are
  // played when the move starts instead.
  const auto when_shut = [this](Opening& part, std::function<void()> then) {
    part.arrived.connect(*this, [then](bool open) {
      if (!open) then();
    });
  };
  for (const Door& door : doors) {
    when_shut(*door.panel, [this] { PlayAudio(Clip_Close_Door, rng().real(0.8, 1.2)); });
    // The motor clip loops, so it has to be stopped when the pane reaches either end by itself.
    door.glass->arrived.connect(*this, [this](bool) { sound_->stop(); });
  }
  when_shut(*Sandoq, [this] { PlayAudio(Clip_Close_Door, 0.8); });
  when_shut(*Hood, [this] { hood_shut(); });
}

void OpenCloseThingsCar_Maniger::on_start() {
  // A call of this component would be cancelled by any window.
  object().get_in_parents<Car>()->call_after("Refresh_Statuse_Doors", SaveRuntTime::Number_latency_Start_Customize,
                                             [this] { Refresh_Statuse_Doors(); });
}

void OpenCloseThingsCar_Maniger::on_enable() { _engineMainManiger->object().set_active(false); }

void OpenCloseThingsCar_Maniger::on_message(const Message& message) {
  if (message.name != Sandrof::kResetBackDoors) return;
  // put sends no arrived signal, so these doors shut at once and without the slam.
  for (const DoorPlace place : {kBackLeft, kBackRight}) doors[place].panel->put(false);
}

const std::string& OpenCloseThingsCar_Maniger::creator() const {
  return object().get_in_parents<Car>()->NetId_LocalPlayer_Created_This_obj;
}

std::string OpenCloseThingsCar_Maniger::Get_TypeMoveDoors() const {
  return SaveRuntTime::Get_PlayerPrefs_Multi_And_Single_STRING(kDoorTypeKey, "", creator());
}

bool OpenCloseThingsCar_Maniger::Is_Pickup() const { return Sandrof::is_pickup(Sandrof::Get_save(creator())); }

bool OpenCloseThingsCar_Maniger::has_door(DoorPlace place) const {
  const bool back = place == kBackLeft || place == kBackRight;
  return Get_TypeMoveDoors() != kDoorless && !(back && Is_Pickup()) && doors[place].panel->running();
}

void OpenCloseThingsCar_Maniger::toggle_door(DoorPlace place) {
  if ((place == kBackLeft || place == kBackRight) && Is_Pickup()) return;
  Door& door = doors[place];
  door.opened_by_press = !door.opened_by_press;
  move_door(place, door.opened_by_press);
}

void OpenCloseThingsCar_Maniger::move_door(DoorPlace place, bool open) {
  if (!has_door(place)) return;
  const Door& door = doors[place];
  // A door closes the way that it opened, whatever the type has become since.
  if (door.panel->amount() == 0) {
    const auto swing = door.swings.find(Get_TypeMoveDoors());
    // A type that this door has no swing for takes the default one, which must be in the map,
    // since at throws without it.
    door.panel->swing = swing == door.swings.end() ? door.swings.at("") : swing->second;
  }
  door.panel->move(open);
  if (open) PlayAudio(Clip_Open_Door, rng().real(0.8, 1.2));
}

void OpenCloseThingsCar_Maniger::OpenOrClose_Hood_Click() {
  const bool open = !Hood->is_open();
  Hood->move(open);
  if (!open) return;
  // Shutting switches the engine's object off half a second late. Reopening within that time must
  // drop the call, or the engine would vanish under the open hood.
  cancel_call("Turn_off_gameobjectEngin");
  _engineMainManiger->object().set_active(true);
  PlayAudio(Clip_Open_Door, 1.5);
  call_after("Start_Engin", 1, [this] { _engineMainManiger->set_enabled(true); });
}

void OpenCloseThingsCar_Maniger::hood_shut() {
  PlayAudio(Clip_Close_Door, 0.5);
  // A start still pending would set the engine running under the shut hood.
  cancel_call("Start_Engin");
  _engineMainManiger->set_enabled(false);
  call_after("Turn_off_gameobjectEngin", 0.5, [this] { _engineMainManiger->object().set_active(false); });
}

void OpenCloseThingsCar_Maniger::OpenOrClose_Sandoq_Click() {
  if (!Sandoq->running()) return;
  Sandoq->move(!Sandoq->is_open());
  if (Sandoq->is_open()) PlayAudio(Clip_Open_Door, 3);
}

void OpenCloseThingsCar_Maniger::move_window(DoorPlace place, bool down) {
  Opening& glass = *doors[place].glass;
  // amount is exactly 0 or 1 at the ends, so a pane at 1 refuses to go down and one at 0 to go up,
  // while one at 0.4 takes both.
  if (!has_door(place) || glass.amount() == down) return;
  glass.move(down);
  if (!down) {
    // Like a release, raising drops whatever was still to come.
    cancel_calls();
    return PlayAudio(Clip_Glass_sound, 1, true);
  }
  // A tap released within 0.2 seconds stays silent, as the release cancels this. The pane may also
  // have arrived by then, and a loop begun after its arrived signal would not be stopped by it.
  call_after("play_sound_Glass", 0.2, [this, &glass] {
    if (glass.moving()) PlayAudio(Clip_Glass_sound, 1, true);
  });
}

void OpenCloseThingsCar_Maniger::Up_Click_Glass() {
  for (const Door& door : doors) door.glass->halt();
  cancel_calls();
  sound_->stop();
}

void OpenCloseThingsCar_Maniger::Set_TypeMoveDoors(std::string_view type) {
  // Only the door that shows the types off is shut first; the player's other open doors stay as they are.
  if (doors[kFrontRight].panel->is_open()) move_door(kFrontRight, false);
  // Saved only after the door was told to shut: with kDoorless already stored, has_door would
  // refuse that move.
  prefs::set_string(kDoorTypeKey, type);
  Refresh_Statuse_Doors();
  cancel_call("Open_FrontRight_Door");
  if (type == kDoorless) return;
  Tools_projects::Show_ToastMessage("برای مشاهده نتیجه لطفا 3 ثانیه صبر کنید...", kLongToast);
  // The wait gives the door time to shut, for move_door takes up the new type's swing only at
  // amount 0.
  call_after("Open_FrontRight_Door", 2.5, [this] { move_door(kFrontRight, true); });
}

void OpenCloseThingsCar_Maniger::Reset_Removeallcustomize() {
  prefs::set_string(kDoorTypeKey, "");
  Refresh_Statuse_Doors();
}

void OpenCloseThingsCar_Maniger::Refresh_Statuse_Doors() {
  const bool shown = Get_TypeMoveDoors() != kDoorless;
  for (const Door& door : doors) door.panel->object().set_active(shown);
}

void OpenCloseThingsCar_Maniger::StopSound_Mirror() { sound_->stop(); }

void OpenCloseThingsCar_Maniger::PlayAudio(const AudioClipPtr& clip, double pitch, bool loop) {
  sound_->clip = clip;
  sound_->pitch = pitch;
  sound_->loop = loop;
  sound_->play();
}

}  // namespace game
