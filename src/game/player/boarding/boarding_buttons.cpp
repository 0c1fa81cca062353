/*
 * Turns button presses into boarding calls: each looks up the vehicle that the driving camera or
 * the craft holder points at right then and passes the press to that vehicle's own trigger, so no
 * choice is stored here.
 */
#include "game/player/boarding/boarding_buttons.h"

#include "engine/device/window.h"
#include "engine/scene/stage.h"
#include "game/foundation/tools.h"
#include "game/player/boarding/car_boarding.h"
#include "game/player/boarding/craft_boarding.h"
#include "game/vehicle/camera/driving_camera.h"
#include "game/vehicle/car.h"

namespace game {

void ManageAd::on_start() { window::keep_awake(); }

void ManageAd::Test_Cars_Click() {
  const Mavik_Camera* camera = Tools_projects::_Get_MavikCamera();
  if (!camera || !camera->Temp_playerCar) return;
  if (auto* boarding = camera->Temp_playerCar->object().get_in_children<GettingonCars>()) boarding->GettingCar_Click();
}

void ManageAd::board_craft(PlayerTypeSelected mode) {
  if (CraftBoarding* boarding = CraftBoarding::held(mode)) boarding->Gettingon();
}

void ManageAd::AppExit() { request_quit(); }

}  // namespace game
