#pragma once

#include <string>
#include <string_view>

#include "game/phone_media/zones.h"

namespace game {

/// The game's links to the outside. Their addresses are settings; without one, a toast says so. What a phone would
/// share goes to the clipboard. Only the support code's box needs an instance.
class Go final : public Component {
 public:
  static constexpr std::string_view pkg_game = "velmora";
  static constexpr std::string_view Name_game = " ولمورا ";

  /// Empty while no store is set.
  static std::string Get_txt_Share();
  static void Share_Game();
  static void Send_tel();
  static void Send_whatsup();
  static void Send_rate();
  static void Get_other_programe();
  /// The store's page of another game.
  static void sb(std::string_view pkg);
  static void Open_All_Social_media_uiclick_Static();

  /// Four lines that tell support about this game and machine.
  static std::string get_code();
  static void Open_Support_FAQ_ClickUi();
  void Show_Code_PIgiri_Ui_Click();

 private:
  void on_message(const Message& message) override;
};

/// All the channels share one page.
namespace open_broser {
void open(std::string_view url);
inline void Get_insta() { Go::Open_All_Social_media_uiclick_Static(); }
inline void Get_Tel() { Go::Open_All_Social_media_uiclick_Static(); }
inline void Get_Rubika() { Go::Open_All_Social_media_uiclick_Static(); }
inline void Get_Eitaa() { Go::Open_All_Social_media_uiclick_Static(); }
}  // namespace open_broser

/// A billboard's spot, which opens its link once for each stay.
class Tablo_just_Open_Broser final : public PlayerZone {
 public:
  std::string Link;

 private:
  void entered() override;
  void left() override { Is_opend = false; }

  bool Is_opend = false;
};

}  // namespace game
