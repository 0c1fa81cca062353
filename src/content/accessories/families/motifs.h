#pragma once

#include <initializer_list>
#include <string_view>

#include "content/kit/signs.h"

// The colours, patterns, emblems and words that accessories are decorated with. Every list goes round and round.
namespace content {

inline constexpr std::uint32_t kRed = 0xd42027, kOrange = 0xf47b16, kYellow = 0xf7c815, kGreen = 0x1f9d4b,
                               kTeal = 0x14b3b0, kBlue = 0x1d5fd6, kPurple = 0x8437c9, kPink = 0xf0529c,
                               kIvory = 0xf5f2e8, kCoal = 0x17181c, kOlive = 0x59623a, kSand = 0xc8ad78;

template <class T>
T nth(int index, std::initializer_list<T> choices) {
  return choices.begin()[index % choices.size()];
}

/// Nine strong colours, of which neighbours differ clearly.
Color bright(int index);
/// Black or white, whichever shows on that colour.
Color ink_on(Color background);
/// The name of an icon that makes a good emblem.
std::string_view emblem(int index);
/// What lorry drivers write on their lorries: a word or two, and a whole line.
std::string_view nickname(int index);
std::string_view saying(int index);

enum class Pattern {
  kStripes,
  kChecks,
  kFlames,
  kChevrons,
  kDots,
  kStars,
  kWaves,
  kCamouflage,
  kTiles,
  kSunburst,
  kZigzag,
  kHoneycomb,
  kHearts,
  kLightning,
  kSpeedLines,
  kPaisley,
};
inline constexpr int kPatternCount = 16;

inline Pattern pattern(int index) { return static_cast<Pattern>(index % kPatternCount); }
/// Covers the picture, in figures that suit its height. `second` is for details.
void paint_pattern(Painter& painter, Pattern pattern, Color first, Color second);
/// A Persian carpet, over the whole picture.
void paint_carpet(Painter& painter, Color field, Color border);
/// Green, white and red.
void paint_tricolour(Painter& painter);

/// A flat picture that is clear wherever nothing is painted. `paint` runs later, so it must capture by value.
Model sticker(std::string_view name, double width, double height, std::function<void(Painter&)> paint, int pixels = 64);
Model emblem_sticker(std::string_view icon, double size, Tint color);

}  // namespace content
