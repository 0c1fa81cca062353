/*
 * Builds the cinema as one object in three layers: the facade with its solid walls, a lining seen
 * from within, and a hall that is a trigger and carries the film's rules, sound and player. One
 * table of boxes serves as wall model, colliders and occluders, so the three cannot drift apart.
 * The player draws into a texture that the screen shows, and the rules get references to the
 * floor's material, the two texts and the hidden buttons. The player's mode controller must exist
 * before the cinema is added, as the security camera looks it up.
 */
#include "content/city/media/cinema.h"

#include "content/city/media/screens_in_town.h"
#include "content/kit/screen/screen.h"
#include "content/kit/signs.h"
#include "content/media/films.h"
#include "engine/physics/collider.h"
#include "engine/render/occluders.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/find.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/widgets/motions.h"
#include "game/phone_media/online/cinema.h"
#include "game/player/mode_controller.h"

namespace content {
namespace {

constexpr Vec3 kHall{84, 32, 92};
constexpr double kWall = 2;
// The origin is the middle of the floor, so the hall runs from -46 at the door to 46 at the screen
// and 42 to either side. The walls stand outside these bounds.
constexpr double kFront = -kHall.z / 2, kBack = kHall.z / 2, kSide = kHall.x / 2;
// The screen has the shape 16:9. With its middle at 13.6 its lower edge is at 2.8, which leaves
// room for the number beneath it.
constexpr Vec2 kDoor{20, 13}, kScreen{38.4, 21.6};
constexpr Vec3 kScreenMiddle{0, 13.6, kBack - 2};
constexpr std::uint32_t kPlaster = 0xe6d3b0, kVelvet = 0x8e1626, kBrass = 0xe0b040, kDark = 0x1a1420;

/// The walls round the doorway and the roof, as boxes from corner to corner.
constexpr std::pair<Vec3, Vec3> kShell[] = {
    {{-kSide - kWall, 0, kFront}, {-kSide, kHall.y, kBack}},
    {{kSide, 0, kFront}, {kSide + kWall, kHall.y, kBack}},
    {{-kSide - kWall, 0, kBack}, {kSide + kWall, kHall.y, kBack + kWall}},
    {{-kSide - kWall, 0, kFront - kWall}, {-kDoor.x / 2, kHall.y, kFront}},
    {{kDoor.x / 2, 0, kFront - kWall}, {kSide + kWall, kHall.y, kFront}},
    {{-kDoor.x / 2, kDoor.y, kFront - kWall}, {kDoor.x / 2, kHall.y, kFront}},
    {{-kSide - 3, kHall.y, kFront - 3}, {kSide + 3, kHall.y + 1.5, kBack + 3}},
};

Model facade() {
  // The outer face of the front wall, at -48. Ornaments need a smaller z than this to stand out
  // from it.
  constexpr double kFace = kFront - kWall;
  Model front(box(2.4, kHall.y, 1).at(15.5, kHall.y / 2, kFace - 0.5).repeat(2, {27, 0, 0}).mirror_x(), kVelvet);
  front
      .add(box(2 * kSide + 5, 1, kHall.z + 5).at(0, kHall.y - 3, 0).where([](Vec3, Vec3 normal) {
        // Keeps the upright faces alone. The band goes round the whole building at height 29, so
        // its top and bottom would lie across the hall like a second ceiling.
        return normal.y == 0;
      }),
           kVelvet)
      .add(extrude(pointed_arch(30, 14), 2).at(0, kHall.y - 4, kFace + 0.6), kVelvet)
      .add(sheet(star(8, 2.6, 1.7)).at(0, kHall.y + 4, kFace - 0.5), night_lamp(kBrass))
      .add(bevel_box(30, 3.6, 10, 0.4).at(0, kDoor.y + 1.8, kFace - 5), kVelvet)
      .add(sphere(0.3, 5).spread(19, {1.55, 0, 0}).at(0, kDoor.y + 0.3, kFace - 10).repeat(2, {0, 3, 0}),
           lamp(0xffe6a0))
      .add(sign_board("پیاده یا با ماشین وارد شوید", 24, 2.2, {.background = 0xfff4d8, .ink = kDark, .border = false}),
           {0, kDoor.y + 1.8, kFace - 10.1})
      .add(sign_board("سینما ولمورا", 27, 7,
                      {.background = kDark, .ink = 0xffc850, .icon = "filmstrip", .depth = 0.8, .pixels = 128}),
           {0, 23, kFace - 1.2})
      .add(plane(kDoor.x - 4, 16).at(0, 0.05, kFace - 7), marking(kVelvet, 3));
  for (int film = 0; film < kFilmCount; ++film) {
    // Odd films hang on the right and even ones on the left, the first two low and the others
    // high: film 0 is at (-29, 8.5) and film 3 at (29, 21). There are four places, so a film 4
    // would land on film 2.
    const Vec3 at(film % 2 ? 29 : -29, film < 2 ? 8.5 : 21, kFace - 0.3);
    front.add(box(19.6, 11.6, 0.4).at(at), kBrass)
        .add(painted_panel(fmt::format("film poster {}", film), quad(18.4, 10.4),
                           [film](Painter& poster) { paint_poster(poster, film); }, {.pixels = 128, .lit = true}),
             at - Vec3(0, 0, 0.3));
  }
  return front;
}

/// Everything in here shines by itself, as a dark room would not show under the sun's rules.
Model interior() {
  const auto dim = [](std::uint32_t color) { return Finish(make_material({.color = rgb(color), .unlit = true})); };
  const Shape lining =
      box(kHall.x - 0.2, kHall.y - 0.2, kHall.z - 0.4).at(0, kHall.y / 2, 0).inside_out().where([](Vec3, Vec3 normal) {
        // Turned inside out, the box has normals that point into the hall. The test drops the
        // floor, which has its own tiles, and the wall on the door's side, which would close the
        // doorway. The ceiling, the sides and the wall behind the screen stay.
        return normal.y < 0.5 && normal.z < 0.5;
      });
  // The material is unlit, so the folds are painted in: the side towards the seats, at negative z,
  // is brighter than the far one.
  const Shape pleat = cylinder(1.1, 30, 5).colored_by([](Vec3 at) { return kWhite.shaded(0.75 - 0.25 * at.z); });
  // The back rest is at negative z, so a seat faces the screen. Five rows of eight on either side
  // make 80 seats and start at x = 17, which leaves an aisle almost 32 wide for cars.
  const Shape seat = bevel_box(2.2, 1, 2, 0.3).at(0, 1, 0) + bevel_box(2.2, 2.6, 0.6, 0.25).at(0, 2, -1);
  return Model(lining.gradient(kWhite, 0x606060), dim(0x2c2036))
      .add(pleat.at(kScreen.x / 2 + 2, 15, kBack - 2.5).repeat(11, {2, 0, 0}).mirror_x() +
               box(kHall.x, 2.6, 1).at(0, 30, kBack - 4),
           dim(kVelvet))
      .add(quad(kScreen.x + 1.4, kScreen.y + 1.4).at(kScreenMiddle + Vec3(0, 0, 0.2)), dim(0x050508))
      .add(capsule(0.45, 5, 6).at(kSide - 0.4, 14, 0).spread(5, {0, 0, 16}).mirror_x(), lamp(0xffc070))
      .add(seat.at(17, 0, -24).repeat(8, {2.6, 0, 0}).repeat(5, {0, 0, 7}).mirror_x(), matte(0x701420));
}

/// It keeps an eye on the player's own car.
void add_security_camera(Object& building) {
  Object& head = Model(bevel_box(1, 1, 2.4, 0.15), paint(0xf0f0f0))
                     .add(cylinder(0.35, 0.4).along_z().at(0, 0, 1.3), dark_glass())
                     .attach_child(building, "Security camera", {13, kDoor.y - 0.8, kFront - kWall - 8});
  // Read once, while the cinema is built, so the controller's list has to be filled by then.
  head.add<cam_follow_rotate>().Target = Ref(find<ManagePlayercontroler>())->Level_objs[ManagePlayercontroler::kOwnCar];
}

screen::Node film_controls(Sinama_Script& cinema) {
  using namespace screen;
  // Holding the next button calls one method and letting go calls the other. The reference is
  // tested first, because the buttons are on a canvas of their own and may outlast the hall.
  const auto on_hold = [rules = Ref(cinema)](bool held) {
    if (rules) held ? rules->Jelobordan_video_Down_Click() : rules->SetDefultspeed_video_up_Click();
  };
  const Node buttons = row(
      {round_button("skip-previous", "قبلی", calls(cinema, &Sinama_Script::Preview_Video_Click)).named("PreviousFilm"),
       round_button("skip-next", "بعدی / تند", calls(cinema, &Sinama_Script::Next_Video_Click))
           .on_hold(on_hold)
           .named("NextFilm")});
  return canvas("Cinema controls", theme::kHudOrder + 1, {buttons.left_to_right().gap(8).at(kTopRight, {120, 290})})
      .hidden();
}

}  // namespace

void add_cinema(const Pose& pose) {
  Object& building = create_object("Cinema", pose);
  Model outside = facade();
  // Its walls hide the hall, and what stands behind them, from all but those who look in at the door.
  std::vector<Occluders::Box> walls;
  for (const auto& [corner, opposite] : kShell) {
    outside.add(box_between(corner, opposite), kPlaster);
    // The first corner must be the lower one on all three axes, or the size turns negative. The
    // left wall, from (-44, 0, -46) to (-42, 32, 46), gets the size (2, 32, 92) and the middle
    // (-43, 16, 0).
    building.add<BoxCollider>(opposite - corner, (corner + opposite) / 2);
    walls.push_back({.center = (corner + opposite) / 2, .size = opposite - corner});
  }
  building.add<Occluders>(std::move(walls));
  outside.attach(building);
  add_security_camera(building);
  interior().attach(building.add_child("Interior")).max_distance = 150;

  Object& hall = building.add_child("Hall").set_layer(kPassedLayer);
  hall.add<BoxCollider>(kHall, kUp * kHall.y / 2).set_trigger();
  hall.add<DownloadAll>();
  auto& cinema = hall.add<Sinama_Script>();
  // add_film_player puts the sound and the player on the hall itself and returns the texture that
  // the screen shows.
  add_lit_face(hall, "Screen", kScreen, kScreenMiddle, add_film_player(hall));
  cinema.Material_Theater_Floor = make_material({.color = rgb(0x503060), .unlit = true, .decal = 3});
  // A checkerboard of 12 by 13 tiles: column plus row, odd or even, picks the shade. Adding kSide
  // and kBack makes the coordinates start at 0; without that the cast would round towards zero
  // from both sides and merge the two tiles next to the middle. The 12 and 13 must match in both
  // places.
  const Shape tiles = plane(kHall.x, kHall.z, 12, 13).faces_colored_by([](Vec3 at, Vec3) {
    return kWhite.shaded(
        (static_cast<int>((at.x + kSide) / kHall.x * 12) + static_cast<int>((at.z + kBack) / kHall.z * 13)) % 2 ? 0.7
                                                                                                                : 0.5);
  });
  Model(tiles, cinema.Material_Theater_Floor).attach_child(hall, "Floor", kUp * 0.05);
  // Hung 0.3 in front of the screen, so that the picture does not cover the words.
  cinema.Txt_Statuse_Cinama = hall.add_child("Status", kScreenMiddle - Vec3(0, 0, 0.3))
                                  .add<TextMesh>("", TextMeshStyle{.size = 2.6, .box = kScreen - 6.0});
  cinema.Txt_Number_Cinama = hall.add_child("Number", {0, 1.3, kScreenMiddle.z - 0.3})
                                 .add<TextMesh>("", TextMeshStyle{.size = 1.8, .color = rgb(kBrass)});
  cinema.Obj_Btn_ControlSinama = {film_controls(cinema).object()};
}

}  // namespace content
