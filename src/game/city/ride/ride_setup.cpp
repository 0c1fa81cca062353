/*
 * Turns a choice of weather and time of day into the shared run-time state that describes a ride,
 * then starts the ride. play goes through LoadSceneCity, which raises signals in the room and
 * switches scenes elsewhere. Mission progress is kept enciphered in the preferences, and both
 * reading and writing pass through the same deciphering check.
 */
#include "game/city/ride/ride_setup.h"

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/scene/find.h"
#include "game/foundation/scenes/scene_switch.h"
#include "game/foundation/tools.h"
#include "game/foundation/widgets/button_tint.h"

namespace game {
namespace {

constexpr std::string_view kProgressKey = "mission_progress";
constexpr MissionId kFirstMission{1};

std::optional<MissionId> deciphered(std::string_view text) {
  try {
    const auto number = parse_decimal(Tools_projects::AESDecryption(text));
    // Far past any mission is as damaged as no number.
    if (number && std::abs(*number) < 1e6) return MissionId::from_decimal(*number);
  } catch (const std::runtime_error&) {
    // Undecipherable text is as damaged as text that holds no number.
  }
  log_warning("the mission progress is damaged: {}", text);
  return std::nullopt;
}

}  // namespace

std::string protected_progress(MissionId mission) { return Tools_projects::AESEncryption(mission.text()); }

MissionId WhatherSetUI::Get_1_L() {
  if (!prefs::has(kProgressKey)) return kFirstMission;
  // Missing and damaged progress both count as mission 1, so callers get a usable mission either
  // way.
  return deciphered(prefs::get_string(kProgressKey)).value_or(kFirstMission);
}

void WhatherSetUI::Set_1_L(std::string_view enciphered, bool force) {
  const std::optional<MissionId> mission = deciphered(enciphered);
  // Winning a mission for the second time comes here too, so this is no fault.
  if (!mission || (!force && *mission <= Get_1_L())) return log_warning("error Set_1_L");
  prefs::set_string(kProgressKey, protected_progress(*mission));
}

void WhatherSetUI::on_enable() {
  // Enabling the panel puts the weather back to Solar, so a weather meant to last must be chosen
  // afterwards.
  Set_Solar_Click();
  DisableAllSaveRunTime();
}

void WhatherSetUI::choose_weather(TypeWhaTher weather) {
  _TypeWhaTher = weather;
  tint_button(*BtnSolar, weather == TypeWhaTher::Solar ? kChosenTint : kWhite);
  tint_button(*BtnRain, weather == TypeWhaTher::Rain ? kChosenTint : kWhite);
  tint_button(*BtnSnow, weather == TypeWhaTher::Snow ? kChosenTint : kWhite);
}

void WhatherSetUI::DisableAllSaveRunTime() {
  using namespace SaveRuntTime;
  IsNight = IsChangeMatrialandColorInRainandSnow = IsChangeReflictionToNight = IsOnLightNight = false;
}

void WhatherSetUI::play(TimeOfDay time) {
  LoadSceneCity(static_cast<int>(time));
  const bool night = time == TimeOfDay::Play_Night;
  // These flags are assigned both ways, so nothing is left over from an earlier ride. In the room,
  // room_starting has already been raised by now, while the two delayed signals come later.
  SaveRuntTime::IsNight = SaveRuntTime::IsChangeReflictionToNight = night;
  SaveRuntTime::IsChangeMatrialandColorInRainandSnow = night || time == TimeOfDay::Play_Sobeh;
  SaveRuntTime::IsOnLightNight = night || time == TimeOfDay::Play_Qorobe;
}

void WhatherSetUI::LoadSceneCity(int sky) {
  SaveRuntTime::Adadskybox_RunTime = sky;
  SaveRuntTime::_TypeWhaTher = _TypeWhaTher;
  if (Tools_projects::IS_Room_SCENE()) {
    // While a start is pending, another choice still replaces the sky and weather above but does
    // not raise the signals again.
    if (is_calling("Start_Multi_player_scene")) return;
    room_starting();
    call_after("Send_request_to_server", 0.1, [this] { Send_request_to_server(); });
    call_after("Start_Multi_player_scene", 0.3, [this] { Start_Multi_player_scene(); });
  } else if (scenemanigerbest* scenes = find<scenemanigerbest>()) {
    scenes->LoadSceneWithNumber(kCityScene);
  } else {
    Tools_projects::Show_ToastMessage("Error: this scene cannot switch to another");
  }
}

void Ui_SelectMultiorSinglePlayer::Select_NmberPlayer(bool IsMultiPlayer) {
  // Choosing here leaves mission mode, which a click in the mission list turns on.
  SaveRuntTime::Is_Level_Run = false;
  SaveRuntTime::MultiPlayer_Is = IsMultiPlayer;
  object().set_active(IsMultiPlayer);
  Panel_Day->set_active(!IsMultiPlayer);
  if (IsMultiPlayer) Ref(find<scenemanigerbest>())->LoadSceneWithNumber(kRoomScene);
}

void Ui_SelectMultiorSinglePlayer::Delete_all_save() {
  Tools_projects::Show_ToastMessage("سیو ها حذف شدند.");
  prefs::erase_all();
  Tools_projects::Get_Reatsrt_Game();
}

}  // namespace game
