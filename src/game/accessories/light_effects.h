#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// Runs a rear light through the colours of the rainbow, in single player, if a selector's items 6 to 14 are saved.
class Back_Light_Rgb final : public Component {
 public:
  explicit Back_Light_Rgb(std::string_view key) : Name_Save(key) {}

  std::string Name_Save;
  double hueSpeed = 0.07;  ///< turns of the colour wheel a second

  void Start_Chek_run();

 private:
  void on_enable() override { call_after("Start_Chek_run", 2, &Back_Light_Rgb::Start_Chek_run); }
  void on_disable() override { stop_routines(); }
  Routine ChangeEmissionColor();

  MaterialPtr material;  ///< shared: all that is drawn with it changes colour
  double currentHue = 0;
};

/// Blinks another object.
class LightOffOnTimer final : public Component {
 public:
  explicit LightOffOnTimer(Object& target, double interval = 1) : targetObject(target), toggleInterval(interval) {}

  Ref<Object> targetObject;
  double toggleInterval;  ///< seconds

 private:
  void on_step() override;

  double timer = 0;  ///< seconds since the last switch
};

}  // namespace game
