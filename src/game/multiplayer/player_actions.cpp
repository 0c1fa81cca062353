#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/vibration.h"
#include "game/multiplayer/local_player_scene.h"

// What a player does by name on every phone.
namespace game {

void Local_Player_Scene::perform(const Text& action, const Text& value) {
  if (action == "Send_Pm_all_Group") Send_Pm_all_Group(value, true);
}

void Local_Player_Scene::Send_Pm_all_Group(const std::string& value, bool forced_Just_act) {
  if (SaveRuntTime::MultiPlayer_Is && !forced_Just_act)
    return Cmd_Send_request_Action_With_value("Send_Pm_all_Group", value);
  const std::vector<std::string> parts = split(value, kMessageSeparator);
  if (is_owned() || parts.size() < 2) return;
  MSGBOX_TAZO::Show_Msg_1(nullptr, parts[0] + " میگه:", parts[1], rng().whole(10, 99'999'999), "باشه", false, true);
  Vibration::Vibrate(50);
}

}  // namespace game
