/*
 * Composes each poster on a 1024 by 576 sheet from a table entry: a backdrop, a soft shadow and a
 * rendered picture of a car. `poster` wraps this in a texture that calls the painting code through
 * a callback holding just the index, so `index` must be below `kPosterCount`.
 */
#include "content/screens/shell/posters.h"

#include "content/kit/painter.h"
#include "content/media/backdrops.h"
#include "content/vehicles/models/car_model.h"
#include "engine/render/capture.h"
#include "engine/scene/object.h"

namespace content {
namespace {

struct Poster {
  int backdrop;
  CarKind car;
  std::uint32_t color;
  double yaw;     ///< degrees round from the car's front
  double across;  ///< where it stands, as a share of the width
};

constexpr Poster kPosters[kPosterCount] = {
    {1, CarKind::kSaloon, 0xf2f2ee, 35, 0.74},
    {0, CarKind::kCoupe, 0xd42424, -35, 0.5},
    {2, CarKind::kPolice, 0xf2f2ee, 30, 0.5},
    {4, CarKind::kPickup, 0x2060c8, -30, 0.5},
};

Image paint(const Poster& plan) {
  Painter sheet(1024, 576);
  photo_backdrops()[plan.backdrop].paint(sheet);
  // Inactive, so that the model does not appear in the running scene; it exists just for the
  // capture and is destroyed below.
  Object& car = create_object("Poster car").set_active(false);
  add_car_model(car, plan.car, rgb(plan.color));
  // For a share of 0.74 the centre is near 758, so the 520 wide car spans about 498 to 1018 and
  // still fits the sheet.
  const Vec2 middle(plan.across * 1024, 350);
  sheet.figure(ellipse(440, 70, 32), middle + Vec2(0, 78), kBlack.with_alpha(0.35))
      .picture(picture_of(car, {.width = 520, .height = 280, .yaw = plan.yaw, .pitch = 7}),
               {middle.x - 260, middle.y - 140, 520, 280});
  car.destroy();
  return sheet.image();
}

}  // namespace

TexturePtr poster(int index) {
  const TexturePtr texture = make_texture([index] { return paint(kPosters[index]); }, {.mipmaps = false});
  texture->keep_only_on_gpu();
  return texture;
}

}  // namespace content
