#pragma once

#include <vector>

#include "engine/render/environment.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// On the room manager and on whatever else of the lobby outlives its scene: the garage destroys these.
inline constexpr std::string_view kLobbyTag = "Lobby";

/// Dresses the garage with the saved backdrop and weather, and clears the network away after a multiplayer game.
class Garage_Maniger final : public Component {
 public:
  enum Weather { kClearWeather, kRain, kSnow };

  /// A backdrop and the sky that goes with it.
  struct TypeSkybox {
    Ref<Object> Obj_Garage;
    Environment _Material;
  };

  std::vector<TypeSkybox> _Type_OBjGarage_And_Skyboxes;
  Ref<Object> Particle_Rain, Particle_Snow;
  Ref<Object> RooF_Obj, RooF_Obj1;  ///< shown in clear weather only

  void Change_Garage_Click(int backdrop);
  void Change_RainAndSnow_Click(int weather);
  /// The saved backdrop; the first if there is no such one.
  int Get_Save() const;
  static int Get_Save_RainAndSnow();

 private:
  void on_enable() override;
  void on_start() override;
  void Recovery_Save_All();
  void Recovery_Save_All__RainAndSnow();
  void timer_destroy_multiplayer();
};

}  // namespace game
