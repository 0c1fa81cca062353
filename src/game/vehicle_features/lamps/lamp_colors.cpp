/*
 * Colours a car's main and fog lamps from saved choices and runs two kinds of light show: colour
 * steps and a blinking animation. A look is saved under a prefix by btn_save_light_colorui and
 * read back for the car's owner in Refresh, which hands its parts to the lens materials, flares
 * and lights. After enabling, delayed calls start the colour steps and the blinking, and
 * on_disable cancels whatever is pending.
 */
#include "game/vehicle_features/lamps/lamp_colors.h"

#include <fmt/format.h>

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "game/foundation/saved/owner_values.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/foundation/tools.h"
#include "game/vehicle_features/lamps/lamp_switches.h"
#include "game/vehicle_features/owner_choices.h"

namespace game {
namespace {

using Lamps = Set_AsliLightChangeColore;

constexpr double kFastestBlinking = 10;

bool is_on_show() { return Tools_projects::IS_MENU_SCENE() || Tools_projects::IS_Similar_AR_SCENE(); }

// Saving, reading and sharing all build their keys here, so a changed suffix would lose the values
// already saved. A prefix "A" gives "A_SpecColor", "A_EmissionColor" and "A_Smothnees".
std::string specular_key(std::string_view prefix) { return fmt::format("{}_SpecColor", prefix); }
std::string emission_key(std::string_view prefix) { return fmt::format("{}_EmissionColor", prefix); }
std::string gloss_key(std::string_view prefix) { return fmt::format("{}_Smothnees", prefix); }

// Inactive flares are included so that a lamp which is off has the right colour when it is next
// lit.
void color_flares(const Object& group, Color color) {
  for (Flare* flare : group.all_in_children<Flare>(Inactive::kInclude)) flare->color = color;
}

/// Gives back its colour.
Color apply(const btn_save_light_colorui& look, Material& lens) {
  // The emission is returned and not set, because color_main_lamps and color_fog_lamps apply it to
  // the lens together with the flares.
  lens.specular = look._SpecColor;
  lens.gloss = look.Smothnees;
  return look._EmissionColor;
}

}  // namespace

// Only writes the preferences; the lamps of a car take the look at its next Refresh.
void btn_save_light_colorui::press() const {
  Mavik_TypedPrefs::SetColor(specular_key(Name_Save), _SpecColor);
  Mavik_TypedPrefs::SetColor(emission_key(Name_Save), _EmissionColor);
  prefs::set_float(gloss_key(Name_Save), Smothnees);
}

// Each value falls back on its own to this object's field, so a look saved in part is still
// complete.
btn_save_light_colorui btn_save_light_colorui::saved_for(const Component& on_car) const {
  const OwnerChoices saved(on_car);
  return {Name_Save, saved.color(specular_key(Name_Save), _SpecColor),
          saved.color(emission_key(Name_Save), _EmissionColor), saved.real(gloss_key(Name_Save), Smothnees)};
}

void btn_save_light_colorui::share_keys() const {
  share_key(specular_key(Name_Save), GetType::Get_Color_TypedPrefs);
  share_key(emission_key(Name_Save), GetType::Get_Color_TypedPrefs);
  share_key(gloss_key(Name_Save), GetType::Get_Float);
}

void Lamps::on_enable() {
  call_after("Test_Enable_DanceOffOrOn", 3, &Lamps::Test_Enable_DanceOffOrOn);
  call_after("Refresh_Statuse_DanceLightsColor", 0.2, &Lamps::Refresh_Statuse_DanceLightsColor);
}

void Lamps::on_start() { call_after("Refresh", 1, &Lamps::Refresh); }

void Lamps::on_disable() {
  changedcolorazto = false;
  cancel_calls();
  stop_fade();
}

void Lamps::Refresh() {
  if (is_on_show()) {
    // The lens's present emission is the default, so without a saved colour the lamps take the one
    // the material already has.
    color_main_lamps(Mavik_TypedPrefs::GetColor(kMainFlareKey, _MainLayout->emission));
    return color_fog_lamps(Mavik_TypedPrefs::GetColor(kFogFlareKey, AntiFog->emission));
  }
  // Off stays off by itself, and a lamp that the driver has just lit stays lit.
  if (SaveRuntTime::IsOnLightNight) {
    for (const Ref<Object>& light : LightNight) set_active(light, true);
  }
  if (SaveRuntTime::MultiPlayer_Is) {
    // Comes before the owner's looks are applied, so that they, and not Set_DefultColor_Light,
    // have the last word on the colour.
    OFF_DanceColor_Click();
    log_info("Dance Color Light in off multi player");
  }
  color_main_lamps(apply(btn_save_light_colorui{kMainLookPrefix}.saved_for(*this), *_MainLayout));
  color_fog_lamps(apply(btn_save_light_colorui{kFogLookPrefix}.saved_for(*this), *AntiFog));
  Refresh_Statuse_DanceLightsColor();
}

void Lamps::color_main_lamps(Color color) {
  _MainLayout->emission = Spot_Light_main->color = color;
  color_flares(*P1, color);
  color_flares(*B1, color);
  for (const Ref<Mavik_Light>& lamp : headlights) lamp->color = color;
}

void Lamps::color_fog_lamps(Color color) {
  AntiFog->emission = color;
  color_flares(*M1, color);
}

void Lamps::ChengeAll(Color _color, bool ForceChangeColorAntifog) {
  color_main_lamps(_color);
  // The force flag counts only on show. With the fog setting off and the flag true, the fog lamps
  // change in the menu but not on the road.
  if (IS_ChangeFog() || (ForceChangeColorAntifog && is_on_show())) color_fog_lamps(_color);
}

void Lamps::Turnon_LIghts() {
  for (const Ref<Object>& group : {P1, B1, M1}) group->set_active(true);
}

bool Lamps::IS_AllLIghtOFF() const { return !P1->active_self() && !B1->active_self() && !M1->active_self(); }

bool Lamps::IS_ChangeFog() { return Mavik_TypedPrefs::GetBool(kFogInShowKey, true); }

void Lamps::Refresh_Statuse_DanceLightsColor() {
  // Starts nothing while all three groups are off, so a caller that wants the steps must light a
  // group first, as Active_Dance_color_rnd_Click does.
  if (IS_AllLIghtOFF()) return;
  changedcolorazto = false;
  // The old fade ends before the steps restart from 0, or both would be changing the colour at
  // once.
  stop_fade();
  restart_steps(0);
}

void Lamps::Active_Dance_color_rnd_Click() {
  settings.Save_Statuse_DanceColor(TYPE_DANCECOLOR_RANDOM_COLOR);
  Turnon_LIghts();
  Refresh_Statuse_DanceLightsColor();
}

void Lamps::OFF_DanceColor_Click() {
  settings.Save_Statuse_DanceColor(TYPE_DANCECOLOR_OFF);
  // Steps and fade stop before the default colour is set; a fade still running could overwrite it.
  stop_steps();
  stop_fade();
  Set_DefultColor_Light();
}

void Lamps::TurnOn_Danceoffon_Click(std::string_view a) {
  Animation& blinking = object().require<Animation>();
  blinking.stop();
  if (blinking.has(a)) {
    // The show blinks the lamps of the low beams and the fog lamps. It lights their groups once, and leaves them to
    // the driver's switches from then on.
    B1->set_active(false);
    for (const Ref<Object>& group : {P1, M1}) group->set_active(true);
    if (Z* switches = object().get<Z>()) switches->pelak_light_test(true);
    // Keeps the owner's speed within 0 to 10: a saved 25 plays at 10, and -1 gives 0, which holds
    // the animation still.
    blinking.state(a).speed = clamp(OwnerChoices(*this).real(kBlinkSpeedKey, kUsualBlinkSpeed), 0, kFastestBlinking);
    blinking.play(a);
    Refresh_Statuse_DanceLightsColor();
  } else {
    // A name without an animation means no blinking. The lamps inside the groups are lit one by
    // one, since a stopped animation may have left some off; the groups themselves keep their
    // state.
    for (const Ref<Object>& group : {P1, M1}) {
      for (Object* lamp : group->children()) lamp->set_active(true);
    }
  }
  // Not saved in a shared game, where Test_Enable_DanceOffOrOn passes in the choice of the car's
  // owner, which would replace this player's own.
  if (!SaveRuntTime::MultiPlayer_Is) prefs::set_string(kBlinkKey, a);
}

void Lamps::Test_Enable_DanceOffOrOn() { TurnOn_Danceoffon_Click(OwnerChoices(*this).text(kBlinkKey, kNoBlinking)); }

}  // namespace game
