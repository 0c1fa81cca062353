/*
 * Builds nine of the garage's panels and registers them with the menu map, which gives each its
 * state. Most are a set of choices with two callbacks: one applies the tapped index, the other
 * reads the current setting and turns it back into an index, or −1 where nothing matches. Settings
 * live in the preferences or in the car's components, not in the panels. The order of the tiles is
 * thus often tied to the saved number, and changing it would change what existing settings mean.
 */
#include "content/garage/panels/equipment_panels.h"

#include "content/garage/menu/menu_map.h"
#include "content/garage/panels/panel_parts.h"
#include "content/kit/screen/choices.h"
#include "content/screens/driving/equipment_buttons.h"
#include "content/screens/driving/stance_sliders.h"
#include "content/sounds/car_equipment.h"
#include "content/sounds/engines.h"
#include "content/vehicles/models/saloon.h"
#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "game/vehicle/car.h"
#include "game/vehicle_features/aids/reverse_aids.h"
#include "game/vehicle_features/aids/speed_warning.h"
#include "game/vehicle_features/boosts/exhaust_pipes.h"
#include "game/vehicle_features/buttons/car_panels.h"
#include "game/vehicle_features/openings/doors.h"
#include "game/vehicle_features/sounds/exhaust_sounds.h"
#include "game/vehicle_features/sounds/horn.h"

namespace content {
namespace {

using namespace screen;

// For parts that the car must have: the result is used without a check for null.
template <class Part>
Part& part_of(Object& car) {
  return *Ref(car.get_in_children<Part>());
}

/// The place of the first row that passes, or −1.
int index_in(const auto& rows, const auto& test) {
  const auto found = std::ranges::find_if(rows, test);
  return found == std::end(rows) ? -1 : static_cast<int>(found - std::begin(rows));
}

Nodes tiles_of(const auto& rows) {
  Nodes tiles;
  // Keeps the order of the rows, so that a tile's index is also the index of its row.
  for (const auto& row : rows) tiles.push_back(tile(row.icon, row.label));
  return tiles;
}

/// A column that plays one sample at a time, and falls silent when it is left.
struct Audition {
  // Declared before `speaker`, whose initialiser adds the audio source to this column's object.
  // Members are set up in the order of declaration, so the two cannot be swapped.
  Node panel = column({note("برای شنیدن و انتخاب، لمس کنید.")});
  Ref<AudioSource> speaker = panel.object().add<AudioSource>();

  // There is only one source, so a new sample takes the place of the last. The callbacks hold
  // copies of this struct, whose `speaker` still refers to that same source.
  void play(const AudioClipPtr& clip) const {
    speaker->clip = clip;
    speaker->play();
  }
};

Node door_panel(Object& car) {
  struct DoorType {
    const char *type, *icon, *label;
  };
  // Static, so the callbacks can use it without capturing it and after this function has returned.
  static constexpr DoorType kTypes[] = {{"", "logout", "معمولی"},
                                        {"CH", "content-cut", "قیچی"},
                                        {"K", "unfold-more", "بال پرنده"},
                                        {"B", "login", "برعکس"},
                                        {"DL", "block-helper", "بدون در"}};
  auto& doors = part_of<OpenCloseThingsCar_Maniger>(car);
  const auto current = [&doors] {
    // Compares the car's own type code with the table, so a code that is not listed marks no tile.
    return index_in(kTypes, [&](const DoorType& each) { return each.type == doors.Get_TypeMoveDoors(); });
  };
  const auto choose = [&doors](int index) { doors.Set_TypeMoveDoors(kTypes[index].type); };
  return column({choices("DoorType", 3, tiles_of(kTypes), choose, current), note("باز و بسته کردن"),
                 row({grid(4, door_buttons()).gap(8)})})
      .with<Ui_CarMain_Controler>();
}

Node exhaust_sound_panel(Object&) {
  const Audition audition;
  Nodes buttons;
  // The button's index doubles as the `sounds::Engine` value, so the buttons have to follow that
  // order without gaps.
  for (int set = 0; set < sounds::kEngineCount; ++set) {
    buttons.push_back(button("volume-high", sounds::engine(static_cast<sounds::Engine>(set)).title).height(52));
  }
  const auto choose = [audition](int set) {
    // The number is kept as text: the fourth button saves "3".
    prefs::set_string(M_egzoze::kKey, std::to_string(set));
    audition.play(sounds::engine_rev(static_cast<sounds::Engine>(set)));
  };
  // Text that does not parse as a number marks the first button.
  const auto current = [] { return parse_int(prefs::get_string(M_egzoze::kKey)).value_or(0); };
  return audition.panel.add({choices("ExhaustSound", 2, buttons, choose, current).gap(8)});
}

Node horn_panel(Object&) {
  const Audition audition;
  Nodes tiles;
  for (const sounds::Choice& horn : sounds::horns()) tiles.push_back(tile("bullhorn", horn.title));
  // Saves the index into `sounds::horns()` and plays that horn at once, so reordering the horns
  // would change a saved choice.
  const auto Set_Horn = [audition](int number) {
    prefs::set_int(kHornKey, number);
    audition.play(sounds::horns()[number].clip);
  };
  return audition.panel.add({choices("Horn", 3, tiles, Set_Horn, [] { return prefs::get_int(kHornKey); })});
}

Node cut_off_panel(Object& car) {
  // The tile for no sound comes first, so the sound at place 0 of `cut_offs()` is tile 1.
  Nodes tiles{tile("volume-off", "بدون کات آف")};
  for (const sounds::Choice& sound : sounds::cut_offs()) tiles.push_back(tile("pulse", sound.title));
  const auto choose = [&car](int index) {
    // Tile 0 saves `kNone` itself and the sounds take the numbers after it. The part is looked up
    // at each tap.
    part_of<CutOff_Sound_Car>(car).Set_Save_Ui_Click(index + CutOff_Sound_Car::kNone);
  };
  const auto current = [count = std::ssize(tiles)] {
    const int saved = prefs::get_int(CutOff_Sound_Car::kKey);
    return saved < count ? saved - CutOff_Sound_Car::kNone : -1;
  };
  return column({note("با ترمز دستی و گاز کامل شنیده می‌شود."),
                 choices("CutOff", 3, tiles, choose, current)});
}

Node exhaust_place_panel(Object& car) {
  struct Place {
    const char *icon, *label;
    Pose pose;
  };
  const Vec3 stock = anchor(Anchor::kExhaust);
  // The first three places come from the stock one by scaling its sideways part. With a stock
  // position of (0.5, 0.3, −2), the left place is (−0.5, 0.3, −2), and the middle has 0 sideways
  // and is moved 0.06 further back.
  const std::vector<Place> places{
      {"arrow-bottom-right", "عقب راست", {stock}},
      {"arrow-down", "عقب وسط", {stock * Vec3{0, 1, 1} - kForward * 0.06}},
      {"arrow-bottom-left", "عقب چپ", {stock * Vec3{-1, 1, 1}}},
      {"arrow-right", "بغل", {anchor(Anchor::kSill) + Vec3{0.16, 0, -1.15}, euler(0, -65, 0)}},
      {"arrow-up", "روی گلگیر", {anchor(Anchor::kFrontWing) + kUp * 0.3, euler(65, 0, 0)}},
  };
  auto& pipes = car.require<SetGet_Locate_Eqzoze>();
  // The places are captured by value because the callbacks outlive this function's local
  // variables.
  const auto current = [&pipes, places] {
    // With no place saved, the first tile is marked.
    const Vec3 saved = pipes.saved_place().value_or(places[0].pose).position;
    // Only the position is compared, not the rotation. The tolerance lets a saved position that is
    // off by a rounding error still match.
    return index_in(places, [&](const Place& place) { return distance(place.pose.position, saved) < 0.01; });
  };
  const auto choose = [&pipes, places](int index) { pipes.Set_Locate_CLICK(places[index].pose); };
  return column({choices("ExhaustPlace", 3, tiles_of(places), choose, current),
                 note("اگزوزهای دو طرفه سر جای خود می‌مانند.")});
}

Node reverse_aid_panel(Object& car) {
  const Nodes tiles{tile("volume-off", "هیچ کدام"), tile("bell-ring", "بوق دنده عقب"), tile("radar", "سنسور پارک")};
  // The index goes straight to `Set_Save` and the saved number is read back as an index, so the
  // tiles must stay in the order of those numbers.
  return choices("ReverseAid", 3, tiles, calls(part_of<Reverse_bib>(car), &Reverse_bib::Set_Save),
                 [] { return prefs::get_int(kReverseAidKey); });
}

Node speed_warning_panel(Object& car) {
  auto& sign = car.require<Speedwarning>();
  // Compares the sign on show with the saved one, and takes a sign that was never saved as hidden.
  const auto is_saved = [&sign] {
    return prefs::get_int(Speedwarning::kSignKey, Speedwarning::kHidden) == sign.item();
  };
  // The two settings behave differently: the alarm's tiles call `Save_me` directly, while the
  // sign's tiles only show it and leave the saving to the button below. The sign's items start at
  // `kShown`, so tile 1 shows item `kShown` + 1.
  return column({note("هشدار صوتی"),
                 choices("SpeedAlarm", 2, {tile("bell-off", "خاموش"), tile("bell-ring", "روشن")}, Speedwarning::Save_me,
                         Speedwarning::Getsave_me),
                 note("برچسب سرعت مجاز"),
                 choices(
                     "SpeedSign", 2, {tile("eye", "با برچسب"), tile("eye-off", "بدون برچسب")},
                     [&sign](int index) { sign.show(index + Speedwarning::kShown); },
                     [&sign] { return sign.item() - Speedwarning::kShown; }),
                 save_button(calls(sign, &Speedwarning::Save), is_saved)});
}

Node stance_panel(Object&) { return column({stance_sliders(), row({lift_dance_button()})}); }

Node top_speed_panel(Object&) {
  // Saves the option as "0" or "1". Anything but "1", including no value, reads as the normal
  // speed.
  return choices(
      "TopSpeed", 2, {tile("speedometer", "سرعت معمولی"), tile("rocket", "تقویت")},
      [](int option) { prefs::set_string(kSpeedOptionKey, std::to_string(option)); },
      [] { return prefs::get_string(kSpeedOptionKey) == "1" ? 1 : 0; });
}

}  // namespace

void register_equipment_panels() {
  using enum TuningCategory;
  // Captures nothing and takes plain function pointers, which the panel's `build` then holds.
  // Fields not named here keep their defaults, and the map fills in the state.
  const auto add = [](const char* name, const char* label, const char* icon, TuningCategory category, CarView view,
                      Node (*build)(Object&)) {
    add_tuning_panel({.name = name, .label = label, .icon = icon, .category = category, .view = view, .build = build});
  };
  // Within a category, the order of these calls is the order of the tiles. The names identify the
  // panels to lookups and go into the names of their buttons, so they should stay unique and
  // stable.
  add("Doors", "حرکت درها", "logout", kSides, CarView::kWhole, door_panel);
  add("Stance", "ارتفاع و کمبر", "swap-vertical", kWheels, CarView::kWhole, stance_panel);
  add("ExhaustPlace", "جای اگزوز", "cursor-move", kRear, CarView::kRear, exhaust_place_panel);
  add("TopSpeed", "افزایش سرعت", "speedometer", kEngine, CarView::kWhole, top_speed_panel);
  add("ExhaustSound", "صدای اگزوز", "volume-high", kEngine, CarView::kRear, exhaust_sound_panel);
  add("Horn", "بوق", "bullhorn", kEngine, CarView::kFront, horn_panel);
  add("CutOff", "صدای کات آف", "pulse", kEngine, CarView::kRear, cut_off_panel);
  add("ReverseAid", "هشدار دنده عقب", "radar", kEngine, CarView::kRear, reverse_aid_panel);
  add("SpeedWarning", "هشدار سرعت", "alert", kEngine, CarView::kRear, speed_warning_panel);
}

}  // namespace content
