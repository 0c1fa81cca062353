/*
 * Shows one backdrop with its sky and one kind of weather, both chosen by numbers in the
 * preferences. A click stores the number first and then redraws from the store, so clicks and
 * enabling share one path. On start in the menu scene after a multiplayer game, it stops the
 * network, removes tagged leftovers and reloads the scene.
 */
#include "game/tuning/garage_room.h"

#include "engine/core/guard.h"
#include "engine/device/preferences.h"
#include "engine/net/session.h"
#include "engine/scene/find.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"

namespace game {
namespace {

constexpr const char* kBackdropKey = "Garage_Maniger_TypeSkybox_2135465";
constexpr const char* kWeatherKey = "Garage_Maniger__RainAndSnow_rdgyehg";
// The removal delay is the shorter, so the leftovers are due to go before the scene reloads.
constexpr double kLobbyRemovalDelay = 0.02, kReloadDelay = 0.1;  ///< seconds

}  // namespace

void Garage_Maniger::Change_Garage_Click(int backdrop) {
  prefs::set_int(kBackdropKey, backdrop);
  Recovery_Save_All();
}

void Garage_Maniger::Change_RainAndSnow_Click(int weather) {
  prefs::set_int(kWeatherKey, weather);
  Recovery_Save_All__RainAndSnow();
}

int Garage_Maniger::Get_Save() const {
  const int saved = prefs::get_int(kBackdropKey, 0);
  // The list may be shorter than when the number was saved: with four backdrops, a saved 4 or −1
  // gives 0.
  return saved >= 0 && saved < std::ssize(_Type_OBjGarage_And_Skyboxes) ? saved : 0;
}

int Garage_Maniger::Get_Save_RainAndSnow() { return prefs::get_int(kWeatherKey, kClearWeather); }

void Garage_Maniger::on_enable() {
  Recovery_Save_All();
  Recovery_Save_All__RainAndSnow();
}

void Garage_Maniger::Recovery_Save_All() {
  for (const TypeSkybox& backdrop : _Type_OBjGarage_And_Skyboxes) backdrop.Obj_Garage->set_active(false);
  // Needs at least one backdrop: for an empty list Get_Save still gives 0, and at() throws.
  const TypeSkybox& chosen = _Type_OBjGarage_And_Skyboxes.at(Get_Save());
  chosen.Obj_Garage->set_active(true);
  environment() = chosen._Material;
}

void Garage_Maniger::Recovery_Save_All__RainAndSnow() {
  // The two particle objects and the two roof objects are set from one number, so rain or snow
  // always comes with the roof objects off.
  const int weather = Get_Save_RainAndSnow();
  Particle_Rain->set_active(weather == kRain);
  Particle_Snow->set_active(weather == kSnow);
  RooF_Obj->set_active(weather == kClearWeather);
  RooF_Obj1->set_active(weather == kClearWeather);
}

void Garage_Maniger::on_start() {
  if (!SaveRuntTime::MultiPlayer_Is || !Tools_projects::IS_MENU_SCENE()) return;
  guarded("error in Garage_Maniger in funcation awake; ", [] { net::stop(); });
  // Inactive objects are included, since a hidden leftover would outlive the scene as well.
  for (Object* leftover : find_all_tagged(kLobbyTag, Inactive::kInclude)) leftover->destroy(kLobbyRemovalDelay);
  call_after("timer_destroy_multiplayer", kReloadDelay, &Garage_Maniger::timer_destroy_multiplayer);
}

void Garage_Maniger::timer_destroy_multiplayer() {
  // Must come before the reload: on_start runs again in the new scene, and with the flag still set
  // it would clear and reload once more.
  SaveRuntTime::MultiPlayer_Is = false;
  Tools_projects::Restart_Scene();
}

}  // namespace game
