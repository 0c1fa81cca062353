#include "game/city/props/culling.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/player/mode_controller.h"

namespace game {

optimizecar* optimizecar::named(std::string_view name) {
  for (optimizecar* each : find_all<optimizecar>()) {
    if (each->object().name() == name) return each;
  }
  return nullptr;
}

void optimizecar::prepare() {
  if (std::exchange(prepared_, true)) return;
  build([this] { player = build_vehicle(object().pose()).set_active(false); });
}

// It goes by distance, because a trigger of this size would ride along with the vehicle and brush half the town.
void optimizecar::look_around() {
  constexpr double kSlack = 1.25;  // how much farther off the vehicle goes than it comes
  // In a shared game a networked copy has taken its place.
  if (prepared_ && !player) return object().destroy();
  const ManagePlayercontroler* modes = Tools_projects::_Get_ManagePlayercontroler();
  const Object* body = modes ? modes->controlled_body() : nullptr;
  if (!body) return;
  const bool shown = shows_vehicle();
  const double apart = distance(body->position(), (shown ? *player : object()).position());
  if (shown ? apart > reach * kSlack : apart < reach) show_vehicle(!shown);
}

void optimizecar::show_vehicle(bool shown) {
  prepare();
  player->set_active(shown);
  if (auto* self_meshrender = object().get<MeshRenderer>()) self_meshrender->set_enabled(!shown);
  if (!shown) {
    object().set_pose(player->pose());
    if (redress) redress(object(), *player);
  } else if (SaveRuntTime::MultiPlayer_Is && !std::exchange(is_isKinematiced_For_MultiPlayer, true)) {
    call_after("freeze", 1.2, [this] { Timer_Set_Active_IsKinamtice_for_multiplayer(); });
  }
}

/// No other phone would see it pushed.
void optimizecar::Timer_Set_Active_IsKinamtice_for_multiplayer() const {
  if (auto* body = player ? player->get<Rigidbody>() : nullptr) body->set_freeze(kFreezeAll);
}

void OptimzeObj::show(bool shown) {
  if (std::exchange(State, shown) == shown) return;
  for (Object* child : std::vector(object().children())) child->set_active(shown);
}

}  // namespace game
