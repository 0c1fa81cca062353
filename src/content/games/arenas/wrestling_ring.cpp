/*
 * Builds a raised round stage on which cars push each other off. The stage is one solid shape with
 * painted markings on top; a low zone round its foot and a ring of tall ones further out end the
 * round for whoever leaves it. The starting places lie on a circle and face the middle.
 */
#include "content/games/arenas/arena_parts.h"
#include "content/games/arenas/arenas.h"
#include "content/world/plan/places.h"
#include "engine/net/session.h"

namespace content {
namespace {

constexpr double kRadius = 52, kHeight = 10, kStartRadius = 34;
constexpr int kSides = 36;
constexpr Tint kMatBlue = 0x1f4fb0, kMatRed = 0xdc3028, kMatYellow = 0xf6c93a;

void build_ring(Object& ring) {
  // The foot is 4 narrower than the top, so the wall leans outwards and a car going over the edge
  // drops clear of it.
  const Shape stage = frustum(kRadius - 4, kRadius, kHeight, kSides).standing();
  make_solid(ring, stage);

  const auto painted = [](const Outline& outline) { return sheet(outline).facing(kUp).at(0, kHeight, 0); };
  const auto stripes = [](Vec3 center, Vec3 normal) {
    // Upward faces are red. Round the side the colour changes every 10°, which is the width of one
    // of the 36 facets, so a facet is never split; change kSides and the stripes together.
    return normal.y > 0.5 ? Color(kMatRed) : repeat(yaw_of(center), 20) < 10 ? Color(kMatRed) : kWhite;
  };
  Model(stage.faces_colored_by(stripes), kWhite)
      .add(painted(circle(kRadius - 6, kSides)), marking(kWhite))
      .add(painted(circle(kRadius - 7, kSides)), marking(kMatBlue, 2))
      .add(painted(circle(19, kSides)), marking(kMatYellow, 3))
      .add(painted(star(8, 16, 8.5)) +
               painted(arrow(7, 1.6, 4.5, 3)).turned(0, 180, 0).at(0, 0, kStartRadius - 9).ring(net::kMostPlayers),
           marking(kWhite, 4))
      .add(torus(kRadius, 0.35, kSides, 4).at(0, kHeight - 0.2, 0), lamp(0xffe9a0))
      .attach(ring);

  // The floor below the stage, and walls round it for whoever flies off towards the stands.
  add_zone(ring, Outcome::kLoses, {}, {200, kHeight, 200});
  // Eight walls centred 120 out and 80 deep, so their inner faces are 80 from the middle, 28
  // beyond the stage. At their outer faces, 160 out, an octagon needs sides of about 133, and 140
  // leaves no gaps.
  for (double yaw = 0; yaw < 360; yaw += 45)
    add_zone(ring, Outcome::kLoses, euler(0, yaw, 0) * Vec3(0, 300, 120), {140, 600, 80}, yaw);
}

}  // namespace

Arena add_wrestling_ring() {
  // A start offset is turned by the same yaw as its car, so a car at −z of the middle looks along
  // +z, and all of them look inwards.
  Arena arena{add_arena_space("Wrestling ring", place("wrestling ring").pose(), build_ring)};
  // Each two face each other, so that a small group is spread out too.
  for (const double yaw : {0, 180, 60, 240, 120, 300})
    arena.start.push_back(start_point(*arena.space, euler(0, yaw, 0) * Vec3(0, kHeight, -kStartRadius), yaw));
  return arena;
}

}  // namespace content
