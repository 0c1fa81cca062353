#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/city/missions/mission_id.h"
#include "game/foundation/saved/run_time.h"

namespace game {

/// The looks of a ride, in the order of their sky numbers.
enum class TimeOfDay {
  Play_Sobeh,    ///< morning
  Play_Qorobe,   ///< sunset
  Play_Abrey_2,  ///< cloudy, second look
  Play_Night,
  Play_Nimeh_Abrey2,   ///< partly cloudy, second look
  Play_Nimeh_Abrey_1,  ///< partly cloudy
  Play_Abrey_1,        ///< cloudy
};

/// A mission number in the enciphered form in which progress is handed over and stored.
std::string protected_progress(MissionId mission);

/// The ride-setup panel: choosing a time of day starts the ride. It also keeps the mission progress.
class WhatherSetUI final : public Component {
 public:
  static inline TypeWhaTher _TypeWhaTher = TypeWhaTher::Solar;
  static inline MissionId LE_A;  ///< the mission chosen last

  Ref<Object> BtnSolar, BtnRain, BtnSnow;
  /// In the room these three take the place of the scene switch: at once, after 0.1 s and after 0.3 s.
  Signal<> room_starting, Send_request_to_server, Start_Multi_player_scene;

  void Set_Solar_Click() { choose_weather(TypeWhaTher::Solar); }
  void Set_Rain_Click() { choose_weather(TypeWhaTher::Rain); }
  void Set_Snow_Click() { choose_weather(TypeWhaTher::Snow); }
  void choose_weather(TypeWhaTher weather);
  void play(TimeOfDay time);

  /// The highest mission that is open.
  static MissionId Get_1_L();
  /// Progress only grows, unless it is forced.
  static void Set_1_L(std::string_view enciphered, bool force);

 private:
  void on_enable() override;
  void LoadSceneCity(int sky);
  static void DisableAllSaveRunTime();
};

/// The garage's choice between playing alone and together.
class Ui_SelectMultiorSinglePlayer final : public Component {
 public:
  Ref<Object> Panel_Day;  ///< the ride setup

  void Select_NmberPlayer(bool IsMultiPlayer);
  static void Delete_all_save();
};

}  // namespace game
