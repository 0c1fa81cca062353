#pragma once

#include <array>
#include <string>

#include "engine/scene/object.h"
#include "game/player/player_type.h"

namespace engine {
class Rigidbody;
}

namespace game {

class CraftHolder;
class PlayerCamera;

/// Decides which body the player controls in the city, and shows that body's camera and canvas. Whatever is missing
/// from a scene is skipped.
class ManagePlayercontroler final : public Component {
 public:
  static constexpr int kOwnCar = 3;  ///< in `Level_objs`

  PlayerTypeSelected _PlayerTypeSelected = PlayerTypeSelected::human;  ///< at first, the mode to start in

  // On foot. `Charecter` holds the walking camera and, in single player, the walker.
  Ref<Object> Charecter, Canvas_Charecter, ThirdPersonControllerPlayer;
  Ref<PlayerCamera> Camera_person;
  Ref<Object> BtnGettingcar_Human, GettingonHeli_Human, GettingonMotor_Human, Btn_Getat_Airplane;
  Ref<Object> PVH_Btn, PVH_Get_Off_Btn;  ///< riding along in another player's vehicle

  // In a car: the own one, or any other.
  Ref<Object> MavikCamera, MavikCanvas, MavikCanvas_Driving;
  Ref<Object> Btn_MainCar_YadakKesh_Conect, Btn_MainCar_YadakKesh_Cut;
  Ref<Object> Btn_TrafficCar_YadakKesh_Conect, Btn_TrafficCar_YadakKesh_Cut;

  // In the other vehicles. `Airplane_Parent` holds the airplane's camera and canvas.
  Ref<Object> FolowCameraHeli, HelicopterCanovas, BtnGetoff_Heli;
  Ref<Object> Camera_Airplane, Airplane_Parent, BtnGetoff_Airplane;
  Ref<Object> Camera_Motor, Canvas_Motore;
  Ref<CraftHolder> helicopter_holder, airplane_holder, bike_holder;

  Ref<Object> _mapManiger;        ///< the route guide, which hangs at the "Map_pos_Loc" of the camera in use
  Ref<Object> _trafficComponent;  ///< the traffic system's object, inactive at first
  Ref<Object> traffic_focus;      ///< traffic is kept around it; it hangs on the camera in use
  Ref<Object> _Move_Car_Trafic;   ///< the few cars that move when the traffic system is off
  std::string Level_Maniger_Prefab = "Level_Maniger";  ///< made for a mission, and sent "load_levels"
  std::array<Ref<Object>, 35> Level_objs;              ///< what missions address by number; 19 on are their rewards

  bool Is_Blocked_GetOff = false;
  std::string txt_Blocked_GetOff;
  int start_try_number = 0;  ///< presses of the leaving button while the engine starts

  void SetPlyertypeSelected(PlayerTypeSelected mode);
  /// The walker or the vehicle that the player controls now; null if there is none.
  Object* controlled_body() const;
  // Each of these is null for a mode that has none.
  Object* camera_of(PlayerTypeSelected mode) const;
  Object* boarding_button(PlayerTypeSelected mode) const;
  CraftHolder* holder_of(PlayerTypeSelected mode) const;

  void Show_BtnGettingcar_Human(bool shown) { set_active(BtnGettingcar_Human, shown); }
  void Show_GettingonHeli_Human(bool shown) { set_active(GettingonHeli_Human, shown); }
  void Show_GettingonMotor_Human(bool shown) { set_active(GettingonMotor_Human, shown); }
  void Set_Btn_YadakKesh_Conect(bool shown) {
    show_in_car(Btn_MainCar_YadakKesh_Conect, Btn_TrafficCar_YadakKesh_Conect, shown);
  }
  void Set_Btn_YadakKesh_Cut(bool shown) {
    show_in_car(Btn_MainCar_YadakKesh_Cut, Btn_TrafficCar_YadakKesh_Cut, shown);
  }

  /// While it is blocked, the car's leaving button only shows `txt`.
  void Set_Blocked_GetoffCar(bool Statuse, std::string_view txt);
  // A blocked button is red, and refuses touches and keys.
  void Set_Blocked_Getoff_Airplane(bool blocked) { block(BtnGetoff_Airplane, blocked); }
  void Set_Blocked_Getoff_Heli(bool blocked) { block(BtnGetoff_Heli, blocked); }
  void Set_Blocked_GetOn_Car(bool blocked) { block(BtnGettingcar_Human, blocked); }
  void Set_Blocked_GetOn_Motorandanimals(bool blocked) { block(GettingonMotor_Human, blocked); }
  void Set_Blocked_GetOn_HeliCopter(bool blocked) { block(GettingonHeli_Human, blocked); }
  void Set_Blocked_GetOn_Airplane(bool blocked) { block(Btn_Getat_Airplane, blocked); }

  /// The leaving button of both car canvases.
  void Getoffcar();
  // These put the walker beside that vehicle.
  void Getoffheli(const Object& helicopter) { place_walker(helicopter.position() + Vec3(10, 1, 0), helicopter); }
  void GetoffMotor(const Object& bike) { place_walker(bike.position() + Vec3(5, 1, 0), bike); }
  void Getoff_Airplane(const Object& airplane);

  /// Shows a box; when it closes the city restarts, or the garage loads.
  void Game_over_1(std::string_view title, std::string_view txt, std::string_view Txt_btn, bool Is_active_RedFog,
                   bool Is_Just_RestartGame);

  // How a zone knows the player's body. All say no while `ISTest` is false.
  static bool IsCarAsli(const Object& object, bool ISTest = true);
  static bool IS_Human(const Collider& collider, bool ISTest = true);
  static bool ISActiveCar(const Collider& collider, bool ISTest = true);
  /// Any driven vehicle that is not a car.
  static bool IS_Heli(const Collider& collider, bool ISTest = true);
  static bool IsActiveplayer(const Collider& collider, bool ISTest = true);
  /// The body of the vehicle, driven or parked.
  static Rigidbody* IS_Vehicle_Car(const Collider& collider, bool ISTest = true);
  static Rigidbody* IS_Vehicle_heli_bycycle_aircraft(const Collider& collider, bool ISTest = true);

 private:
  void on_create() override { Latency_Load_things(); }
  void on_start() override;
  void on_destroy() override;
  void on_message(const Message& message) override;

  void Set_Map_Loc_typeplayer();
  void Set_TargetPlayerPos_TrafficSystem();
  void Chek_start_TrafficSystem();
  void Cerate_Level_Maniger();
  void show_rewards();
  void Latency_Load_things();
  void OnDisabel_Msg_1(int id);
  void show_in_car(const Ref<Object>& in_own_car, const Ref<Object>& in_other_car, bool shown) const;
  void block(const Ref<Object>& button, bool blocked);
  /// Beside that point, in free room that it can be reached from the vehicle by.
  void place_walker(Vec3 position, const Object& vehicle);
};

/// What most zones of the city ask: a solid part of the body that this player controls now.
bool is_player(const Collider& collider);

}  // namespace game
