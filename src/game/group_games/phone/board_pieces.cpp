/*
 * Rolls the die through repeated timed calls that end in a growing animation, and places a dragged
 * token by its distance from where the press began. Both work on local transforms alone and report
 * no result.
 */
#include "game/group_games/phone/board_pieces.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/group_games/result_panel.h"

namespace game {

void Game_marople::Taas_click() {
  object().require<AudioSource>().play();
  cancel_calls();
  stop_routines();
  // A roll cut off while the die was still growing would otherwise leave it small.
  _Btn_Tass->object().set_local_scale(kScale);
  call_every("start_Taas", 0.1, 0.3, &Game_marople::start_Taas);
}

void Game_marople::start_Taas() {
  // With six faces, calls one to six each show a random face, and the seventh settles on the last.
  if (++i <= std::ssize(img_taas)) {
    _Btn_Tass->object().rotate({0, 0, 30});
    _Btn_Tass->color = kPureRed;
    _Btn_Tass->texture = rng().pick(img_taas);
    return;
  }
  i = 0;
  cancel_calls();
  start(Scale_ani());
}

Routine Game_marople::Scale_ani() {
  _Btn_Tass->color = kPureGreen;
  co_await over(0.25, [this](double share) { _Btn_Tass->object().set_local_scale(kScale * share); });
  _Btn_Tass->color = kWhite;
}

void mohreh_gamemarople::on_pointer_down(const ui::Pointer&) {
  first_center_ = element().screen_rect().center();
  first_position_ = object().local_position();
}

void mohreh_gamemarople::on_drag(const ui::Pointer& pointer) {
  // A mouse can leave the window, and the token must not.
  const ui::Rect screen = object().get_in_parents<ui::Canvas>()->element().screen_rect();
  // Pixels become canvas units and y turns upward: at scale 2, a pointer 60 pixels right of the
  // first centre moves the token 30 units.
  const Vec2 moved = (glm::clamp(pointer.position, screen.min, screen.max) - first_center_) / ui::canvas_scale();
  object().set_local_position(first_position_ + Vec3(moved.x, -moved.y, 0));
}

}  // namespace game
