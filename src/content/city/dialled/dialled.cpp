/*
 * Registers what the dialer can create, each as a template whose path is kDialledFolder followed
 * by its name. A builder receives the new root a little above the ground. Builders of fixed things
 * move their parts to a child made by footing(), while the stone is given a Rigidbody on the root
 * and falls by itself.
 */
#include "content/city/dialled/dialled.h"

#include <fmt/format.h>

#include "content/city/hazards/hazards.h"
#include "content/city/props/town_props.h"
#include "content/city/zoo/zoo.h"
#include "content/kit/effects.h"
#include "content/world/build/props.h"
#include "content/world/build/surfaces.h"
#include "engine/core/random.h"
#include "engine/physics/casts.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/layers_and_tags.h"
#include "game/phone_media/dialer/dialer.h"

namespace content {
namespace {

/// Things appear a little above the walker's feet. One that cannot fall stands on a child, on whatever is below.
Object& footing(Object& root) {
  // The ray starts 1 above the root, so that ground level with it is still hit, and sees the world
  // layer alone. With the root at 12 and ground at 10, the child stands at -2. If nothing is hit
  // within 200, it stays at the root's origin.
  const auto ground = raycast(root.position() + kUp, -kUp, 200, {.layers = mask_of(kWorldLayer)});
  return root.add_child("Footing", ground ? root.to_local(ground->point) : Vec3{});
}

// A convex hull fills any hollow in the shape.
void add_hull(Object& object, const Shape& shape) {
  Path points;
  for (const Geometry::Point& point : shape.geometry().points) points.push_back(point.position);
  object.add<ConvexCollider>(points);
}

void build_tree(Object& root, Plant kind) {
  const Prop& tree = plant(kind);
  Object& foot = footing(root);
  Model(tree.model).add(tree.core).attach(foot);
  foot.add<CapsuleCollider>(0.6, 8, kUp * 4);
}

void build_stone(Object& root) {
  // Weathered rounded rock with the grain of stone, its foot a little sunk, and the shade that it throws round it.
  const Shape stone = ellipsoid(3.6, 2.6, 3, 16).roughened(0.2).smooth().standing().at(0, -0.15, 0);
  // One material serves all stones, made when the first is built.
  static const MaterialPtr grain = textured(dirt_texture());
  Model(stone.gradient(0x77726a, 0xb5afa3).uv_tiled(3, 3), grain)
      .add(blob_shadow(7.6, 6.6, 0.55))
      .attach(root.set_layer(kPropLayer));
  // Made from the same shape as the looks, roughening included, so the stone rolls on the surface
  // that is seen.
  add_hull(root, stone);
  root.add<Rigidbody>(400).set_angular_drag(2);
}

/// It rises towards +z.
void build_ramp(Object& root) {
  constexpr Vec3 kSize{13, 5.5, 26};
  const Shape slope = wedge(kSize.x, kSize.y, kSize.z).at(0, kSize.y / 2 - 0.05, 0);
  // Lays a flat, upright figure on the slope. A turn of 90 would put it level; the slope of
  // atan2(5.5, 26), about 11.9 degrees, leaves 78.1. At mid-ramp it lies at 2.75 while the deck is
  // at 2.7, a gap that keeps the paint from flickering.
  const auto on_deck = [&](const Shape& flat) {
    return flat.turned(90 - degrees(std::atan2(kSize.y, kSize.z)), 0, 0).at(0, kSize.y / 2, 0);
  };
  const Shape chevron = sheet(mirrored({{0.01, 1.6}, {3.6, -0.6}, {3.6, -2.4}, {0.01, -0.2}}));
  const Shape flank = beam({kSize.x / 2, 0, -kSize.z / 2}, {kSize.x / 2, kSize.y, kSize.z / 2}, 0.5, 0.5) +
                      box(0.4, kSize.y, 0.4).standing().at(kSize.x / 2, 0, kSize.z / 2) +
                      beam({kSize.x / 2, 0, kSize.z / 2}, {kSize.x / 2, kSize.y * 0.7, kSize.z * 0.2}, 0.3, 0.3);
  Object& foot = footing(root).set_tag(kLandTag);
  Model(slope, 0x4a505c)
      .add(on_deck(chevron.spread(4, {0, 5.6, 0})), marking(0xffd21f))
      .add(flank.mirror_x(), paint(0xd9201f))
      .attach(foot);
  // The slope alone is solid; the beams and posts at its sides are just drawn.
  add_hull(foot, slope);
}

Model make_grass_patch() {
  // The fixed seed makes the patch come out the same on each run.
  Random random(5);
  Model patch(sheet(curve(star(5, 14, 11), 2, true)).turned(90, 0, 0).at(0, 0.05, 0), marking(0x4d9a37, 3));
  const Shape tuft =
      facet({{-0.18, 0, 0}, {0, 1.5, 0.6}, {0.18, 0, 0}}).two_sided().ring(4).gradient(0x3c8a2c, 0x9ad455);
  for (int i = 0; i < 130; ++i) {
    // Turning by 137.5 degrees while the radius grows as the root of i spreads the tufts evenly
    // without rows. Tuft 100 is at 70 degrees and radius 10; the last is at about 11.4.
    const Vec3 at = euler(0, i * 137.5, 0) * kForward * std::sqrt(i);
    patch.add(tuft.scaled(random.real(0.7, 1.3)).turned(0, random.real(0, 90), 0).at(at));
    // Every seventh tuft carries a flower, and odd and even multiples of 7 take turns in color: 0
    // is yellow, 7 red, 14 yellow.
    if (i % 7 == 0) patch.add(sphere(0.25, 4).at(at + kUp * 1.4), i % 2 ? 0xe8302f : 0xffe14a);
  }
  return patch;
}

void build_smoke(Object& root) {
  ParticleStyle smoke = kBlackSmoke;
  smoke.lifetime = 7;
  smoke.size = 3.5;
  add_particles(footing(root), "Column", smoke);
}

}  // namespace

const Model& grass_patch() { return shared_model("grass patch", make_grass_patch); }

void register_dialled(std::string_view name, Builder builder) {
  register_template(fmt::format("{}{}", kDialledFolder, name), std::move(builder));
}

void register_dialled_things() {
  register_dialled_vehicles();
  register_dialled("Dinosaur", build_dinosaur);
  register_dialled("Tree 1", [](Object& root) { build_tree(root, Plant::kPlane); });
  register_dialled("Tree 2", [](Object& root) { build_tree(root, Plant::kPalm); });
  register_dialled("Tree 3", [](Object& root) { build_tree(root, Plant::kBlossom); });
  register_dialled("Tank", [](Object& root) { instantiate(kChasingTankTemplate, root, {{}, euler(0, 180, 0)}); });
  for (const auto& [name, kind] :
       {std::pair("Chicken", Animal::kChicken), {"Cow", Animal::kCow}, {"Donkey", Animal::kDonkey}}) {
    // The builder takes its own copy of kind, since the loop's variable is gone by the time it
    // runs.
    register_dialled(name, [kind = kind](Object& root) { instantiate(animal_template(kind), root); });
  }
  register_dialled("Stone", build_stone);
  register_dialled("Jump ramp", build_ramp);
  register_dialled("Wind turbine", [](Object& root) { instantiate(kWindTurbineTemplate, footing(root)); });
  register_dialled("Grass patch", [](Object& root) { grass_patch().attach(footing(root)); });
  register_dialled("Smoke", build_smoke);
  register_dialled("Target cube", [](Object& root) { Model(box(1, 1, 1), 0xff0000).attach(root); });
}

}  // namespace content
