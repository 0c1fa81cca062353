/*
 * Lets the trigger zones of the visible arena decide the round. Zones look up the running round
 * themselves and report a fall, a goal or a passed checkpoint to it. A checkpoint's own active
 * flag is the only record that it was passed: the counter, the goal test and the reset all read or
 * write it. Shared obstacles follow the arena's visibility, apart from the round.
 */
#include "game/group_games/rounds/car_round.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/ui/text/unicode.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"

namespace game {
namespace {

/// The round that is on, if it is this player who has touched a zone.
CarRound* round_of(const Collider& toucher) {
  auto* round = find<CarRound>();
  return round && round->is_on() && is_player(toucher) ? round : nullptr;
}

}  // namespace

std::vector<Object*> CarRound::checkpoints() {
  std::vector<Object*> of_this_arena;
  // Passed checkpoints are inactive, so the search must include them. The parent's state, not
  // their own, tells whether their arena is the one on show.
  for (const auto* checkpoint : find_all<Detect_End_of_Raceing>(Inactive::kInclude)) {
    if (checkpoint->object().parent()->active()) of_this_arena.push_back(&checkpoint->object());
  }
  return of_this_arena;
}

void CarRound::on_prepare() {
  for (Object* checkpoint : checkpoints()) checkpoint->set_active(true);
  count_checkpoints();
}

void CarRound::count_checkpoints() {
  if (!checkpoints_passed) return;
  const std::vector<Object*> all = checkpoints();
  // Hidden ones are those passed: two hidden out of five reads 2 / 5, in Persian digits.
  checkpoints_passed->text =
      persian_digits(fmt::format("{} / {}", std::ranges::count(all, false, &Object::active_self), all.size()));
}

void CarRound::Main_Main_Win() {
  // In an arena without checkpoints none_of is true, so the goal alone wins.
  const bool Is_Acces_Win = std::ranges::none_of(checkpoints(), &Object::active_self);
  log_info("Chekwin {}", Is_Acces_Win);
  if (Is_Acces_Win) end_with(finished);
}

void CarRound::Force_Car_koshti_ui_click(std::string_view Action_f) {
  if (Car* car = driven_car(); car && is_on()) car->act("Force_Car_koshti", Action_f);
}

void Detector_Gameover_koshticar::on_trigger_enter(Collider& other) {
  if (CarRound* round = round_of(other)) Is_Win_Detector ? round->Main_Main_Win() : round->Main_Main_Gameover();
}

void Detect_End_of_Raceing::on_trigger_enter(Collider& other) {
  CarRound* round = round_of(other);
  // Touching a checkpoint counts only with the active car, not merely as the player.
  if (!round || !ManagePlayercontroler::ISActiveCar(other)) return;
  // Must come before the count, which reads this flag.
  object().set_active(false);
  round->count_checkpoints();
  round->object().require<AudioSource>().play();
}

void Rotate_obj_With_rigibody::on_step() {
  if (object().require<MeshRenderer>().is_visible()) object().require<Rigidbody>().add_torque(_rotate * SPEED);
}

void SharedObstacles::on_enable() {
  // Only the host spawns them, so that several phones do not each add a set.
  if (!net::is_host()) return;
  for (const Obstacle& obstacle : obstacles) spawned_.emplace_back(net::spawn(obstacle.template_path, obstacle.pose));
}

void SharedObstacles::on_disable() {
  // The list is emptied first, so the next enable starts afresh. On other phones it is empty and
  // nothing happens.
  for (const Ref<Object>& obstacle : std::exchange(spawned_, {})) {
    if (obstacle) obstacle->destroy();
  }
}

}  // namespace game
