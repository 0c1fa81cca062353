/*
 * Holds the building blocks that a story awaits one after another: boarding a vehicle, reaching a
 * point, following a route. They move the player along through the runner's guide, arrow and
 * detector, and each tidies these away before the next step uses them. The block on leaving the
 * car is different: follow sets it and leaves it standing until free_to_leave_car is called.
 */
#include "game/city/missions/mission_steps.h"

#include "engine/render/camera.h"
#include "engine/ui/toast.h"
#include "game/city/guide/route_guide.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/phone_media/online/content_server.h"
#include "game/player/mode_controller.h"
#include "game/player/walker/walker_control.h"
#include "game/vehicle_features/buttons/option_buttons.h"

namespace game {
namespace {

constexpr int kMusicId = 125, kCutFade = 44;

/// So that the player has the own car in view.
void Set_Pos_Person_Rear() { player_modes().ThirdPersonControllerPlayer->translate(-kForward * 30); }

// Runs beside board, which stops it once the player is aboard.
Routine hint_on_arrival(Level_Maniger& run, Ref<Object> vehicle, std::string_view toast) {
  co_await run.guide_to(vehicle);
  if (!toast.empty()) Tools_projects::Show_ToastMessage(toast, kLongToast);
  run.Play_S(2);
}

}  // namespace

ManagePlayercontroler& player_modes() { return *Ref(Tools_projects::_Get_ManagePlayercontroler()); }

// Looks once a frame and ends at once if the player is in already. With no controlled body the
// player counts as not aboard.
Routine aboard(LevelObject vehicle) {
  const auto is_in = [vehicle] {
    const Object* body = player_modes().controlled_body();
    return body && body->is_within(Level_Maniger::level_object(vehicle));
  };
  while (!is_in()) co_await next_frame();
}

Routine board(Level_Maniger& run, Boarding step) {
  Object& vehicle = Level_Maniger::level_object(step.vehicle).set_active(true);
  if (step.vehicle == kPlayersCar) Set_Pos_Person_Rear();
  run.tell(step.text);
  run.Set_Flash(&vehicle, step.arrow);
  // Started on its own rather than awaited, since the player may board before the guide reports
  // the arrival.
  const RoutineId hint = run.start(hint_on_arrival(run, vehicle, step.toast));
  co_await aboard(step.vehicle);
  // Stopped first, so that the toast cannot appear after it has been withdrawn.
  run.stop(hint);
  ui::withdraw_toast(step.toast);
  run.Off_Map();
  run.Set_Flash(nullptr);
}

Routine go_to(Level_Maniger& run, Vec3 point, bool Big_Size) {
  // The detector is both the trigger and the guide's target, so the two stand at the same point.
  co_await run.guide_to(run.Set_Detector_level(true, point, Big_Size));
  run.Set_Detector_level(false);
}

Routine follow(Level_Maniger& run, Route route, std::function<void(int)> passed) {
  // A copy, so that reversing it leaves the runner's table in order for another drive. An unknown
  // table name throws.
  std::vector<Vec3> points = run.routes.at(std::string(route.table));
  if (route.reversed) std::ranges::reverse(points);
  if (!route.stay_in_car.empty()) player_modes().Set_Blocked_GetoffCar(true, route.stay_in_car);
  run.tell(route.text);

  const int count = std::ssize(points);
  const int first = route.from_nearest ? Calucate_Minum_Root(points, Ref(main_camera())->object().position()) : 0;
  for (int index = first; index < count; ++index) {
    // With 5 points and small_points = 1, indexes 0 to 3 are big and 4 is small; kAll makes the
    // bound negative, so all are small. A start from the nearest point is big in either case.
    const bool big = index < count - route.small_points || (route.from_nearest && index == first);
    co_await go_to(run, points[index], big);
    run.Play_S(2);
    if (passed && index + 1 < count) passed(index);
  }
}

void free_to_leave_car() { player_modes().Set_Blocked_GetoffCar(false, ""); }

void refuse_all_boarding() {
  ManagePlayercontroler& modes = player_modes();
  modes.Set_Blocked_GetOn_Car(true);
  modes.Set_Blocked_GetOn_Airplane(true);
  modes.Set_Blocked_GetOn_HeliCopter(true);
  modes.Set_Blocked_GetOn_Motorandanimals(true);
}

void Set_Person_Speed_PiadehRavi(bool Is_PiadehRavi) {
  player_modes().ThirdPersonControllerPlayer->require<ThirdPersonUserControl>().Is_PiadehRavi = Is_PiadehRavi;
}

void sound_siren(Level_Maniger& run) { run.call_after("Click_Btn1", 1.5, btn_Trafic_caroption::Click_Btn1); }

void cut_away() {
  const ManagePlayercontroler& modes = player_modes();
  set_active(modes.Canvas_Charecter, false);
  set_active(modes.MavikCanvas_Driving, false);
  set_active(modes.camera_of(modes._PlayerTypeSelected), false);
  close_phone();
  fade(kCutFade, 3, kFadeOut);
}

void play_music(Track track) {
  // A default Track has no file and plays nothing.
  if (track.file.empty() || !SaveRuntTime::Is_Playonline_Sound_In_level) return;
  Tools_projects::Play_Audio_Online(level_music_address(track.file), kMusicId, true, track.volume);
}

}  // namespace game
