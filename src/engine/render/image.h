#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// A colour in four bytes, as pictures and vertices store it.
struct Rgba {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  constexpr bool operator==(const Rgba&) const = default;
};

constexpr std::uint8_t to_byte(double unit) { return static_cast<std::uint8_t>(clamp01(unit) * 255 + 0.5); }
constexpr Rgba to_rgba(Color c) { return {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)}; }
constexpr Color to_color(Rgba c) { return {c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0}; }

/// A picture in memory: rows from the top, alpha not premultiplied.
struct Image {
  int width = 0, height = 0;
  std::vector<Rgba> pixels;

  Image() = default;
  Image(int width, int height, Color fill = kClear);

  /// PNG, JPEG and the other common formats; nothing when the file is missing or is no picture. Safe on any thread.
  static std::optional<Image> load(const std::string& path);
  static std::optional<Image> decode(std::string_view bytes);
  /// JPEG when the name ends in .jpg or .jpeg, otherwise PNG. False when the file could not be written.
  [[nodiscard]] bool save(const std::string& path, int jpeg_quality = 88) const;

  bool empty() const { return pixels.empty(); }
  Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Rgba at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Color color_at(int x, int y) const { return to_color(at(x, y)); }

  /// Averages when shrinking and interpolates when enlarging.
  Image resized(int new_width, int new_height) const;
  /// The part of that rectangle which lies inside the picture.
  Image cropped(int x, int y, int crop_width, int crop_height) const;
  /// Copies another picture's pixels in, with its top left corner at (x, y).
  void paste(const Image& other, int x, int y);
  void flip_vertically();
};

}  // namespace engine
