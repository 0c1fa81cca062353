/*
 * Runs the panels for quitting the game and for leaving a ride, and the helpers that end a game.
 * The garage is reached in two ways: `Yes_back_To_Garaje_Clickui` goes through the scene switcher
 * or stops the network session, while `Exit_Home::Exit_Game` loads the garage directly.
 * `Get_Garaje`, and `Game_over` through it, use the first way and so need an `Exit_Home` in the
 * scene.
 */
#include "game/foundation/scenes/exit_panels.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/device/input.h"
#include "engine/net/session.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/helpers.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/foundation/scenes/scene_switch.h"
#include "game/foundation/tools.h"
#include "game/foundation/vibration.h"

namespace game {

void Exit::after_frame() {
  if (input::key_pressed("Escape")) Show();
}

void Exit::Show() {
  Exit_pnl->set_active(true);
  log_info("Exit");
}

void Exit::Exit_Game() {
  Tools_class::Show_ToastMessage("بازم به ما سر بزن :)", kShortToast);
  log_info("Exit");
  Hide();
  // The toast goes with the window, so the window stays for a moment.
  start([]() -> Routine {
    co_await real_seconds(0.8);
    request_quit();
  }());
}

void Exit_Home::Show() {
  log_info("Show");
  Exit_pnl->set_active(true);
}

void Exit_Home::Yes_back_To_Garaje_Clickui() {
  // Single player leaves here, so neither the session nor the stored flag is touched.
  if (!SaveRuntTime::MultiPlayer_Is) return Ref(find<scenemanigerbest>())->LoadSceneWithNumber(kGarageScene);
  net::stop();
  // The room scene finds this, ends the multiplayer game and goes on to the garage.
  Mavik_TypedPrefs::SetBool("Load_Force_Menu", true);
  log_info("Destroy All multiplayer obj");
}

void Exit_Home::Exit_Game() {
  Hide();
  pnl_Loading->set_active(true);
  const Object* view = find_tagged(kMainCameraTag);
  // The player is switched off only if the tagged camera object exists and its camera is enabled;
  // otherwise it stays active while the garage loads.
  if (const Camera* camera = view ? view->get<Camera>() : nullptr; camera && camera->enabled()) {
    set_active(find_tagged(kPlayerTag), false);
  }
  system<Audio>().paused = false;
  load_scene_in_background(kGarageScene);
}

void Tools_projects::Get_Garaje() {
  // Inactive objects count too, so a panel that is switched off still serves.
  Exit_Home* panel = find<Exit_Home>(Inactive::kInclude);
  if (!panel) return log_warning("this scene has no way back to the garage");
  panel->Yes_back_To_Garaje_Clickui();
}

void Tools_projects::Game_over(std::string_view title, std::string_view text, std::string_view button,
                               bool Is_Just_RestartGame) {
  constexpr int kGameOverBox = 53561;
  MSGBOX_TAZO::Show_Msg_1(nullptr, title, text, kGameOverBox, button, true, true);
  Vibration::Vibrate(1000);
  // Without an `Exit_Home` the garage branch only logs a warning: the box is shown, but the scene
  // does not change.
  Is_Just_RestartGame ? Get_Reatsrt_Game() : Get_Garaje();
}

}  // namespace game
