/*
 * Puts painted pictures on shapes by giving each picture a place on a shared texture page.
 * `painted_panel` picks a pixel size, asks the atlas for its blend mode for a spot, and maps the
 * shape's uv to that spot; `sign_board` and `lettering` supply the painter and a name. The atlas
 * hands the page a closure that paints later, so nothing it uses may refer to the caller's locals.
 */
#include "content/kit/signs.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <map>

namespace content {
namespace {

constexpr glm::ivec2 kPageSize{1024, 512};
constexpr int kMargin = 4;  ///< pixels of its own edge round each picture, against its neighbours bleeding in

struct Spot {
  MaterialPtr page;
  glm::ivec2 corner, size;
};

/// Packs pictures on to shared textures, in shelves of one height each. A page that nothing shows any more is let go,
/// with the places of its pictures.
class Atlas {
 public:
  explicit Atlas(Blend blend) : blend_(blend) {}

  Spot spot_for(std::string_view name, glm::ivec2 size, std::function<void(Painter&)> paint) {
    // The size is part of the key, so one name at two sizes is two pictures. On a hit `paint` is
    // dropped unused, so a name must tell apart everything that changes the picture.
    std::string key = fmt::format("{} {} {}", name, size.x, size.y);
    if (const auto known = spots_.find(key); known != spots_.end()) {
      // The map holds pages weakly. If the page is gone, the entry is overwritten below and the
      // picture is painted again on a current page.
      if (MaterialPtr page = known->second.page.lock()) return {page, known->second.corner, known->second.size};
    }
    const Spot spot = reserve(size);
    spots_[std::move(key)] = {spot.page, spot.corner, spot.size};
    spot.page->texture->patch_later(spot.corner.x - kMargin, spot.corner.y - kMargin, [size, paint = std::move(paint)] {
      Painter painter(size.x, size.y, kWhite.with_alpha(0));
      paint(painter);
      Image piece(size.x + 2 * kMargin, size.y + 2 * kMargin);
      for (int y = 0; y < piece.height; ++y) {
        for (int x = 0; x < piece.width; ++x) {
          // Clamping repeats the edge pixels out into the margin, so filtering at the picture's
          // border blends it with its own colour.
          piece.at(x, y) =
              painter.image().at(std::clamp(x - kMargin, 0, size.x - 1), std::clamp(y - kMargin, 0, size.y - 1));
        }
      }
      return piece;
    });
    return spot;
  }

 private:
  struct Kept {
    std::weak_ptr<Material> page;
    glm::ivec2 corner, size;
  };

  Spot reserve(glm::ivec2 size) {
    // Heights are rounded up to a power of two so that similar pictures share a shelf: 56 pixels
    // plus margins fill a shelf of 64, while 64 plus margins need one of 128.
    const int width = size.x + 2 * kMargin, height = std::bit_ceil(static_cast<unsigned>(size.y + 2 * kMargin));
    if (!shelves_.contains(height) || shelves_[height].corner.x + width > kPageSize.x) {
      if (!page_ || page_used_ + height > kPageSize.y) start_page();
      shelves_[height] = {page_, {0, page_used_}};
      page_used_ += height;
    }
    // The shelf's corner is where the margin starts; the spot handed out begins one margin further
    // in.
    Spot& shelf = shelves_[height];
    const Spot spot{shelf.page, shelf.corner + kMargin, size};
    shelf.corner.x += width;
    return spot;
  }

  void start_page() {
    // Shelves hold their page strongly and point into the old one, so they must go before the new
    // page starts. The page just filled is still held by `page_` during the sweep, so its places
    // can be dropped at a later page start at the earliest.
    shelves_.clear();
    std::erase_if(spots_, [](const auto& spot) { return spot.second.page.expired(); });
    page_ = make_material({.name = "signs",
                           .texture = make_texture([] { return Image(kPageSize.x, kPageSize.y, rgb(0x808080, 0)); }),
                           .blend = blend_,
                           .decal = 2});
    // Its pictures are sent to the GPU as pieces, so that none of them needs the whole page here.
    page_->texture->keep_only_on_gpu();
    page_used_ = 0;
  }

  Blend blend_;
  std::map<std::string, Kept> spots_;
  std::map<int, Spot> shelves_;  ///< by height: where the next picture goes
  MaterialPtr page_;
  int page_used_ = 0;  ///< pixels from the top
};

std::string key_of(Color color) { return fmt::format("{:x}", std::bit_cast<std::uint32_t>(to_rgba(color))); }

}  // namespace

Model painted_panel(std::string_view name, const Shape& shape, std::function<void(Painter&)> paint,
                    const PanelStyle& style) {
  static Atlas solid(Blend::kOpaque), see_through(Blend::kAlpha), cut_out(Blend::kCutOut);
  const Vec2 extent = glm::max(Vec2(shape.bounds().size()), 1e-6), room = Vec2(kPageSize - 2 * kMargin) / extent;
  // This is pixels per unit of length, capped so that the picture fits on an empty page. A 2 by
  // 0.5 panel at 64 pixels gets 56 / 0.5 = 112, so 224 by 56; a 40 by 1 panel is held to 1016 / 40
  // = 25.4.
  const double density =
      std::min({std::max(style.pixels - 2 * kMargin, 8) / std::min(extent.x, extent.y), room.x, room.y});
  // The small addition keeps a product such as 55.9999999 from being cut down to 55.
  const glm::ivec2 size = glm::max(extent * density + 1e-6, 1.0);
  const Spot spot = (style.cut_out       ? cut_out
                     : style.see_through ? see_through
                                         : solid)
                        .spot_for(name, size, std::move(paint));
  Finish finish = spot.page;
  // The glow is set on this panel's finish and not on the page, so lit and unlit panels share
  // pictures.
  if (style.lit) finish.glow = rgb(0xc0b8a0, 0);
  return {
      shape.uv_fitted().uv_rect(Vec2(spot.corner) / Vec2(kPageSize), Vec2(spot.corner + spot.size) / Vec2(kPageSize)),
      finish};
}

Model sign_board(std::string_view text, double width, double height, const SignStyle& style) {
  const auto paint = [text = std::string(text), style](Painter& painter) {
    const double unit = std::min(painter.whole().width, painter.whole().height);
    painter.fill(Color(style.background));
    if (style.border) painter.frame(painter.whole().shrunk(unit * 0.05), unit * 0.035, Color(style.ink), unit * 0.1);
    Patch room = painter.whole().shrunk(unit * (style.border ? 0.12 : 0.05));
    if (!style.icon.empty()) {
      const double size = std::min(room.height, text.empty() ? room.width : room.width / 3);
      // The width is cut before the icon is placed. In a room 200 wide and 50 high the icon takes
      // 50: with text its middle is at 150 + 25, without text at 75 + 25, the centre.
      room.width -= size;
      painter.icon(style.icon, {room.x + (text.empty() ? room.width / 2 : room.width) + size / 2, room.center().y},
                   size * 0.9, Color(style.ink));
    }
    if (!text.empty()) painter.text(text, room, Color(style.ink));
  };
  // The name lists each style field that `paint` reads; one that is added there must be added here
  // too, or different signs would share a picture.
  const std::string name =
      fmt::format("sign {} {} {} {} {}", text, key_of(style.background), key_of(style.ink), style.icon, style.border);
  Model model = painted_panel(name, quad(width, height), paint, {.pixels = style.pixels, .lit = style.lit});
  if (style.depth > 0) {
    const Shape board = box(width, height, style.depth).at(0, 0, style.depth / 2);
    // The board's front face would lie in the same plane as the picture and flicker through it, so
    // it is left out.
    model.add(board.where([](Vec3, Vec3 normal) { return normal.z > -0.5; }), style.background.shaded(0.7));
  }
  return model;
}

Model lettering(std::string_view text, double width, double height, Tint ink, bool lit) {
  // The text is painted white and the shape carries the ink, so one picture serves all colours.
  const auto paint = [text = std::string(text)](Painter& painter) { painter.text(text, painter.whole(), kWhite); };
  return painted_panel(fmt::format("lettering {}", text), quad(width, height).colored(ink), paint,
                       {.see_through = true, .lit = lit});
}

}  // namespace content
