/*
 * Fits a car with every selector of the game's table, ties together the selectors that affect each
 * other, and pictures single items for their buttons. add_accessories first gives each table row
 * its AccessorySlots, which hang a slot's fitting through a callback, and shows the stock item.
 * The passes after that loop find those slots by name and use them without a null check, so they
 * must stay behind it. The picture functions build their models from the same fittings, with no
 * need of a fitted car.
 */
#include "content/accessories/accessories.h"

#include <set>

#include "content/accessories/families/families.h"
#include "content/accessories/families/surfaces.h"
#include "content/accessories/frame/mounting.h"
#include "content/accessories/frame/view_points.h"
#include "content/accessories/kits/trailers.h"
#include "content/accessories/wheels/wheel_dressing.h"
#include "content/kit/synth.h"
#include "content/vehicles/models/car_parts.h"
#include "engine/render/capture.h"
#include "game/accessories/fitting_sound.h"
#include "game/accessories/roof_stack.h"
#include "game/accessories/special_selectors.h"

namespace content {
namespace {

AudioClipPtr impact_wrench() {
  using namespace synth;
  // One pull of the trigger: the pitch climbs from 260 to 660 and sags to 380 by the end, under a
  // band of noise.
  const auto burst = [](double length) {
    return tone(Wave::kSaw, {260, 620, 660, 640, 380}, length)
        .mix(noise(length).band_pass(3200, 1.5), 0.9)
        .tremolo(38, 0.7)
        .fade(0.01, 0.07);
  };
  // The recipe copies burst, so it needs nothing of this function once it has returned. The parts
  // last 0.32 + 0.08 + 0.5 = 0.9 before the reverb.
  return clip("impact wrench", [=] { return burst(0.32).then(Sound(0.08)).then(burst(0.5)).reverb(0.3); }, 0.6);
}

/// The roof's accessories go when the roof does.
void follow_body_form(Object& car, const CarMounts& mounts) {
  game::AccessorySlots& forms = *game::slots_on(car, "Sandrof");
  // The roof's carrier is active only while slot 2 or slot 7 of the body form is shown. Switching
  // the carrier takes along whatever hangs on it, so the roof's selectors need not know about body
  // forms.
  forms.switched.connect([&forms, roof = Ref(mounts.carriers(Mount::kRoof).front())] {
    set_active(roof, forms.is_shown(2) || forms.is_shown(7));
  });
}

/// The stock bumper's chin and corner strips are shaped to it alone, and so go while another bumper stands instead.
void trim_with_the_stock_bumper(Object& car) {
  game::AccessorySlots& bumpers = *game::slots_on(car, "Frontsepars");
  game::AccessorySlots& trim = *game::slots_on(car, "Fenders");
  constexpr int kChin = 2, kCornerStrips = 3, kGoldStrips = 4;
  const auto apply = [&bumpers, &trim] {
    // No shown slot means that the stock bumper is in place.
    const bool replaced = !bumpers.shown().empty();
    for (const int slot : trim.shown()) {
      if (slot != kChin && slot != kCornerStrips && slot != kGoldStrips) continue;
      for (const Ref<Object>& piece : trim.objects(slot)) {
        // Only the renderer is switched, not the object, so the trim's own record of what is shown
        // stays true and the strips return with the stock bumper.
        if (auto* looks = piece ? piece->get<MeshRenderer>() : nullptr) looks->set_enabled(!replaced);
      }
    }
  };
  // Either selector can change the answer: a new bumper must hide strips already fitted, and
  // strips chosen while another bumper stands must be hidden at once.
  bumpers.switched.connect(apply);
  trim.switched.connect(apply);
}

/// The army's trailer hangs behind the other one when both are fitted.
void line_up_trailers(Object& car, const CarMounts& mounts) {
  game::AccessorySlots& first = *game::slots_on(car, "Tiretrilrme");
  Object& second = *mounts.carriers(Mount::kArmyTrailer).front();
  first.switched.connect([&first, second = Ref(second), body = Ref(second.parent())] {
    // The offset is set afresh and not added up, so repeated switches do not push the trailer
    // further back. A trailer that no longer hangs from the parent it had here is left where it
    // is.
    if (second && body == second->parent())
      second->set_local_position(kForward * (first.shown().empty() ? 0 : -kTrailerLength));
  });
}

void add_sidewalls(Object& car, const CarMounts& mounts) {
  // The sidewalls are made with the selector's own Tire material, so it has to be set before they
  // are hung. No slot switches them, which is why they are made active here.
  auto& selector = game::slots_on(car, "dorlasticswtting")->object().require<game::dorlasticswtting>();
  selector.Texture_tire = sidewall_textures();
  selector.Tire = textured(selector.Texture_tire.front());
  for (const Ref<Object>& wall : mounts.hang(sidewalls(selector.Tire), "Sidewall")) wall->set_active(true);
}

void add_nose_badge_ring(Object& car, const CarMounts& mounts) {
  // Static, so the model is made once and later cars hang the same fitting.
  static const Fitting ring(Model(torus(0.06, 0.012, 8, 3).turned(40, 0, 0).at(on_top(0, 3.93)), chrome()));
  game::slots_on(car, "Logs")->object().require<game::Logs>().dovrel =
      mounts.hang(ring, "Badge ring").front()->set_active(true);
}

/// A load on the roof carries whatever else is fitted up there, rather than bury it.
void stack_roof_items(Object& car, Object& accessories) {
  static constexpr std::string_view kFromTheBottomUp[] = {"Barhighe",  "Launchtank",  "Roofitemffs", "FlagRoof",
                                                          "Tabloaa",   "Driveamozsh", "Taxi",        "Sartablo",
                                                          "Uplightss", "Gs",          "Policesa"};
  constexpr double kRoofDepth = 0.3;  ///< units below the top of the roof that still count as on it
  std::vector<Ref<game::AccessorySlots>> layers;
  for (const std::string_view name : kFromTheBottomUp) layers.push_back(*game::slots_on(car, name));
  // Taking off the car's own height makes the limit independent of where the car stands: a shell
  // that ends at 5 on a car at 1 gives a roof top of 4 and a limit of 3.7.
  const double roof_top = bounds_of(car.descendant("Shell")).max.y - car.position().y;
  accessories.add<game::RoofStack>(std::move(layers), roof_top - kRoofDepth);
}

}  // namespace

void register_accessories() {
  game::share_selector_keys();
  register_families();
}

void add_accessories(Object& car) {
  // Shared, because each selector's callback keeps the mounts after this function has returned.
  // The callbacks also refer to their table row, so the table must outlive the car.
  const auto mounts = std::make_shared<const CarMounts>(car);
  Object& all = car.add_child(game::kAccessoriesName);
  for (const game::SelectorRow& row : game::selector_table()) {
    auto& slots = all.add_child(row.name).add<game::AccessorySlots>(
        row, [mounts, &row](int slot) { return mounts->hang(fitting_of(row.name, slot), row.slot_name(slot)); });
    slots.show(row.slots_of(stock_item(row.name)));
    game::add_selector(slots);
  }
  stack_roof_items(car, all);
  follow_body_form(car, *mounts);
  trim_with_the_stock_bumper(car);
  line_up_trailers(car, *mounts);
  add_sidewalls(car, *mounts);
  add_nose_badge_ring(car, *mounts);
}

void add_fitting_sound() {
  Object& object = create_object("Fitting sound");
  object.add<game::SoundManigerTazo>().DrilSound = object.add<AudioSource>(impact_wrench());
}

Model item_model(std::string_view selector, int item) {
  const game::SelectorRow& row = game::selector_row(selector);
  // A row without slots has its fittings numbered by item. Elsewhere an item may stand for several
  // slots, whose pictures are joined, or for none, which leaves the model empty.
  if (row.slots == 0) return fitting_of(selector, item, Use::kPictured).picture;
  Model model;
  for (const int slot : row.slots_of(item)) model.add(fitting_of(selector, slot, Use::kPictured).picture);
  return model;
}

namespace {

/// An item's model with what it is pictured on, and from where.
std::pair<MeshParts, Portrait> item_portrait(std::string_view selector, Model model, int width, int height) {
  static const MaterialPtr showroom_paint = material_of(paint(0xd9dde3));
  // These lie scattered over the car, and mean nothing without it.
  static const std::set<std::string_view> pictured_on_a_car{"Decoratio", "DorTire", "Dovrelrool", "Fenderme",
                                                            "McQueen",   "Offroad", "Policesa",   "Rustyyy",
                                                            "TruckCode", "Zarb"};
  // Thin things on a whole car would be lost in it: they stand on the patch of body that carries them.
  static const std::set<std::string_view> pictured_on_a_panel{"Asdfe"};
  if (pictured_on_a_car.contains(selector))
    model.add(simple_car_model(CarKind::kSaloon, showroom_paint->color), kUp * kRoadLevel, 0, 0.98);
  // An empty model has no usable size or centre, so it gets no panel. The panel reaches 0.3 past
  // the item on each side: an item 0.2 wide stands on one 0.8 wide.
  if (const Bounds item_bounds = model.bounds(); pictured_on_a_panel.contains(selector) && !item_bounds.empty()) {
    const Vec3 size = item_bounds.size() + Vec3(0.6, 0, 0.6), middle = item_bounds.center();
    model.add(bevel_box(size.x, 0.08, size.z, 0.03).at(middle.x, item_bounds.min.y - 0.06, middle.z), showroom_paint);
  }
  MeshParts parts = model.parts();
  for (MeshPart& part : parts) {
    // Parts that take the car's colour have no car to take it from here. The change is made in
    // this copy of the list.
    if (part.material == paint_stand_in()) part.material = showroom_paint;
  }
  const ViewPoint view = view_point(accessory(selector).view);
  return {std::move(parts), {.width = width, .height = height, .yaw = view.yaw, .pitch = view.pitch}};
}

}  // namespace

Image item_picture(std::string_view selector, int item, int width, int height) {
  const auto [parts, portrait] = item_portrait(selector, item_model(selector, item), width, height);
  return picture_of(parts, portrait);
}

TexturePtr item_picture_texture(std::string_view selector, int item, int width, int height) {
  Model model = item_model(selector, item);
  // Checked before the portrait is made, since that may add a whole car and the model would no
  // longer be empty.
  if (model.triangle_count() == 0) return nullptr;
  auto [parts, portrait] = item_portrait(selector, std::move(model), width, height);
  return picture_texture(std::move(parts), portrait);
}

}  // namespace content
