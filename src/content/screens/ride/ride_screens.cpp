/*
 * Builds the dialogs that lead from the garage into the city, all hidden at first. The play button
 * opens a menu whose single and multiplayer tiles call `Ui_SelectMultiorSinglePlayer`, which holds
 * the ride setup in `Panel_Day`. The mission tile opens the mission list directly. Within the
 * setup, the weather and time tiles all call the one `WhatherSetUI` on that panel.
 */
#include "content/screens/ride/ride_screens.h"

#include "content/city/weather.h"
#include "game/city/ride/level_list.h"
#include "game/foundation/widgets/motions.h"

namespace content {
namespace {

using namespace screen;

// `time` is the value passed to `WhatherSetUI::play`, and `name` becomes the node's name. The
// views do not own their text, so entries need literals or other text that outlives them.
struct TimeChoice {
  TimeOfDay time;
  std::string_view name, icon, label;
};

// The tiles are added in this order, one for each entry. All seven share the width of one
// 1020-wide dialog, so another entry makes each of them narrower.
constexpr TimeChoice kTimes[] = {
    {TimeOfDay::Play_Sobeh, "Morning", "weather-sunset-up", "صبح"},
    {TimeOfDay::Play_Nimeh_Abrey_1, "PartlyCloudy", "weather-partlycloudy", "نیمه ابری"},
    {TimeOfDay::Play_Nimeh_Abrey2, "Afternoon", "weather-partlycloudy", "نیمه ابری ۲"},
    {TimeOfDay::Play_Abrey_1, "Cloudy", "cloud", "ابری"},
    {TimeOfDay::Play_Abrey_2, "Overcast", "weather-cloudy", "ابری ۲"},
    {TimeOfDay::Play_Qorobe, "Sunset", "weather-sunset", "غروب"},
    {TimeOfDay::Play_Night, "Night", "weather-night", "شب"},
};

/// A window on that sky, with its name under it.
Node time_tile(WhatherSetUI& setup, const TimeChoice& choice) {
  // The preview takes its colours from the look of that time of day, so a change to the sky shows
  // here too.
  const Sky sky = sky_look(choice.time).sky;
  const Node view = swatch(sky.zenith, kFill, 120).radius(12).add({icon(choice.icon, 60)});
  // The bottom colour lies 80% of the way from zenith to horizon. A channel of 0.2 at the zenith
  // and 0.7 at the horizon gives 0.2 + 0.8 × 0.5 = 0.6.
  view.get<ui::Image>().bottom_color = lerp(sky.zenith, sky.horizon, 0.8);
  return tile("", "", calls(setup, &WhatherSetUI::play, choice.time))
      .add({view, label(choice.label).font_size(20)})
      .named(choice.name)
      .padding(6, 6)
      .height(176)
      .grow();
}

// Builds an empty cell; its content comes later through `ScrollCellIndex`. Because the list reuses
// cells for different indexes, each cell holds both the mission face and the gift face, and the
// rules keep a reference to each.
Node level_cell() {
  const Node cell = tile("", "").height(kFill);
  auto& rules = cell.object().add<Items_recycle_Level_P1>();
  rules.gift_note = "پس از مرحله y";
  const Node badge =
      stack({icon("lock", 40).ink(theme::kMutedText).ref(rules.Look_item), icon("trophy", 40).ref(rules.Cup_opend)});
  const Node gift =
      icon("gift", 44).ink(rgb(0xff6f9c)).with<PingPongRotation>([](PingPongRotation& sway) { sway.maxAngle = 9; });
  // The glow and the badge are both 58 high and start 9 from the top, so the glow sits right
  // behind the icon. Change these sizes and offsets together.
  return cell.on_click(calls(rules, &Items_recycle_Level_P1::Load_Level_Click_Ui))
      .add({swatch(theme::kAccent, 58, 58).radius(ui::kRound).at(kTop, {0, 9}).ref(rules.current_glow),
            column({badge.height(58), label("").bold().ref(rules.Level_Index_txt)})
                .gap(4)
                .at(kTop, {0, 9})
                .ref(rules.Pnl_Level),
            column({stack({gift}).height(54), label("جایزه").bold().font_size(19).height(24),
                    label("").font_size(16).height(22).ink(theme::kMutedText).ref(rules.Toz_txt_Gift)})
                .gap(0)
                .at(kTop, {0, 11})
                .ref(rules.Pnl_Gift)});
}

// The tile's own icon and caption stay empty, since larger ones are added inside. `on_click` may
// be empty too, as for the mission tile, which works through `shows` and `hides`.
Node mode_tile(std::string_view icon_name, std::string_view name, std::string_view about, Action on_click) {
  return tile("", "", std::move(on_click))
      .add({icon(icon_name, 84).ink(theme::kAccent), label(name).font_size(28).bold(),
            note(about).text_align(ui::TextAlign::kCenter)})
      .height(250)
      .grow();
}

}  // namespace

Node ride_setup_panel(Action on_close, const Nodes& more) {
  // The body starts with `more` and gets the rest further down. The weather and time tiles need
  // `setup`, which sits on the panel, and the panel needs the body first.
  const Node body = column(more);
  const Node panel =
      dialog("weather-partlycloudy", "آب و هوا و زمان", {body}, std::move(on_close), 1020).named("RideSetup").hidden();
  auto& setup = panel.object().add<WhatherSetUI>();
  const Node times = row().gap(10);
  for (const TimeChoice& choice : kTimes) times.add({time_tile(setup, choice)});
  // The notes give the player the order: weather first, because choosing a time is the step that
  // enters the city.
  body.add({note("اول آب و هوا را انتخاب کنید:"),
            row({tile("weather-sunny", "آفتابی", calls(setup, &WhatherSetUI::Set_Solar_Click))
                     .named("Sun")
                     .grow()
                     .ref(setup.BtnSolar),
                 tile("weather-pouring", "بارانی", calls(setup, &WhatherSetUI::Set_Rain_Click))
                     .named("Rain")
                     .grow()
                     .ref(setup.BtnRain),
                 tile("weather-snowy", "برفی", calls(setup, &WhatherSetUI::Set_Snow_Click))
                     .named("Snow")
                     .grow()
                     .ref(setup.BtnSnow)}),
            note("بعد با انتخاب زمان وارد شهر می‌شوید:"), times});
  return panel;
}

Node level_list_panel(Action on_close) {
  // Runs when a cell is given an index. `require` relies on `level_cell` having put the component
  // on the cell's root object.
  const auto fill = [](Object& cell, int index) { cell.require<Items_recycle_Level_P1>().ScrollCellIndex(index); };
  // The number of missions is read once, when the panel is built.
  const Node list = recycling_list(5, 120, level_cell, fill, static_cast<int>(missions().size())).height(440);
  const Node body = column({list});
  const Node panel = dialog("flag-checkered", "مراحل", {body}, std::move(on_close), 920).named("LevelList").hidden();
  auto& rules = panel.object().add<Panel_Level_Manage>();
  list.ref(rules.list);
  body.add({toggle("music-note", "پخش موسیقی هنگام مراحل", true,
                   calls(rules, &Panel_Level_Manage::On_Value_Change_Toggle_playonline_s_level))
                .ref(rules.Toggle_playonline_s_level)});
  return panel;
}

void add_ride_menus(Node play_button, Node missions_button) {
  const Node modes = row();
  const Node menu = dialog("play", "شروع بازی", {modes}, {}, 860).named("PlayMenu").hidden();
  auto& choice = menu.object().add<Ui_SelectMultiorSinglePlayer>();
  const Node setup = ride_setup_panel().ref(choice.Panel_Day);
  const Node levels = level_list_panel();
  const auto select = &Ui_SelectMultiorSinglePlayer::Select_NmberPlayer;
  // The flag passed to `Select_NmberPlayer` is false for one player and true for several. The row
  // is filled only now because these tiles need `choice`, which sits on the menu, and the finished
  // mission list.
  modes.add({mode_tile("steering", "تک نفره", "گردش آزاد در شهر", calls(choice, select, false)).named("SinglePlayer"),
             mode_tile("flag-checkered", "مراحل", "۳۴ ماموریت و جایزه", {})
                 .named("MissionMode")
                 .shows(levels.object())
                 .hides(menu.object()),
             mode_tile("account-multiple", "چند نفره", "با دوستان در یک شبکه", calls(choice, select, true))
                 .named("MultiPlayer")});
  canvas("Play dialogs", theme::kDialogOrder, {menu, setup, levels});
  play_button.named("Play").shows(menu.object());
  missions_button.named("Missions").shows(levels.object());
}

}  // namespace content
