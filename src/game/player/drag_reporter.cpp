/*
 * Passes drags on a touch area to the turnable components of one mode's camera, which is looked up
 * anew for each drag.
 */
#include "game/player/drag_reporter.h"

#include "game/foundation/tools.h"
#include "game/player/mode_controller.h"

namespace game {

void Ui_Drag_Reporter::on_drag(const ui::Pointer& pointer) {
  const ManagePlayercontroler* modes = Tools_projects::_Get_ManagePlayercontroler();
  const Object* camera = modes ? modes->camera_of(Worked_type_DragReporter) : nullptr;
  if (!camera) return;
  for (const auto& component : camera->components()) {
    // The vertical part is negated because `OnDrag` counts upward as positive.
    if (auto* turned = dynamic_cast<DragTurned*>(component.get())) turned->OnDrag({pointer.moved.x, -pointer.moved.y});
  }
}

}  // namespace game
