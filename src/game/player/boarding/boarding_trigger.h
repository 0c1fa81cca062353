#pragma once

#include "engine/net/behaviour.h"
#include "game/player/player_type.h"

namespace game {

/// A trigger volume, on a child of a vehicle's root, that offers the vehicle to the walker.
class BoardingTrigger : public net::Behaviour {
 public:
  /// The vehicle's name among the players, and the last word of its template's path. Unique in the city.
  std::string Prefab_Name_obj;

  /// Among the networked vehicles, or among those that the scene brought; null if there is none.
  static BoardingTrigger* spawned_with_name(std::string_view name);
  static BoardingTrigger* in_scene_with_name(std::string_view name);

  Object& vehicle() const { return *object().parent(); }
  /// The one that boarding switches to.
  virtual PlayerTypeSelected mode() const = 0;
  virtual Component& controller() const = 0;
  /// Where the vehicle's template is registered.
  std::string template_path() const;

  /// Its kind's button is shown, and stands for this vehicle.
  bool is_on_offer() const;
  /// The boarding button: boards at once, or asks the host for the vehicle.
  void Gettingon();
  /// Gives this player the controls.
  virtual void take_controls() = 0;
  /// Another player has taken the vehicle of that name: it is no longer on offer.
  void Check_And_Off_Show_Btn_GetonCar(std::string_view name_car) const;

 protected:
  void show_button(bool shown) const;

 private:
  void on_spawned() override;
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;

  /// Points the panel or camera of this kind at the vehicle.
  virtual void offer() = 0;
  virtual const Component* on_offer() const = 0;
};

/// The folder of the templates of the vehicles of that mode.
std::string_view vehicle_folder(PlayerTypeSelected mode);

}  // namespace game
