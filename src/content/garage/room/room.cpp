/*
 * Assembles the garage's surroundings and the buttons that change them. A table pairs each
 * backdrop's button with the functions that give its model and light; the room is filled from it
 * in order, and the buttons are made in the same order, so a button's number is also the
 * backdrop's index. Models are built when their object is first shown, which spares the places
 * nobody picks. Add the room before its buttons, since they look up the `Garage_Maniger` that it
 * creates. The floor and wall helpers here serve the backdrops.
 */
#include "content/garage/room/room.h"

#include <fmt/format.h>

#include "content/garage/room/backdrops.h"
#include "content/kit/effects.h"
#include "content/kit/screen/choices.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "game/foundation/layers_and_tags.h"
#include "game/tuning/garage_room.h"

namespace content {
namespace {

using namespace screen;

Environment workshop_light() {
  return {
      .sky = {.zenith = rgb(0x7f8ea6), .horizon = rgb(0xd9dde4), .ground = rgb(0x3a3c42), .sun_size = 0, .clouds = 0.8},
      .to_sun = {0.45, 0.8, 0.4},
      .sunlight = rgb(0x7a7466),
      .ambient = rgb(0xaeb0b8)};
}

Environment courtyard_light() { return {.to_sun = {0.55, 0.7, 0.45}, .ambient = rgb(0xa8acb6)}; }

Environment rooftop_light() {
  Environment night = night_environment();
  night.to_sun = {0.3, 0.7, 0.6};
  night.sunlight = rgb(0x4a5068);
  night.ambient = rgb(0x565c7c);
  // Set before the fog, which copies this colour so that distant towers fade into the sky.
  night.sky.horizon = rgb(0x46306a);
  night.fog = {.on = true, .color = night.sky.horizon, .start = 60, .end = 700};
  return night;
}

Environment oasis_light() {
  Environment evening = sunset_environment();
  evening.to_sun = {0.9, 0.25, -0.1};
  evening.ambient = rgb(0xa8949a);
  evening.fog = {.on = true, .color = evening.sky.horizon, .start = 60, .end = 900};
  return evening;
}

struct Backdrop {
  const char* label;
  const char* icon;
  Color top, bottom;  ///< of its button
  Model (*model)();
  Environment (*light)();
};

constexpr Backdrop kBackdrops[] = {
    {"کارگاه", "wrench", rgb(0x8a4a36), rgb(0x22303a), workshop_model, workshop_light},
    {"حیاط ایرانی", "castle", rgb(0x2f8fd4), rgb(0xb08a52), courtyard_model, courtyard_light},
    {"بام شهر در شب", "city", rgb(0x12183c), rgb(0x7a2c8a), rooftop_model, rooftop_light},
    {"غروب کویر", "weather-sunset", rgb(0x6a4a8c), rgb(0xd8742c), oasis_model, oasis_light}};
// Rows of the table above that have a roof of their own. Reordering the table means changing these
// too.
constexpr int kWorkshop = 0, kRooftop = 2;

Object& add_when_shown(Object& parent, std::string_view name, Model (*model)()) {
  // Inactive from the start, so that nothing is built until the object is switched on. The name is
  // copied into the callback, which runs after the caller's view may have ended.
  Object& object = parent.add_child(name).set_active(false);
  object.add<BuildWhenShown>(
      [name = "garage " + std::string(name), model](Object& shown) { shared_model(name, model).attach(shown); });
  return object;
}

}  // namespace

void line_wall(Model& room, Wall side, const Model& furnishing) {
  // Relies on the order of `Wall`: its value counts quarter turns, so `kBehind`, 2, gives 180
  // degrees. The same yaw places the furnishing and turns it to face the middle.
  const double yaw = 90 * static_cast<int>(side);
  room.add(furnishing, euler(0, yaw, 0) * kForward * kRoomReach, yaw);
}

Shape flagged_floor(double reach, int flags_across, Tint even, Tint odd, double edge_shade) {
  // With a reach of 22 and 22 flags a flag is 2 wide, and the first one's centre is at −21.
  const double flag = 2 * reach / flags_across;
  Random random(7);
  Shape floor;
  for (int row = 0; row < flags_across; ++row) {
    for (int column = 0; column < flags_across; ++column) {
      floor += plane(flag, flag)
                   .at((column + 0.5) * flag - reach, 0, (row + 0.5) * flag - reach)
                   .colored(((row + column) % 2 ? odd : even).shaded(random.real(0.96, 1)));
    }
  }
  return floor.colored_by(
      [=](Vec3 place) { return kWhite.shaded(lerp(1, edge_shade, smooth_step(4, reach * 1.15, length(place)))); });
}

Shape floor_ring(double inner_radius, double outer_radius, int sides) {
  return surface(sides, 1, [=](double u, double v) {
    // The 0.01 keeps the ring off the floor's own plane. An inner radius of 0 gives a full disc.
    return euler(0, 360 * u, 0) * Vec3{0, 0.01, lerp(outer_radius, inner_radius, v)};
  });
}

void add_garage_room() {
  Object& room = create_object("Garage room").set_tag(kLandTag);
  // Ten thick and centred at −5, which puts its top at y = 0.
  room.add<BoxCollider>(Vec3{200, 10, 200}, Vec3{0, -5, 0});
  Garage_Maniger& rules = room.add<Garage_Maniger>();
  auto& backdrops = rules._Type_OBjGarage_And_Skyboxes;
  for (const Backdrop& backdrop : kBackdrops)
    backdrops.push_back(
        {add_when_shown(room, fmt::format("Place {}", backdrops.size()), backdrop.model), backdrop.light()});
  // After the loop, since it needs the entries. As children of their backdrops, the roofs vanish
  // with them; the weather hangs on the room and can go with any place.
  rules.RooF_Obj = add_when_shown(*backdrops[kWorkshop].Obj_Garage, "Roof", workshop_roof_model);
  rules.RooF_Obj1 = add_when_shown(*backdrops[kRooftop].Obj_Garage, "Canopy", rooftop_canopy_model);
  rules.Particle_Rain = add_particles(room, "Rain", kRainfall, {}, -kUp).object().set_active(false);
  rules.Particle_Snow = add_particles(room, "Snow", kSnowfall, {}, -kUp).object().set_active(false);
}

Node room_choices() {
  Garage_Maniger& room = *Ref(find<Garage_Maniger>());
  // The callbacks below keep a reference to the room, which must live as long as the buttons.
  Nodes places;
  for (const Backdrop& backdrop : kBackdrops) {
    const Node place = tile(backdrop.icon, backdrop.label).height(150).ink(theme::kText).bold().color(backdrop.top);
    place.get<ui::Image>().bottom_color = backdrop.bottom;
    places.push_back(place);
  }
  const Nodes weathers{tile("weather-sunny", "صاف"), tile("weather-pouring", "باران"), tile("weather-snowy", "برف")};
  return column({note("پس‌زمینه"),
                 choices("Backdrop", 2, places, calls(room, &Garage_Maniger::Change_Garage_Click),
                         [&room] { return room.Get_Save(); }),
                 note("آب و هوا"),
                 choices("Weather", 3, weathers, calls(room, &Garage_Maniger::Change_RainAndSnow_Click),
                         Garage_Maniger::Get_Save_RainAndSnow)});
}

}  // namespace content
