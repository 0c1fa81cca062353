/*
 * Fills the message box from the board with one block per message. Blocks already in the list are
 * reused, missing ones are made from the template and surplus ones destroyed, so it can run again
 * on the same box.
 */
#include "game/multiplayer/said_message.h"

#include "engine/scene/templates.h"
#include "engine/ui/graphics.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/multiplayer/message_board.h"

namespace game {

void show_said(const MessageBoard& board, Control_canovas_Msgbox& box) {
  box.Title_text_Msg_1->text = board.title();
  Object& list = *Ref(box.Txt_text_Msg_1->object().parent());
  box.Txt_text_Msg_1->object().set_active(false);
  std::vector<SaidMessage*> blocks;
  for (Object* child : list.children()) {
    // A block that an earlier call destroyed can still be among the children; text written to it
    // would vanish with it.
    if (auto* block = child->get<SaidMessage>(); block && !child->being_destroyed()) blocks.push_back(block);
  }
  const std::vector<MessageBoard::Said> said = board.said();
  // With 2 blocks and 5 messages this makes 3 more.
  while (blocks.size() < said.size())
    blocks.push_back(&instantiate(SaidMessage::kTemplate, list).require<SaidMessage>());
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (i >= said.size()) {
      blocks[i]->object().destroy();
      continue;
    }
    blocks[i]->name->object().set_active(!said[i].name.empty());
    blocks[i]->name->text = said[i].name;
    blocks[i]->text->text = said[i].text;
  }
}

}  // namespace game
