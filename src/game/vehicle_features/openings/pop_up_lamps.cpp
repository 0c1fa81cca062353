/*
 * Raises and lowers the lamps and times their lights to match: lights asked for while the lamps
 * are down wait a second for the rise, and lowering puts them out a second later. Outside
 * multiplayer, a player who comes near sets off a show built from the same two calls.
 */
#include "game/vehicle_features/openings/pop_up_lamps.h"

#include "engine/physics/collider.h"
#include "game/foundation/saved/run_time.h"
#include "game/player/mode_controller.h"

namespace game {

void Re7_Manage::Statuse_OpenOrClose(bool up) {
  lamps->move(up);
  cancel_calls();
  if (!up) call_after("turnoff_Statuse_light", 1, [this] { Statuse_light(false); });
}

void Re7_Manage::Statuse_light(bool on) {
  if (!on || Statuse_Open_Or_Close()) return void(Lights->set_active(on));
  Statuse_OpenOrClose(true);
  // Has to follow Statuse_OpenOrClose, which cancels pending calls.
  call_after("turnon_Statuse_light", 1, [this] { Statuse_light(true); });
}

void Re7_Manage::on_trigger_enter(Collider& other) {
  // A car comes in with several colliders at once.
  if (SaveRuntTime::MultiPlayer_Is || !is_player(other) || is_running(show_)) return;
  show_ = start(Ani_Lights());
}

Routine Re7_Manage::Ani_Lights() {
  Statuse_OpenOrClose(true);
  co_await seconds(2);
  Statuse_light(true);
  co_await seconds(1);
  for (int step = 0; step < 15; ++step) {
    // Steps 0 and 1 are both dark; the even steps 2 to 14 then give seven flashes.
    Statuse_light(step > 0 && step % 2 == 0);
    co_await seconds(0.2);
  }
  Statuse_light(false);
  co_await seconds(2);
  Statuse_OpenOrClose(false);
}

}  // namespace game
