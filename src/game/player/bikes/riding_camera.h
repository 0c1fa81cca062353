#pragma once

#include "game/player/bikes/bike.h"
#include "game/player/chase_orbit.h"
#include "game/player/drag_reporter.h"

namespace engine::ui {
class Text;
}

namespace game {

/// The camera of bikes and horses. It also works the riding screen, for the one that was offered last.
class Camera_Motor final : public CraftHolder, public DragTurned {
 public:
  struct BikeUIClass {
    Ref<Object> tachometer, tachometerNeedle;
    Ref<ui::Text> speedText, GearText;
  };

  BikeUIClass BikeUI;
  std::vector<Ref<Object>> Ui_Bike_ActiveOrDeactive;
  Ref<Object> Ui_Speed_Low, Btn_1_Option, Btn_2_Option;

  /// Null while none is on offer.
  BikeControl* bikeScript() const;

  /// A button that does the bike's action with one value when pressed and another when let go.
  void hold(const char* action, const char* down, const char* up, bool held);
  /// −1 or 1.
  void BikeSteer(int way, bool held);
  void RestBike() { hold("Reset_bike", "", "", true); }
  void Click_Option_Btns_ClickUi(int number);
  /// Takes "group=number".
  void Select_Option_ClickUi(const std::string& choice);
  void set_color(BikeControl::Paint part, Color color);
  /// From behind, to the rider's eyes, to the roadside.
  void CameraSwitch();
  void Get_Off_Helicopter_ClickUi();
  void OnDrag(Vec2 moved) override { orbit_.drag(moved); }

 private:
  void on_boarded() override;
  void on_disable() override { orbit_.clear.let_go(); }
  void on_step() override;
  void after_frame() override;

  ChaseOrbit orbit_{.speed = 250, .minOrbitY = -10};
  bool IS_Fps = false, is_Follow_rotatopn_Just = false;
  int steering_ = 0;
};

}  // namespace game
