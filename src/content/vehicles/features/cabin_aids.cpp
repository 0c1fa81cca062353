/*
 * Gives the main car its working mirrors, its dashboard figures, a reversing camera and its
 * warning sounds and sign. Mirrors and the reversing camera share add_rear_camera, which draws
 * into a texture; add_mirror_view lays that texture over the glass. The views, the camera and the
 * sign are built inactive and handed to the components that own them. Parts on the driver's eye
 * are placed relative to it, by subtracting its position from an anchor in the body's space.
 */
#include "content/kit/signs.h"
#include "content/sounds/car_equipment.h"
#include "content/vehicles/features/features.h"
#include "content/vehicles/models/saloon.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "game/accessories/accessory_slots.h"
#include "game/vehicle/parts/fittings.h"
#include "game/vehicle_features/aids/displays.h"
#include "game/vehicle_features/aids/reverse_aids.h"
#include "game/vehicle_features/aids/speed_warning.h"
#include "game/vehicle_features/aids/view_aids.h"

namespace content {
namespace {

/// Small, short-sighted and slow, because each is a second view of the city.
Camera& add_rear_camera(Object& holder, Vec3 place, Vec3 euler, Vec2 pixels, double field_of_view) {
  auto& camera = holder.add_child("Lens", place, euler)
                     .add<Camera>(Lens{.field_of_view = field_of_view, .far_clip = 150, .mirrored = true});
  camera.target = make_render_target(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
  // Redraws on one frame in three, which cuts the cost of each extra view to about a third.
  camera.frames_per_redraw = 3;
  return camera;
}

/// A hidden child with a camera that looks back from `lens`, and its picture over the mirror's glass.
Object& add_mirror_view(Object& mirror, Vec2 size, Vec3 lens, double yaw) {
  // The lens is a child of the view, so hiding the view also stops its camera from drawing.
  Object& view = mirror.add_child("View").set_active(false);
  // The texture and the field of view follow the glass's proportions, or the picture would be
  // stretched. A glass of 0.27 by 0.14 gets 192 by 99 pixels and about 28 degrees; the inside one,
  // 0.37 by 0.09, gets 192 by 46 and about 15.
  Camera& camera = add_rear_camera(view, lens, {0, yaw, 0}, {192, 192 * size.y / size.x}, 46 * size.y / size.x + 4);
  camera.object().add<Mavik_Mirror>();
  const Shape glass = sheet(rounded_rect(size.x, size.y, 0.03, 2)).uv_fitted();
  Model(glass, make_material({.texture = camera.target, .unlit = true})).attach(view);
  return view;
}

/// Only the stock mirrors, the red ones and those in the body's colour work.
void follow_mirror_item(AccessorySlots& items, Object& fitting, double side) {
  // Runs again whenever an item is switched. It hides the fitting first, so an item that is not in
  // the table leaves it hidden. The fitting is held by a Ref and checked before use, because the
  // connection can outlast it. `side` flips x, so one table serves both mirrors.
  const auto place = [&items, fitting = Ref(fitting), side] {
    constexpr std::pair<int, Vec3> kGlasses[] = {
        {1, {0.25, 0.11, -0.082}}, {3, {0.33, 0.14, -0.12}}, {10, {0.4, 0.5, 0.51}}};
    set_active(fitting, false);
    for (const auto& [slot, glass] : kGlasses) {
      if (fitting && items.is_shown(slot)) fitting->set_local_position(glass * Vec3{side, 1, 1}).set_active(true);
    }
    if (fitting) fitting->set_local_scale(items.is_shown(10) ? 0.7 : 1);
  };
  // Placed once by hand, since the signal tells only of later switches.
  place();
  items.switched.connect(place);
}

TextMesh& add_figure(Object& display, std::string_view name, std::string text, Vec2 place, double size, Color color) {
  return display.add_child(name, {place, 0})
      .add<TextMesh>(std::move(text), TextMeshStyle{.size = size, .color = color});
}

// The red fill shows as a ring round the white circle, and the figure is 120 in Persian digits.
Model speed_limit_sign() {
  return painted_panel("speed limit roundel", disc(0.19, 14), [](Painter& sign) {
    sign.fill(0xd8202a).circle({32, 32}, 24, kWhite).text("۱۲۰", sign.whole().shrunk(12), 0x15161a);
  });
}

}  // namespace

void add_mirror_cameras(CarBuild& car) {
  for (const double side : {-1, 1}) {
    Object& housing = car.part(side < 0 ? "Left mirror" : "Right mirror");
    Object& fitting = housing.add_child("Mirror fitting");
    follow_mirror_item(*slots_on(car.root, "Aine"), fitting, side);
    Object& glass = fitting.add_child("Mirror glass");
    auto& mirror = glass.add<MirrorAinehBaqal>();
    // The yaw is 197 for the left mirror and 163 for the right, so each looks back and 17 degrees
    // outwards.
    mirror._Camera = add_mirror_view(glass, {0.27, 0.14}, {}, 180 - 17 * side);
    mirror._meshRenderer = housing.parent()->require<MeshRenderer>();
  }
  // It hangs on the driver's eye, so that it is there only in the view from the seat.
  const Vec3 inside = anchor(Anchor::kInsideMirror) - kForward * 0.032;
  Object& glass = car.part("Driver's eye").add_child("Inside mirror", inside - car.layout.driver_eye);
  auto& mirror = glass.add<Mirror_work_free>();
  // `inside` cancels out, which leaves the lens one unit behind the roof's rear edge. From there
  // the cabin and the seats don't block the view.
  mirror._Camera = add_mirror_view(glass, {0.37, 0.09}, anchor(Anchor::kRoofRear) - inside - kForward, 180);
  mirror._meshRenderer = car.part("Interior").require<MeshRenderer>();
}

void add_displays(CarBuild& car) {
  Object& display =
      car.part("Driver's eye").add_child("Displays", anchor(Anchor::kCentreScreen) - car.layout.driver_eye, {10, 0, 0});
  auto& dashboard = display.add<Digital_Dashbored>();
  dashboard._Speed = add_figure(display, "Speed figure", "0", {-0.085, 0}, 0.1, kWhite);
  dashboard._Rpm = add_figure(display, "Revolutions", "0.0", {0.105, -0.04}, 0.055, rgb(0xffb020));
  add_figure(display, "Clock", "--:--", {0.105, 0.04}, 0.05, rgb(0x9fe8ff)).object().add<Clock_car>();

  on_accessory_part(car, "Monitorcamera", "Screen", [&body = car.model.body](Object& screen) {
    // Set 0.15 behind the tail panel to keep the bodywork out of the picture, and tipped 18
    // degrees down towards the road.
    const Vec3 tail = anchor(Anchor::kTailPanel) - kForward * 0.15;
    screen.add<ReversCamera>()._Camera =
        add_rear_camera(body, tail, {18, 180, 0}, {256, 144}, 70).object().set_active(false);
  });
}

void add_warnings(CarBuild& car) {
  add_sound(car.root, "Reverse beeper", {sounds::reverse_beeper(), true, 0.7}).object().add<Reverse_bib>();
  Object& sensor = add_sound(car.root, "Parking sensor", {sounds::sensor_beep(), false, 0.7}).object();
  // Moved to the rear bumper, while the beeper and the speed alarm stay at the car's origin.
  sensor.set_local_position(anchor(Anchor::kRearBumper)).add<ReverseSensor>();
  add_sound(car.root, "Speed alarm", {sounds::speed_chime(), true}).object().add<speedchekandalarms>();

  Object& sign =
      shared_model("speed limit sign", speed_limit_sign)
          .attach_child(car.model.body, "Speed sign", anchor(Anchor::kRearBumper) + Vec3{-0.62, 0.06, -0.03});
  car.root.add<Speedwarning>().Speer1_Obj = sign.set_active(false);
}

}  // namespace content
