/*
 * Turns physics events into reports for the guide and the mission's runner. Arrival and zone
 * triggers report at the moment of entry, while the rocks and balloons only change their own
 * state, which a check once a second reads. These components do not judge: the runner decides
 * whether a reported id counts.
 */
#include "game/city/missions/mission_targets.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/city/guide/route_guide.h"
#include "game/city/missions/mission_runner.h"
#include "game/player/mode_controller.h"

namespace game {
namespace {

void report_win(int id) {
  if (auto* runner = find<Level_Maniger>()) runner->Win_Level(id);
}

}  // namespace

void Detector_Level::on_trigger_enter(Collider& other) {
  Map_Maniger* guide = find<Map_Maniger>();
  // A guide can be active without a target, so both are checked before the position is read.
  if (!guide || !guide->is_guiding() || !guide->Target_Loc || !is_player(other)) return;
  if (distance(guide->Target_Loc->position(), object().position()) < 1) guide->Send_BroadCast_Level();
}

void Detect_R_GameoverOrWin::on_trigger_enter(Collider& other) {
  auto* runner = find<Level_Maniger>();
  if (runner && is_player(other)) IS_Report_Win ? runner->Win_Level(ID_f) : runner->Game_over_Level(ID_f);
}

void Detect_level_rock::on_trigger_enter(Collider& other) {
  const Ref<Object> rock = other.object();
  // Both name checks protect the search: an empty name would match at the start, and "1R" would
  // match across two entries. A rock that was counted is no longer found, and erasing at that
  // position would throw.
  if (rock->name().size() != 2 || rock->name()[0] != 'R' || has_counted(*rock)) return;
  // "R3" takes two characters out and leaves "R1R2R4R5R6".
  rocksname.erase(rocksname.find(rock->name()), 2);
  object().require<AudioSource>().play();
  call_after("settle", 1, [rock] {
    rock->require<Rigidbody>().set_freeze({.position = {.z = true}});
    rock->require<MeshRenderer>().tint = {0.2, 1, 0.2};
  });
}

// Reports again each second, so a win that came before the runner waited for finish 16 still
// counts later.
void Detect_level_rock::chek() {
  if (rocksname.empty()) report_win(16);
}

void Ballon_targets::inflate() {
  // Drops the pending switch-off of an earlier pop, which would hide the fresh balloon up to 4 s
  // later.
  cancel_calls();
  Kiled = false;
  burst->set_active(false);
  skin->set_active(true);
  object().set_active(true).require<Collider>().set_enabled(true);
}

void Ballon_targets::on_collision_enter(const Collision&) {
  // Only the first hit pops it; further contacts return here.
  if (std::exchange(Kiled, true)) return;
  skin->set_active(false);
  burst->set_active(true);
  object().require<Collider>().set_enabled(false);
  Object& sound = object().add_child("soundbang");
  auto& source = sound.add<AudioSource>(bang);
  source.pitch = 1.3;
  source.play();
  sound.destroy(5);
  call_after("timer_off_obj", 4, [this] { object().set_active(false); });
}

void Targets_Maniger_Level26::Start_Game() {
  // A restart replaces the running check instead of adding a second.
  cancel_call("chek");
  call_every("chek", 1, 1, &Targets_Maniger_Level26::chek);
  for (Ballon_targets* balloon : object().all_in_children<Ballon_targets>(Inactive::kInclude)) balloon->inflate();
}

void Targets_Maniger_Level26::chek() {
  // Popped balloons are inactive after 4 s and must still be counted.
  const auto balloons = object().all_in_children<Ballon_targets>(Inactive::kInclude);
  if (std::ranges::all_of(balloons, &Ballon_targets::Kiled)) report_win(Id_Win);
}

}  // namespace game
