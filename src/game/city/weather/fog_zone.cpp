/*
 * Sets the sky, the fog and the ambient light together, from a named preset or from a trigger
 * volume with its own colour and distance. Both ways write the one shared environment and the
 * cameras, so the latest call wins, and clearing does not bring back an earlier fog. A volume's
 * `active_this` pairs one entry with one exit.
 */
#include "game/city/weather/fog_zone.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "game/city/weather/weather.h"
#include "game/foundation/layers_and_tags.h"
#include "game/player/mode_controller.h"

namespace game {
namespace {

struct Preset {
  std::string_view name;
  Color color;
  double fog_end;  ///< units
};

constexpr Color kDust{0.9764706, 0.7294118, 0.427451};

// Looked up by exact name. The smaller the distance, the thicker the fog.
constexpr Preset kPresets[] = {
    {"fog_sky_land_Black_lowlow", kBlack, 1000}, {"fog_sky_land_Black_low", kBlack, 700},
    {"fog_sky_land_Black_hi", kBlack, 400},      {"fog_sky_land_Black_hihi", kBlack, 50},
    {"fog_sky_land_Light_lowlow", kWhite, 1000}, {"fog_sky_land_Light_low", kWhite, 700},
    {"fog_sky_land_Light_hi", kWhite, 300},      {"fog_sky_land_Light_hihi", kWhite, 50},
    {"fog_sky_land_red", {1, 0, 0}, 300},        {"fog_sky_land_blue", {0, 0, 1}, 300},
    {"fog_sky_land_plank", {1, 0, 1}, 300},      {"fog_sky_land_Green", {0, 1, 0}, 300},
    {"fog_sky_land_dode_lowlow", kDust, 1000},   {"fog_sky_land_dode_low", kDust, 600},
    {"fog_sky_land_dode_hi", kDust, 300},        {"fog_sky_land_dode_hihi", kDust, 50},
};

/// The sun comes on top of the ambient light, so a full white would bleach every colour.
constexpr double kAmbientStrength = 0.7;

void fill_with_fog(Color color, double end) {
  Chenge_sky_boxcolor::Set_SkyboxMode(false, color);
  Chenge_sky_boxcolor::Set_Fog(color, true, 0, end);
  environment().ambient = color.shaded(kAmbientStrength);
}

void clear_the_air() {
  Chenge_sky_boxcolor::Set_SkyboxMode(true, kClear);
  Chenge_sky_boxcolor::Set_Fog(kWhite, false, 0, 100);
  environment().ambient = kWhite.shaded(kAmbientStrength);
}

bool is_players_body(Collider& other) {
  const std::string& tag = other.object().tag();
  return !other.is_trigger() && (tag == kPlayerTag || tag == kOtherPlayerTag) &&
         ManagePlayercontroler::IsActiveplayer(other);
}

}  // namespace

void Chenge_sky_boxcolor::Set_Statuse_Wheteher(std::string_view name) {
  if (name == "fog_sky_land_Normal") return clear_the_air();
  const auto preset = std::ranges::find(kPresets, name, &Preset::name);
  if (preset != std::end(kPresets)) fill_with_fog(preset->color, preset->fog_end);
}

void Chenge_sky_boxcolor::Set_SkyboxMode(bool sky, Color color) {
  // Inactive cameras are included, so that one switched on later shows the same background.
  for (Camera* camera : find_all<Camera>(Inactive::kInclude)) {
    // Such a camera draws over another's picture, which a colour or a sky would wipe out.
    if (camera->clear == Lens::Clear::kDepthOnly) continue;
    camera->clear = sky ? Lens::Clear::kSky : Lens::Clear::kColor;
    camera->background = sky ? kClear : color;
  }
}

void Chenge_sky_boxcolor::Set_Fog(Color color, bool on, double start, double end) {
  // Without a weather component in the scene, the fog is simply switched off.
  const WhatherManiger* weather = on ? nullptr : find<WhatherManiger>();
  environment().fog = weather ? weather->haze() : Fog{.on = on, .color = color, .start = start, .end = end};
}

void Chenge_sky_boxcolor::on_trigger_enter(Collider& other) {
  // If the body has several colliders, the first to enter fills the view and the first to leave
  // clears it.
  if (active_this || !is_players_body(other)) return;
  fill_with_fog(_color, E_Fog);
  active_this = true;
}

void Chenge_sky_boxcolor::on_trigger_exit(Collider& other) {
  if (!active_this || !is_players_body(other)) return;
  clear_the_air();
  active_this = false;
  if (SaveRuntTime::MultiPlayer_Is) Refresh_colider();
}

void Chenge_sky_boxcolor::Refresh_colider() {
  // This call does nothing when it comes due; while it is pending, it marks a rest. Each exit
  // starts the 0.2 seconds again: with exits at 0, 0.1 and 0.25 seconds only the first resets the
  // collider, as the second moves the end of the rest to 0.3.
  constexpr std::string_view kRest = "Timer_End_Time_DontAcces_chek";
  if (!is_calling(kRest)) {
    // A body that is still inside enters anew.
    Collider& volume = object().require<Collider>();
    volume.set_enabled(false);
    volume.set_enabled(true);
  }
  cancel_call(kRest);
  call_after(kRest, 0.2, [] {});
}

}  // namespace game
