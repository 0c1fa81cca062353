#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/ui/element.h"
#include "engine/ui/text/text_layout.h"

namespace engine {
class Texture;
}

namespace engine::ui {

inline constexpr double kRound = 1e6;  ///< as a corner radius: a circle or a pill

/// A rounded rectangle, plain or with a picture. It takes touches even when it is fully transparent.
class Image final : public Widget {
 public:
  /// How `fill_amount` cuts it: a bar that grows from one side, or a ring that grows clockwise from the top.
  enum class Fill { kWhole, kFromLeft, kFromRight, kFromBottom, kRing };
  /// What a picture of another shape does.
  enum class Fit { kStretch, kInside, kCover };

  Color color = kWhite;               ///< tints the picture
  std::optional<Color> bottom_color;  ///< makes a gradient
  double radius = 0;
  double border = 0;
  Color border_color = kWhite;
  double shadow = 0;  ///< how far it reaches
  std::shared_ptr<Texture> texture;
  Fit fit = Fit::kStretch;
  bool mirrored = false;  ///< the picture, left for right
  Fill fill = Fill::kWhole;
  double fill_amount = 1;  ///< 0..1
  double ring_width = 8;
  bool touchable = true;

 private:
  void paint(DrawList& list) override;
  bool takes_touches() const override { return touchable; }
};

/// UTF-8 text in logical order. It wraps, and shrinks until it fits its element.
class Text final : public Widget {
 public:
  std::string text;
  TextStyle style;
  Color color = kWhite;
  bool shadow = false;  ///< keeps it legible straight over the world
  bool caret = false;

  /// As it fits the element at the last layout.
  const TextBlock& block();
  /// Pixels of its words, as of the last layout, where they are not clipped away.
  Rect written_rect();

 private:
  /// The last layout, kept until the text, the style or the box changes.
  struct Cached {
    const TextBlock& get(const Text& source, Vec2 wanted_box);

    std::string text;
    TextStyle style;
    Vec2 box{-1};
    TextBlock block;
  };

  Vec2 measure(double width) override;
  void paint(DrawList& list) override;
  /// Of the words in the element, in its units.
  Vec2 corner();

  Cached natural_, wrapped_, fitted_;
};

/// A Material Design icon, as large as fits its element.
class Icon final : public Widget {
 public:
  Color color = kWhite;

  const std::string& name() const { return name_; }
  /// An unknown name logs an error; an empty one shows nothing.
  void set_name(std::string_view name);

 private:
  void paint(DrawList& list) override;

  std::string name_;
  std::optional<Glyph> glyph_;
};

}  // namespace engine::ui
