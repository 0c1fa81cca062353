#pragma once

#include <span>

#include "content/kit/model.h"
#include "engine/render/texture.h"

// The choices that the garage offers for the main car's looks. A saved number is a place in one of these lists.
namespace content {

inline constexpr std::string_view kHoodMaterialKey = "hood_material", kBumperMaterialKey = "bumper_material",
                                  kShadowPatternKey = "shadow_pattern", kRimKey = "rim_choice",
                                  kFrontWordsKey = "windscreen_words", kRearWordsKey = "back_glass_words";

struct NamedMaterial {
  const char* label;
  MaterialPtr material;
};

/// For the hood, the bumpers and the mirrors. The first is null, and stands for the body's paint.
const std::vector<NamedMaterial>& panel_materials();
const std::vector<NamedMaterial>& seat_materials();
const std::vector<NamedMaterial>& rim_materials();
/// With `first` in place of a null one.
std::vector<MaterialPtr> materials_of(const std::vector<NamedMaterial>& list, const MaterialPtr& first = nullptr);

/// White on clear, for the light under the car.
const std::vector<TexturePtr>& shadow_patterns();
/// Bright on black, for the glass.
const std::vector<TexturePtr>& glass_patterns();

/// Rim 0 is the stock one. The first material of each is that of its spokes.
inline constexpr int kRimCount = 12;
const Model& alloy_rim(int number);

/// The animations of the lamps' on/off show.
struct BlinkPattern {
  const char *name, *label;
  /// One character for each eighth of a second, "#" for lit: left and right low beam, left and right fog lamp.
  std::array<std::string_view, 4> beats;
};
std::span<const BlinkPattern> blink_patterns();

std::span<const std::string_view> built_in_words();

}  // namespace content
