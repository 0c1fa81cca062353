#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/group_games/game_list.h"

namespace game {

class Control_canovas_Msgbox;
class GroupGameCanvas;
class Local_Player_Scene;

/// One player who is still in the match.
struct struct_Player_List_TWG_1 {
  Ref<Local_Player_Scene> player;
  std::string NetId_Local, NamePlayer;
  int start_point = 0;
};

/// The city's manager of a shared ride. It opens, starts and closes the group games on every phone, and on the host it
/// keeps the list of those still playing and names the winner. A ride alone has none.
class MultiPlayer_maniger_City final : public Component {
 public:
  static constexpr std::string_view kPickerTemplate = "Canvas_Select_Games";

  /// Where a game with cars is played.
  struct Arena {
    Ref<Object> space;        ///< shown only while that game is open
    std::vector<Pose> start;  ///< of the cars' origins, one for each player that a group can have
  };

  std::vector<Ref<Object>> Btn_ON_in_Just_Server_MultiPlayer;
  std::vector<Ref<Object>> Btn_off_When_plays_games;
  std::map<std::string_view, Arena> arenas;  ///< by game id
  std::string RunTime_Game_Name;

  /// The open game on this phone, if any.
  GroupGameCanvas* canvas() const { return canvas_.get(); }

  // The host's way to a game.
  void Show_Prefab_Canvas_Select_Games();
  void Disable_Prefab_Canvas_Select_Games();
  void Ask_Cerate_Game_Server_ClickUi(std::string_view NameGame);
  /// Somebody has no car. It counts only while the game waits to open.
  void cancel_opening();

  // The host's match.
  /// Starts, or starts again, on every phone.
  void Start_Game_0();
  /// Once for each player and start.
  void Set_Player_List_TWG_1(Local_Player_Scene& player, std::string name);
  void RemoveItem_Player_List_TWG_1(const std::string& NetId_Local_f);
  void claim_win(const std::string& NetId_Local_f);
  bool IS_Game_Run_TWG_1() const { return Player_List_TWG_1.size() > 1; }

  // On every phone.
  void check_own_car();
  void Cerate_Game_Main(std::string_view namegame);
  void Start_Game_1();
  /// Asks first. The host closes the game for everybody.
  void Close_Game_0();
  void Close_Game_In_Clint_1();
  /// Replaces the popup that shows.
  void Show_Toast_WG(bool Is_Win);

 private:
  void on_create() override;
  void on_message(const Message& message) override;

  void Set_Btn_off_When_plays_games(bool s);
  void Chek_btn_gams_timer();
  void Cerate_Game_timer();
  void Set_Cars_Chenge_Pos();
  void place_car(const struct_Player_List_TWG_1& entry);
  /// Waits for the phones' answers to a start.
  Routine Chek_Two_UserInGame();
  void name_last_one_left();
  void Send_Win(struct_Player_List_TWG_1 winner, bool Is_Just_Action_Wined);
  void end_match();
  void Close_Game_In_Server_1();
  void remove_popup();

  Ref<GroupGameCanvas> canvas_;
  Ref<Object> picker_, popup_;
  Ref<Control_canovas_Msgbox> exit_box_;

  // On the host:
  std::vector<struct_Player_List_TWG_1> Player_List_TWG_1;
  std::set<std::string> awaited_;  ///< ids that have not answered the start yet
  std::set<std::string> entered_;  ///< ids that have been on the list since the start
  bool enrolling_ = false;
};

}  // namespace game
