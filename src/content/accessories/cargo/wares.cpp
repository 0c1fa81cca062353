/*
 * Builds models of goods from simple shapes and lists them under short names in a constant table,
 * which callers get as a span. A builder takes a colour and returns a new Model, usually the body
 * first and then details in materials of their own. Many details are made a little larger than the
 * body they cover, so that their faces show instead of sharing a plane with it. Builders that
 * leave the parameter unnamed look the same whatever colour is passed, and the two that serve
 * several goods are wrapped in small lambdas. Nothing here keeps state, so the order of calls does
 * not matter.
 */
#include "content/accessories/cargo/goods.h"
#include "content/accessories/families/pieces.h"

namespace content {
namespace {

constexpr std::uint32_t kPine = 0xc99a5b, kStrap = 0x3a2a1e;

/// A cord or a hoop round a block, across its length.
Shape strap(double width, double height, double thickness = 0.05) {
  // Callers may pass the size of the block itself. The margin leaves 0.01 on either side and 0.01
  // on top, so a 0.62 by 0.28 suitcase gets a strap of 0.64 by 0.29. Without it the faces would
  // coincide and flicker.
  return block(width + 0.02, height + 0.01, thickness);
}

Model suitcase(Color color) {
  return Model(bevel_box(0.62, 0.28, 0.86, 0.05).standing(), color)
      .add(strap(0.62, 0.28).spread(2, {0, 0, 0.46}) + box(0.08, 0.04, 0.22).at(0.34, 0.15, 0), kStrap);
}

Model backpack(Color color) {
  // The pocket reaches from 0.14 to 0.26 in z while the bag's face is at 0.16, so its back is
  // buried and no gap can show.
  return Model(rounded_box(0.48, 0.66, 0.32, 0.1, 1).standing(), color)
      .add(block(0.32, 0.26, 0.12).at(0, 0.08, 0.2), color.shaded(0.55))
      .add(cylinder(0.1, 0.58, 6).along_x().at(0, 0.73, 0), kSand);
}

Model crate(Color) {
  // One diagonal at x 0.3, just outside the block's side at 0.29, is mirrored to brace the
  // opposite side as well.
  const Shape brace = beam({0.3, 0.03, -0.27}, {0.3, 0.53, 0.27}, 0.03, 0.08).mirror_x();
  return Model(block(0.58, 0.56, 0.58), wood(kPine))
      .add(strap(0.6, 0.57, 0.08).spread(2, {0, 0, 0.52}) + brace, wood(0x8a5f30));
}

Model carton(Color color) {
  // Single pieces pass right through the carton to show on opposite faces: the tape is 0.01 longer
  // than the box, and the label 0.01 wider.
  return Model(block(0.6, 0.44, 0.62), 0xbf955e)
      .add(block(0.1, 0.445, 0.63), kIvory)
      .add(box(0.61, 0.14, 0.22).at(0, 0.2, 0.1), color);
}

Model barrel(Color color) {
  // The hoops are spread evenly about 0.41, half the barrel's height, which puts them at 0.24 and
  // 0.58. They have eight sides like the barrel, so the margin between the two stays even all
  // round.
  return Model(cylinder(0.29, 0.82, 8).standing(), plastic(color))
      .add(cylinder(0.305, 0.05, 8).at(0, 0.41, 0).spread(2, {0, 0.34, 0}), color.shaded(0.5));
}

Model cask(Color) {
  // The profile is a list of radius and height. Its last point drops from the rim at 0.74 to 0.72
  // on the axis, which closes the cask with a slightly sunken lid.
  return Model(lathe({{0.22, 0}, {0.31, 0.24}, {0.31, 0.5}, {0.22, 0.74}, {0, 0.72}}, 8), wood())
      .add(lathe({{0.315, 0.2}, {0.315, 0.26}}, 8).repeat(2, {0, 0.28, 0}), kCoal);
}

Model jerrycan(Color color) {
  // The first mirror turns one beam into an X, and the second copies that X to the other side, so
  // one beam becomes four.
  const Shape cross = beam({0.115, 0.1, -0.16}, {0.115, 0.42, 0.16}, 0.02, 0.04).mirror_z().mirror_x();
  return Model(extrude_x({{-0.24, 0}, {0.24, 0}, {0.24, 0.46}, {0.1, 0.6}, {-0.24, 0.6}}, 0.22), plastic(color))
      .add(cross + box(0.05, 0.05, 0.24).at(0, 0.65, -0.08) + box(0.09, 0.12, 0.09).at(0, 0.58, 0.19),
           color.shaded(0.5));
}

Model gas_bottle(Color color) {
  // The collar is an open wall without thickness, so it has to be two-sided for its inner face to
  // be seen.
  return Model(lathe({{0.22, 0}, {0.24, 0.5}, {0.17, 0.63}, {0, 0.67}}, 8, 70), plastic(color))
      .add(lathe({{0.12, 0.63}, {0.13, 0.8}}, 6).two_sided(), 0x8b9098);
}

Model churn(Color) {
  return {lathe({{0.23, 0}, {0.23, 0.5}, {0.12, 0.64}, {0.12, 0.72}, {0.17, 0.76}, {0, 0.8}}, 8), metal()};
}

Model melon(Color) {
  const auto striped = [](Vec3 at, Vec3) {
    // Ten sectors of 36 degrees take turns, one for each of the ellipsoid's ten sides. The angle
    // is wrapped to 0..360 first, because the cast cuts towards zero and would merge the sectors
    // on both sides of 0 into one broad stripe. For x = -1, z = 0 the angle is -90, wrapped 270,
    // and 270 / 36 gives 7, a dark stripe.
    return rgb(static_cast<int>(repeat(degrees(std::atan2(at.x, at.z)), 360) / 36) % 2 ? 0x17602a : 0x5aae4a);
  };
  // The stripes are coloured while the axis is still upright, since the angle is measured round y.
  // Turning the melon first would make them run across it.
  return {ellipsoid(0.46, 0.66, 0.46, 10).faces_colored_by(striped).along_z().standing(), kWhite};
}

Model fruit(Tint color) {
  return Model(block(0.6, 0.24, 0.7), wood(kPine))
      .add(box(0.61, 0.04, 0.6).at(0, 0.12, 0), kStrap)
      .add(bead(0.16).at(0, 0.27, 0).spread(2, {0.27, 0, 0}).spread(3, {0, 0, 0.22}), color);
}

Model sack(Color color) {
  // The cone points back into the sack, so its broad end opens outwards like the tied neck.
  return Model(rounded_box(0.58, 0.3, 0.86, 0.13, 1).standing() + cone(0.12, 0.2, 5).along(-kForward).at(0, 0.16, 0.48),
               0xdccfae)
      .add(block(0.16, 0.305, 0.6), color);
}

Model hay(Color) {
  // The bale is roughened before it is stood up, so it rests on its uneven underside. Its straps
  // are given 0.47 for a height of 0.44 to pass over the bumps.
  return Model(bevel_box(0.64, 0.44, 0.95, 0.06).roughened(0.025).standing(), 0xdfbb4c)
      .add(strap(0.65, 0.47, 0.03).spread(2, {0, 0, 0.45}), kStrap);
}

Model bundle(Color color) {
  return Model(ellipsoid(0.72, 0.5, 0.72, 8).standing(), color)
      .add(cone(0.1, 0.3, 4).turned(0, 0, 125).at(0.12, 0.56, 0).mirror_x(), color.shaded(0.6));
}

Model bedroll(Color color) {
  // Roll and bands are turned first and then stood up separately. The wider bands thus rest on the
  // same ground as the roll and do not sink below it.
  return Model(cylinder(0.21, 1.5, 8).along_x().standing(), color)
      .add(cylinder(0.22, 0.07, 8).along_x().standing().spread(2, {0.9, 0, 0}), kStrap);
}

Model gift(Color color) {
  const Shape bow = cone(0.1, 0.2, 4).along(-kRight).at(0.1, 0.58, 0).mirror_x();
  return Model(block(0.55, 0.5, 0.55), color).add(block(0.1, 0.51, 0.56) + block(0.56, 0.51, 0.1) + bow, ink_on(color));
}

Model pot_plant(Color color) {
  // A leaf is raised by about half its length before it is tilted, so it leans from its foot and
  // not from its middle. Only then is it copied round the stem and lowered into the pot, whose rim
  // is at 0.36.
  return Model(frustum(0.16, 0.25, 0.36, 7).standing(), 0xb85a32)
      .add(cone(0.1, 0.55, 3).at(0, 0.27, 0).turned(24, 0, 0).ring(5).at(0, 0.32, 0), kGreen)
      .add(bead(0.11).at(0.17, 0.86, 0).ring(3), color);
}

Model jar(Color) {
  return Model(lathe({{0.14, 0}, {0.3, 0.35}, {0.26, 0.6}, {0.1, 0.76}, {0.17, 0.92}, {0, 0.86}}, 8, 70),
               plastic(kTeal))
      .add(lathe({{0.305, 0.35}, {0.29, 0.46}}, 8), kBlue);
}

Model samovar(Color) {
  // Only the handle is mirrored. The tap already lies on the middle plane and would merely be
  // doubled.
  const Shape fittings =
      torus(0.12, 0.025, 6, 3).along_z().at(0.36, 0.62, 0).mirror_x() + rod({0, 0.36, 0.2}, {0, 0.32, 0.46}, 0.035, 4);
  return Model(
             lathe({{0.24, 0}, {0.09, 0.16}, {0.3, 0.36}, {0.33, 0.72}, {0.12, 0.86}, {0.14, 0.96}, {0, 0.96}}, 8, 70) +
                 fittings,
             gold())
      .add(sphere(0.16, 6).at(0, 1.08, 0) + rod({0, 1.05, 0.1}, {0, 1.18, 0.28}, 0.03, 4), kIvory);
}

Model cauldron(Color) {
  return {lathe({{0.42, 0}, {0.55, 0.2}, {0.45, 0.6}, {0.54, 0.66}, {0.1, 0.8}, {0.06, 0.9}, {0, 0.9}}, 10),
          metal(0xc9793f)};
}

Model bricks(Color) {
  // Two bricks with their gap measure 0.31 + 0.27 = 0.58, which is also a brick's length. The
  // course is therefore square, and the one turned by 90 degrees lines up with those below and
  // above it.
  const Shape course = box(0.27, 0.14, 0.58).spread(2, {0.31, 0, 0}).bottomless();
  return Model(course.at(0, 0.07, 0).repeat(2, {0, 0.32, 0}), 0xb4502f)
      .add(course.turned(0, 90, 0).at(0, 0.23, 0), 0xcf7a4a);
}

Model beehive(Color color) {
  return Model(block(0.52, 0.52, 0.6), color)
      .add(block(0.62, 0.07, 0.7).at(0, 0.52, 0) + strap(0.53, 0.03, 0.61).at(0, 0.25, 0), kIvory)
      .add(box(0.26, 0.05, 0.62).at(0, 0.08, 0), kCoal);
}

Model traffic_cone(Color) {
  // The band follows the slope of the cone. It spans 0.295 to 0.425 in height, where the cone's
  // radius falls from 0.118 to 0.082, and its own radii of 0.125 and 0.09 keep it just outside.
  return Model(cone(0.2, 0.72, 7).standing() + block(0.48, 0.04, 0.48), kOrange)
      .add(frustum(0.125, 0.09, 0.13, 7).at(0, 0.36, 0), kIvory);
}

Model toolbox(Color color) {
  return Model(extrude(mirrored({{0.22, 0}, {0.22, 0.26}, {0.12, 0.36}}), 0.8), plastic(color))
      .add(box(0.04, 0.07, 0.3).at(0, 0.4, 0) + box(0.46, 0.1, 0.06).at(0, 0.2, 0).spread(2, {0, 0, 0.45}), 0xb9bec6);
}

Model ice_box(Color color) {
  return Model(block(0.52, 0.42, 0.74), plastic(color)).add(bevel_box(0.57, 0.12, 0.79, 0.04).at(0, 0.47, 0), kIvory);
}

Model chest(Color color) {
  // Only the floor and the arched lid are listed. The upright sides appear where the end of one
  // part is joined to the start of the other.
  const Outline end = joined({{{-0.36, 0}, {0.36, 0}}, arc({0, 0.36}, 0.36, 0, 180, 4)});
  // A negative inset makes the outline grow, so the bands stand 0.015 proud of the chest all
  // round.
  return Model(extrude_x(end, 1.2), color.shaded(0.6))
      .add(extrude_x(inset(end, -0.015), 0.08).spread(3, {0.5, 0, 0}), gold());
}

Model army_box(Color) {
  return Model(block(0.56, 0.38, 0.95), kOlive)
      .add(strap(0.56, 0.38, 0.06).spread(2, {0, 0, 0.7}), 0x30361f)
      .add(box(0.57, 0.07, 0.3).at(0, 0.2, 0), kYellow);
}

Model birdcage(Color color) {
  // One bent wire from the floor to the top of the axis is copied eight times round it, so the
  // wires meet at 0.85.
  return Model(tube({{0.3, 0, 0}, {0.3, 0.55, 0}, {0, 0.85, 0}}, 0.014, 3).ring(8) + cylinder(0.32, 0.07, 8).standing(),
               gold())
      .add(ellipsoid(0.16, 0.32, 0.22, 5).at(0, 0.32, 0), color);
}

Model lantern(Color color) {
  return Model(frustum(0.18, 0.13, 0.14, 6).standing() + cone(0.18, 0.16, 6).at(0, 0.52, 0) +
                   torus(0.1, 0.014, 6, 3).along_z().at(0, 0.64, 0),
               color)
      .add(ellipsoid(0.26, 0.38, 0.26, 6).at(0, 0.3, 0), lamp(0xffe2a0));
}

Model logs(Color) {
  // The colour depends on the normal after the log has been laid along z: the sawn ends face along
  // z, the bark does not. Colouring before the turn would miss the ends.
  const auto cut = [](Vec3, Vec3 normal) { return rgb(std::abs(normal.z) > 0.9 ? 0xe0bd84 : 0x6b4526); };
  const Shape log = cylinder(0.19, 2.1, 6).along_z().faces_colored_by(cut).standing();
  // Rows of four, three and two are each centred, so every row is shifted by half a log and lies
  // in the hollows of the one below.
  return {log.spread(4, {0.38, 0, 0}) + log.spread(3, {0.38, 0, 0}).at(0, 0.32, 0) +
              log.spread(2, {0.38, 0, 0}).at(0, 0.64, 0),
          kWhite};
}

// Each plank is 0.08 thick but 0.1 above the last, and the shift along z leaves the ends uneven.
Model planks(Color) { return {box(0.42, 0.08, 4.6).at(0, 0.04, 0).repeat(4, {0.01, 0.1, 0.12}), wood(kPine)}; }

Model water_pipe(Color color) { return {pipe(0.2, 0.16, 4.6, 7).along_z().standing(), plastic(color)}; }

Model girder(Color) { return {block(0.34, 0.04, 5).repeat(2, {0, 0.3, 0}) + block(0.05, 0.3, 5), 0x8a3f28}; }

Model ladder(Color) {
  return {block(0.07, 0.14, 4.8).at(0.36, 0, 0).mirror_x() +
              block(0.72, 0.06, 0.07).at(0, 0.05, 0).spread(10, {0, 0, 0.46}),
          metal(0xd9a520)};
}

Model rolled_carpet(Color color) {
  return Model(cylinder(0.22, 3.6, 7).along_z().standing(), color.shaded(0.65))
      .add(cylinder(0.225, 0.14, 7).along_z().standing().spread(4, {0, 0, 1.05}), kSand);
}

Model carpet(Color color) {
  const Model top =
      painted_panel("carried carpet", quad(1.5, 2),
                    [](Painter& painter) { paint_carpet(painter, rgb(0x9c1c24), rgb(0x1b2a5c)); }, {.pixels = 128});
  // The picture lies 0.005 above the slab's top at 0.12. Only the slab takes the passed colour;
  // the pattern's colours are fixed.
  return placed(top, {0, 0.125, 0}, {90, 0, 0}).add(block(1.5, 0.12, 2), color.shaded(0.6));
}

Model cable_reel(Color color) {
  // The inner faces of the discs are 0.54 apart and the drum is 0.56 long, so it enters each disc
  // by 0.01. Its axis is at 0.55, the radius of the discs.
  return Model(cylinder(0.55, 0.06, 10).along_x().standing().spread(2, {0.6, 0, 0}), wood(kPine))
      .add(cylinder(0.38, 0.56, 8).along_x().at(0, 0.55, 0), color.shaded(0.6));
}

// Bumps are added after the stretching, so they are not stretched too, and the facets come last to
// follow the final surface.
Model heap(Tint color) { return {dome(1, 8).scaled(0.95, 0.8, 1.3).roughened(0.07).faceted(), color}; }

Model tarpaulin(Color color) {
  const Outline section = rounded(mirrored({{0.9, 0}, {0.8, 0.7}, {0.3, 0.92}}), 0.2, 1);
  return Model(extrude(section, 1.9, 0.1), color.shaded(0.7))
      .add(extrude(inset(section, -0.015), 0.04).spread(3, {0, 0, 0.6}), kSand);
}

Model cake(Color) {
  Model tiers;
  for (int i = 0; i < 3; ++i) {
    // Tiers are 0.34 high but 0.36 apart. The pink ring of the first one spans 0.29 to 0.37 and so
    // covers the gap from 0.34 to 0.36.
    tiers.add(cylinder(0.8 - i * 0.22, 0.34, 10).at(0, 0.17 + i * 0.36, 0), kIvory)
        .add(cylinder(0.83 - i * 0.22, 0.08, 10).at(0, 0.33 + i * 0.36, 0), kPink);
  }
  return tiers.add(block(0.07, 0.3, 0.07).at(0, 1.08, 0), kBlue).add(bead(0.08).at(0, 1.45, 0), lamp(kYellow));
}

Model ice_cream(Color color) {
  // The cone is turned upside down before it is stood up, so that it ends up on its tip, with the
  // block as a foot.
  return Model(cone(0.36, 1.1, 8).turned(180, 0, 0).standing() + block(0.4, 0.06, 0.4), kPine)
      .add(sphere(0.4, 8).at(0, 1.22, 0), lerp(color, kWhite, 0.4))
      .add(sphere(0.3, 8).at(0, 1.66, 0), kIvory);
}

Model burger(Color) {
  // The layers are stacked by height: bun to 0.2, meat to 0.36, cheese to 0.4, then lettuce and
  // lid. The corners of the square cheese reach about 0.99 from the middle and hang out over the
  // meat's 0.82.
  return Model(cylinder(0.78, 0.2, 10).standing() + dome(0.8, 10).scaled(1, 0.6, 1).at(0, 0.52, 0), 0xdc9a45)
      .add(cylinder(0.82, 0.16, 10).at(0, 0.28, 0), 0x59301a)
      .add(block(1.4, 0.04, 1.4).at(0, 0.36, 0), kYellow)
      .add(extrude_up(star(8, 0.92, 0.74), 0.1).at(0, 0.41, 0), kGreen);
}

// The names are separate from the function names, as in "rug" for rolled_carpet and "plant" for
// pot_plant, so renaming a builder does not change the name a good is listed under. The lambdas
// capture nothing and only fix a colour.
constexpr Good kGoods[] = {{"suitcase", suitcase},
                           {"backpack", backpack},
                           {"crate", crate},
                           {"carton", carton},
                           {"barrel", barrel},
                           {"cask", cask},
                           {"jerrycan", jerrycan},
                           {"gas", gas_bottle},
                           {"churn", churn},
                           {"melon", melon},
                           {"oranges", [](Color) { return fruit(kOrange); }},
                           {"pomegranates", [](Color) { return fruit(0xb5122a); }},
                           {"limes", [](Color) { return fruit(0x8cc63f); }},
                           {"sack", sack},
                           {"hay", hay},
                           {"bundle", bundle},
                           {"bedroll", bedroll},
                           {"gift", gift},
                           {"plant", pot_plant},
                           {"jar", jar},
                           {"samovar", samovar},
                           {"cauldron", cauldron},
                           {"bricks", bricks},
                           {"beehive", beehive},
                           {"cone", traffic_cone},
                           {"toolbox", toolbox},
                           {"icebox", ice_box},
                           {"chest", chest},
                           {"armybox", army_box},
                           {"birdcage", birdcage},
                           {"lantern", lantern},
                           {"logs", logs},
                           {"planks", planks},
                           {"pipe", water_pipe},
                           {"girder", girder},
                           {"ladder", ladder},
                           {"rug", rolled_carpet},
                           {"carpet", carpet},
                           {"reel", cable_reel},
                           {"sand", [](Color) { return heap(kSand); }},
                           {"coal", [](Color) { return heap(0x2c2d31); }},
                           {"tarpaulin", tarpaulin},
                           {"cake", cake},
                           {"icecream", ice_cream},
                           {"burger", burger}};

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it and
// have nothing to free.
std::span<const Good> luggage_and_wares() { return kGoods; }

}  // namespace content
