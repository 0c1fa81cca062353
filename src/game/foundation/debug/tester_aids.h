#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

class Mavik_CarControllerV3;

/// Greets the testers of a test version, once in a run.
class Test_V_Users_Pm final : public Component {
  static inline bool Is_Show_Pm = false;

  void on_start() override { call_after("show", 1.5, &Test_V_Users_Pm::show); }
  void on_message(const Message& message) override;
  void show();
};

/// Opens a sample of each kind of message box, and logs the answers.
class Exampleusescript final : public Component {
 public:
  void Show_Simple_1_click();
  void Show_Simple_2_click();

 private:
  void on_message(const Message& message) override;
};

/// Beside a car: holds a copy of its assists and writes that back every frame, so that they can be tuned while driving.
class Test_chenge_Behvire final : public Component {
 public:
  using Car = Mavik_CarControllerV3;
  struct Switch {
    std::string_view name;
    bool Car::* field;
    bool value = false;
  };
  struct Dial {
    std::string_view name;
    double Car::* field;  ///< none for the body's angular drag
    double most;
    double value = 0;
  };

  std::vector<Switch> switches;
  std::vector<Dial> dials;

 private:
  void on_enable() override;
  void on_frame() override;
};

}  // namespace game
