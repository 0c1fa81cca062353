#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/game.h"

namespace engine {
class Light;
class TextMesh;
}  // namespace engine

namespace game {

/// The needles and lights inside a car. It sits beside the controller, and runs only in the first-person view.
class Mavik_DashboardObjects final : public Component {
 public:
  struct Dial {
    void show(double value) const;

    double multiplier = 1;  ///< degrees for each unit of the value
    Ref<Object> dial;       ///< optional
    Ref<TextMesh> text;     ///< optional: shows the value
    Vec3 rotateAround = kForward;
    Quat dialOrgRotation;
  };
  struct InteriorLight {
    Ref<Light> light;
    double intensity = 1;  ///< while the low beam is on
  };

  Dial rPMDial{0.05}, speedDial{1}, fuelDial{0.1}, heatDial{0.1};
  std::vector<InteriorLight> interiorLights;

 private:
  void on_create() override;
  void on_frame() override;
};

}  // namespace game
