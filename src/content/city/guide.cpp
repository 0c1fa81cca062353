/*
 * Builds two separate objects, both inactive at first: a waypoint, which is a column of light
 * inside a trigger box, and the guide, which holds the tone, the routes and the arrow. References
 * tie them together: the guide points to the waypoint and the arrow to the guide. The waypoint is
 * not a child of the returned root, so it does not move with the camera.
 */
#include "content/city/guide.h"

#include "content/kit/model.h"
#include "content/kit/screen/screen.h"
#include "content/kit/synth.h"
#include "content/world/plan/routes.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/city/guide/route_guide.h"
#include "game/foundation/layers_and_tags.h"

namespace content {
namespace {

/// Lies flat and points along +z.
Model arrow_model() {
  const Outline plan = arrow(1.25, 0.4, 0.95, 0.6);
  // A negative inset widens the outline, so the dark plate shows as a rim of 0.05 round the
  // glowing arrow.
  return Model(extrude_up(plan, 0.14, 0.04).gradient(0xb0b0b0, kWhite), lamp(theme::kAccent, 0.6))
      .add(extrude_up(inset(plan, -0.05), 0.08).at(0, -0.04, 0), matte(0x2a1a04));
}

}  // namespace

Model beacon_model() {
  const MaterialPtr glow = make_material({.blend = Blend::kAlpha, .unlit = true, .double_sided = true});
  // The profile is one upright line, so this is a tube without caps, and the material must be
  // double sided for its inner wall to show.
  const Shape wall = lathe({{1.6, 0}, {1.6, 6}}, 14);
  return Model(wall.gradient(theme::kAccent.with_alpha(0.55), theme::kAccent.with_alpha(0)), glow);
}

AudioClipPtr waypoint_tone() {
  return synth::clip("waypoint", [] { return synth::bell(392, 0.9).mix(synth::bell(523, 1.1), 1, 0.2); });
}

Object& add_route_guide() {
  Object& waypoint = create_object("Waypoint").set_layer(kPassedLayer).set_active(false);
  waypoint.add<BoxCollider>(Vec3(10)).set_trigger();
  waypoint.add<Detector_mobilemapmaniger>();
  beacon_model().attach(waypoint);

  Object& root = create_object("Route guide").set_layer(kPassedLayer).set_active(false);
  root.add<AudioSource>(waypoint_tone()).volume = 0.4;
  auto& guide = root.add<Map_Maniger>();
  guide.Detector_mobile_map_maniger = waypoint;
  for (const DestinationGroup& group : destination_groups()) {
    // An id that occurs twice keeps the route read last.
    for (const Destination& place : group.places) guide.routes[place.id] = place.route;
  }

  auto& pointer = root.add<GuideArrow>();
  pointer.guide = guide;
  pointer.arrow = arrow_model().attach_child(root, "Arrow").set_active(false);
  using namespace screen;
  const Node plate =
      chip({label("").bold().ref(guide.Main_text_distance)}).padding(14, 2).at(kCenter, {0, -140}).hidden();
  canvas("Guide distance", theme::kHudOrder - 1, {plate.ref(pointer.distance_plate)}).into(root);
  return root;
}

}  // namespace content
