#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class AudioSource;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// What a box tells its owner, in `on_message`. All but the first carry the box's id as their number.
inline constexpr std::string_view kBoxAnswered = "OnAction_Msg_2";  ///< texts: the id and the answer
inline constexpr std::string_view kBoxClosed = "OnDisabel_Msg_1";
inline constexpr std::string_view kCountdownEnded = "On_EndOf_ContingNumber";
inline constexpr std::string_view kLevelTimerEnded = "On_EndOf_Timer_Level";
inline constexpr std::string_view kFadeEnded = "On_EndOf_Fade_Ani_Text";

inline constexpr std::uint8_t kFadeOut = 1;  ///< from opaque to clear
inline constexpr std::uint8_t kFadeIn = 2;

/// "Yes", "No" or "Cancel" if the message answers the yes/no box of that id, and otherwise empty.
std::string_view answer_of(const Message& message, int id);

/// One open message box, countdown, level timer or fading overlay. Only the part of its kind is shown.
class Control_canovas_Msgbox final : public Component {
 public:
  Ref<Object> Tareget_broadCastmsg;  ///< the owner
  int id_pm = 0;

  Ref<Object> Msg_1;
  Ref<Object> Btn_1_Msg_1;
  Ref<ui::Text> Title_text_Msg_1, Txt_text_Msg_1;
  Ref<ui::Button> pnlbackground_Msg_1;

  Ref<Object> Msg_2;
  Ref<ui::Text> Title_text_Msg_2, Txt_text_Msg_2;
  Ref<ui::Button> pnlbackground_Msg_2, Btn_Yes_Msg_2, Btn_No_Msg_2;
  bool is_destroy_onClick_yesorno = false;
  bool is_destroy_onClick_Cancel = false;

  Ref<Object> Pnl_ContingNumber;
  Ref<ui::Text> Text_ContingNumber;
  Ref<AudioSource> _AudioSource_ContingNumber, _AudioSource_Bell;

  Ref<ui::Text> Text_Timer_Level;
  Ref<AudioSource> _AudioSource_Timer_Level, _AudioSource_Bell_Timer_Level;

  Ref<ui::Image> pnl_Fade_Text_Ani;
  Ref<ui::Text> txt_Fade;

  void Set_Title_Color_Red();
  /// Keeps the box across scene loads.
  void Set_Msg_To_Ondestroyload();
  void Shake_Btn_Yes();
  void Shake_Btn_No();

  // Bound to the buttons. A box that is closing takes no further tap.
  void Destroy_Dialogs();
  void Btn_Yes_Click();
  void Btn_No_Click();
  void Btn_Cancel_Click();
  void SendBroadFor_Fade_Ani_Text();
  void Destroy_Fade_Ani_Text();

  // The set-ups behind the `Show_` calls of `MSGBOX_TAZO`.
  void Set_Msg_1(Object* owner, std::string_view title, std::string_view text, int id, std::string_view button,
                 bool CancelWithExternalClick, bool is_KeepAcrossScenes);
  void Set_Msg_2(Object* owner, std::string_view title, std::string_view text, int id, std::string_view yes,
                 std::string_view no, bool CancelWithExternalClick, bool close_on_answer, bool close_on_cancel);
  void Set_ContingNumber(Object* owner, int id, int start_number);
  void Start_Timer_Level(Object* owner, int id, int start_number);
  void Start_Fade_Text_Ani(Color color, int id, Object* owner, double transitionTime, std::uint8_t Type_Ani,
                           std::string_view text, bool Is_Cancel_Click, double text_size);

 private:
  void open(Object& part, Object* owner, int id);
  /// Frees the open name at once; the object goes `delay` seconds later, so that its sounds can end.
  void close(Object& part, double delay);
  void tell_owner(std::string_view message);
  void Send_broadcast_msg(std::string_view answer);
  Routine Start_ContingNumber(int start_number);
  Routine count_seconds(int start_number);
  Routine TransitionNumber(Color color, double transitionTime, std::uint8_t Type_Ani);

  bool closing_ = false;
};

/// Opens boxes. The owner may be null. Each call gives null while a box of that kind and id is open.
namespace MSGBOX_TAZO {

inline constexpr std::string_view YES = "Yes", NO = "No", CANCEL = "Cancel";
inline constexpr std::string_view kTemplate = "Canvas_msg";

/// Of any kind, closing or not. Destroy its object to remove it without an answer.
Control_canovas_Msgbox* Find_MsgBox_WithId(int id);

Control_canovas_Msgbox* Show_Msg_1(Object* owner, std::string_view title, std::string_view text, int id,
                                   std::string_view button, bool is_KeepAcrossScenes, bool CancelWithExternalClick);
Control_canovas_Msgbox* Show_Msg_2(Object* owner, std::string_view title, std::string_view text, int id,
                                   std::string_view yes, std::string_view no, bool CancelWithExternalClick,
                                   bool is_destroy_onClick_yesorno, bool is_destroy_onClick_Cancel);
Control_canovas_Msgbox* Show_ContingNumber(Object* owner, int id, int start_number);
Control_canovas_Msgbox* Show_Timer_Level(Object* owner, int id, int start_number);
/// A `duration` of −1 seconds sets the final colour and stays; the text "-1" is no text.
Control_canovas_Msgbox* Show_Fade_Ani_Text(Color color, int id, Object* owner, double duration, std::uint8_t Type_Ani,
                                           std::string_view text, bool Is_Cancel_Click, double text_size);

}  // namespace MSGBOX_TAZO
}  // namespace game
