/*
 * Turns a camera to the chosen target after each frame and zooms by distance, so that the target
 * keeps about the same size in view.
 */
#include "game/city/missions/cut_scene.h"

#include "engine/render/camera.h"
#include "game/city/missions/mission_runner.h"
#include "game/foundation/dialogs/message_box.h"

namespace game {

void Follow_Camera_Rotation_With_Array::Chenge_Target(int n) {
  fade(44, 5, kFadeOut);
  Main_Target = Targets_Selected.at(n);
}

void Follow_Camera_Rotation_With_Array::after_frame() {
  Camera_Iner->look_at(Main_Target->position());
  const double away = distance(Camera_Iner->position(), Main_Target->position());
  // With a framing of 100, a target 100 units away gives about 53 degrees; the limits take over
  // nearer than about 78 units and beyond about 715.
  Camera_Iner->require<Camera>().field_of_view = clamp(2 * degrees(std::atan2(framing / 2, away)), 8, 65);
}

}  // namespace game
