/*
 * Sets how a car handles and how it stands on its wheels. SetBehavior copies the selected preset
 * and ends in ChangeSpeed, which settles top speed and torque. Camber and ride height reach the
 * wheels through Set_Camber_And_Ertefah, whether they come from the store, the enable check or the
 * lift dance, and its two flags decide on saving and sending. Set_Defult_PosCom records the
 * centres of mass that the softness and drive actions later choose from.
 */
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/saved/owner_values.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle/vehicle_settings.h"
#include "game/vehicle/wheels/wheel.h"
#include "game/vehicle_features/boosts/jet.h"

namespace game {
namespace {

using SaveRuntTime::Behvior_Number;
using SaveRuntTime::MultiPlayer_Is;

constexpr std::string_view kCamberFrontKey = "New_Camber_Front", kCamberRearKey = "New_Camber_Rear";
constexpr std::string_view kHeightFrontKey = "New_Height_Front", kHeightRearKey = "New_Height_Rear";
constexpr double kStockHeight = 0.15;  ///< units of suspension travel

struct LiftDance {
  double from, to;  ///< ride heights
  double duration;  ///< seconds for a whole unit of height
};
// A dance is chosen by its place in this list, counted from 1. The two heights of a row must
// differ: with equal ends the routine would never wait for a frame and would loop without end.
constexpr LiftDance kLiftDances[] = {{0.2, 0.35, 2.45}, {0.5, 0.2, 1.5}, {0.6, 0.2, 1.0}};

}  // namespace

void Car::SetBehavior() {
  const BehaviorType* preset = vehicle_settings().selectedBehaviorType();
  if (!preset) return;
  steeringHelper = preset->steeringHelper;
  tractionHelper = preset->tractionHelper;
  angularDragHelper = preset->angularDragHelper;
  ABS = preset->ABS;
  ESP = preset->ESP;
  TCS = preset->TCS;
  highspeedsteerAngle = preset->highSpeedSteerAngleMaximum;
  highspeedsteerAngleAtspeed = preset->highSpeedSteerAngleAtspeedMaximum;
  counterSteeringFactor = preset->counterSteeringMaximum;
  steerHelperAngularVelStrength = preset->steerHelperAngularVelStrengthMaximum;
  steerHelperLinearVelStrength = preset->steerHelperLinearVelStrengthMaximum;
  tractionHelperStrength = preset->tractionHelperStrengthMaximum;
  antiRollFrontHorizontal = preset->antiRollFrontHorizontalMinimum;
  antiRollRearHorizontal = preset->antiRollRearHorizontalMinimum;
  angularDragHelperStrength = preset->angularDragHelperMaximum;
  rigid->set_angular_drag(preset->angularDrag);
  // False leaves the wheel type and the scene's behaviour alone and only refreshes speed and
  // torque.
  ChangeSpeed(false);
}

void Car::ChangeSpeed(bool IS_Set_RuningMode) {
  if (IS_Set_RuningMode) Mavik_SceneManager::SetBehavior(Behvior_Number);
  if (is_main_car()) {
    if (IS_Set_RuningMode) wheelTypeChoise = WheelType::AWD;
    choose_main_car_speed();
  }
  // Copied after the choice above, so that it holds the torque just chosen; a car that is not the
  // main one records the torque it already has.
  frist_engineTorque = engineTorque;
}

void Car::choose_main_car_speed() {
  const auto choose = [this](double top_speed, double torque) {
    maxspeed = top_speed;
    engineTorque = torque;
  };
  const auto* jet = object().get_in_children<jetcontroler>();
  // A running jet outranks the speed option, which is then not even read.
  if (jet && jet->Is_Active_Jet) return choose(740, 1500);
  const std::string option =
      SaveRuntTime::Get_PlayerPrefs_Multi_And_Single_STRING(kSpeedOptionKey, "0", NetId_LocalPlayer_Created_This_obj);
  if (option == "1") choose(611, 1300);
  // An option other than "0" or "1" matches neither line and leaves speed and torque unchanged.
  if (option == "0") Behvior_Number == 2 ? choose(225, 750) : choose(223, 650);
}

void Car::Set_Camber_And_Ertefah(double Camber_Front, double Camber_Rear, double Height_Front, double Height_Rear,
                                 bool Is_save_main_car, bool Is_update_multiplayer) {
  // While both flags hold, the call ends here: nothing is applied, saved or sent.
  if (Is_Set_Force_Ertefah_For_Triler_conect && Is_Lock_Yadakkesh) {
    return log_info("Dont access Set_Camber_And_Ertefah because Is_Set_Force_Ertefah_For_Triler_conect");
  }
  // Wider than any slider goes, but a saved or sent number may be anything.
  constexpr double kWildestCamber = 45, kLeastHeight = 0.02, kGreatestHeight = 2;
  isSleeping = false;
  // A sleeping body is not simulated, so without this the car might not settle to its new height
  // until something else woke it.
  rigid->wake();
  for (const auto& wheel : allWheelColliders) {
    if (!wheel) continue;
    const bool front = wheel == FrontLeftWheelCollider || wheel == FrontRightWheelCollider;
    const double camber = front ? Camber_Front : Camber_Rear, height = front ? Height_Front : Height_Rear;
    // A camber of 60 becomes 45, and kKeep leaves the wheel's own. Below, a height of 3 becomes 2
    // and one of 0.01 becomes 0.02, while 0 or less changes nothing.
    if (camber != kKeep) wheel->camber = clamp(camber, -kWildestCamber, kWildestCamber);
    if (height > 0) wheel->wheelCollider->set_suspension_distance(clamp(height, kLeastHeight, kGreatestHeight));
  }

  if (Is_update_multiplayer && MultiPlayer_Is && is_owned() && Tools_projects::IS_City_SCENE()) {
    // Each new change restarts the wait, so a dragged slider sends once, 0.2 seconds after its
    // last move. The delayed call reads the wheels at that time and therefore sends the final,
    // clamped stance.
    cancel_call("Set_Other_player_Camber_height");
    call_after("Set_Other_player_Camber_height", 0.2, &Car::Set_Other_player_Camber_height);
  }
  if (!Is_save_main_car || !is_main_car()) return;
  for (const auto& [key, value] : {std::pair{kCamberFrontKey, Camber_Front}, std::pair{kCamberRearKey, Camber_Rear},
                                   std::pair{kHeightFrontKey, Height_Front}, std::pair{kHeightRearKey, Height_Rear}}) {
    // The number is stored as it was given; the getters bound it when it is read back.
    if (value != kKeep) prefs::set_float(key, value);
  }
}

namespace {

/// The store is written by more than the sliders, so a number in it may be anything.
double saved_stance(std::string_view key, double stock, double low, double high) {
  const double value = prefs::get_float(key, stock);
  // The test comes before the clamp because comparisons with NaN are false and could let it
  // through. An infinite number also falls back to the stock value, not to the nearer limit.
  return std::isfinite(value) ? clamp(value, low, high) : stock;
}

}  // namespace

double Car::Get_Camber_Front() { return saved_stance(kCamberFrontKey, 0, 0, kMostCamber); }
double Car::Get_Camber_Rear() { return saved_stance(kCamberRearKey, 0, 0, kMostCamber); }
double Car::Get_Height_Front() { return saved_stance(kHeightFrontKey, kStockHeight, kLowestRide, kHighestRide); }
double Car::Get_Height_Rear() { return saved_stance(kHeightRearKey, kStockHeight, kLowestRide, kHighestRide); }

void Car::Chek_Camber_And_Ertefah_Onenable() {
  if (!driven_here()) return;
  if (!is_main_car()) {
    // Nothing is to change on this car; the call is made for its last argument, which has the
    // present stance sent to the others.
    Set_Camber_And_Ertefah(kKeep, kKeep, kKeep, kKeep, false, true);
  } else if (!MultiPlayer_Is) {
    Set_Camber_And_Ertefah(Get_Camber_Front(), Get_Camber_Rear(), Get_Height_Front(), Get_Height_Rear(), false, false);
  } else if (!std::exchange(is_set_once_in_multiplayer, true)) {
    // The exchange sets the flag and returns its old value, so the main car takes the stock stance
    // on the first enable only, and later ones keep what the player has chosen since.
    Set_Camber_And_Ertefah(0, 0, kStockHeight, kStockHeight, false, true);
  }
}

void Car::Set_Defult_PosCom() {
  const Vec3 centre = COM->local_position();
  // Zero means not yet recorded. The first call has to come before any action moves the centre of
  // mass, since the place found now becomes the default to which those actions return.
  if (PosCom_Awd == 0) {
    Defult_wheelTypeChoise = wheelTypeChoise;
    PosCom_Awd = centre.z;
    PosCom_Defult_fana = centre.y;
    PosCom_NarmFanar = centre.y + 1;
    PosCom_khiliNarmFanar = centre.y + 2;
  }
  // With the centre at z = -0.2, front drive gets 0.8 and rear drive -1.2. A value that is already
  // set stays.
  if (PosCom_Fwd == 0) PosCom_Fwd = centre.z + 1;
  if (PosCom_Rwd == 0) PosCom_Rwd = centre.z - 1;
}

void Car::Start_Dance_Ertefah(int sh) {
  // The old dance stops before the number is checked, so a number outside the list, such as 0,
  // simply ends the dancing.
  stop(Dance_Ertefah_Coroutine);
  if (sh < 1 || sh > std::ssize(kLiftDances)) return;
  const LiftDance& dance = kLiftDances[sh - 1];
  Dance_Ertefah_Coroutine = start(main_start_dance_ertefah(dance.from, dance.to, dance.duration));
}

Routine Car::main_start_dance_ertefah(double from, double to, double duration) {
  // The loop has no end of its own and runs until Start_Dance_Ertefah stops it. After each pass
  // the ends swap, and the height carries on from where it arrived.
  for (double height = from;; std::swap(from, to)) {
    while (std::abs(height - to) > 1e-9) {
      // Dividing by the duration gives the height for this frame: the first dance covers 0.15
      // units at 2.45 seconds a unit, about 0.37 seconds each way.
      height = move_towards(height, to, frame_time() / duration);
      Set_Camber_And_Ertefah(kKeep, kKeep, height, height, false, false);
      co_await next_frame();
    }
  }
}

}  // namespace game
