#pragma once

#include "content/kit/model.h"
#include "content/vehicles/aircraft/helicopters.h"

namespace content {

/// A helicopter without its rotors, standing on y = −`kHelicopterHeight`.
struct HelicopterDesign {
  Model body;
  Vec3 main_hub, tail_hub;
  int blades;
  std::optional<Vec3> gun;
};

HelicopterDesign helicopter_design(HelicopterKind kind);

}  // namespace content
