#pragma once

#include "content/kit/screen/screen.h"
#include "engine/render/texture.h"

// Pictures that take a few milliseconds each to paint. Each is painted when it is first drawn, so that a list paints
// only what comes into view, and they are kept for the scene.
namespace content::screen {

/// Null for a thing that has no picture.
using PictureMaker = std::function<TexturePtr()>;

/// A picture that some place will ask for, by its name.
struct PictureOrder {
  std::string name;
  PictureMaker make;
};

/// A place for one; the icon shows if there turns out to be none.
Node late_picture(double width, double height, std::string_view fallback_icon = "");

/// Asks the first such place in `holder` for the picture of that name.
Node show_late_picture(Node holder, std::string name, PictureMaker make);

/// The picture of that name, made if need be: for a picture that is another's under a name of its own.
TexturePtr late_picture_named(const std::string& name, const PictureMaker& make);

/// While `holder` is shown, makes the pictures that `orders` lists before their places ask for them: in list order, one
/// in each drawn frame that makes no others, and no more than are kept beyond those on show. `orders` is asked each
/// time that `holder` is shown, after it has been laid out.
Node make_ahead(Node holder, std::function<std::vector<PictureOrder>()> orders);

}  // namespace content::screen
