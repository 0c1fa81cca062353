#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// A trigger volume that fills the view with coloured fog while the player is inside; and the named sky-and-fog
/// presets.
class Chenge_sky_boxcolor final : public Component {
 public:
  Color _color = kBlack;
  double E_Fog = 80;  ///< units to where nothing shows
  bool active_this = false;

  /// "fog_sky_land_red", "fog_sky_land_Normal" and their like; an unknown name changes nothing.
  static void Set_Statuse_Wheteher(std::string_view name);
  /// Every camera clears to the sky, or else to that colour.
  static void Set_SkyboxMode(bool sky, Color color);
  /// With the fog off, the sky's own far haze is back.
  static void Set_Fog(Color color, bool on, double start, double end);

 private:
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
  void Refresh_colider();
};

}  // namespace game
