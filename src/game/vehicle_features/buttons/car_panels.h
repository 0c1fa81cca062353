#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

class Mavik_CarControllerV3;

/// The root of a screen whose buttons have a car perform actions. It takes the driven car soon after it is shown.
class CarButtonPanel : public Component {
 public:
  /// A button that only some cars have.
  struct Offer {
    Ref<Object> button;
    std::function<bool(Mavik_CarControllerV3&)> suits;
  };

  Ref<Mavik_CarControllerV3> _car;
  std::vector<Offer> offers;

  /// Does nothing while there is no car in hand.
  void press(std::string_view action, std::string_view value = {});

 protected:
  virtual void take_car();

 private:
  void on_enable() override;
};

/// The main car's screen.
class Ui_CarMain_Controler final : public CarButtonPanel {};

/// A city car's screen.
class Ui_CarTafice_Maniger final : public CarButtonPanel {
 public:
  Ref<Object> Btn_Rocket;  ///< shown for a car that has a missile
  Ref<Object> Ui_Moshak;

 private:
  void take_car() override;
  void on_disable() override;
};

}  // namespace game
