/*
 * Builds the panels that colour the body, single parts, glass, seats, smoke and the shadow under
 * the car, and adds them to the garage's menu. Registering only passes on a table; a builder runs
 * later with the car it is given, finds the component that owns the look where one is needed, and
 * ties its buttons to that. In the panels with a save button a pick is stored by a second press,
 * while the others hand a pick straight to its handler and mostly mark the current tile from the
 * preferences. Tiles count from 0 in the order they are built, and the handlers receive that
 * number.
 */
#include "content/garage/menu/menu_map.h"
#include "content/garage/panels/look_panels.h"
#include "content/garage/panels/panel_parts.h"
#include "content/garage/panels/swatches.h"
#include "engine/device/preferences.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/vehicle_features/boosts/boosts.h"
#include "game/vehicle_features/paint/body_paint.h"
#include "game/vehicle_features/paint/glass_and_shadow.h"
#include "game/vehicle_features/paint/part_materials.h"
#include "game/vehicle_features/paint/show_controls.h"
#include "game/vehicle_features/paint/swatch.h"

namespace content {
namespace {

using namespace screen;

constexpr Color kPaints[] = {kWhite,        rgb(0xb4b8c0), rgb(0x54585f), rgb(0x141518), rgb(0xd01418), rgb(0x781420),
                             rgb(0xf07414), rgb(0xf6c81c), rgb(0xc8a868), rgb(0x6a4424), rgb(0x8cc828), rgb(0x147840),
                             rgb(0x18b0bc), rgb(0x58a8f0), rgb(0x1848c8), rgb(0x142050), rgb(0x7428b4), rgb(0xf068a8)};

// The alpha of the colour is the strength of the tint: 0.1 hardly changes what is seen through the
// glass, 0.92 nearly hides it.
struct GlassTint {
  const char* label;
  Color color;
};

// The first entry doubles as the tint of a player who has stored none, so it must stay first. What
// is stored is the colour, not the place in this table: entries may be reordered after the first,
// but an edited colour no longer matches a choice saved with the old one.
constexpr GlassTint kTints[] = {{"معمولی", rgb(0x16242f, 0.34)},
                                {"شفاف", rgb(0xc8dce8, 0.1)},
                                {"نیمه دودی", rgb(0x0a0c10, 0.62)},
                                {"دودی", rgb(0x050608, 0.92)},
                                {"آبی", rgb(0x1048d0, 0.6)},
                                {"سبز", rgb(0x10a048, 0.55)},
                                {"طلایی", rgb(0xe0a020, 0.6)},
                                {"قرمز", rgb(0xd01820, 0.6)},
                                {"بنفش", rgb(0x7820c8, 0.6)},
                                {"صورتی", rgb(0xf860b0, 0.55)},
                                {"فیروزه‌ای", rgb(0x18c8d0, 0.55)},
                                {"برنزی", rgb(0x5c3818, 0.7)}};

// Serves both the plain and the metallic paint; the finish decides which sheen toggle is built.
// The rules sit on the page itself, so the handlers that refer to them last as long as the page
// does.
Node paint_panel(Object& car, TypeColorBody finish) {
  const Node page = column().gap(10);
  ColorPreview& rules = page.object().add<ColorPreview>();
  rules._TypeColorBody = finish;
  rules.paint = part_of<fristcolorcar>(car);
  const Node picker = color_picker(kWhite).size(kFill, 220).ref(rules.colorPicker);
  // A tap on a ready-made colour moves the picker silently and then reports the colour once by
  // hand. Were the picker to announce the change too, the same colour would be handled twice.
  const auto choose = [&rules](Color color) {
    rules.colorPicker->set_color_silently(color);
    rules.OnColorChanged(color);
  };
  // Only the toggle that suits the finish is made, so only one of the two toggle references in the
  // rules is filled.
  const Node sheen = finish == TypeColorBody::Metalic
                         ? toggle("blur", "متالیک مات", false, calls(rules, &ColorPreview::ToggleMetaliccolore_Events))
                               .ref(rules.ToggleMetaliccolore)
                         : toggle("auto-fix", "براق آینه‌ای", false,
                                  calls(rules, &ColorPreview::Toggle_Reflaction_colore_Events))
                               .ref(rules.Toggle_Reflaction_colore);
  return page.add({sheen.named("Sheen"), picker, color_grid("Paint", kPaints, choose, ColorPreview::Get_Color_Body)});
}

Node body_show_panel(Object& car) {
  DanceColor& show = part_of<DanceColor>(car);
  const Node speed = slider("timer", "زمان هر رنگ", 0.2, 4, 1);
  // The speed slider and the soft-change toggle carry their own components, so neither is
  // connected to the show here, unlike the off and random buttons.
  speed.get<ui::Slider>().object().add<Slider_Speed_Change_DanceColor>();
  return column({show_choices(kBodyShow, calls(show, &DanceColor::OFF_DanceColor_Click),
                              calls(show, &DanceColor::Active_Dance_color_rnd_Click), Btn_SetDanceColorToColor),
                 speed, toggle("blur-linear", "تغییر نرم", true).with<ChekBox_soft_change_dancecolor>()});
}

Nodes tiles_of(const std::vector<NamedMaterial>& list) {
  Nodes tiles;
  for (const NamedMaterial& each : list) tiles.push_back(material_tile(each));
  return tiles;
}

// The saved number is the tile's place in the list, so a list that is reordered, or gets an entry
// before others, changes what an old save means. The key is captured by itself; the marking does
// not go back to the look for it.
Node saved_look_choices(SavedLook& look, int columns, const Nodes& tiles) {
  return choices("Choice", columns, tiles, calls(look, &SavedLook::Get_Change),
                 [key = look.Name_Save] { return prefs::get_int(key); });
}

// The key names the object under the car that holds the look, which must therefore exist on each
// car that opens this panel.
Node panel_material_panel(Object& car, std::string_view key) {
  return saved_look_choices(car.descendant(key).require<SavedLook>(), 4, tiles_of(panel_materials()));
}

// A pick goes to the picker alone and is written only by the save button. The tiles scroll within
// the height that the button leaves, so that it stays in reach under a long list.
Node picker_panel(MaterialPicker& picker, const std::vector<NamedMaterial>& list) {
  const Node tiles =
      choices("Item", 4, tiles_of(list), calls(picker, &MaterialPicker::pick), [&picker] { return picker.number(); });
  // The fallback of -1 keeps a key that was never written from passing for a saved item 0.
  const auto is_saved = [&picker] { return prefs::get_int(picker.key, -1) == picker.number(); };
  return column({scroll(kFill, {tiles}), save_button(calls(picker, &MaterialPicker::Save), is_saved)}).height(kFill);
}

Node tint_panel(Object&) {
  Nodes tiles;
  for (const GlassTint& tint : kTints) {
    // Shows the tint as if laid over a pale background, since a see-through swatch would depend on
    // what lies behind it. For the first tint the red part goes from 223 towards 22 by 0.34, which
    // gives about 155; the darkest, at 0.92, ends near 22.
    const Color seen = lerp(rgb(0xdfe6ee), tint.color.with_alpha(1), tint.color.a);
    tiles.push_back(tile("", "").add({swatch(seen, kFill, 62), label(tint.label).font_size(18)}));
  }
  // The windscreen stays clearer, to drive by.
  const auto choose = [](int number) {
    // The second colour differs in alpha alone, capped at 0.4: a tint of 0.92 becomes 0.4 there,
    // while one of 0.1 stays as it is.
    const Color color = kTints[number].color;
    Save_Btn_Color{std::string(kGlassKey), color, color.with_alpha(std::min(color.a, 0.4))}.press();
  };
  const auto current = [] {
    // Both sides pass through to_rgba, so the stored colour and the table's are compared in the
    // same form. A colour that matches no entry gives 12, one past the last tile.
    const Rgba saved = to_rgba(Mavik_TypedPrefs::GetColor(kGlassKey, kTints[0].color));
    return std::ranges::find_if(kTints, [&](const GlassTint& tint) { return to_rgba(tint.color) == saved; }) - kTints;
  };
  return choices("Tint", 3, tiles, choose, current);
}

Node glass_glow_panel(Object& car) {
  Nodes tiles{tile("block-helper", "خاموش").height(96)};
  for (const TexturePtr& pattern : glass_patterns()) tiles.push_back(pattern_tile(pattern));
  // The tile that turns the glow off comes first and shifts the patterns by one: tile 0 sends -1,
  // tile 1 sends pattern 0, tile 4 sends pattern 3.
  const auto choose = [&glow = part_of<Chenge_Emission>(car)](int tile) { glow.save_click_Ui(tile - 1); };
  const auto current = [count = std::ssize(tiles)] {
    const int saved = prefs::get_int(kGlassGlowKey, Chenge_Emission::kNoGlow);
    return saved < count ? saved + 1 : -1;
  };
  return column(
      {choices("Pattern", 3, tiles, choose, current), note("در بازی چند نفره دیده نمی‌شود.")});
}

// Colour and pattern are two separate choices, each with its own component and its own key, so
// that picking one leaves the other as it was.
Node shadow_panel(Object& car) {
  Nodes chips, patterns;
  for (const Color& color : Shadow_Click::kColors) chips.push_back(color_chip(color));
  for (const TexturePtr& pattern : shadow_patterns()) patterns.push_back(pattern_tile(pattern, rgb(0x40c8ff)));
  return column({note("رنگ"),
                 choices("Shadow", 5, chips, calls(part_of<Shadow_Click>(car), &Shadow_Click::save),
                         [] { return prefs::get_int(kShadowKey); }),
                 note("طرح"), saved_look_choices(part_of<SG_TextureAtMatrial_Script_Self>(car), 3, patterns)});
}

}  // namespace

void register_paint_panels() {
  using enum TuningCategory;
  // The first field names the panel and the second is the text the player reads. Seats and smoke
  // are built here but listed under the cabin and the engine, by their category.
  const TuningPanel panels[] = {
      {"Paint", "رنگ بدنه", "format-color-fill", kPaint, CarView::kWhole,
       [](Object& car) { return paint_panel(car, TypeColorBody::Simple); }},
      {"MetallicPaint", "رنگ متالیک", "spray", kPaint, CarView::kWhole,
       [](Object& car) { return paint_panel(car, TypeColorBody::Metalic); }},
      {"BodyShow", "رقص رنگ بدنه", "looks", kPaint, CarView::kWhole, body_show_panel},
      {"HoodMaterial", "رنگ کاپوت", "format-paint", kPaint, CarView::kHood,
       [](Object& car) { return panel_material_panel(car, kHoodMaterialKey); }},
      {"BumperMaterial", "رنگ سپرها", "car", kPaint, CarView::kFront,
       [](Object& car) { return panel_material_panel(car, kBumperMaterialKey); }},
      {"MirrorMaterial", "رنگ آینه‌ها", "flip-to-front", kPaint, CarView::kWindscreen,
       [](Object& car) { return picker_panel(part_of<MatS>(car), panel_materials()); }},
      {"Shadow", "نور و سایه زیر ماشین", "white-balance-iridescent", kPaint, CarView::kWide, shadow_panel},
      {"GlassTint", "رنگ شیشه", "opacity", kPaint, CarView::kWhole, tint_panel},
      {"GlassGlow", "طرح نورانی شیشه", "star", kPaint, CarView::kSide, glass_glow_panel},
      {"Seats", "روکش صندلی", "seat-recline-normal", kCabin, CarView::kWindscreen,
       [](Object& car) { return picker_panel(part_of<MatH>(car), seat_materials()); }},
      {"SmokeColor", "رنگ دودزا", "weather-windy", kEngine, CarView::kRear,
       [](Object&) { return color_swatches(Dodza_code::kColorKey, light_colors()); }}};
  for (const TuningPanel& panel : panels) add_tuning_panel(panel);
}

}  // namespace content
