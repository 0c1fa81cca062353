/*
 * Builds the choices for a car's materials, glow textures, lamp animations and window words. Small
 * painters turn a drawing callback into a texture or material, and the list functions call them
 * once, while filling a function-local static that is then handed out. The order of entries is
 * data, so a new one belongs at the end of its list.
 */
#include "content/vehicles/looks/lists.h"

#include "content/kit/painter.h"
#include "content/vehicles/models/car_interior.h"
#include "engine/core/random.h"

namespace content {
namespace {

MaterialPtr patterned(std::function<void(Painter&)> weave) {
  return textured(painted_texture(64, 64, std::move(weave)));
}

MaterialPtr woven(Brush brush) {
  return patterned([brush](Painter& cloth) { cloth.fill(brush); });
}

MaterialPtr quilted(Tint leather, Tint thread) {
  return patterned([=](Painter& cloth) {
    cloth.fill(leather);
    // Starting at -64 covers the left side too: at x = -48 the first line runs from (-48, 0) to
    // (16, 64) and enters the cloth at y = 48. As 64 is a multiple of 16, the lines meet up where
    // the cloth repeats.
    for (double x = -64; x <= 64; x += 16)
      cloth.line({{x, 0}, {x + 64, 64}}, 1.5, thread).line({{x + 64, 0}, {x, 64}}, 1.5, thread);
  });
}

/// A picture of `symbol`, scattered in the colours of the rainbow from `hue` on.
TexturePtr scattered(std::string symbol, double hue, double hue_range) {
  return painted_texture(256, 128, [=](Painter& glass) {
    Random random(3);
    // The overlay on the panes blends additively, so black adds nothing there.
    glass.fill(kBlack);
    for (int i = 0; i < 28; ++i) {
      // One symbol for each cell of a 7 by 4 grid, jittered about the cell's middle: i = 9 is
      // column 2, row 1, so x lies between 84 and 99 and y between 42 and 54.
      const Vec2 place{(i % 7 + random.real(0.3, 0.7)) * 256 / 7, (i / 7 + random.real(0.3, 0.7)) * 32};
      glass.icon(symbol, place, random.real(16, 30), hsv(hue + hue_range * random.value(), 0.75, 1));
    }
  });
}

/// `strength` is given the distance beyond the car's outline, 0..1, and the angle round it in degrees.
TexturePtr glow_round_car(std::function<double(double beyond, double angle)> strength) {
  return painted_texture(128, 128, [=](Painter& ground) {
    ground.fill(Brush([&](Vec2 pixel) {
      const Vec2 place = (pixel - 64.0) / 64.0;
      // Zero under the car, a box of half size 0.42 by 0.66, and 1 at 0.98 and 0.99, so the light
      // ends just inside the texture's border. Pixel (64, 120) has place.y = 0.875, which gives
      // 0.215 / 0.33 = 0.65.
      const double beyond = length(glm::max(glm::abs(place) - Vec2{0.42, 0.66}, 0.0) / Vec2{0.56, 0.33});
      return kWhite.with_alpha(beyond < 1 ? clamp01(strength(beyond, degrees(std::atan2(place.x, place.y * 1.7)))) : 0);
    }));
  });
}

}  // namespace

// The null entry has to stay first, for rim_materials() leaves out exactly one entry from the
// front.
const std::vector<NamedMaterial>& panel_materials() {
  static const std::vector<NamedMaterial> list{{"همرنگ بدنه", nullptr},
                                               {"مشکی مات", material_of(glossy(0x1c1d21, 0.25))},
                                               {"مشکی براق", material_of(glossy(0x0c0d10, 1))},
                                               {"کربنی", material_of(glossy(0x3a3d44, 0.7, 0.6))},
                                               {"سفید", material_of(paint(0xf4f4f0))},
                                               {"کروم", material_of(chrome())},
                                               {"طلایی", material_of(gold())},
                                               {"مسی", material_of(glossy(0xd47a48, 0.8, 0.8))},
                                               {"قرمز", material_of(paint(0xc81e22))},
                                               {"نارنجی", material_of(paint(0xf07818))},
                                               {"زرد", material_of(paint(0xf4c81c))},
                                               {"سبز", material_of(paint(0x1e9a48))},
                                               {"فیروزه‌ای", material_of(paint(0x1cb4c0))},
                                               {"آبی", material_of(paint(0x1c4cc8))},
                                               {"بنفش", material_of(paint(0x7a30b8))}};
  return list;
}

// Has no null entry. The first is the same seat_leather() that add_part_materials() names for the
// seats' slot, so place 0 is the stock look.
const std::vector<NamedMaterial>& seat_materials() {
  const auto plain = [](Tint color) { return material_of(cloth(color)); };
  static const std::vector<NamedMaterial> list{
      {"عسلی", seat_leather()},
      {"مشکی", plain(0x1e1f23)},
      {"طوسی", plain(0x7c818a)},
      {"کرم", plain(0xe6d6b0)},
      {"سفید", plain(0xf2f2ee)},
      {"قهوه‌ای", plain(0x5c3620)},
      {"قرمز", plain(0xc42428)},
      {"زرشکی", plain(0x701626)},
      {"نارنجی", plain(0xee7a1c)},
      {"زرد", plain(0xf0c428)},
      {"سبز", plain(0x2a8c4c)},
      {"فیروزه‌ای", plain(0x22aab4)},
      {"آبی", plain(0x2454c4)},
      {"بنفش", plain(0x7438ac)},
      {"صورتی", plain(0xf080b0)},
      {"لوزی مشکی", quilted(0x1e1f23, 0xe03030)},
      {"لوزی کرم", quilted(0xe6d6b0, 0x8a6a3c)},
      {"لوزی قرمز", quilted(0xb01e24, 0xffe0b0)},
      {"شطرنجی", woven(Brush::checks(0x16171a, 0xf2f2ee, 11))},
      {"چهارخانه", woven(Brush::checks(0xb82028, 0x1c2440, 16))},
      {"راه راه", woven(Brush::stripes(0x2454c4, 0xf2f2ee, 9))},
      {"گورخری", woven(Brush::stripes(0x16171a, 0xf2f2ee, 6, 55))},
      {"پلنگی", woven(Brush::mottled(0xe8a840, 0x2a1a0c, 7, 64))},
      {"ارتشی", woven(Brush::mottled(0x8c9454, 0x26341c, 16, 64))},
      {"گلیم", patterned([](Painter& kilim) {
         kilim.fill(0x9c2024).frame(kilim.whole(), 7, Brush::checks(0xf0d8a0, 0x1c2c58, 3.5));
         kilim.figure(star(4, 24, 15), {32, 32}, 0x1c2c58).figure(star(8, 11, 6), {32, 32}, 0xf0d8a0);
       })}};
  return list;
}

const std::vector<NamedMaterial>& rim_materials() {
  // Dropping the body's paint moves each place down by one: chrome is 5 among the panels but 4
  // here, so a number saved for one list is wrong for the other.
  static const std::vector<NamedMaterial> list(panel_materials().begin() + 1, panel_materials().end());
  return list;
}

std::vector<MaterialPtr> materials_of(const std::vector<NamedMaterial>& list, const MaterialPtr& first) {
  std::vector<MaterialPtr> materials;
  // Places are kept, since a null is replaced and not skipped. If `first` is null as well, the
  // null goes through to the caller.
  for (const NamedMaterial& each : list) materials.push_back(each.material ? each.material : first);
  return materials;
}

const std::vector<TexturePtr>& shadow_patterns() {
  // Falls from 1 at the outline to 0 at 0.95. The lambdas below copy it, because the textures'
  // callbacks must not refer to a local of this call.
  const auto soft = [](double beyond) { return 1 - smooth_step(0, 0.95, beyond); };
  // Multiplying `beyond` shortens the fade: times 2, it ends at 0.475. The second pattern adds a
  // ring from about 0.66 to 0.90, and the third has 22 rays that end between 0.37 and the border.
  // The last has a zigzag edge between 0.55 and 0.95 with 20 points. Repeats round the car must be
  // whole numbers, or a seam shows where the angle jumps from 180 to -180.
  static const std::vector<TexturePtr> list{
      glow_round_car([=](double beyond, double) { return soft(beyond); }),
      glow_round_car([=](double beyond, double) { return soft(beyond * 2) + soft(std::abs(beyond - 0.78) * 8); }),
      glow_round_car([=](double beyond, double angle) { return soft(beyond * (1.7 + 0.9 * sin_degrees(angle * 22))); }),
      glow_round_car([=](double beyond, double) { return soft(beyond * 0.8) * (0.6 + 0.6 * std::cos(beyond * 22)); }),
      glow_round_car([=](double beyond, double angle) {
        // The comparison counts as 1 or 0, which cuts the ring into 18 dashes of 10 degrees with
        // equal gaps.
        return soft(beyond * 2) + soft(std::abs(beyond - 0.75) * 5) * (sin_degrees(angle * 18) > 0);
      }),
      glow_round_car(
          [=](double beyond, double angle) { return 12 * (0.55 + 0.4 * ping_pong(angle / 9, 1) - beyond); })};
  return list;
}

const std::vector<TexturePtr>& glass_patterns() {
  static const std::vector<TexturePtr> list{scattered("star", 0.1, 0.08),  scattered("heart", 0.88, 0.12),
                                            scattered("flash", 0.5, 0.12), scattered("fire", 0, 0.1),
                                            scattered("music-note", 0, 1), scattered("hexagon-outline", 0.3, 0.2),
                                            scattered("flower", 0.7, 0.5), scattered("paw", 0.05, 0.5)};
  return list;
}

std::span<const BlinkPattern> blink_patterns() {
  // The four strings of a pattern are equally long, but patterns differ: 8 characters last one
  // second, the 10 of "heartbeat" 1.25 and the 12 of "police" 1.5. A player of these must take the
  // length from the string.
  static constexpr BlinkPattern kPatterns[] = {
      {"together", "با هم", {"####....", "####....", "####....", "####...."}},
      {"sideways", "چپ و راست", {"####....", "....####", "####....", "....####"}},
      {"upright", "بالا و پایین", {"####....", "####....", "....####", "....####"}},
      {"crossed", "ضربدری", {"####....", "....####", "....####", "####...."}},
      {"round", "چرخشی", {"##......", "..##....", "......##", "....##.."}},
      {"police", "پلیسی", {"#.#.#.......", "......#.#.#.", "......#.#.#.", "#.#.#......."}},
      {"heartbeat", "ضربان", {"#.##......", "#.##......", "..######..", "..######.."}}};
  return kPatterns;
}

std::span<const std::string_view> built_in_words() {
  static constexpr std::string_view kWords[] = {
      "سلطان جاده",    "رفیق بی کلک مادر", "بیمه دعای مادر",           "دنبالم نیا اسیر میشی",
      "این نیز بگذرد", "آهسته و پیوسته",   "یا شانس و یا اقبال",       "سفر به خیر",
      "عشق فقط سرعت",  "پیر شدم تا رسیدم", "دیر رسیدن بهتر از نرسیدن", "VELMORA"};
  return kWords;
}

}  // namespace content
