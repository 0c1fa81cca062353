#include "game/group_games/game_form.h"

#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/layers_and_tags.h"
#include "game/player/mode_controller.h"

namespace game {
namespace {

constexpr int kCountdown = 453;
constexpr int kLowestMenuOrder = 10;  ///< the canvases below it hold the city's controls

}  // namespace

void GameForm::on_enable() {
  if (!covers_city) return;
  Set_Camera_Active(false);
  Set_Canvas_Active(false);
}

void GameForm::on_disable() {
  cancel_calls();
  remove_countdown();
  Set_Camera_Active(true);
  Set_Canvas_Active(true);
}

void GameForm::Set_Camera_Active(bool Statuse) {
  if (!Statuse) {
    for (Camera* camera : cameras_in_order()) {
      if (camera->object().tag() == kMainCameraTag) _camera_Active_in_Scene = camera;
    }
  }
  if (_camera_Active_in_Scene) _camera_Active_in_Scene->set_enabled(Statuse);
}

// Whole objects go off, so that no key works a pedal or the walker behind the game.
void GameForm::Set_Canvas_Active(bool Statuse) {
  auto* modes = find<ManagePlayercontroler>();
  if (!modes || !covers_city) return;
  if (!Statuse) {
    mode_before_ = modes->_PlayerTypeSelected;
    _Canvas_Active_in_Scene.clear();
    for (const ui::Canvas* canvas : find_all<ui::Canvas>()) {
      if (canvas->sort_order < kLowestMenuOrder) _Canvas_Active_in_Scene.emplace_back(canvas->object());
    }
  }
  for (const Ref<Object>& canvas : _Canvas_Active_in_Scene) set_active(canvas, Statuse);
  // The player may have been on the way into a vehicle.
  if (modes->_PlayerTypeSelected != mode_before_) modes->SetPlyertypeSelected(modes->_PlayerTypeSelected);
}

void GameForm::count_down(int from) {
  result.Pnl_Result_Race->set_active(false);
  round->prepare();
  remove_countdown();
  if (const auto* box = MSGBOX_TAZO::Show_ContingNumber(&object(), kCountdown, from)) countdown_ = box->object();
}

void GameForm::remove_countdown() {
  if (countdown_) countdown_->destroy();
}

void GameForm::on_message(const Message& message) {
  if (message.name != kCountdownEnded || message.number != kCountdown) return;
  // A result may have come during the countdown.
  if (result.Pnl_Result_Race->active_self()) return;
  round->begin();
  on_round_begun();
}

}  // namespace game
