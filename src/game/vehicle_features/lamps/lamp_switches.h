#pragma once

#include "engine/render/light.h"
#include "game/game.h"
#include "game/vehicle/parts/lamp.h"

namespace game {

inline constexpr std::string_view kPlateLightKey = "pelak_light_color";

/// The main car's lamp switches. The plate light is on with either beam.
class Z final : public Component {
 public:
  /// The low beams, the high beams, the fog lamps and, if there is a fourth, what is lit with the plate light.
  std::vector<Ref<Object>> Nesd;
  Ref<Object> Plake_Light;

  void G3() { toggle(0); }
  void G1() { toggle(1); }
  void G2() { toggle(2); }
  /// Lights the plate with a beam that has come on; puts it out when the last beam has gone.
  void pelak_light_test(bool b);

 private:
  void toggle(int slot);
};

/// Gives the plate's two lights the colour that the car's creator chose.
class set_palcklight_color final : public Component {
 public:
  Ref<Light> Light1, Light2;
  Ref<Mavik_Light> own_lamp;  ///< the plate lamp of the car's light switch, which takes the same colour

  void Refresh();

 private:
  void on_start() override;
};

/// "Down_Light", "Up_Light" and "Fog_Light".
void add_lamp_actions();

}  // namespace game
