#include "game/group_games/group_canvas.h"
#include "game/group_games/manager.h"
#include "game/multiplayer/local_player_scene.h"

// The messages of the group games. Each command speaks for its sender alone, whatever ids it carries.
namespace game {
namespace {

using Player = Local_Player_Scene;

MultiPlayer_maniger_City& games() {
  auto* manager = find<MultiPlayer_maniger_City>();
  if (!manager) throw net::BadMessage("a game outside the city");
  return *manager;
}

}  // namespace

void Player::cancel_game() { games().cancel_opening(); }

void Player::enter_match(const Text& /*claimed_id*/, const Text& /*claimed_name*/, const Text& /*claimed_car*/) {
  games().Set_Player_List_TWG_1(*this, known_name());
}

void Player::reach_goal(const Text& /*claimed_id*/, const Text& /*name*/) { games().claim_win(id_text()); }

void Player::leave_match(const Text& /*claimed_id*/) {
  if (auto* manager = find<MultiPlayer_maniger_City>()) manager->RemoveItem_Player_List_TWG_1(id_on_host_);
}

void Player::name_game(const Text& game) { games().RunTime_Game_Name = game; }
void Player::check_own_car() { games().check_own_car(); }
void Player::open_game(const Text& game) { games().Cerate_Game_Main(game); }
void Player::start_game() { games().Start_Game_1(); }
void Player::close_game() { games().Close_Game_In_Clint_1(); }

void Player::name_winner(const Text& game, const Text& winner_id, const Text& name, bool Is_Just_Action_Wined) {
  using enum GroupGameCanvas::Verdict;
  GroupGameCanvas* canvas = games().canvas();
  if (!canvas || canvas->game().id != game) return;
  if (winner_id == Ref(local())->id_text()) return canvas->You_Win(name);
  // The last one left has outlived this player, who has a result already unless the host never listed it.
  const bool has_lost = Is_Just_Action_Wined && canvas->result.Pnl_Result_Race->active_self();
  has_lost ? canvas->Set_Txt_How_Wined_Name(kOtherWon, name) : canvas->You_Gameover(name, kOtherWon);
}

}  // namespace game
