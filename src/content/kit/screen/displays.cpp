/*
 * Builds the nodes that show something: texts, icons, pictures and progress. Texts go through
 * `text_node` and differ mainly in style; both kinds of progress go through `progress`, which
 * pairs an Image for the share reached with a `Track` for the whole.
 */
#include "content/kit/screen/parts.h"
#include "engine/ui/draw_list.h"

namespace content::screen {
namespace {

using namespace theme;

Node text_node(std::string_view name, std::string_view words, const ui::TextStyle& style, Color color = kText) {
  return blank(name).with<ui::Text>([&](ui::Text& text) {
    text.text = words;
    text.style = style;
    text.color = color;
  });
}

/// Shows a share of something over its faint whole.
class Track final : public ui::Widget {
  void paint(ui::DrawList& list) override {
    // `Track` reads shape, radius and ring width from the Image beside it, so the whole and the
    // share match; the object must therefore have both.
    const ui::Image& filling = object().require<ui::Image>();
    const ui::Rect rect = element().rect();
    if (filling.fill == ui::Image::Fill::kRing) {
      // Runs the full 360 degrees whatever `fill_amount` is, since this is the part that does not
      // change.
      list.arc(rect.center(), rect.max.x / 2, filling.ring_width, 0, 360, kWhite.with_alpha(0.18));
    } else {
      list.fill(rect, filling.radius, kWhite.with_alpha(0.18));
    }
  }
};

// `amount` is passed on as given, with no clamping here.
Node progress(ui::Image::Fill fill, double amount) {
  return blank("Progress").with<Track>().with<ui::Image>([&](ui::Image& image) {
    image.color = kAccent;
    image.radius = ui::kRound;
    image.fill = fill;
    image.fill_amount = amount;
    image.touchable = false;
  });
}

}  // namespace

Node title(std::string_view text) {
  return text_node("Title", text, {.size = kTitleSize, .bold = true, .wrap = false});
}
Node label(std::string_view text) { return text_node("Label", text, {.size = kTextSize, .wrap = false}); }

Node paragraph(std::string_view text) {
  // Leaves `wrap` at the style's default, where `title` and `label` switch it off to stay on one
  // line.
  return text_node("Paragraph", text, {.size = kTextSize, .align = ui::TextAlign::kRight, .line_height = 1.6});
}

Node note(std::string_view text) { return paragraph(text).named("Note").font_size(kNoteSize).color(kMutedText); }

Node icon(std::string_view name, double size) {
  return blank("Icon").size(size, size).with<ui::Icon>([&](ui::Icon& made) { made.set_name(name); }).color(kText);
}

Node swatch(Color color, double width, double height) {
  return blank("Swatch").size(width, height).with<ui::Image>().color(color).radius(10);
}

Node picture(std::shared_ptr<Texture> texture, double width, double height) {
  // Built on `swatch`, so a picture also gets its corner radius of 10.
  return swatch(kWhite, width, height).named("Picture").with<ui::Image>([&](ui::Image& image) {
    image.texture = std::move(texture);
    image.fit = ui::Image::Fit::kInside;
  });
}

Node progress_bar(double amount) { return progress(ui::Image::Fill::kFromRight, amount).size(kFill, 14); }
Node progress_ring(double size, double amount) { return progress(ui::Image::Fill::kRing, amount).size(size, size); }

}  // namespace content::screen
