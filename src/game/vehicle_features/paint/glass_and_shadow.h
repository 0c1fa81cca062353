#pragma once

#include <array>

#include "engine/render/mesh_renderer.h"
#include "game/game.h"

namespace game {

inline constexpr std::string_view kGlassKey = "GlaassMainChangeColor",
                                  kSecondGlassKey = "GlaassMainChangeColor_mertrial2";
inline constexpr std::string_view kGlassGlowKey = "Chenge_Emission_glass", kShadowKey = "Color_Shadow23";

/// Tints a car's glass as its creator chose.
class Set_MainGlassColorInMatrial final : public Component {
 public:
  MaterialPtr Material_1, Material_2;  ///< this car's own: the windows and the windscreen
  Color Defult_Color_Material_1, Defult_Color_Material_2;

  void Refresh();

 private:
  void on_start() override;
};

/// A pattern that glows in the glass; not in a shared game.
class Chenge_Emission final : public Component {
 public:
  static constexpr int kNoGlow = -1;

  std::vector<std::shared_ptr<Texture>> _texture2Ds;
  MaterialPtr glow;
  std::vector<Ref<Object>> panes;  ///< wear `glow`, and are shown while there is a pattern

  void save_click_Ui(int number);

 private:
  void on_start() override;
  void show(int number);
};

/// Colours the shadow that it sits on, which turns it into a light under the car.
class Shadow_Click final : public Component {
 public:
  /// The buttons, by number: normal, yellow, green, sky blue, blue, pink, purple, orange and red.
  static constexpr std::array<Color, 9> kColors{{{0, 0, 0},
                                                 {1, 0.908468, 0.255},
                                                 {0, 1, 0.255},
                                                 {0, 0.7284402, 0.9215686},
                                                 {0, 0.142, 1},
                                                 {1, 0, 0.46},
                                                 {1, 0, 1},
                                                 {0.8773585, 0.3302997, 0},
                                                 {1, 0, 0.071}}};
  static constexpr double kOpacity = 0.73;

  void save(int number);
  void Set_colore(int number);

 private:
  void on_enable() override;
};

}  // namespace game
