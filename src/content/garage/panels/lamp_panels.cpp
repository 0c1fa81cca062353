/*
 * Builds and registers the garage's panels for lamp colours, the colour show, the blinking show
 * and the plate light. The first three work on the car's one `Lamps` component, which they look up
 * when they are built and which their callbacks hold by reference. The sliders and a pair of
 * toggles are wired differently: a game component is added to the control's own object.
 */
#include "content/garage/menu/menu_map.h"
#include "content/garage/panels/look_panels.h"
#include "content/garage/panels/swatches.h"
#include "engine/device/preferences.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/vehicle_features/lamps/lamp_colors.h"
#include "game/vehicle_features/lamps/lamp_switches.h"
#include "game/vehicle_features/paint/show_controls.h"
#include "game/vehicle_features/paint/swatch.h"

namespace content {
namespace {

using namespace screen;
using Lamps = Set_AsliLightChangeColore;

/// One button colours both the lamps on show and those in the city.
Node lamp_colors(std::string_view name, std::string_view flare_key, std::string_view look_prefix) {
  // Captures the key and the prefix as views, so their text must outlive the panel.
  const auto choose = [=](Color color) {
    Save_Btn_Color{std::string(flare_key), color}.press();
    btn_save_light_colorui{look_prefix, color, color, 0.6}.press();
  };
  // The mark follows the flare colour alone, and is white when none is saved.
  return color_grid(name, light_colors(), choose,
                    [flare_key] { return Mavik_TypedPrefs::GetColor(flare_key, kWhite); });
}

Node lamp_color_panel(Object& car) {
  Lamps& lamps = part_of<Lamps>(car);
  const Node lit = toggle("lightbulb", "چراغ‌ها روشن", false, [&lamps](bool on) {
    // Switches the three groups together, then refreshes the colour show's state to suit.
    for (const Ref<Object>& group : {lamps.P1, lamps.B1, lamps.M1}) group->set_active(on);
    lamps.Refresh_Statuse_DanceLightsColor();
  });
  // The lamps can change elsewhere, so the toggle is kept in line with them. It is set silently so
  // as not to call its own callback and switch the lamps again.
  kept_up(lit, [lit, &lamps] { lit.get<ui::Toggle>().set_on_silently(!lamps.IS_AllLIghtOFF()); });
  return column({lit, note("چراغ‌های اصلی"), lamp_colors("Main", kMainFlareKey, kMainLookPrefix),
                 note("مه شکن"), lamp_colors("Fog", kFogFlareKey, kFogLookPrefix)});
}

// `Speed` is the component that handles the value. It goes on the same object as the slider, which
// starts at `low`.
template <class Speed>
Node speed_slider(std::string_view text, double low, double high) {
  const Node line = slider("timer", text, low, high, low);
  line.get<ui::Slider>().object().add<Speed>();
  return line;
}

Node color_show_panel(Object& car) {
  Lamps& lamps = part_of<Lamps>(car);
  const Node soft = toggle("blur-linear", "تغییر نرم", true), fog = toggle("weather-fog", "همراه با مه شکن", true);
  // The component sits on the soft toggle, and gets the fog toggle through a reference, so one
  // component knows both.
  fog.ref(soft.object().add<chekbox_LightDanceColor>().ChekBox_antifog_dancecolor);
  return column({show_choices(kLampShow, calls(lamps, &Lamps::OFF_DanceColor_Click),
                              calls(lamps, &Lamps::Active_Dance_color_rnd_Click), Btn_LightDance_Click),
                 speed_slider<SliderSpeed_LightDanceColor>("زمان هر رنگ", 0.2, 4), soft, fog});
}

Node blink_panel(Object& car) {
  Nodes buttons{button("power", "خاموش")};
  // Runs parallel to `buttons`: place 0 is no blinking, and the first pattern is at place 1 in
  // both. It holds views, so the patterns' text must outlive the panel.
  std::vector<std::string_view> names{Lamps::kNoBlinking};
  for (const BlinkPattern& pattern : blink_patterns()) {
    buttons.push_back(button("flash", pattern.label));
    names.push_back(pattern.name);
  }
  const auto choose = [names, &lamps = part_of<Lamps>(car)](int number) {
    lamps.TurnOn_Danceoffon_Click(names[number]);
  };
  // With nothing saved, the default is the name at place 0, so the off button is marked.
  const auto current = [names] {
    return std::ranges::find(names, prefs::get_string(Lamps::kBlinkKey, Lamps::kNoBlinking)) - names.begin();
  };
  return column(
      {choices("Blink", 2, buttons, choose, current), speed_slider<Slider_Speed_offoron_Dancelight>("سرعت", 0.3, 4)});
}

}  // namespace

void register_lamp_panels() {
  // The category, not to be confused with `CarView::kFront`, which sets the camera in the same
  // calls.
  constexpr auto kFront = TuningCategory::kFrontLamps;
  add_tuning_panel({"LampColor", "رنگ نور چراغ", "palette", kFront, CarView::kFront, lamp_color_panel});
  add_tuning_panel({"LampShow", "رقص رنگ چراغ", "looks", kFront, CarView::kFront, color_show_panel});
  add_tuning_panel({"BlinkShow", "رقص نور چشمک زن", "flash", kFront, CarView::kFront, blink_panel});
  // Needs nothing from the car: the swatches work on the preference key alone.
  add_tuning_panel({"PlateLight", "رنگ چراغ پلاک", "lightbulb-outline", TuningCategory::kOtherLamps, CarView::kRear,
                    [](Object&) { return color_swatches(kPlateLightKey, light_colors()); }});
}

}  // namespace content
