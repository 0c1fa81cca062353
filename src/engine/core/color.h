#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A colour as the screen shows it (sRGB), each channel 0..1; alpha is not premultiplied.
struct Color {
  double r = 1, g = 1, b = 1, a = 1;

  constexpr Color with_alpha(double alpha) const { return {r, g, b, alpha}; }
  /// Darker below 1, brighter above; alpha stays.
  constexpr Color shaded(double factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr bool operator==(const Color&) const = default;
};

/// From 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex, double alpha = 1) {
  return {(hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0, alpha};
}

/// Hue, saturation and value, each 0..1; the hue wraps.
inline Color hsv(double hue, double saturation, double value) {
  const auto channel = [&](double offset) {
    return value * lerp(1, clamp01(std::abs(repeat(hue * 6 + offset, 6) - 3) - 1), saturation);
  };
  return {channel(0), channel(4), channel(2)};
}

constexpr Color lerp(Color from, Color to, double t) {
  return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
