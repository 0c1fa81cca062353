/*
 * Builds clocks, beacons, signs, a wind farm and a blackboard out of simple shapes, then adds the
 * components that drive them. The builders fill in a root object and are handed to add_while_near
 * by add_town_props, with spots given in the space of a named place. The wind turbine takes a
 * second route: build_wind_farm instantiates it by template name, so register_town_props has to
 * run before a farm is built. The exported helpers attach a part to a parent that the caller
 * passes in, and the street and tower clocks use them too.
 */
#include "content/city/props/town_props.h"

#include "content/city/props/parts.h"
#include "content/kit/signs.h"
#include "content/sounds/counters.h"
#include "content/world/build/props.h"
#include "content/world/places/builders.h"
#include "content/world/plan/places.h"
#include "content/world/world.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/text_mesh.h"
#include "game/city/props/animators.h"
#include "game/city/props/clocks.h"
#include "game/foundation/layers_and_tags.h"

namespace content {
namespace {

constexpr Tint kIron = 0x24302c;
constexpr double kSight = 500;

Object& attach_seen_near(const Model& model, Object& parent, std::string_view name, Vec3 position = {},
                         double yaw = 0) {
  Object& shown = model.attach_child(parent, name, position, kUp * yaw);
  shown.require<MeshRenderer>().max_distance = kSight;
  return shown;
}

void build_street_clock(Object& root) {
  constexpr double kHeight = 13, kRadius = 2.2;
  Model(lathe({{1, 0}, {0.9, 1.6}, {0.4, 2.4}, {0.28, kHeight - kRadius}}, 8) +
            cylinder(kRadius + 0.25, 1, 20).along_z().at(0, kHeight, 0),
        kIron)
      .attach(root);
  root.add<BoxCollider>(Vec3{1.4, kHeight, 1.4}, kUp * (kHeight / 2));
  // A dial faces −z until turned, so the one at z −0.55 keeps yaw 0 and the one at +0.55 takes
  // 180. 0.55 lies just beyond half the case's depth of 1, which keeps the dials from sinking into
  // it.
  for (const double side : {-1, 1}) add_clock_face(root, {0, kHeight, side * 0.55}, side < 0 ? 0 : 180, kRadius);
  add_digital_clock(root, {0, 8, -0.8});
}

void build_tower_clock(Object& root) {
  // A dial looks along -heading(yaw), so the offset of 6.6 pushes it out of the tower on the side
  // it faces.
  for (const double yaw : {0, 90, 180, 270}) add_clock_face(root, at_level(-heading(yaw) * 6.6, 52.5), yaw, 5.2);
}

/// Two lamps, back to back, that go round on top of a mast.
void build_police_beacon(Object& root) {
  Model(post(0.3, 15) + cylinder(1.3, 0.4, 10).at(0, 15, 0), kIron).attach(root);
  root.add_child("Post").set_layer(kPropLayer).add<BoxCollider>(Vec3{0.6, 15, 0.6}, kUp * 7.5);
  Object& lamps = Model(sphere(0.7, 8).at(0.7, 0, 0), lamp(0xff2020))
                      .add(sphere(0.7, 8).at(-0.7, 0, 0), lamp(0x2060ff))
                      .attach_child(root.add_child("Head", kUp * 16, {90, 0, 0}), "Lamps");
  // The glare follows the lamp on its side, red at +x and blue at −x, and its yaw of ±90 points it
  // outwards, since a directional flare depends on where it looks.
  for (const double side : {-1, 1})
    lamps.add_child("Glare", kRight * (side * 1.5), kUp * (side * 90))
        .add<Flare>(FlareSettings{.color = rgb(side > 0 ? 0xff2020 : 0x2060ff), .size = 8, .directional = true});
  lamps.add<Police>();
}

void build_rescue_sign(Object& root) {
  Model(post(0.4, 14), kIron).attach(root);
  root.add_child("Post").set_layer(kPropLayer).add<BoxCollider>(Vec3{0.8, 14, 0.8}, kUp * 7);
  const Model face = sign_board("۱۱۵", 9, 5, {.background = 0xd03028, .icon = "ambulance", .depth = 0.3});
  Model().add(face, -kForward * 0.35).add(face, kForward * 0.35, 180).attach_child(root, "Sign", kUp * 16.5).add<Sos>();
}

void build_wind_turbine(Object& root) {
  constexpr double kHeight = 62;
  shared_model("turbine tower", [] {
    return Model(frustum(2.2, 1.1, kHeight, 10).standing() + capsule(1.9, 9, 8).along_z().at(0, kHeight, 1), 0xf4f4f0);
  }).attach(root);
  root.add<CapsuleCollider>(2, kHeight, kUp * (kHeight / 2));
  const Model& blades = shared_model("turbine blades", [] {
    const Shape blade = extrude({{-0.5, 0}, {0.5, 0}, {2.2, 6}, {0.2, 30}, {-0.4, 30}}, 0.4);
    return Model(blade.ring(3, kForward) + sphere(1.6, 8), 0xf4f4f0)
        .add(box(0.9, 3, 0.5).at(0, 28.6, 0).ring(3, kForward), 0xd03028);
  });
  // The blades are ringed round kForward, so the spin axis has to be Z; another would make the
  // rotor tumble.
  auto& spin = blades.attach_child(root, "Blades", {0, kHeight, -4}).add<Rotate_obj_With_visable>();
  spin._rotate = Rotate_obj_With_visable::Rotate_pareh::Z;
  spin.SPEED = 70;
}

void build_wind_farm(Object& root) {
  for (int i = 0; i < 5; ++i) instantiate(kWindTurbineTemplate, root, {kRight * (i * 150.0 - 300)});
}

/// On an easel in the school's yard.
void build_blackboard(Object& root) {
  // From back to front: the board's face lies at z 0.05, the green surface at 0 and the chalk text
  // at −0.1. The gaps stop them flickering through one another.
  Model(bevel_box(13, 6.4, 0.4, 0.1).at(0, 5.6, 0.25) + slab(0.5, 3, 0.5).at(5, 0, 0.25).mirror_x(), wood())
      .add(quad(12.2, 5.6).at(0, 5.6, 0), 0x244838)
      .add(sign_board("جدول ضرب", 6, 1.6, {.icon = "school", .depth = 0.3}), {0, 9.7, 0})
      .attach(root);
  root.add_child("Easel").add<BoxCollider>(Vec3{13, 9, 0.5}, Vec3{0, 4.5, 0.25});
  root.add_child("Chalk", {0, 5.6, -0.1}).add<TextMesh>("بیا جلو!", TextMeshStyle{.size = 2, .box = {11, 5}});
  // The whole classroom before it.
  make_zone(root, {20, 8, 36}, -kForward * 18).add<class_mathe>();
}

}  // namespace

void add_clock_face(Object& parent, Vec3 position, double yaw, double radius) {
  // Modelled at radius 1; the face is scaled to the wanted radius below, and the hands, being its
  // children, scale along. So lengths here are fractions of the radius.
  const Model& dial = shared_model("clock dial", [] {
    const Shape hours =
        quad(0.04, 0.13).at(0, 0.82, 0).ring(12, kForward) + quad(0.08, 0.22).at(0, 0.78, 0).ring(4, kForward);
    return Model(disc(1, 24), night_lamp(0xfaf6e8, 0xe8dcb0))
        .add(hours.at(0, 0, -0.02) + rim(circle(1.06, 24), 0.1, 0.08), kIron);
  });
  Object& face = attach_seen_near(dial, parent, "Clock", position, yaw).set_local_scale(radius);
  // A hand reaches 0.1 behind the pivot, so its tip is at length - 0.1: 0.75 for the minute hand.
  // Depth grows with length, −0.036, −0.051 and −0.059, so the hands pass in front of one another
  // and of the marks at −0.02. The mesh is shared by name, so one name must go with one size and
  // colour.
  const auto hand = [&](std::string_view name, double length, double width, Tint color) -> Object& {
    const Model& model =
        shared_model(name, [&] { return Model(quad(width, length).at(0, length / 2 - 0.1, -0.06 * length), color); });
    return attach_seen_near(model, face, name);
  };
  auto& clock = face.add<AnalogClock>();
  clock.hourHand = hand("Hour hand", 0.6, 0.1, kIron);
  clock.minuteHand = hand("Minute hand", 0.85, 0.065, kIron);
  clock.secondHand = hand("Second hand", 0.98, 0.025, 0xd03028);
}

void add_digital_clock(Object& parent, Vec3 position) {
  const Model& casing =
      shared_model("digital clock", [] { return Model(bevel_box(6.4, 2.2, 0.5, 0.12).at(0, 0, 0.35), 0x101418); });
  Object& digits = attach_seen_near(casing, parent, "Digital clock", position).add_child("Digits");
  digits.add<TextMesh>("", TextMeshStyle{.size = 1.35, .color = rgb(0xff5030)});
  add_sound_at(digits, sounds::clock_tick(), 6, 35).set_enabled(false);
  auto& seen = digits.add<Visibility>();
  seen.radius = 3;
  seen.max_distance = 250;
  digits.add<getclock>();
}

void add_vent_fan(Object& parent, Vec3 position, double yaw) {
  const Model& housing =
      shared_model("vent", [] { return Model(disc(2.2).at(0, 0, 0.2) + rim(circle(2.4), 0.3, 0.7), kIron); });
  const Model& blades = shared_model(
      "vent blades", [] { return Model(sheet(ellipse(0.9, 2, 8)).at(0, 1, 0).ring(4, kForward), 0xc8ccd2); });
  attach_seen_near(blades, attach_seen_near(housing, parent, "Vent", position, yaw), "Blades").add<Fan>();
}

Object& add_opening_sign(Object& parent, Vec3 position) {
  // The pole runs from the board down by position.y, so its foot meets the parent's y = 0; at a
  // height of 9 it is 9 long. Because the length depends on the caller, this model is not shared
  // by name.
  Object& sign =
      attach_seen_near(Model(box(10, 3.6, 0.5).at(0, 0, 0.4) + rod({0, 0, 0.4}, {0, -position.y, 0.4}, 0.2, 5), kIron),
                       parent, "Opening sign", position);
  attach_seen_near(sign_board("هر روز از ۶ تا ۱۸", 10, 2, {.depth = 0.3}), sign, "Hours", kUp * 2.9);
  Object& words = sign.add_child("Words");
  words.add<TextMesh>("باز است", TextMeshStyle{.size = 2.3, .color = rgb(0x50ff80)});
  // Only the words are handed to the controller; the board and its hours are left out. The hours
  // are fixed text that nothing here ties to the controller, so a change to one has to be carried
  // over to the other by hand.
  sign.add<GarageLightControllerOptimized>().lightObject = words;
  return sign;
}

void register_town_props() { register_template(kWindTurbineTemplate, build_wind_turbine); }

void add_town_props() {
  const auto add = [](std::string_view name, std::string_view lot, Vec3 spot, double reach, Builder build) {
    add_while_near(name, place(lot).pose_at(spot, 0), reach, std::move(build));
  };
  add("Street clock", "start square", {-14, 0, 83}, kSight, build_street_clock);
  add("Tower clock", "bazaar", {22, 0, -74}, kSight, build_tower_clock);
  add("Police beacon", "police station", {-54, 0, -48}, kSight, build_police_beacon);
  add("Rescue sign", "hospital", {66, 0, -70}, kSight, build_rescue_sign);
  add("Wind farm", "solar plant", {0, 0, 292}, 3000, build_wind_farm);
  add("Blackboard", "school", school_sums_board(), kSight, build_blackboard);
}

}  // namespace content
