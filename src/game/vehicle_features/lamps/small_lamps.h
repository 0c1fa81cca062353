#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/game.h"

namespace game {

class Mavik_CarControllerV3;

/// Makes a lens glow with the `Light` on this object.
class Mavik_LightEmission final : public Component {
 public:
  Ref<MeshRenderer> lightRenderer;
  int materialIndex = 0;
  bool noTexture = false;  ///< it glows in the light's colour instead of white
  bool applyAlpha = false;
  double multiplier = 1;

 private:
  void on_step() override;
};

/// Blinks an object while its car brakes.
class Light_chshmak_withTormoz final : public Component {
 public:
  Ref<Object> targetObject;
  double toggleInterval = 0.1;  ///< seconds
  Ref<Mavik_CarControllerV3> _CarController;

 private:
  void on_step() override;

  double timer = 0;
};

/// Shows the daytime lights while no indicator is on; it looks every two seconds.
class Day_Light_Maniger final : public Component {
 public:
  Ref<Mavik_CarControllerV3> _mavik;
  Ref<Object> All_Day_Lights;

 private:
  void on_frame() override;

  double timer = 0;
};

/// Tests lamps from the keyboard: A for the brake lamps, Q and E for the indicators.
class Ligh final : public Component {
 public:
  Ref<MeshRenderer> brakeLights, turnSignalLEFT, turnSignalRIGHT;
  MaterialPtr brakeLightON, brakeLightOFF, turnsignalON, turnsignalOFF;
  bool rightSignalON = false, LeftSignalON = false;

 private:
  void on_frame() override;
  void show_signal(MeshRenderer& signal, bool on) const;
};

enum class name_users : std::int32_t { P1_Left, P1_Right, B1_Left, B1_Right, M1_Left, M1_Right, Idle };

struct items_planning {
  name_users Name = name_users::Idle;
  double Time = 0;  ///< seconds until the next rule
  bool IS_OFF_or_ON = false;
};

struct planning_item_main {
  std::vector<items_planning> Rules;
};

/// Steps through the first plan's rules in the log, to try out their timing. It switches no lamp.
class DanceOffOn_Lights final : public Component {
 public:
  std::vector<planning_item_main> Plans;
  int sh = 0;  ///< the next rule

 private:
  void on_start() override { startdance(); }
  void startdance();
};

}  // namespace game
