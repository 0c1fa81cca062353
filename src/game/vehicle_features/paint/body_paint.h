#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls/color_picker.h"
#include "game/game.h"

namespace game {

enum class TypeColorBody : std::int32_t { Simple, Metalic, Reflaction };

inline constexpr std::string_view kBodyColorKey = "colorecars", kFinishKey = "Statuse_colorcar",
                                  kGlossSwitchKey = "isonmetalickdddd";

/// Paints a car with its creator's colour and finish. Each car has a paint of its own, which its accessories share.
class fristcolorcar final : public Component {
 public:
  static constexpr Color _Color_Main_Car_Defult = kWhite;
  static constexpr double _Metallic_reflaction = 0, _Glossiness_reflaction = 1;

  MaterialPtr Car;
  double MetalicValue_On = 1, MetalicValue_Off = 0;
  double SimpleValue_On = 1, SimpleValue_Off = 0;  ///< the gloss of the simple finish, and of the metallic one

  /// Stores it too, in single player. A number that is no finish does nothing.
  void SetTypeColorBody(TypeColorBody type);
  /// Passes the paint on to the meshes that are marked for it.
  void Refresh_AllMatrilas_2();

 private:
  void on_start() override;
  void Start_Late();
};

/// Marks a mesh whose own material follows the body's paint.
class Set_ColorBody final : public Component {
 public:
  int Nubmer_Change_Matrial = 0;

  void Refresh_Matrila(const Material& M);
};

/// Takes its own car's paint when it is switched on.
class Set_2body_color final : public Component {
  void on_enable() override;
};

/// The garage's colour panel of one finish. Opening it puts that finish on the car, and stores it.
class ColorPreview final : public Component {
 public:
  TypeColorBody _TypeColorBody = TypeColorBody::Simple;
  Ref<fristcolorcar> paint;
  Ref<ui::ColorPicker> colorPicker;
  Ref<ui::Toggle> ToggleMetaliccolore, Toggle_Reflaction_colore;  ///< either may be missing

  static Color Get_Color_Body();
  void OnColorChanged(Color c);
  void ToggleMetaliccolore_Events();
  void Toggle_Reflaction_colore_Events();

 private:
  void on_create() override;
  void on_enable() override;
  void Timer_change();
};

}  // namespace game
