#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine::ui {
class Text;
}

namespace game {

class Control_canovas_Msgbox;
class MessageBoard;

inline constexpr double kMessageBoxWidth = 460;  ///< units, of the box of the others' messages

/// One message in the box of the others' messages: a block of its own, its sender's name at its head in a style that
/// no text can take, and the text in a column of its own beside it, so that however a text wraps, no line of it passes
/// for another message.
class SaidMessage final : public Component {
 public:
  static constexpr std::string_view kTemplate = "Said_Message";

  Ref<ui::Text> name, text;
};

/// Puts the board's messages in that box of the kind with one button, a block each below the title, the newest first;
/// its own text stays hidden.
void show_said(const MessageBoard& board, Control_canovas_Msgbox& box);

}  // namespace game
