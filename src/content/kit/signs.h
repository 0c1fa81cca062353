#pragma once

#include <string>

#include "content/kit/model.h"
#include "content/kit/painter.h"

// Flat things with pictures on them. They stand in the xy plane and face −z. Their pictures share a few large
// textures, so that a street of signs merged into one model is one draw, and are painted only if they are drawn.
namespace content {

struct PanelStyle {
  int pixels = 64;           ///< across the shorter side
  bool see_through = false;  ///< where the painter left it clear: stickers, lettering
  bool lit = false;          ///< shines at night
  bool cut_out = false;      ///< see-through with hard edges, which lets it lie on glass
};

/// A picture on a shape, fitted as seen from −z. It is painted once for each `name`; `paint` runs later, so it must
/// capture by value.
Model painted_panel(std::string_view name, const Shape& shape, std::function<void(Painter&)> paint,
                    const PanelStyle& style = {});

struct SignStyle {
  Tint background = 0x14509c;
  Tint ink = kWhite;
  std::string icon;  ///< a Material Design name, shown on the right
  bool border = true;
  bool lit = true;
  double depth = 0;  ///< of a board behind it
  int pixels = 64;
};

Model sign_board(std::string_view text, double width, double height, const SignStyle& style = {});
/// Bare text, as large as fits, to lay on a wall or a door.
Model lettering(std::string_view text, double width, double height, Tint ink = kWhite, bool lit = false);

}  // namespace content
