/*
 * Moves props by rates multiplied with the frame or step time, by a delayed call and by a routine.
 * The spinner here only supplies a turn rate, which Spinner::on_frame applies. The blackboard's
 * trigger stops the routine in progress before it starts another, so two sums are not written over
 * each other.
 */
#include "game/city/props/animators.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/render/text_mesh.h"
#include "game/foundation/tools.h"
#include "game/player/mode_controller.h"

namespace game {

Vec3 Rotate_obj_With_visable::degrees_a_second() const {
  const Vec3 axis = _rotate == Rotate_pareh::x ? kRight : _rotate == Rotate_pareh::y ? -kUp : -kForward;
  // Out of sight the rate is zero, so on_frame goes on running but turns nothing.
  return axis * (Is_Work ? SPEED : 0);
}

void RotateMaterial_offsetandtiling::on_step() {
  constexpr double kFullRun = 2000;
  if (!targetMaterial) return log_info("Target material is not assigned!");
  const auto run = [&](bool wanted, double& value) {
    // Once 2000 is reached the value restarts from 0 before the step is added, which bounds it at
    // a positive speed.
    if (wanted) value = (value >= kFullRun ? 0 : value) + rotationSpeed * kStepTime;
  };
  run(rotateOffsetX, targetMaterial->texture_offset.x);
  run(rotateOffsetY, targetMaterial->texture_offset.y);
  run(rotateTilingX, targetMaterial->texture_scale.x);
  run(rotateTilingY, targetMaterial->texture_scale.y);
}

void tagturnonaniscript::on_enable() {
  object().require<Animator>().set_enabled(false);
  call_after("turnonani", TimeOnAni, &tagturnonaniscript::turnonani);
}

void tagturnonaniscript::turnonani() {
  object().require<Animator>().set_enabled(true);
  Tools_projects::Destroy_ScriptsAfterWork(*this, -1);
}

void MoveOtherObject::on_frame() {
  if (!target) return;
  timer += frame_time();
  if (timer < stopAfterSeconds) target->set_position(target->position() + kForward * (speed * frame_time()));
}

void class_mathe::on_trigger_enter(Collider& other) {
  if (!is_player(other) || !ManagePlayercontroler::IS_Human(other)) return;
  stop_routines();
  const int a = rng().whole(1, 10), b = rng().whole(1, 10);
  start(write(fmt::format("{} × {} = {} ", a, b, a * b)));
}

Routine class_mathe::write(std::string sum) {
  const Ref<TextMesh> board = object().get_in_children<TextMesh>();
  board->set_text("");
  board->set_color({0, 1, 1});
  // Taken by characters, not bytes, since × fills more than one byte in UTF-8.
  for (const std::string_view character : characters_of(sum)) {
    board->set_text(board->text() + std::string(character));
    co_await seconds(0.5);
  }
  board->set_color(kWhite);
}

}  // namespace game
