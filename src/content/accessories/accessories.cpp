#include "content/accessories/accessories.h"

#include "content/accessories/families/families.h"
#include "content/accessories/frame/mounting.h"
#include "content/accessories/frame/view_points.h"
#include "content/kit/synth.h"
#include "content/vehicles/models/car_parts.h"
#include "engine/render/capture.h"
#include "game/accessories/fitting_sound.h"
#include "game/accessories/special_selectors.h"

namespace content {
namespace {

AudioClipPtr impact_wrench() {
  using namespace synth;
  const auto burst = [](double length) {
    return tone(Wave::kSaw, {260, 620, 660, 640, 380}, length)
        .mix(noise(length).band_pass(3200, 1.5), 0.9)
        .tremolo(38, 0.7)
        .fade(0.01, 0.07);
  };
  return clip("impact wrench", [=] { return burst(0.32).then(Sound(0.08)).then(burst(0.5)).reverb(0.3); }, 0.6);
}

/// The roof's accessories go when the roof does.
void follow_body_form(Object& car, const CarMounts& mounts) {
  game::AccessorySlots& forms = *game::slots_on(car, "Sandrof");
  forms.switched.connect([&forms, roof = Ref(mounts.carriers(Mount::kRoof).front())] {
    set_active(roof, forms.is_shown(2) || forms.is_shown(7));
  });
}

}  // namespace

void register_accessories() {
  game::share_selector_keys();
  register_families();
}

void add_accessories(Object& car) {
  const auto mounts = std::make_shared<const CarMounts>(car);
  Object& all = car.add_child(game::kAccessoriesName);
  for (const game::SelectorRow& row : game::selector_table()) {
    auto& slots = all.add_child(row.name).add<game::AccessorySlots>(
        row, [mounts, &row](int slot) { return mounts->hang(fitting_of(row.name, slot), row.slot_name(slot)); });
    slots.show(row.slots_of(stock_item(row.name)));
    game::add_selector(slots);
  }
  follow_body_form(car, *mounts);
}

void add_fitting_sound() {
  Object& object = create_object("Fitting sound");
  object.add<game::SoundManigerTazo>().DrilSound = object.add<AudioSource>(impact_wrench());
}

Model item_model(std::string_view selector, int item) {
  const game::SelectorRow& row = game::selector_row(selector);
  if (row.slots == 0) return fitting_of(selector, item).picture;
  Model model;
  for (const int slot : row.slots_of(item)) model.add(fitting_of(selector, slot).picture);
  return model;
}

Image item_picture(std::string_view selector, int item, int width, int height) {
  static const MaterialPtr showroom_paint = material_of(paint(0xd9dde3));
  MeshParts parts = item_model(selector, item).parts();
  for (MeshPart& part : parts) {
    if (part.material == paint_stand_in()) part.material = showroom_paint;
  }
  const ViewPoint view = view_point(accessory(selector).view);
  return picture_of(parts, {.width = width, .height = height, .yaw = view.yaw, .pitch = view.pitch});
}

}  // namespace content
