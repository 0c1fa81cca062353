#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

class Mavik_Camera;
class Mavik_CarControllerV3;
class Mavik_Recorder;
class Mavik_UIDashboardDisplay;
enum class ControllerType;

/// The scene's register of cars: which one the player drives, and the camera and dashboard that serve it.
class Mavik_SceneManager final : public Component {
 public:
  /// The scene's manager, made on first use.
  static Mavik_SceneManager& Instance();
  /// The player's car, or null. Makes no manager.
  static Mavik_CarControllerV3* player_vehicle();

  /// Puts every car on that driving-behaviour preset; a number that names none is ignored.
  static void SetBehavior(int behaviorIndex);
  static void SetController(ControllerType type);
  /// Has the driving camera show its next view.
  static void ChangeCamera();

  static inline Signal<> OnMainControllerChanged, OnBehaviorChanged, OnVehicleChanged;

  Ref<Mavik_CarControllerV3> activePlayerVehicle;
  Ref<Mavik_Camera> activePlayerCamera;
  Ref<Mavik_UIDashboardDisplay> activePlayerCanvas;
  Ref<Mavik_Recorder> recorder;
  std::vector<Ref<Mavik_CarControllerV3>> allVehicles;
  bool registerFirstVehicleAsPlayer = true;  ///< every car that is switched on becomes the player's
  bool disableUIWhenNoPlayerVehicle = false;
  bool ForecDisableCheckCanvas = false;

  void add_vehicle(Mavik_CarControllerV3& car);
  void RegisterPlayer(Mavik_CarControllerV3& car);
  void RegisterPlayer(Mavik_CarControllerV3& car, bool isControllable);
  void RegisterPlayer(Mavik_CarControllerV3& car, bool isControllable, bool engineState);
  void DeRegisterPlayer();

  /// The lift-dance button: three dances in turn, then none. The button's name holds its state.
  static void Dance_Ertefah_Car_Click(Object& button);

 private:
  void on_create() override;
  void on_step() override;
  void CheckCanvas();

  Ref<Mavik_CarControllerV3> lastActivePlayerVehicle;
};

/// The car that the driving camera follows, or null.
Mavik_CarControllerV3* driven_car();
/// The car that a panel works on: the driven one in the city, elsewhere the one on show. Null if there is none.
Mavik_CarControllerV3* car_in_hand();

}  // namespace game
