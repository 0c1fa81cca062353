/*
 * Puts a bar of text on the scene's canvas, and arranges the popup that ends a small game.
 * `Set_Active_Statuse` picks the panel to show and stores the owner and id that `Destroy_This`
 * later reports back. The two layout methods rework both panels through the fixed order of their
 * children, and `keep_to_badge` measures whichever panel is active, so the result has to be set
 * before it runs.
 */
#include "game/foundation/dialogs/notices.h"

#include "engine/scene/find.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"

namespace game {

void Pm_Show::Show_Toast_Ingame(std::string_view text, double duration, bool append) {
  constexpr std::string_view kName = "Show_Toast";
  constexpr Vec2 kSize{900, 150};
  // Without `append` no search is made, so a new bar is added even if one is open. An appended
  // line leaves the open bar's remaining time as it is.
  if (const Object* open = append ? find_named(kName) : nullptr) {
    Ref(open->get_in_children<ui::Text>())->text.append("\n").append(text);
    return;
  }
  const ui::Canvas* canvas = find<ui::Canvas>();
  if (!canvas) return;

  Object& panel = canvas->object().add_child(kName, {0, -150, 0});
  auto& backdrop = panel.add<ui::Image>();
  backdrop.color = {0.5, 0.5, 0.5};
  backdrop.element().size = kSize;
  backdrop.element().pass_through = true;
  auto& label = panel.add_child("Text_obj").add<ui::Text>();
  label.text = text;
  label.element().size = kSize;
  if (duration != -1) panel.add<Pm_Show>().Destroy_mesage(duration);
}

void Canvas_WinAndGameover::Set_Active_Statuse(Object* owner, bool Is_Win, int id) {
  Win_msg->set_active(Is_Win);
  Win_Gameover->set_active(!Is_Win);
  _Target = owner;
  ID_t = id;
}

void Canvas_WinAndGameover::stand_aside() {
  constexpr Vec2 kBelowTheResultBox{0, 150};  ///< from the middle of the screen
  for (const Ref<Object>& panel : {Win_Gameover, Win_msg}) {
    panel->require<ui::Element>().pass_through = true;
    panel->require<ui::Button>().set_enabled(false);  // it goes by itself
    const std::vector<Object*>& parts = panel->children();
    parts[0]->set_active(false);
    parts[1]->require<ui::Element>().offset = kBelowTheResultBox;
    // Over the road and the car, the words take the badge's colour.
    parts[1]->require<ui::Text>().color = Ref(parts[3]->get_in_children<ui::Icon>(Inactive::kInclude))->color;
    parts[2]->set_active(false);
    parts[3]->set_active(false);
  }
}

void Canvas_WinAndGameover::keep_to_badge() {
  constexpr double kScale = 0.55, kTint = 0.1;
  // The layout has to be brought up to date first, because the badge's laid-out height is read
  // just below.
  ui::update_layout();
  const double height =
      (Win_msg->active() ? Win_msg : Win_Gameover)->children()[3]->require<ui::Element>().laid_out_size().y;
  for (const Ref<Object>& panel : {Win_Gameover, Win_msg}) {
    const std::vector<Object*>& parts = panel->children();
    Object& badge = *parts[3];
    parts[0]->require<ui::Image>().color =
        Ref(badge.get_in_children<ui::Icon>(Inactive::kInclude))->color.with_alpha(kTint);
    parts[1]->set_active(false);
    parts[2]->set_active(false);
    // Its top stays where it was: above a quiz's question, and between the buttons in the corners of the city.
    badge.set_local_scale(kScale);
    // Scaling shrinks the badge about its middle, so it is raised by half of the lost height. A
    // badge 200 high becomes 110 high and moves up by 45.
    badge.set_local_position({0, (1 - kScale) * height / 2, 0});
  }
}

void Canvas_WinAndGameover::Destroy_This() {
  // A second touch while the popup is going stops here, so the owner hears of the end once.
  if (object().being_destroyed()) return;
  if (_Target) _Target->send({.name = kEnded, .number = ID_t});
  object().destroy();
}

}  // namespace game
