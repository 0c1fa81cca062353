#pragma once

#include <string>
#include <vector>

#include "content/vehicles/models/car_design.h"
#include "content/vehicles/models/car_face.h"
#include "content/vehicles/models/car_panels.h"

namespace content {

/// Every mesh of one kind of car, made once and shared by all cars of that kind.
struct CarParts {
  /// One object of the car.
  struct Part {
    std::string name;
    std::string parent = "Body";
    Model model;  ///< about its hinge
    Pose hinge;   ///< in the design's space
    bool shown = true;
  };

  explicit CarParts(CarKind kind);

  const CarDesign& design;
  CarShells shells;
  CarPanels panels;
  CarFace face;
  std::vector<Part> parts;  ///< parents first
  Model tyre, rim;
};

const CarParts& car_parts(CarKind kind);

/// Where the right-hand mirror stands on its door.
Vec3 mirror_foot(const CarParts& car);

/// Stand-ins in the shared meshes, for which each car puts in its own paint and glass.
const MaterialPtr& paint_stand_in();
const MaterialPtr& glass_stand_in();

/// A painted panel with a lining behind it.
Model lined_panel(const Shape& sheet, double thickness, Tint lining = 0x2c2e34);
Model glass_pane(const Shape& sheet);
/// The roof with its pillars and window frames, or the share of them inside a region.
Model roof_model(const CarPanels& panels, const Region& region = {});
/// The hull that does not open, with its arches, floor and trim, or the share of them inside a region.
Model wings_model(const CarDesign& design, const Shape& wings, const Region& region = {});

/// The saloon's roofs and rear ends, of which its body-form selector shows a few.
void add_body_forms(CarParts& saloon);
/// z at which those forms begin.
double body_form_joint(const CarDesign& design);
/// What stays of the saloon's roof in every form.
Region windscreen_frame(const CarDesign& design);

}  // namespace content
