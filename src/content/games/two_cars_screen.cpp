/*
 * Builds the two-car game as a small world of its own, high above the city, with a camera that
 * sees nothing else and a touch area for each car. two_cars_screen creates the round first,
 * because build_road stores the space, materials, cars and obstacles in it, and the tap areas keep
 * a Ref to it. The road is a separate object rather than a child of the screen, so the round's
 * Space_temp_game is the link between them.
 */
#include "content/games/game_screens.h"
#include "content/kit/painter.h"
#include "content/sounds/car_noises.h"
#include "content/sounds/games.h"
#include "content/vehicles/models/car_model.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "game/group_games/game_list.h"
#include "game/group_games/rounds/two_cars.h"

namespace content {
namespace {

using namespace screen;
using Road = Tir_Maniger_Race2car;

constexpr int kRoadLayer = 21;  ///< all that the game's camera sees
constexpr double kHeightOverCity = 4000;
constexpr Color kCarColors[] = {rgb(0xff4560), rgb(0x25c4ff)};
constexpr Color kNight = rgb(0x120a26);
// The length is a whole number of markings, so the road ends on a full repeat of its texture.
constexpr double kRoadWidth = 26, kRoadLength = 16 * Road::kMarkingLength, kRoadMiddle = 80;

/// One repeat of the road, with each car's half edged in its colour.
TexturePtr markings() {
  return painted_texture(
      256, 128,
      [](Painter& road) {
        road.fill(0x2b2d42);
        // The dashes fill 64 of the 128 rows, which makes each gap as long as its dash once the
        // texture repeats.
        for (const double x : {67, 185}) road.rect({x, 0, 4, 64}, 0xc9cde6);
        for (const double x : {123, 130}) road.rect({x, 0, 3, 128}, 0xffd040);
        for (const int side : {0, 1}) {
          // The car's colour covers half of the white strip, giving a kerb that alternates. The
          // right one starts at 246 and ends flush with the edge at 256.
          road.rect({side * 246.0, 0, 10, 128}, kWhite).rect({side * 246.0, 0, 10, 64}, kCarColors[side]);
        }
      },
      {.repeat = true});
}

/// Towers with lit windows along both sides.
Model skyline() {
  Model town;
  Random dice(5);
  for (const int side : {0, 1}) {
    // From -10 in steps of 17 up to 194, this makes 13 towers a side. Their centres are at least
    // 27 from the middle and they are 12 wide, so they stay 21 away, clear of the road's edge at
    // 13.
    for (double z = -10; z < 200; z += 17) {
      const double height = dice.real(8, 26), x = (side ? 1 : -1) * dice.real(27, 40);
      town.add(box(12, height, 12).standing().at(x, 0, z).gradient(0x191233, 0x40307c), lamp(kWhite, 0.6));
      // A band of light every 4 units: a tower 20 high gets five, at 3, 7, 11, 15 and 19. The
      // extra 0.2 of width lifts the bands off the walls, which would otherwise flicker through
      // them.
      town.add(box(12.2, 0.5, 12.2).at(x, 3, z).repeat(static_cast<int>(height / 4), kUp * 4),
               lamp(lerp(kCarColors[side], kWhite, dice.real(0, 0.4))));
    }
  }
  return town;
}

/// Pale, to take a tint.
Model roadblock() {
  // The material is unlit, so the shading has to be in the colours: 1 on top, 0.75 on the sides
  // and 0.5 underneath.
  const auto lit_from_above = [](Vec3, Vec3 normal) { return kWhite.shaded(0.75 + 0.25 * normal.y); };
  const Shape block = bevel_box(4.4, 3, 3.2, 0.4).standing().faces_colored_by(lit_from_above);
  const Shape stripes = box(0.6, 2, 3.3).turned(0, 0, -25).at(0, 1.5, 0).spread(3, kRight * 1.25);
  return {block + stripes.colored(0x181820), make_material({.unlit = true, .fog = 0})};
}

void build_road(Road& road) {
  // Without a main camera the road is placed above the origin.
  const Camera* city_view = main_camera();
  // Straight above the player, where the city stays loaded as it is.
  const Vec3 below = city_view ? city_view->object().position() : Vec3();
  Object& space = create_object("Two cars' road", {below + kUp * kHeightOverCity}).set_layer(kRoadLayer);
  road.Space_temp_game = space;

  const Lens lens{.field_of_view = 50,
                  .near_clip = 2,
                  .far_clip = 400,
                  .layer_mask = 1u << kRoadLayer,
                  .clear = Lens::Clear::kColor,
                  .background = kNight};
  // From 27 up and 27 back, tilted down 29 degrees, the middle of the picture meets the road at 27
  // / tan 29° - 27, about 22 units ahead of the cars.
  space.add_child("View", {0, 27, -27}, {29, 0, 0}).add<Camera>(lens).depth = 10;

  road.Material_Rndcolor_Land = make_material({.color = kNight, .unlit = true, .fog = 0});
  road.Light_12 = make_material({.texture = markings(), .unlit = true, .fog = 0});
  // The texture coordinate runs from 0 to 16 along the road, which is why the markings are made to
  // repeat.
  const Shape lanes = plane(kRoadWidth, kRoadLength).uv_rect({0, 0}, {1, kRoadLength / Road::kMarkingLength});
  // The ground begins where the road ends, at 13, and is mirrored to the other side, so the two
  // surfaces never overlap.
  Model(plane(240, kRoadLength).at(120 + kRoadWidth / 2, 0, kRoadMiddle).mirror_x(), road.Material_Rndcolor_Land)
      .add(lanes.at(0, 0, kRoadMiddle), road.Light_12)
      .add(skyline())
      .attach(space);

  for (const int car : {0, 1}) {
    road.cars[car] = Model(simple_car_model(CarKind::kCoupe, kCarColors[car]))
                         .add(blob_shadow(4, 8.5))
                         .attach_child(space, fmt::format("Car_{}", car + 1), {road.lane_of(car), 0, 0});
  }
  const Model block = roadblock();
  // A fixed pool of ten, built once and left inactive until the round needs them.
  for (int i = 0; i < 10; ++i)
    road.Pool_Tirs.emplace_back(block.attach_child(space, "Obstacle").set_active(false).add<Tir_Move_race2car>());
}

/// A half of the screen, which acts as the finger comes down.
Node tap_area(Road& road, int car) {
  const auto move = [road = Ref(road), car](bool down) {
    if (down) road->Move_Cars_UiClick(car == 0);
  };
  // The button has no click action, as on_hold below does the work on the way down. The release
  // arrives as false and is ignored.
  const Node hint = round_button("swap-horizontal", "تغییر خط", {}, 130).color(kCarColors[car].with_alpha(0.8));
  hint.on_hold(move).named(fmt::format("MoveCar{}", car + 1)).key(car ? "Right" : "Left").key(car ? "D" : "A");
  const Node half = stack({hint.at(car ? kBottomRight : kBottomLeft, {50, 50})}).fill();
  return half.with<ui::TouchArea>(
      [&](ui::TouchArea& area) { area.pressed.connect([move](const ui::Pointer&) { move(true); }); });
}

}  // namespace

Node two_cars_screen(GameForm& form, bool alone) {
  const Node root = layer("Two cars");
  auto& road = root.object().add<Road>();
  form.round = road;
  road.alone = alone;
  road.crash_sound = sounds::crash(0);
  road._audioClip_Move_Car = {sounds::lane_change(0), sounds::lane_change(1), sounds::lane_change(2)};
  add_music(road, RACE2CAR_GAME);
  build_road(road);
  const Node seconds = title("+").font_size(44).ref(road.Text_Shomareshgar_race2car);
  return root.add({row({tap_area(road, 1), tap_area(road, 0)}).gap(0).fill(),
                   chip({icon("timer", 40).color(theme::kAccent), seconds}).at(kTopLeft)});
}

}  // namespace content
