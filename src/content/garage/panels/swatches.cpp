/*
 * Builds the clickable chips and tiles from which garage panels choose colours, materials and
 * patterns. A grid turns a click into a chip number and that number back into a colour, while a
 * second callback reads the current colour to decide which chip is marked. The keyed variant plugs
 * stored preferences into both callbacks.
 */
#include "content/garage/panels/swatches.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/garage/panels/panel_parts.h"
#include "engine/render/capture.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/vehicle_features/paint/swatch.h"

namespace content {

using namespace screen;

std::span<const Color> light_colors() {
  static constexpr Color kColors[] = {kWhite,        rgb(0xffe9b8), rgb(0xffe020), rgb(0xff8c14),
                                      rgb(0xff2418), rgb(0xff4fa8), rgb(0xb040ff), rgb(0x2850ff),
                                      rgb(0x8cc8ff), rgb(0x20f0f0), rgb(0x20ff50), rgb(0xb4ff20)};
  return kColors;
}

Node color_chip(Color color, std::optional<Color> second) {
  const Node chip = swatch(color.with_alpha(1), kFill, kFill);
  chip.get<ui::Image>().bottom_color = second;
  return button("", "").height(56).padding(6, 6).add({chip});
}

Node color_grid(std::string_view name, std::span<const Color> colors, std::function<void(Color)> choose,
                std::function<Color()> current) {
  // A copy, because the span may be gone by the time the callbacks run. A current colour that
  // matches no chip yields the list's size, one past the last chip number.
  const std::vector list(colors.begin(), colors.end());
  Nodes chips;
  for (const Color& color : list) chips.push_back(color_chip(color));
  // Stored colours come back a little rounded.
  const auto marked = [=] { return std::ranges::find(list, to_rgba(current()), to_rgba) - list.begin(); };
  return choices(name, 6, chips, [=](int number) { choose(list[number]); }, marked);
}

Node color_swatches(std::string_view key, std::span<const Color> colors) {
  // `colors` must not be empty, as its first entry is the fallback for a key with nothing stored.
  // The callbacks hold `key` as a view, so its text has to outlive the grid.
  return color_grid(
      key, colors, [key](Color color) { Save_Btn_Color{std::string(key), color}.press(); },
      [key, usual = colors[0]] { return Mavik_TypedPrefs::GetColor(key, usual); });
}

Node material_tile(const NamedMaterial& choice) {
  const MaterialPtr material = choice.material;
  // Naming the picture by the material's address gives tiles of one material the same name.
  const std::string name = fmt::format("material {}", fmt::ptr(material.get()));
  return show_late_picture(item_tile(choice.label, "palette").height(100), name, [material]() -> TexturePtr {
    if (!material) return nullptr;
    const Shape sample = material->texture ? box(1, 1, 0.3) : sphere(1, 20);
    return picture_texture(Model(sample, material).parts(), {.width = 72, .height = 72, .yaw = 20});
  });
}

Node pattern_tile(const TexturePtr& pattern, Color tint) {
  const Node sample = picture(pattern, kFill, kFill).color(tint);
  sample.get<ui::Image>().fit = ui::Image::Fit::kStretch;
  return tile("", "").height(96).padding(6, 6).color(kBlack).add({sample});
}

}  // namespace content
