/*
 * Fits the front and rear plates with a holder, a line for the name and one hidden or shown child
 * for each style. The selector is given just the rear children, and a component on each rear child
 * is handed its front twin. The car's DanceColor must exist beforehand, because the race surround
 * signs up with it.
 */
#include <fmt/format.h>

#include "content/vehicles/looks/looks.h"
#include "content/vehicles/looks/plate_art.h"
#include "game/player/linked_objects.h"
#include "game/vehicle_features/paint/body_paint.h"
#include "game/vehicle_features/paint/color_show.h"
#include "game/vehicle_features/paint/part_materials.h"
#include "game/vehicle_features/plates/plate_styles.h"

namespace content {
namespace {

constexpr Vec2 kFace{0.96, 0.23};
// The holder is 0.04 thick, so its front is at -0.02 and the face lies 0.004 before it.
constexpr double kFaceDepth = -0.024;
// These are places in plate_art.cpp's style table, counted from 1, and have to follow it.
constexpr int kRaceStyle = 12, kNeonStyle = 16;

Shape face() { return quad(kFace.x, kFace.y).at(0, 0, kFaceDepth); }

/// A mesh that every car shares, with a material of this one's.
MeshRenderer& show(Object& object, std::string_view mesh_name, const Shape& shape, const MaterialPtr& material) {
  // The shape counts only when the name is first used, so one name must stand for one shape.
  // Setting the material afterwards leaves the shared model untouched.
  MeshRenderer& looks = shared_model(mesh_name, [&] { return Model(shape, make_material()); }).attach(object);
  looks.set_material(material);
  return looks;
}

MeshRenderer& add_surround(Object& plate, const MaterialPtr& material) {
  // Measures 1.08 by 0.43, which is 0.04 more on each side than the holder, and is lowered by the
  // same 0.04.
  static const Shape surround = rim(rounded_rect(kFace.x + 0.12, kFace.y + 0.2, 0.04, 2), 0.04, 0.06).at(0, -0.04, 0);
  return show(plate.add_child("Surround"), "plate surround", surround, material);
}

/// Both ends' plates of one style.
void dress(CarBuild& car, int style, std::array<Object*, 2> ends) {
  if (style == Plakw::kCustomStyle) {
    auto& composed = ends[0]->add<GetPelak3D>();
    composed.BodyPlake = make_material();
    composed.Word = make_material();
    for (MaterialPtr& digit : composed.Number) digit = make_material();
    composed.Face = make_material({.texture = make_texture(Image())});
    composed.compose = composed_plate;
    composed.paint({});
    // Both ends wear the one Face material, so the single component on the rear plate updates the
    // front as well.
    for (Object* plate : ends) show(*plate, "plate face", face(), composed.Face);
    return;
  }
  const MaterialPtr picture = make_material({.texture = plate_face(style), .unlit = style == kNeonStyle});
  for (Object* plate : ends) show(*plate, "plate face", face(), picture);
  if (style == kNeonStyle) {
    const MaterialPtr neon = make_material({.color = rgb(0x50f0ff), .unlit = true});
    ends[0]->add<Light_DanceColor>().Material_Asli_Car = neon;
    for (Object* plate : ends) add_surround(*plate, neon);
  } else if (style == kRaceStyle) {
    // In the body's colour, but always satin.
    for (Object* plate : ends) {
      // Each surround has its own material, as its gloss is set apart from the body's. It
      // therefore has to join the followers to change with the colour show.
      MeshRenderer& surround = add_surround(*plate, make_material());
      surround.object().add<Set_2body_color>();
      surround.object().add<Set_ColorBody>();
      surround.object().add<Replace__Metallic_Glossiness>().Glossiness = 0.4;
      car.root.require<DanceColor>().followers.push_back(surround);
    }
  }
}

}  // namespace

void add_plates(CarBuild& car) {
  const Model& holder = shared_model(
      "plate holder", [] { return Model(box(kFace.x + 0.04, kFace.y + 0.12, 0.04).at(0, -0.04, 0), 0x15161a); });
  const std::array holders{&car.part("Rear plate"), &car.part("Front plate")};
  for (Object* end : holders) {
    end->require<MeshRenderer>().parts = holder.parts();
    // The name is centred at -0.165, on the lip below the face: the face ends at -0.115 and the
    // lowered holder at -0.215.
    Object& name = end->add_child("Plate name", {0, -kFace.y / 2 - 0.05, kFaceDepth});
    name.add<TextMesh>("", TextMeshStyle{.size = 0.075, .box = {kFace.x, 0.12}});
    name.add<GetSavePelakName>();
  }

  Plakw& selector = car.root.add<Plakw>();
  for (int style = 1; style <= Plakw::kStyleCount; ++style) {
    const std::string name = fmt::format("SD{}", style);
    // Until a choice is applied, the custom style's rear plate is the one style child left active.
    Object& rear = holders[0]->add_child(name).set_active(style == Plakw::kCustomStyle);
    Object& front = holders[1]->add_child(name).set_active(false);
    rear.add<truefalse_otherobj>().OBJECTS = {front};
    dress(car, style, {&rear, &front});
    selector.styles[style - 1] = rear;
  }
}

}  // namespace content
