/*
 * Builds two settings dialogs from shared row and tile builders: one that a garage button opens,
 * and one that is returned hidden for the city screen to place. A typical builder makes a control,
 * attaches the game component that acts on it to the same object, and connects the control's
 * signal to a method of that component. References filled through `ref` let those components reach
 * the nodes they switch.
 */
#include "content/screens/settings/settings_screens.h"

#include "content/screens/settings/debug_screens.h"
#include "content/sounds/garage_music.h"
#include "engine/audio/audio_source.h"
#include "game/foundation/debug/tester_aids.h"
#include "game/foundation/options/city_options.h"
#include "game/foundation/options/driving_options.h"
#include "game/foundation/options/sound_options.h"
#include "game/foundation/options/traffic_option.h"
#include "game/foundation/settings.h"
#include "game/foundation/widgets/switches.h"
#include "game/vehicle/vehicle_settings.h"

namespace content {
namespace {

using namespace screen;

// The entries follow the order of `behaviorTypes`, so an entry's position in the dropdown is the
// preset's index there: the third name stands at index 2. Sorting or filtering the names would
// break that match.
Node behaviour_row() {
  std::vector<std::string> names;
  for (const BehaviorType& preset : vehicle_settings().behaviorTypes) names.push_back(preset.behaviorName);
  const Node line = dropdown("steering", "حالت رانندگی", names, 0);
  auto& choice = line.get<ui::Dropdown>();
  choice.changed.connect(
      calls(choice.object().set_name("Behaviour").add<Behvior_Set_Ui>(), &Behvior_Set_Ui::Set_Behvior_Race));
  return line;
}

Node sliding_throttle_row() {
  const Node line = toggle("speedometer", "گاز کشویی (انگشت بالاتر، گاز بیشتر)", false).named("SlidingThrottle");
  line.get<ui::Toggle>().changed.connect(calls(line.object().add<gazkeshoi_ui>(), &gazkeshoi_ui::Change_value_Toggle));
  return column({line});
}

Node traffic_row() {
  const Node line = toggle("traffic-light", "ترافیک در شهر", false).named("Traffic");
  // `line.ref` fills `rules._toggle_traffic`, and the next statement dereferences it, so these
  // steps can't be swapped.
  auto& rules = line.object().add<Setting_qulity_Game>();
  line.ref(rules._toggle_traffic);
  rules._toggle_traffic->changed.connect(calls(rules, &Setting_qulity_Game::Statuse_Traffic_uiclick));
  return line;
}

// The handler is passed without an instance, unlike those of the other rows. The component is
// still added to the dropdown's own object, which gets a fixed name.
Node load_delay_row() {
  const Node line = dropdown("timer-sand", "ماشین اصلی", {"همراه با شهر بیاید", "۱۰ ثانیه دیرتر بیاید", "به شهر نیاید"},
                             0, Set_Load_latencyThings::Click_menu_Select_Latency);
  line.get<ui::Dropdown>().object().set_name("LoadDelay").add<Set_Load_latencyThings>();
  return line;
}

// The component sits on the holder and not on a tile, so hiding either tile leaves it in place.
// The tile that reads "on" sends `true` and is held in `Off`; the one that reads "off" sends
// `false` and is held in `On`.
Node sound_tile() {
  const Node holder = stack().height(112);
  auto& sound = holder.object().add<Sound_Car>();
  const auto choose = &Sound_Car::Status_Icon_Sound;
  return holder.add(
      {tile("volume-high", "صدا: روشن", calls(sound, choose, true)).ink(kWhite).named("Mute").grow().ref(sound.Off),
       tile("volume-off", "صدا: خاموش", calls(sound, choose, false))
           .ink(theme::kDanger)
           .named("Unmute")
           .grow()
           .ref(sound.On)});
}

Node smooth_tile() {
  const Node button = tile("run", "حالت روان").named("Smooth");
  return button.on_click(calls(button.object().add<Fps_incrace_btn>(), &Fps_incrace_btn::Change_Fps_Click));
}

/// The choice has to act while the dialog is closed, so it lives outside and only switches the two tiles.
Node music_tile() {
  Object& root = create_object("Garage music");
  auto& music = root.add<Mudsic>();
  // "Silent" starts inactive, so the music begins in the playing state. Because of
  // `play_on_enable`, activating "Playing" is what starts the tune.
  music.Spoiler1_Obj = root.add_child("Playing");
  music.Spoiler2_Obj = root.add_child("Silent").set_active(false);
  auto& tune = music.Spoiler1_Obj->add<AudioSource>(sounds::garage_music());
  tune.loop = tune.play_on_enable = true;

  // Both tiles start hidden, and each is handed to a component on the state object it belongs to.
  // A tile shows the present state but asks for the other one: the "on" tile is tied to
  // `Spoiler1_Obj` and requests `Spoiler2`. A tap carries two handlers, the state change and
  // `Save`.
  const auto choice_tile = [&](std::string_view icon_name, std::string_view text, Object& shown_with,
                               Mudsic::Menu next) {
    const Node button = tile(icon_name, text, calls(music, &Mudsic::CallRefreshState, next)).on_click(Mudsic::Save);
    return button.grow().hidden().ref(shown_with.add<active_obj_withview>().obj);
  };
  return stack({choice_tile("music-note", "موسیقی: روشن", *music.Spoiler1_Obj, Mudsic::Menu::Spoiler2)
                    .ink(kWhite)
                    .named("MusicOff"),
                choice_tile("music-note-off", "موسیقی: خاموش", *music.Spoiler2_Obj, Mudsic::Menu::Spoiler1)
                    .ink(theme::kDanger)
                    .named("MusicOn")})
      .height(112);
}

}  // namespace

void add_garage_settings(Node button) {
  if (settings().test_version) create_object("Tester notice").add<Test_V_Users_Pm>();
  // This is a reference to the component's own field, still unset here. It is filled by
  // `.ref(opened)` once the dialog exists, and the component added here is the one that the last
  // line fetches with `get<BtnChera>()`.
  Ref<Object>& opened = button.object().add<BtnChera>()._PanelChra;
  const Node options =
      card({traffic_row(), divider(), behaviour_row(), sliding_throttle_row(), divider(), load_delay_row()});
  button.object().add<Traffic_before_settings>();
  canvas("Settings", theme::kDialogOrder,
         {dialog("settings", "تنظیمات", {options, grid(3, {sound_tile(), music_tile(), smooth_tile()})}, {}, 700)
              .hidden()
              .ref(opened)});
  button.named("Settings").on_click(calls(button.get<BtnChera>(), &BtnChera::Show_Click));
}

Node city_settings_panel(const Nodes& more) {
  // The grid goes into the panel empty and is filled afterwards, because its tiles call `rules`,
  // which can only be attached once the panel exists.
  const Node tiles = grid(3);
  const Node panel =
      dialog("settings", "تنظیمات", {card({behaviour_row(), sliding_throttle_row()}), tiles}, {}, 780).hidden();
  auto& rules = panel.object().add<Panel_Settings_City_script>();
  const Action close = calls(rules, &Panel_Settings_City_script::Close_Menu);
  // Kept in a variable because the restart tile calls the component that `smooth_tile` put on this
  // very button.
  const Node smooth = smooth_tile();
  tiles.add({sound_tile(), smooth,
             tile("binoculars", "دید دورتر", calls(rules, &Panel_Settings_City_script::Incarse_Farrrrrrrrrrrrrrr))
                 .named("FarView")
                 .ref(rules.btn_Far),
             tile("reload", "شروع مجدد", calls(smooth.get<Fps_incrace_btn>(), &Fps_incrace_btn::Restart_Game_Click))
                 .named("Restart"),
             tile("chart-line", "شمارنده فریم", toggle_frame_rate_panel).on_click(close).named("FrameRate")});
  // The caller's buttons keep their own action and also close the panel.
  for (const Node& each : more) tiles.add({each.on_click(close)});
  // Only direct children that are buttons turn white. The sound tile is a stack holding two
  // buttons, so it is passed over and its red "off" tile keeps its colour.
  for (Object* each : tiles.object().children()) {
    if (each->get<ui::Button>()) Node(*each).ink(kWhite);
  }
  return panel;
}

}  // namespace content
