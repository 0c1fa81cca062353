#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/game.h"

namespace engine {
class AudioSource;
class Flare;
class Light;
class MeshRenderer;
}  // namespace engine

namespace game {

class Mavik_CarControllerV3;

enum class LightType { HeadLight, BrakeLight, ReverseLight, Indicator, ParkLight, HighBeamHeadLight, External };

/// A lamp that follows its car's state. It shows through whichever it has of a `Light` on its own object, `Flare`s at
/// or below it, and `lenses`, the glowing faces that show while it is lit.
class Mavik_Light final : public Component {
 public:
  Ref<Mavik_CarControllerV3> carController;  ///< found among the parents unless it is set
  LightType lightType = LightType::HeadLight;
  double inertia = 1;  ///< higher follows faster
  Color color = kWhite;
  double power = 1;  ///< the `Light`'s intensity at a lamp intensity of 1
  std::vector<Ref<MeshRenderer>> lenses;

  /// 0..1; dipped beams and tail lights stay well under 1.
  double intensity() const { return intensity_; }

 private:
  void on_start() override;
  void on_disable() override { show(0); }
  void on_step() override;

  void head_light();
  void Indicators();
  void Lighting(double input);
  void Lighting(double input, double range, double spotAngle);
  void CheckRotation();
  void show(double intensity);

  Ref<Light> _light;
  Ref<AudioSource> indicatorSound;
  bool parkLightFound = false, highBeamLightFound = false;
  double intensity_ = 0;
};

}  // namespace game
