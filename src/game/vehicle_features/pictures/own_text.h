#pragma once

#include <array>
#include <span>

#include "engine/render/text_mesh.h"
#include "engine/ui/controls/text_field.h"
#include "game/game.h"

namespace game {

/// The player's own words on the car, on the `TextMesh` of its object. It hides that object while there are none.
class txt_custom final : public Component {
 public:
  static constexpr std::array<Color, 5> kColors{{kWhite, kBlack, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}}};

  /// As it is stored: the words, "&d" and the colour's number.
  struct Writing {
    std::string text;  ///< empty: switched off
    int color = 0;
  };

  std::string Save_Name;
  std::span<const std::string_view> Txt_Array;  ///< the built-in texts

  Writing saved() const;
  /// The place of the stored text in the built-in ones; 0 if it is none of them.
  int curent_txt() const;

  void Next_Txt_clickui() { step(1); }
  void pre_Txt_clickui() { step(-1); }
  void Off_Txt_clickui();
  void Color_Chenge_ClickUi(int colour);
  void value_chengecustom_clickui(std::string_view typed);
  /// Where the player types. Stepping through the built-in texts empties it, so typing starts afresh.
  void setffff(ui::TextField& field) { input_ = field; }

 private:
  void on_start() override;
  void step(int by);
  void Save_txt(const Writing& writing);
  void Set_Text();

  Ref<ui::TextField> input_;
};

}  // namespace game
