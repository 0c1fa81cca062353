/*
 * Builds ready-made particle effects as child objects that each carry one ParticleSystem. Fire and
 * explosions scale a preset to the wanted size, nest the further systems under the first, and
 * return that first one as the handle for the whole effect. The blast table is written for radius
 * 1, and its first row becomes the root of the explosion.
 */
#include "content/kit/effects.h"

namespace content {
namespace {

/// Each part of an explosion of radius 1.
constexpr struct {
  const char* name;
  ParticleStyle style;
} kBlast[] = {
    {"Fireball",
     {.additive = true,
      .burst = 22,
      .lifetime = 0.9,
      .speed = 2.6,
      .size = 0.7,
      .variety = 0.5,
      .spread = 110,
      .color = rgb(0xffa838),
      .end_tint = rgb(0xff2800),
      .growth = 1.8,
      .gravity = -0.06,
      .drag = 4}},
    {"Flash",
     {.sprite = Sprite::kGlow,
      .additive = true,
      .burst = 1,
      .lifetime = 0.25,
      .speed = 0,
      .size = 4.5,
      .color = rgb(0xffe8b0)}},
    {"Smoke",
     {.burst = 16,
      .lifetime = 2.6,
      .speed = 1.8,
      .size = 0.8,
      .variety = 0.4,
      .spread = 85,
      .color = rgb(0x302c2c, 0.85),
      .growth = 2.3,
      .gravity = -0.035,
      .drag = 2.2}},
    {"Sparks",
     {.sprite = Sprite::kDot,
      .additive = true,
      .burst = 50,
      .lifetime = 1.1,
      .speed = 4,
      .size = 0.025,
      .variety = 0.6,
      .spread = 90,
      .color = rgb(0xffd070),
      .gravity = 0.2,
      .drag = 1,
      .streak = 0.07}},
    {"Debris",
     {.sprite = Sprite::kChip,
      .burst = 18,
      .lifetime = 1.8,
      .speed = 2.8,
      .size = 0.08,
      .variety = 0.5,
      .spread = 60,
      .color = rgb(0x24201e),
      .gravity = 0.3}},
};

// Lifetime stays as it is while speed, size, area and gravity grow together, so the effect covers
// more ground in the same time. At factor 8 the fireball's speed of 2.6 becomes 20.8. Wind and
// streak are not scaled.
ParticleStyle enlarged(ParticleStyle style, double factor) {
  style.speed *= factor;
  style.size *= factor;
  style.area *= factor;
  style.gravity *= factor;
  return style;
}

}  // namespace

ParticleSystem& add_particles(Object& parent, std::string_view name, const ParticleStyle& style, Vec3 position,
                              Vec3 direction) {
  return parent.add_child(name, position)
      .set_local_rotation(from_to_rotation(kForward, direction))
      .add<ParticleSystem>(style);
}

ParticleSystem& add_fire(Object& parent, double size, Vec3 position) {
  ParticleSystem& flames = add_particles(parent, "Fire", enlarged(kFlames, size / 2), position);
  // The flames' object is turned so that its forward axis points up, so forward here puts the
  // smoke `size` above them.
  add_particles(flames.object(), "Smoke", enlarged(kBlackSmoke, size / 2), kForward * size, kForward);
  return flames;
}

ParticleSystem& add_explosion(Object& parent, double radius, Vec3 position) {
  ParticleSystem* first = nullptr;
  for (const auto& [name, unit_style] : kBlast) {
    ParticleStyle style = enlarged(unit_style, radius);
    // With no steady rate, the particles come from each row's burst alone.
    style.rate = 0;
    style.looping = false;
    style.duration = 0.1;
    if (first) {
      add_particles(first->object(), name, style, {}, kForward);
    } else {
      first = &add_particles(parent, name, style, position);
    }
  }
  return *first;
}

}  // namespace content
