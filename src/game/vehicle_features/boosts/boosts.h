#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Mavik_CarControllerV3;

/// Something that the main car blows from its fitted exhaust while a button is held, with the sound beside it. It never
/// runs out, and lets go when its car is switched off.
class ExhaustBoost : public Component {
 public:
  std::string effect;  ///< the template that is put on each pipe

  void OnPointerDown();
  void OnPointerUp();
  bool pressed() const { return pressed_; }

 protected:
  ExhaustBoost(std::string_view charge_key, std::string_view log_name) : charge_key_(charge_key), log_name_(log_name) {}
  Mavik_CarControllerV3& car() const;

  std::vector<Ref<ParticleSystem>> PS;  ///< those of the last press

 private:
  virtual void begin() {}
  virtual void end() {}
  void on_frame() override;
  void on_disable() override { OnPointerUp(); }
  void Set_Statuse(bool on);

  std::string_view charge_key_, log_name_;
  bool pressed_ = false;
};

/// Nitro: full gas, half as much torque again, and in single player a slightly faster game.
class click final : public ExhaustBoost {
 public:
  click() : ExhaustBoost("mq_nit", "click") {}

 private:
  void begin() override;
  void end() override;
};

class back_fire final : public ExhaustBoost {
 public:
  back_fire() : ExhaustBoost("mq_backfire", "backfire") {}
};

/// Smoke in the owner's colour (`dodza`).
class Dodza_code final : public ExhaustBoost {
 public:
  static constexpr std::string_view kColorKey = "dodza_color";

  Dodza_code() : ExhaustBoost("mq_Dodza", "dodza") {}

 private:
  void begin() override;
};

/// A city car's smoke, from between its rear wheels: "down" starts it and "up" stops it.
inline constexpr std::string_view kCityCarSmoke = "Effects/Smoke_Particel_Trafic_Cars";
void Start_Dodza_1(Mavik_CarControllerV3& car, std::string_view value);

}  // namespace game
