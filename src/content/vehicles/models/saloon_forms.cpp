#include "content/vehicles/models/car_dressing.h"
#include "content/vehicles/models/car_interior.h"
#include "content/vehicles/models/car_parts.h"

namespace content {
namespace {

constexpr double kCabDepth = 0.42;  ///< how far a pickup's cab reaches behind the front doors

Model roll_hoop(const CarDesign& design) {
  // The hoop stands 0.5 behind the joint, and its feet reach 0.3 below the waist instead of ending
  // level with it.
  const double z = body_form_joint(design) - 0.5, top = design.cabin.height - 0.1;
  const Path hoop{{-1.24, design.waist() - 0.3, z}, {-1.02, top, z}, {1.02, top, z}, {1.24, design.waist() - 0.3, z}};
  const Shape stay = rod({1.06, top - 0.2, z}, {1.26, design.waist() - 0.05, z - 1.1}, 0.05);
  return {tube(rounded_path(hoop, 0.3), 0.065) + stay.mirror_x(), chrome()};
}

/// The cross-section that closes a pickup's cab.
Outline cab_wall(const CarDesign& design) {
  // Only the right half is listed, from the floor up and in towards the centre line; mirroring
  // supplies the left. The points stay below the cabin's full height, and lower towards the sides,
  // because the roof curves down there.
  const double top = design.cabin.height;
  return mirrored(
      {{1.33, design.floor()}, {1.33, design.waist()}, {1.11, top - 0.25}, {0.92, top - 0.08}, {0.4, top - 0.03}});
}

Model pickup_body(const CarParts& car, const Region& roof) {
  const CarDesign& design = car.design;
  // Rearwards is towards smaller z, so the wall stands behind the joint and the cab fills the 0.42
  // between them.
  const double joint = body_form_joint(design), wall = joint - kCabDepth;
  const Region cab = Region::from_above(car.shells.footprint).above(design.waist() - 0.4).ahead_of(wall);
  const Region bumper = Region().behind(design.rear_axle - design.arch_radius() + 0.1).below(rear_bumper_top(design));
  // Read from the inside out: the hull loses its arches, the bed, the space under the cabin and
  // last the zone of the rear bumper.
  const Shape sides =
      bumper.cut_from(cab.cut_from(bed_opening(design, wall).cut_from(without_arches(design, car.shells.hull))));
  const Shape cab_corners = Region().behind(joint).ahead_of(wall).above(design.waist() - 0.08).of(car.shells.cabin);

  Shape back = sheet(cab_wall(design)).at(0, 0, wall);
  // The hole is 1.8 by 0.5, and the pane made in add_body_forms is 1.84 by 0.54 at the same height
  // and depth, so the glass overlaps the edge. Change both together.
  back = Region::from_end(moved(rounded_rect(1.8, 0.5, 0.1), {0, design.waist() + 0.48})).cut_from(back);
  // The roof region already starts behind the windscreen frame. Limiting it to what is ahead of
  // the joint leaves just the stretch over the front seats.
  return wings_model(design, sides, Region().behind(joint))
      .add(roof_model(car.panels, roof.ahead_of(joint)))
      .add(lined_panel(cab_corners + back, 0.03))
      .add(load_bed(design, wall - 0.01));
}

/// A canvas tilt on hoops over the bed.
Model pickup_canopy(const CarDesign& design) {
  // The tilt begins 0.32 behind the cab's wall, which is 0.74 behind the joint.
  const double front = body_form_joint(design) - kCabDepth - 0.32, rear = design.hull.rear + 0.3,
               middle = (front + rear) / 2;
  const Outline section =
      rounded(mirrored({{1.3, design.waist()}, {1.2, design.cabin.height}, {0.5, design.cabin.height + 0.12}}), 0.2, 2);
  // The negative inset makes the hoops 0.015 larger than the canvas, and the window stands 0.01
  // behind its rear end, so that neither coincides with the cloth.
  return Model(extrude(section, front - rear, 0.04).at(0, 0, middle), cloth(0x7d7a52))
      .add(rim(inset(section, -0.015), 0.05, 0.06).at(0, 0, middle).spread(3, {0, 0, 0.85}), cloth(0x3f3b28))
      .add(sheet(moved(rounded_rect(1.5, 0.45, 0.1), {0, design.waist() + 0.55})).at(0, 0, rear - 0.01), dark_glass());
}

}  // namespace

double body_form_joint(const CarDesign& design) { return design.cabin.pillars[0] - 0.005; }

Region windscreen_frame(const CarDesign& design) { return Region().ahead_of(design.cabin.roof_front - 0.28); }

void add_body_forms(CarParts& saloon) {
  const CarDesign& design = saloon.design;
  const double joint = body_form_joint(design);
  // Starts exactly where windscreen_frame ends. The 0.28 must stay the same in both, or the roof
  // gets a gap or a doubled strip.
  const Region roof = Region().behind(design.cabin.roof_front - 0.28);
  const Shape cab_window = sheet(rounded_rect(1.84, 0.54, 0.1)).at(0, design.waist() + 0.48, joint - kCabDepth);
  // The shells and panels must be finished by now, and "Body" must already be in the list, because
  // it is the default parent of these parts and parents come first. The pickup body brings its own
  // piece of roof, so it replaces both the saloon's rear and its roof.
  saloon.parts.insert(saloon.parts.end(), {{.name = "Saloon rear",
                                            .model = wings_model(design, saloon.panels.wings, Region().behind(joint))
                                                         .add(rear_cabin(design))
                                                         .add(trunk_well(design))},
                                           {.name = "Saloon roof", .model = roof_model(saloon.panels, roof)},
                                           {.name = "Rear glass", .model = glass_pane(saloon.panels.rear_window)},
                                           {.name = "Roll hoop", .model = roll_hoop(design), .shown = false},
                                           {.name = "Pickup body", .model = pickup_body(saloon, roof), .shown = false},
                                           {.name = "Pickup glass", .model = glass_pane(cab_window), .shown = false},
                                           {.name = "Pickup canopy", .model = pickup_canopy(design), .shown = false}});
}

}  // namespace content
