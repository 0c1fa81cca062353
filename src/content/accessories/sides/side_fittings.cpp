/*
 * Builds what goes along the car's flanks, from mirrors, steps and handles to vents and wedding
 * garlands. A builder models the piece for the right-hand side, where +x points away from the car,
 * and then has it fitted to both sides through pair, on_both_sides or along_both_sides. Pieces
 * that follow the body are swept or strung along a path from along_the_side, while the others are
 * placed at a single point. In several builders slot 1 means that nothing is added. The builders
 * are handed over by register_side_fittings.
 */
#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"

namespace content {
namespace {

// Together they give a run 1.95 + 0.8 = 2.75 long with its middle at z 0.575.
constexpr double kSillFront = 1.95, kSillRear = -0.8;  ///< z

/// A head with its glass towards −z, on an arm from the origin.
Model mirror_head(const Outline& outline, Vec3 at, const Finish& finish, double depth = 0.1) {
  // The slab is centred on its point, so the glass needs half the depth plus 0.004 to clear its
  // face: 0.054 for the default depth. The glass is shrunk to 0.86 before it is moved, which
  // leaves a rim round it; shrinking it afterwards would also pull it towards the origin.
  return Model(extrude(outline, depth).at(at), finish)
      .add(sheet(outline).scaled(0.86).at(at - kForward * (depth / 2 + 0.004)), chrome(0xaebfd0))
      .add(rod(-kUp * 0.05, at + kForward * 0.02, 0.028, 4), plastic());
}

Model mirror_model(int slot) {
  const Shape lorry_arm =
      bent_tube({{0.1, -0.3, 0}, {0.5, -0.2, 0}, {0.5, 0.62, 0}, {-0.12, 0.55, -0.35}}, 0.022, 0.08, 4);
  switch (slot) {
    case 2:
      return mirror_head(circle(0.13, 10), {0.25, 0.2, 0}, chrome())
          .add(cone(0.13, 0.3, 10).along_z().at(0.25, 0.2, 0.2), chrome());
    case 3:
      return mirror_head({{-0.2, -0.05}, {0.16, -0.07}, {0.26, 0.1}, {-0.16, 0.06}}, {0.32, 0.14, 0}, paint(kRed),
                         0.22);
    case 4:
      return mirror_head(rounded_rect(0.26, 0.6, 0.06, 1), {0.5, 0.2, -0.04}, plastic(), 0.14)
          .add(lorry_arm, plastic());
    case 5:
      // Each call of mirror_head brings its own short arm to the origin, so the two heads have one
      // apiece besides the bent lorry arm.
      return mirror_head(rectangle(0.24, 0.46), {0.5, 0.33, -0.04}, chrome())
          .add(mirror_head(circle(0.12, 8), {0.5, -0.08, -0.04}, chrome()))
          .add(lorry_arm, chrome());
    case 6:
      return mirror_head(rounded_rect(0.5, 0.3, 0.06, 1), {0.45, 0.16, 0}, plastic(), 0.2)
          .add(box(0.46, 0.05, 0.22).at(0.48, 0.16, 0.01), lamp(kOrange));
    case 7: return mirror_head(lens_outline(LensShape::kHeart, 0.36), {0.3, 0.22, 0}, paint(kPink), 0.16);
    case 8: return mirror_head(lens_outline(LensShape::kStar, 0.4), {0.32, 0.24, 0}, gold(), 0.14);
    case 9:
      return mirror_head(ellipse(0.3, 0.14, 8), {0.3, 0.5, 0}, paint(kBlue), 0.26)
          .add(beam({}, {0.3, 0.5, 0.05}, 0.03, 0.16), paint(kBlue));
    case 10:
      // The head is 0.48 high about y 0.5, so its top is at 0.74, and the tube ends just below
      // that at 0.72 and z 0.62. Move the head and the last spline point together, or they come
      // apart.
      return mirror_head(rounded_rect(0.22, 0.48, 0.08, 1), {0.4, 0.5, 0.6}, body_paint(), 0.16)
          .add(tube(spline({{-0.2, 0.6, -0.55}, {0.15, 0.92, 0.1}, {0.4, 0.72, 0.62}}, 2), 0.05, 4), body_paint());
    default:
      return mirror_head(lens_outline(LensShape::kHexagon, 0.3), {0.3, 0.22, 0}, paint(kGreen), 0.16)
          .add(tassel(0.3).at(0.3, 0.06, 0).spread(3, {0, 0, 0.08}), kRed);
  }
}

Fitting door_mirrors(int slot) {
  // Leaving here, before the calls to replacing, keeps the car's own mirrors. The other slots name
  // both of them, since they would otherwise share the place with the new pair.
  if (slot == 1) return {};
  return Fitting()
      .pair(placed(mirror_model(slot), anchor(Anchor::kMirror)), Mount::kMirror)
      .replacing("Left mirror")
      .replacing("Right mirror");
}

Fitting side_steps(int slot) {
  const double length = kSillFront - kSillRear;
  // The ends go to x = -0.1, inside the body, so the tube seems to grow out of the sill.
  // Everything in this builder is drawn about z = 0, from -1.375 to 1.375, and moved to the middle
  // of the sill in the last line.
  const auto run = [&](double radius, double x, double y) {
    return bent_tube(
        {{-0.1, y, length / 2}, {x, y, length / 2 - 0.2}, {x, y, 0.2 - length / 2}, {-0.1, y, -length / 2}}, radius);
  };
  const Shape board = bevel_box(0.4, 0.08, length, 0.03).at(0.14, -0.04, 0);
  const Shape stirrup =
      bent_tube({{0, 0, 0.3}, {0.16, -0.24, 0.22}, {0.16, -0.24, -0.22}, {0, 0, -0.3}}, 0.035, 0.06, 4)
          .spread(2, {0, 0, 1.3});
  // The skirt's foot meets the sill's face, rather than reaching in under its rounded lower edge.
  const Shape skirt = extrude(Outline{{-0.05, 0.12}, {0.06, 0.1}, {0.18, -0.18}, {0.02, -0.18}}, length);
  Model step;
  switch (slot) {
    case 1: step.add(run(0.07, 0.2, -0.05), chrome(0xc9d0da)); break;
    case 2:
      // The treads are 0.09 high against the board's 0.08 and set 0.005 higher, so they stand 0.01
      // proud on top while the undersides stay level at y -0.08.
      step.add(board, metal()).add(box(0.04, 0.09, length - 0.2).at(0.18, -0.035, 0).spread(3, {0.1, 0, 0}), kCoal);
      break;
    // Above the sill's rounded lower edge, which it would come out under.
    case 3: step.add((run(0.05, 0.06, 0) + stirrup).at(0, 0.07, 0), plastic()); break;
    case 4: step.add(skirt, body_paint()).add(box(0.05, 0.04, length).at(0.17, -0.17, 0), paint(kRed)); break;
    case 5: step.add(run(0.04, 0.14, 0.02) + run(0.04, 0.3, -0.14), paint(kRed)); break;
    case 6: step.add(board, wood()).add(box(0.42, 0.1, 0.08).at(0.14, -0.04, 0).spread(4, {0, 0, 0.85}), gold()); break;
    case 7: step.add(skirt, plastic()).add(box(0.06, 0.06, length - 0.2).at(0.13, -0.06, 0), lamp(kTeal)); break;
    case 8:
      // The second board is 0.14 further out and 0.18 lower than the first. The posts run from y 0
      // to -0.26, the top of the upper board to the bottom of the lower one, so they depend on
      // that step.
      step.add(board.repeat(2, {0.14, -0.18, 0}), paint(kYellow))
          .add(box(0.06, 0.26, 0.06).at(0.3, -0.13, 0).spread(3, {0, 0, 1.2}), kCoal);
      break;
    case 9:
      // The fin is 0.6 long, and 0.3 - length / 2 puts its middle at z -1.075, which lines its end
      // up with the rear end of the board at -1.375.
      step.add(board, paint(kBlue))
          .add(wedge(0.04, 0.45, 0.6).turned(0, 180, 0).at(0.32, 0.2, 0.3 - length / 2), paint(kBlue));
      break;
    // As low as the chrome run, whose ends go into the sill rather than under the arches' lips.
    default: step.add(run(0.06, 0.2, -0.05), gold()).add(tassel(0.22).at(0.2, -0.09, 0).spread(10, {0, 0, 0.24}), kRed);
  }
  return Fitting().pair(placed(step, on_side((kSillFront + kSillRear) / 2, anchor(Anchor::kSill).y)));
}

// The slot is ignored, so all numbers give the same strip; the parameter is there to match the
// other builders.
Fitting rubbing_strips(int) {
  // Set only a little into the doors, whose edges turn in at the shut lines.
  return along_both_sides(sweep(rounded_rect(0.06, 0.11, 0.025, 1), along_the_side(-0.85, 1.85, -0.5, 0.02)),
                          plastic());
}

Fitting waist_trim(int slot) {
  if (slot <= 2) return {};
  // Slot 3 covers z 0.12 to 1.6 and later slots -1.45 to 0.06, which leaves the two stretches 0.06
  // apart. Both ends are chosen by the same test and have to change together.
  const Shape strip =
      sweep(rectangle(0.06, 0.05), along_the_side(slot == 3 ? 0.12 : -1.45, slot == 3 ? 1.6 : 0.06, 0.19, 0.03));
  return along_both_sides(strip, gold());
}

Fitting door_handles(int slot) {
  if (slot == 1) return {};
  // Outlines are drawn flat and then turned to face right, so a plaque's width runs along the car.
  const auto plaque = [](const Outline& outline, const Finish& finish) {
    return Model(extrude(outline, 0.1).facing(kRight), finish);
  };
  const Model handle = nth<Model>(
      slot - 2,
      {plaque(rounded_rect(0.38, 0.1, 0.04, 1), plastic()),
       {bent_tube({{0, 0, -0.22}, {0.13, 0, -0.2}, {0.13, 0, 0.2}, {0, 0, 0.22}}, 0.04, 0.06, 4), gold()},
       plaque(rotated(arrow(0.46, 0.09, 0.18, 0.16), -90), paint(kRed)),
       plaque(ellipse(0.42, 0.18, 8), plastic()).add(box(0.12, 0.04, 0.3), lamp(kTeal)),
       plaque(rectangle(0.34, 0.08), wood()).add(torus(0.11, 0.022, 8, 3).along_x().at(0.06, -0.11, 0), gold()),
       plaque(stretched(star(4, 0.2, 0.09), {1.4, 0.45}), paint(kBlue)),
       plaque(rectangle(0.34, 0.08), paint(kGreen)).add(tassel(0.3).at(0.07, 0, 0).spread(3, {0, 0, 0.11}), kYellow),
       {sphere(0.075, 6).at(0.03, 0, 0).spread(3, {0, 0, 0.14}), paint(kPurple)}});
  Fitting fitting;
  for (const auto& [part, mount] :
       {std::pair(CarPart::kFrontRightDoor, Mount::kFrontDoor), {CarPart::kBackRightDoor, Mount::kBackDoor}}) {
    // The place is measured from the rear edge of the door's own skin, 0.42 ahead of it, so one
    // model suits both doors although their lengths may differ. Each pair takes its door's mount.
    fitting.pair(placed(handle, on_side(saloon_skin(part).bounds().min.z + 0.42, -0.05) + kRight * 0.02), mount);
  }
  return fitting.pictured_as(handle);
}

Fitting wing_vents(int slot) {
  if (slot == 1) return {};
  // The dark patch is the same outline drawn in by 0.018, so that much of the edge finish shows as
  // a rim. Both patches use the same count and step; if one changed alone, the holes would slide
  // out of their rims.
  const auto holes = [](const Outline& outline, int count, Vec2 step, const Finish& edge) {
    return Model(patch(outline).spread(count, {step, 0}), edge)
        .add(patch(inset(outline, 0.018), 0, 0, 1).spread(count, {step, 0}), kCoal);
  };
  const Model vents = nth<Model>(
      slot - 2, {holes({{-0.06, -0.2}, {0, -0.2}, {0.08, 0.2}, {0.02, 0.2}}, 3, {0.1, 0}, plastic()),
                 holes(circle(0.07, 7), 3, {0, 0.16}, gold()), holes(rectangle(0.32, 0.075), 4, {0, 0.11}, paint(kRed)),
                 holes({{-0.16, 0.22}, {0.2, 0.22}, {-0.1, -0.26}}, 1, {}, paint(kBlue)),
                 holes(regular_polygon(6, 0.1), 2, {0.04, 0.21}, paint(kOrange)),
                 holes(rounded_rect(0.28, 0.46, 0.08, 1), 1, {}, chrome(0xb8c0cc)),
                 holes(regular_polygon(4, 0.09), 3, {0.05, 0.16}, paint(kGreen)),
                 holes({{-0.16, 0}, {0.16, -0.07}, {0.16, 0.07}}, 3, {0, 0.16}, paint(kYellow)),
                 holes(ellipse(0.12, 0.48, 8), 2, {0.15, 0}, lamp(kTeal))});
  return on_both_sides(vents, 1.82, -0.42);
}

Fitting pillar_covers(int slot) {
  const double z = anchor(Anchor::kMiddlePillar).z;
  // Slots 4 and 5 share the plastic finish, and the lamp strip added below is what sets slot 4
  // apart.
  Model cover(patch(rectangle(0.2, 0.68), 0, 0, 2),
              nth(slot - 1, {chrome(), paint(kRed), wood(), plastic(), plastic(), gold()}));
  if (slot == 2) cover.add(stroke({-0.09, -0.05}, {0.09, 0.05}, 0.05, 3).spread(4, {0, 0.16, 0}), kIvory);
  if (slot == 3) cover.add(patch(regular_polygon(4, 0.07), 0, 0, 3).spread(4, {0, 0.16, 0}), kIvory);
  if (slot == 4) cover.add(patch(rectangle(0.06, 0.6), 0, 0, 3), lamp(kTeal));
  if (slot == 6) cover.add(patch(star(5, 0.085, 0.035), 0, 0, 3).spread(3, {0, 0.2, 0}), kBlue);
  return Fitting().pair(wrapped(cover, kFromRight, on_side(z, 0.56)), Mount::kRoof);
}

/// Garlands, ribbons and fringes for weddings and feasts: four kinds of cord, hung in three ways.
Fitting garlands(int slot) {
  // The quotient by 4 picks how the cord hangs and the remainder what hangs on it. Slot 9 has
  // index 7: three swags with gold tassels. With 0 swags the sine below is always 0 and the cord
  // runs straight.
  const int index = slot - 2, swags = nth(index / 4, {0, 3, 6});
  constexpr int kPoints = 12;
  // The loop reads points 0 to kPoints, so the path must hold one point more than kPoints, 13 in
  // all.
  Path cord = along_the_side(-2.5, 3.05, 0.02, 0.09, kPoints);
  for (int i = 0; i <= kPoints; ++i) {
    // It hangs low only between the wheels.
    const double sag = cord[i].z < -0.9 || cord[i].z > 2 ? 0.1 : swags == 3 ? 0.45 : 0.26;
    // The absolute sine makes one dip per swag. With three swags the cord is up at points 0, 4, 8
    // and 12 and lowest at 2, 6 and 10; with six it is up at the even points and lowest at the odd
    // ones. Fewer points would miss the dips. The cord also moves out by up to 0.03 as it drops,
    // and z is left alone.
    cord[i] += Vec3{0.03, -sag, 0} * std::abs(std::sin(kPi * swags * i / kPoints));
  }
  const Color color = bright(index % 7), other = bright(index % 7 + 2);
  Fitting fitting =
      along_both_sides(tube(cord, index % 4 == 1 ? 0.045 : 0.025, 3), index % 4 == 0 ? rgb(kGreen) : color);
  const auto hung = [&](const Shape& shape, int count, const Finish& finish, const Path& along) {
    fitting.include(along_both_sides(dotted_along(along, shape, count), finish));
  };
  // Long tassels hang between the wheels only: over an arch they would dangle into its lip.
  Path between_wheels;
  // This copies the cord after it has been given its sag, so the tassels follow the hanging line.
  // The limits match those of the sag test above.
  std::ranges::copy_if(cord, std::back_inserter(between_wheels), [](Vec3 at) { return at.z > -0.9 && at.z < 2; });
  const auto flat_on_side = [](const Outline& outline, double x) { return sheet(outline).facing(kRight).at(x, 0, 0); };
  switch (index % 4) {
    case 0:
      hung(flat_on_side(star(5, 0.17, 0.11), 0.04), 10, rgb(nth(index / 4, {kRed, kPink, kPurple})), cord);
      // The count and path are those of the stars, so a dot lands on the middle of each star, 0.01
      // further out.
      hung(flat_on_side(circle(0.055, 4), 0.05), 10, kYellow, cord);
      break;
    case 1:
      // mirror_z adds the other half: one loop and one tail are drawn, and the bow gets two of
      // each.
      hung(flat_on_side({{0, 0}, {0.28, 0.16}, {0.28, -0.14}}, 0.07).mirror_z() +
               flat_on_side({{0, 0}, {0.16, -0.4}, {0.04, -0.36}}, 0.07).mirror_z(),
           4, other, cord);
      break;
    case 2: hung(flat_on_side({{-0.12, 0}, {0.12, 0}, {0, -0.3}}, 0.03), 16, other, cord); break;
    default: hung(tassel(0.26), 10, gold(), between_wheels);
  }
  return fitting;
}

}  // namespace

void register_side_fittings() {
  set_slot_builder("Aine", door_mirrors);
  set_slot_builder("Rekabzanm", side_steps);
  set_slot_builder("Zarb", rubbing_strips);
  set_slot_builder("Dovrelrool", waist_trim);
  set_slot_builder("HA", door_handles);
  set_slot_builder("Zens", wing_vents);
  set_slot_builder("Soton", pillar_covers);
  set_slot_builder("Decoratio", garlands);
}

}  // namespace content
