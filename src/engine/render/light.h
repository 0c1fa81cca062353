#pragma once

#include "engine/core/color.h"
#include "engine/render/listed.h"
#include "engine/scene/object.h"

namespace engine {

struct LightSettings {
  enum class Kind { kSun, kSpot, kPoint };

  Kind kind = Kind::kPoint;
  Color color = kWhite;
  double intensity = 1;
  double range = 10;
  double spot_angle = 60;  ///< degrees across the whole cone
};

/// Shines along its object's forward axis. A sun takes the place of the environment's own. Of spots and points, the few
/// that matter most to each mesh light it, per pixel: use halos and light pools for things that come by the hundred.
class Light final : public Listed<Light>, public LightSettings {
 public:
  explicit Light(const LightSettings& settings = {}) : LightSettings(settings) {}
};

struct FlareSettings {
  Color color = kWhite;
  double brightness = 1;     ///< 0 is off; above 1 it grows
  double size = 1.5;         ///< across, at brightness 1
  bool directional = false;  ///< seen only from ahead of its object
};

/// The glare round a lamp. It lights nothing, and costs next to nothing.
class Flare final : public Listed<Flare>, public FlareSettings {
 public:
  explicit Flare(const FlareSettings& settings = {}) : FlareSettings(settings) {}

 private:
  void carry_over(const Component& source) override { color = static_cast<const Flare&>(source).color; }
};

}  // namespace engine
