/*
 * Builds household goods and machines out of simple solids and lists them by name in one table.
 * Every builder has the same signature, and several ignore the colour because their materials are
 * fixed. Small helpers set four legs under a piece and lay flat details on its front. Sizes are
 * written out in each builder, so a part that rests on another has to be moved along with it.
 */
#include "content/accessories/cargo/goods.h"
#include "content/accessories/families/pieces.h"

namespace content {
namespace {

constexpr std::uint32_t kEnamel = 0xe9edf0, kSteel = 0x8b9098, kWalnut = 0x7a4a26;

// One leg is centred on a corner of width by depth and mirrored twice to make four, so the outer
// sides stand 0.035 beyond that size.
Shape legs(double width, double depth, double height) {
  return block(0.07, height, 0.07).at(width / 2, 0, depth / 2).mirror_x().mirror_z();
}

/// On the front of something that deep.
Shape on_face(const Shape& flat_shape, double y, double depth) {
  // The extra 0.006 keeps the detail clear of the surface behind it, since two faces in one plane
  // would flicker. Callers layer details by passing a slightly larger depth.
  return flat_shape.facing(kForward).at(0, y, depth / 2 + 0.006);
}

Model seat(double width, Color color) {
  // A width of 1.9 gives 3 cushions and 0.9 gives 1. The width must be at least 0.35, or the count
  // rounds to zero and the divisions below break. Cushions are spaced wider than they are: for 1.9
  // they are 0.53 wide and 0.57 apart, which leaves a visible gap.
  const int cushions = round_to_int(width / 0.7);
  return Model(bevel_box(width, 0.9, 0.24, 0.07).standing().at(0, 0, -0.36) +
                   bevel_box(0.22, 0.6, 0.9, 0.07).standing().at(width / 2, 0, 0).mirror_x() + block(width, 0.24, 0.86),
               color.shaded(0.7))
      .add(block((width - 0.3) / cushions, 0.17, 0.7)
               .at(0, 0.24, 0.1)
               .spread(cushions, {(width - 0.2) / cushions, 0, 0}),
           lerp(color, kWhite, 0.25));
}

Model chair(Color color) {
  return Model(legs(0.48, 0.48, 0.5) + block(0.06, 0.6, 0.06).at(0.24, 0.5, -0.24).mirror_x() +
                   box(0.5, 0.12, 0.04).at(0, 0.8, -0.24).repeat(2, {0, 0.22, 0}),
               wood(kWalnut))
      .add(block(0.56, 0.07, 0.56).at(0, 0.5, 0), color);
}

// The top lies on the floor and the legs rise from it, so the table is carried upside down.
Model table(Color) { return {block(1.4, 0.08, 1.8) + legs(1.2, 1.6, 0.95), wood()}; }

Model mattress(Color color) {
  return Model(rounded_box(1.6, 0.28, 2.2, 0.1, 1).standing(), kIvory)
      .add(block(1.61, 0.285, 0.14).spread(5, {0, 0, 0.4}), color);
}

Model fridge(Color) {
  return Model(bevel_box(0.85, 1.8, 0.8, 0.05).standing(), plastic(kEnamel))
      .add(on_face(quad(0.85, 0.025), 1.2, 0.8) + box(0.05, 0.34, 0.05).at(0.3, 0.92, 0.42).repeat(2, {0, 0.52, 0}),
           0x4a4d54);
}

// The glass is placed for a depth of 0.81, which puts it 0.005 in front of the steel disc; its
// smaller radius leaves a steel ring 0.08 wide.
Model washer(Color) {
  return Model(block(0.85, 1, 0.8), plastic(kEnamel))
      .add(on_face(disc(0.32, 10), 0.44, 0.8) + on_face(quad(0.75, 0.1), 0.89, 0.8), kSteel)
      .add(on_face(disc(0.24, 10), 0.44, 0.81), dark_glass(0x1d4f7a));
}

Model stove(Color) {
  return Model(block(0.9, 0.9, 0.8) + block(0.9, 1.15, 0.05).at(0, 0, -0.38), plastic(kEnamel))
      .add(cylinder(0.12, 0.04, 6).at(0.22, 0.92, 0.18).mirror_x().mirror_z() + on_face(quad(0.68, 0.42), 0.38, 0.8) +
               on_face(disc(0.04, 5).spread(4, {0.18, 0, 0}), 0.76, 0.8),
           kCoal);
}

Model television(Color) {
  // The screen is shifted 0.08 to one side so that its other edge, at -0.23, leaves room for the
  // knobs at -0.34.
  return Model(block(0.9, 0.7, 0.6), wood(kWalnut))
      .add(on_face(sheet(rounded_rect(0.62, 0.54, 0.1, 2)).at(0.08, 0, 0), 0.35, 0.6), lamp(0x6fb0d8, 0.7))
      .add(rod({0, 0.7, 0}, {0.3, 1.15, 0}, 0.014, 3).mirror_x() +
               on_face(disc(0.05, 6).at(-0.34, 0, 0).spread(2, {0, 0.18, 0}), 0.42, 0.6),
           kSteel);
}

Model loudspeaker(Color color) {
  // Drawn twice: the full-size glowing cones lie behind, and dark ones at 0.78 of the size cover
  // all but a glowing edge.
  const auto cones = [](double share) { return disc(0.25 * share, 10) + disc(0.14 * share, 8).at(0, 0.46, 0); };
  return Model(block(0.62, 1.05, 0.55), kCoal)
      .add(on_face(cones(1), 0.34, 0.55), lamp(color))
      .add(on_face(cones(0.78), 0.34, 0.56), 0x33363c);
}

/// The evaporative cooler of every Iranian roof.
Model air_cooler(Color) {
  // The slats are laid on the front and then ringed round to all four sides. This fits only while
  // the body is as wide as it is deep.
  const Shape slats = on_face(quad(0.85, 0.05).spread(7, {0, 0.11, 0}), 0.62, 1.1).ring(4);
  return Model(block(1.1, 1.1, 1.1).at(0, 0.05, 0), 0xdfe6ea)
      .add(slats + block(1.14, 0.08, 1.14).repeat(2, {0, 1.1, 0}) + legs(1.08, 1.08, 1.15), 0x2f86c4);
}

Model water_tank(Color color) {
  return Model(capsule(0.55, 2, 10).along_z().standing(), plastic(color))
      .add(cylinder(0.565, 0.07, 10).along_z().standing().spread(2, {0, 0, 0.8}) +
               cylinder(0.18, 0.14, 6).at(0, 1.12, 0),
           kCoal);
}

Model wardrobe(Color) {
  // The doors are placed one by one because their materials differ; only the knobs can be
  // mirrored.
  return Model(block(1.3, 1.7, 0.6) + block(1.42, 0.08, 0.7).at(0, 1.7, 0), wood(kWalnut))
      .add(on_face(quad(0.5, 1.4).at(0.32, 0, 0), 0.88, 0.6), chrome(0xaebfd0))
      .add(on_face(quad(0.5, 1.4).at(-0.32, 0, 0), 0.88, 0.6), wood(0xa9713f))
      .add(bead(0.05).at(0.05, 0.9, 0.33).mirror_x(), gold());
}

Model piano(Color) {
  // The white keys are a single slab whose top is at 0.77, and the black keys are flat planes 0.01
  // above it.
  return Model(block(1.7, 1.3, 0.45) + block(1.7, 0.14, 0.4).at(0, 0.6, 0.4) +
                   block(0.1, 0.6, 0.1).at(0.78, 0, 0.52).mirror_x(),
               paint(kCoal))
      .add(block(1.5, 0.03, 0.32).at(0, 0.74, 0.43), kIvory)
      .add(plane(0.05, 0.18).at(0, 0.78, 0.35).spread(11, {0.13, 0, 0}), kCoal);
}

Model bathtub(Color) {
  // The water is stretched by the same 1.9 as the tub, and its radius of 0.46 stays inside the
  // wall, which is about 0.49 at that height.
  return Model(lathe({{0.3, 0}, {0.5, 0.55}, {0.56, 0.6}, {0.45, 0.58}}, 10).scaled(1, 1, 1.9), plastic(kEnamel))
      .add(cylinder(0.46, 0.02, 10).scaled(1, 1, 1.9).at(0, 0.52, 0), 0x5ab8ee)
      .add(bent_tube({{0, 0.5, -1}, {0, 1.4, -1}, {0, 1.35, -0.6}}, 0.03) + cone(0.14, 0.1, 6).at(0, 1.3, -0.6),
           chrome());
}

Model kennel(Color color) {
  // The ridge stops at 0.01 from the middle, so its mirror image is a separate point. The roof
  // boards are turned 38 degrees to follow the gable, which rises 0.4 over 0.49.
  return Model(extrude(mirrored({{0.5, 0}, {0.5, 0.7}, {0.01, 1.1}}), 1.2), wood())
      .add(box(0.8, 0.06, 1.35).turned(0, 0, -38).at(0.3, 0.9, 0).mirror_x(), color)
      .add(on_face(sheet(pointed_arch(0.46, 0.68, 2)), 0, 1.2), kCoal);
}

Model generator(Color color) {
  return Model(block(0.6, 0.2, 0.85).at(0, 0.42, 0), plastic(color))
      .add(cylinder(0.2, 0.75, 6).along_z().standing(), kSteel)
      .add(rim(rectangle(0.7, 0.68), 0.04, 0.04).standing().spread(2, {0, 0, 0.9}), kCoal);
}

Model dish(Color) {
  // The bowl is drawn opening upwards with its arm and receiver on the axis, so one turn tilts
  // them together. It is a thin shell and needs both sides drawn.
  const Shape bowl = lathe({{0, 0}, {0.3, 0.05}, {0.55, 0.2}}, 10).two_sided() + rod({}, kUp * 0.5, 0.02, 3) +
                     bead(0.06).at(0, 0.5, 0);
  return Model(bowl.turned(55, 0, 0).at(0, 0.6, 0), kEnamel).add(frustum(0.16, 0.05, 0.6, 5).standing(), kSteel);
}

Model solar_panel(Color) {
  // Panel and cells go through the same tilt, so the cells stay 0.005 above the panel. The tilt
  // raises the back: at z = -0.4 the panel's middle is at about 0.32, and the strut 0.3 high meets
  // its underside.
  const auto tilted = [](const Shape& shape) { return shape.turned(18, 0, 0).at(0, 0.2, 0); };
  return Model(tilted(box(1.7, 0.05, 0.95)) + block(1.4, 0.3, 0.05).at(0, 0, -0.4), 0xb9bec6)
      .add(tilted(plane(0.37, 0.42).at(0, 0.03, 0).spread(4, {0.41, 0, 0}).spread(2, {0, 0, 0.46})),
           dark_glass(0x15306e));
}

Model wheelbarrow(Color color) {
  // The tray widens upwards to 0.8 by 1.12, and the dark plane just above its top at 0.76 leaves a
  // coloured border. The long rods start at the wheel's centre.
  return Model(block(0.5, 0.36, 0.7).tapered(1.6, 1.6).at(0, 0.4, 0), plastic(color))
      .add(plane(0.72, 1).at(0, 0.765, 0), color.shaded(0.4))
      .add((rod({0.08, 0.22, 0.65}, {0.32, 0.62, -1.05}, 0.03, 4) + rod({0.24, 0.5, -0.4}, {0.26, 0, -0.45}, 0.03, 4))
                   .mirror_x() +
               cylinder(0.22, 0.1, 8).along_x().at(0, 0.22, 0.65),
           kCoal);
}

Model cement_mixer(Color) {
  // The profile ends at height 0.6, below the lip at 0.95, which makes the mouth a hollow.
  return Model(
             lathe({{0, 0}, {0.42, 0.05}, {0.5, 0.45}, {0.27, 0.95}, {0, 0.6}}, 8).turned(40, 0, 0).at(0, 0.55, -0.25),
             plastic(kOrange))
      .add(legs(0.8, 0.7, 0.75) + box(0.95, 0.08, 0.8).at(0, 0.5, 0), kCoal);
}

Model shovel(Color color) {
  return Model(rod({0, 0.08, -0.9}, {0, 0.08, 0.5}, 0.035, 4) + box(0.24, 0.05, 0.05).at(0, 0.08, -0.9), wood(0xc99a5b))
      .add(extrude_up({{-0.19, 0.45}, {0.19, 0.45}, {0.17, 0.8}, {0, 0.98}, {-0.17, 0.8}}, 0.04).at(0, 0.06, 0), color);
}

Model sand_track(Color color) {
  return Model(block(0.46, 0.07, 1.7), color).add(block(0.34, 0.1, 0.07).spread(6, {0, 0, 0.26}), color.shaded(0.5));
}

Model searchlight(Color color) {
  return Model(block(0.08, 0.3, 0.08), kCoal)
      .add(lamp_unit(LensShape::kRound, 0.44, 0xfff3c8, plastic(color), 0.26), {0, 0.42, 0.13});
}

Model billboard(Color color) {
  // The sign is built once and added on both sides, turned by 90 degrees each way, so the board
  // runs along z and is read from left and right.
  const Model face =
      sign_board("بار می‌بریم", 2, 0.8, {.background = color, .ink = ink_on(color), .icon = "truck"});
  return Model(block(0.08, 1.02, 2.06), kCoal).add(face, {0.045, 0.6, 0}, -90).add(face, {-0.045, 0.6, 0}, 90);
}

// These names are written in the row strings that packed() splits, so a name must not contain a
// space, "+", "*" or "^". The lambdas capture nothing and so convert to the plain function pointer
// in Good.
constexpr Good kGoods[] = {{"sofa", [](Color color) { return seat(1.9, color); }},
                           {"armchair", [](Color color) { return seat(0.9, color); }},
                           {"chair", chair},
                           {"table", table},
                           {"mattress", mattress},
                           {"fridge", fridge},
                           {"washer", washer},
                           {"stove", stove},
                           {"television", television},
                           {"loudspeaker", loudspeaker},
                           {"cooler", air_cooler},
                           {"tank", water_tank},
                           {"wardrobe", wardrobe},
                           {"piano", piano},
                           {"bathtub", bathtub},
                           {"kennel", kennel},
                           {"generator", generator},
                           {"dish", dish},
                           {"solar", solar_panel},
                           {"wheelbarrow", wheelbarrow},
                           {"mixer", cement_mixer},
                           {"shovel", shovel},
                           {"track", sand_track},
                           {"searchlight", searchlight},
                           {"billboard", billboard}};

}  // namespace

std::span<const Good> furniture_and_machines() { return kGoods; }

}  // namespace content
