/*
 * Lets the player's own pictures and words appear on the car. Pictures wait for a signal, as their
 * surface exists only once an accessory slot is made, whereas the words are placed at once by
 * casting a ray at the window.
 */
#include "content/kit/shapes/cutting.h"
#include "content/vehicles/looks/lists.h"
#include "content/vehicles/looks/looks.h"
#include "content/vehicles/models/saloon.h"
#include "game/accessories/accessory_slots.h"
#include "game/vehicle_features/pictures/own_picture.h"
#include "game/vehicle_features/pictures/own_text.h"

namespace content {
namespace {

void show_own_picture(const PicturePlace& place, Object& slot) {
  Object* surface = slot.find_descendant("Picture");
  if (!surface) return;
  MeshRenderer& looks = surface->require<MeshRenderer>();
  // A copy, so that a new picture does not appear on other objects with the same material. The
  // texture it starts with is kept as the component's stock picture.
  const MaterialPtr own = make_material(*looks.material());
  looks.set_material(own);
  surface->add<SetImgHood>(place, own)._Texture_Velmoragame = own->texture;
}

/// On the outside of a window, at that share of its height.
void add_words(CarBuild& car, std::string_view key, std::string_view part, CarWindow window, double height, Vec2 room) {
  const Shape& glass = saloon_window(window);
  const Bounds box = glass.bounds();
  const Vec3 outwards = kForward * sign(box.center().z);
  // Starts 10 outside the car on its centre line and goes inwards, so the first hit is the outer
  // face. With glass from 1.0 to 1.5 high, a height of 0.72 aims at 1.36. A miss throws.
  const SurfacePoint middle =
      first_hit(glass, kUp * lerp(box.min.y, box.max.y, height) + outwards * 10, -outwards).value();
  Object& words = in_car_space(car, part, "Words").add_child(key, middle.position + middle.normal * 0.045);
  words.set_local_rotation(look_rotation(-middle.normal))
      .add<TextMesh>("", TextMeshStyle{.size = 0.3, .box = room, .solid = true});
  auto& rules = words.add<txt_custom>();
  rules.Save_Name = key;
  rules.Txt_Array = built_in_words();
}

}  // namespace

void add_own_pictures_and_words(CarBuild& car) {
  for (const PicturePlace* place : {&kHoodPicture, &kRoofPicture, &kBackGlassPicture}) {
    // The accessories' selectors must already exist here. The pointer is captured by value, for
    // the loop variable is gone when the signal fires.
    slots_on(car.root, place->selector)->slot_made.connect([place](int, Object& slot) {
      show_own_picture(*place, slot);
    });
  }
  add_words(car, kRearWordsKey, "Rear glass", CarWindow::kRear, 0.5, {1.75, 0.7});
  add_words(car, kFrontWordsKey, "Windscreen", CarWindow::kWindscreen, 0.72, {1.7, 0.34});
}

}  // namespace content
