/*
 * Adds the components that recolour the body, panels, seats, mirrors, glass and shadow. They are
 * tied together by shared materials: several hold the same car.model.paint, so a change to that
 * one object shows wherever it is worn, while things that need a look of their own get a copy.
 */
#include "content/vehicles/looks/lists.h"
#include "content/vehicles/looks/looks.h"
#include "content/vehicles/models/car_interior.h"
#include "content/vehicles/models/saloon.h"
#include "engine/scene/templates.h"
#include "game/vehicle_features/paint/body_paint.h"
#include "game/vehicle_features/paint/color_show.h"
#include "game/vehicle_features/paint/glass_and_shadow.h"
#include "game/vehicle_features/paint/part_materials.h"

namespace content {
namespace {

constexpr double kGlowReach = 1.3;  ///< beyond the car's sides

/// Each of those parts gets a component that offers the panel materials in place of its paint.
template <class Look>
void offer_materials(CarBuild& car, std::string_view key, std::initializer_list<std::string_view> parts) {
  auto& look = car.root.add_child(key).add<Look>();
  look.Name_Save = key;
  // Place 0 becomes this car's own paint, so a part left on that choice keeps following the body
  // colour.
  look.Materials = materials_of(panel_materials(), car.model.paint);
  for (const std::string_view part : parts) look.slots.add(car.part(part), car.model.paint);
}

void add_part_materials(CarBuild& car) {
  offer_materials<SG_MatrialsAtMatrial_Script_Self>(car, kHoodMaterialKey, {"Hood"});
  offer_materials<SG_MatrialsAtMatrial_Script_Self_skined>(car, kBumperMaterialKey, {"Front bumper", "Rear bumper"});
  MatH& seats = car.root.add<MatH>();
  seats.Bady = materials_of(seat_materials());
  // The seats are not a part of their own: the slot is on the body, and the leather tells which of
  // its surfaces is meant.
  seats.slots.add(car.model.body, seat_leather());
  MatS& mirrors = car.root.add<MatS>();
  mirrors.Bady = materials_of(panel_materials(), car.model.paint);
  for (const char* mirror : {"Left mirror", "Right mirror"}) mirrors.slots.add(car.part(mirror), car.model.paint);
}

void add_glass_looks(CarBuild& car) {
  auto& tint = car.root.add<Set_MainGlassColorInMatrial>();
  tint.Material_1 = car.model.glass;
  // A copy for the windscreen alone. With the shared glass material, tinting the windscreen would
  // tint the other windows too.
  tint.Material_2 = make_material(*car.model.glass);
  tint.Defult_Color_Material_1 = tint.Defult_Color_Material_2 = car.model.glass->color;
  car.part("Windscreen").require<MeshRenderer>().set_material(tint.Material_2);

  auto& pattern = car.root.add<Chenge_Emission>();
  pattern._texture2Ds = glass_patterns();
  // One material serves the five panes, so a texture or colour set on it changes them together.
  pattern.glow = make_material({.blend = Blend::kAdditive, .unlit = true, .double_sided = true});
  const auto overlay = [&](std::string_view part, CarWindow window, Vec3 outwards) {
    Object& pane = in_car_space(car, part, "Glass glow").set_active(false);
    pane.add<BuildWhenShown>([window, outwards, glow = pattern.glow](Object& shown) {
      // Drawn in 0.004 from the glass, since two surfaces in the same place would flicker.
      const Shape glass = saloon_window(window).inflated(-0.004);
      // The left panes are mirrored from the right windows' shapes, which is why they are given
      // kFrontRight and kBackRight below. The picture is fitted after the flip, along the pane's
      // own outward direction, so that it is not mirrored as well.
      Model((outwards.x < 0 ? glass.flipped_x() : glass).uv_fitted(outwards), glow).attach(shown);
    });
    pattern.panes.push_back(pane);
  };
  overlay("Rear glass", CarWindow::kRear, -kForward);
  overlay("Front Right Glass", CarWindow::kFrontRight, kRight);
  overlay("Front Left Glass", CarWindow::kFrontRight, -kRight);
  overlay("Back Right Glass", CarWindow::kBackRight, kRight);
  overlay("Back Left Glass", CarWindow::kBackRight, -kRight);
}

/// In place of the plain one, which could not take a colour.
void add_colourable_shadow(CarBuild& car) {
  // The reach is added on both sides: a car 1.9 wide and 5 long gets a plane of 4.5 by 7.6 and
  // fills 0.42 and 0.66 of it. Those are the shares that glow_round_car() draws round, so the two
  // must change together.
  const Vec3 size = car.layout.bounds.size() + 2 * kGlowReach;
  // The patterns are white, so this colour alone decides the hue: black gives a shadow, a bright
  // colour a glow.
  const MaterialPtr shade = make_material({.color = kBlack.with_alpha(Shadow_Click::kOpacity),
                                           .texture = shadow_patterns()[0],
                                           .blend = Blend::kAlpha,
                                           .unlit = true,
                                           .decal = 4});
  Object& blob = car.part("Blob");
  blob.require<MeshRenderer>().parts = Model(plane(size.x, size.z).at(0, 0.03, 0), shade).parts();
  blob.add<Shadow_Click>();
  auto& pattern = blob.add<SG_TextureAtMatrial_Script_Self>();
  pattern.Name_Save = kShadowPatternKey;
  pattern.Textures = shadow_patterns();
}

}  // namespace

void add_paintwork(CarBuild& car) {
  auto& paint = car.root.add<fristcolorcar>();
  paint.Car = car.model.paint;
  paint.SimpleValue_On = 0.6;
  paint.SimpleValue_Off = 0.8;
  paint.MetalicValue_On = 0.85;
  car.root.add<DanceColor>().Material_Asli_Car = car.model.paint;
  add_part_materials(car);
  add_glass_looks(car);
  add_colourable_shadow(car);
}

}  // namespace content
