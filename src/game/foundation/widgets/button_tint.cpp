/*
 * Gives one colour to a button's icons, labels and rim, where white means a rim 1 thick at 0.15
 * alpha and other colours 3 at full.
 */
#include "game/foundation/widgets/button_tint.h"

#include "engine/ui/graphics.h"

namespace game {

void tint_button(Object& button, Color color) {
  for (ui::Icon* icon : button.all_in_children<ui::Icon>()) icon->color = color;
  for (ui::Text* label : button.all_in_children<ui::Text>()) label->color = color;
  if (ui::Image* back = button.get<ui::Image>()) {
    back->border = color == kWhite ? 1 : 3;
    back->border_color = color.with_alpha(color == kWhite ? 0.15 : 1);
  }
}

}  // namespace game
