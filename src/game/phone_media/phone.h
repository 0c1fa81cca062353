#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine::ui {
class Text;
class TextField;
}  // namespace engine::ui

namespace game {

class Map_Maniger;

/// The phone's games, by the id of the box that explains each.
enum class PhoneGame {
  kSnakesAndLadders = 5,
  kTicTacToe = 6,
  kColors = 8,
  kArithmetic = 9,
  kTwoCars = 10,
};

/// The city's phone button. Every opening makes a fresh phone.
class Show_Mobile_Btn final : public Component {
 public:
  static constexpr std::string_view kTemplate = "Canvas_Mobile";

  void Show_Mobile_Clickui();
  bool Is_Mobile_On() const;
  void Hide_Mobile();
  void Just_Cerate_mobile();
  void Restart_Mobile();
};

/// The open phone, on a child of its canvas.
class Mobile_Maniger final : public Component {
 public:
  /// Sent to a game's panel once it is shown.
  static constexpr std::string_view kStartGame = "Start_Game_Main";

  Ref<Object> Pnl_Main_op;  ///< the home screen
  Ref<Object> Pnl_Levely;
  Ref<ui::Text> _Text_Levely;  ///< its object carries the typing sound
  Ref<ui::Text> Clock_Txt;
  Ref<Object> Pnl_Map;         ///< the destinations
  Ref<Object> Pnl_Run_Locate;  ///< the route in progress; its first child says where to
  Ref<ui::TextField> message_input;
  std::vector<Ref<Object>> pages;  ///< of these and the panels above, one shows at a time
  std::map<PhoneGame, Ref<Object>> games;

  void show_page(Ref<Object> page);
  /// Its messages page shows: the player writes to the group.
  bool writing_message() const;
  void Set_Text_Level();
  void Close_Mobile_ClickUi();

  void Open_List_Locate_UiClick();
  void Cancel_Run_Locate_Uiclick();
  void Set_Name_Locate_Clickui(std::string_view name);
  void Set_Locate_and_Start_Q_Clickui(int id);

  /// Explains the game and offers to start it; single player only.
  void offer_game(PhoneGame game);
  void Send_pm();
  /// Shows the win or lose popup for five seconds. `Is_Delete_Text` leaves only a faint red veil of it.
  void Show_Toast_WG(Object* target, bool Is_Win, int id, bool Is_Delete_Text);

 private:
  void on_enable() override;
  void on_destroy() override;
  void on_message(const Message& message) override;
  static Map_Maniger& _mapManiger();
  Routine Start_Ani_text();
  Routine Start_Ani_text2();
  Routine Start_pich_sound();

  std::vector<Ref<Object>> result_popups_;
};

}  // namespace game
