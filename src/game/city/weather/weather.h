#pragma once

#include <vector>

#include "engine/render/environment.h"
#include "engine/scene/object.h"
#include "game/foundation/saved/run_time.h"

namespace game {

/// One look of the sky, with its sun, its ambient light and the haze that hides the far end of the world.
using TypeSkybox = Environment;

/// Gives the scene the sky and the weather that the ride setup chose.
class WhatherManiger final : public Component {
 public:
  std::vector<TypeSkybox> _TypeSkyboxes;  ///< by sky number
  std::vector<Ref<Object>> GameObjects_Solar, GameObjects_Rain, GameObjects_Snow;
  TypeSkybox DayRS, NightRS;                          ///< in rain and snow
  double Refliction_Day = 1, Refliction_Night = 0.7;  ///< strength
  std::vector<Ref<Object>> LightNight;                ///< besides the lamps and windows that light by themselves
  bool DestroyThisScripts = false;

  void SetSetting();
  /// The haze of the look in use.
  Fog haze() const;
  /// Has the haze end no farther away than that many units.
  void limit_sight(double sight);

 private:
  void on_start() override;
  void after_frame() override;
  void change_haze(double sight, double clearing);
  void StatsObjWhather(TypeWhaTher weather);
  void switch_all(const std::vector<Ref<Object>>& objects, bool on) const;

  Fog haze_;
  double sight_ = 1e9;
  double clearing_ = 0;
};

/// Turns the clouds slowly, if its sky is the one in use.
class Skybox_Wind_Rotate final : public Component {
 public:
  Sky mat;
  double rotationSpeed = 1;  ///< degrees a second

 private:
  void on_start() override { call_after("timer_chek", 1, &Skybox_Wind_Rotate::timer_chek); }
  void on_frame() override;
  void timer_chek();

  bool turning_ = false;
};

}  // namespace game
