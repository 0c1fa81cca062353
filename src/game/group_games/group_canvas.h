#pragma once

#include "game/group_games/game_form.h"
#include "game/group_games/game_list.h"

namespace game {

/// A group game on one phone: its rules box, its reports to the host, its result and the host's restart.
class GroupGameCanvas final : public GameForm {
 public:
  /// What the result says under its title.
  enum class Verdict { kOtherWon, kOthersStillPlay, kWon };

  explicit GroupGameCanvas(const GroupGame& game) : game_(game) { covers_city = !game.with_cars; }

  const GroupGame& game() const { return game_; }

  void Start_Game_0_ShowMsg(bool Is_server);
  void Start_Game_Main();
  void Report_Server_GameOver();
  void You_Win(std::string_view name_wined);
  void You_Gameover(std::string_view name_wined, Verdict statuse_wined);
  void Set_Txt_How_Wined_Name(Verdict statuse, std::string_view Name_f);
  /// Asks first while others still play.
  void Regame_InServer_uiclick();
  void Close_Game_Mainui_clickui();

 private:
  void on_create() override;
  void on_disable() override;
  void on_message(const Message& message) override;

  void Main_Main_Gameover();
  void Report_Server_Win();
  void Show_Pnl_Result_Race(bool Is_Win);
  void remove_boxes();

  const GroupGame& game_;
  std::vector<Ref<Object>> boxes_;
};

}  // namespace game
