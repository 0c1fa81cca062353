/*
 * Lays a shadow on a plane, a ground point and a normal, that refresh() finds by ray and
 * after_frame() reuses between rays.
 */
#include "game/foundation/widgets/ground_shadow.h"

#include "engine/physics/casts.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/layers_and_tags.h"

namespace game {
namespace {

constexpr double kReach = 60, kLeastMove = 0.07;  ///< units
constexpr double kSteepest = 0.3;                 ///< the height of the ground's normal

}  // namespace

void ShadowMove::on_enable() {
  ground_ = object().parent()->position();
  lastPosition_reycast.reset();
  call_every("refresh", 0, 0.2, &ShadowMove::refresh);
}

void ShadowMove::refresh() {
  const Object& Target = *object().parent();
  const Vec3 place = Target.position();
  object().require<MeshRenderer>().set_enabled(place.y < Shib_Action);
  if (place.y >= Shib_Action || (lastPosition_reycast && distance(place, *lastPosition_reycast) <= kLeastMove)) return;
  const auto hit =
      raycast(place + kUp, -kUp, kReach, {.layers = ~mask_of(kPassedLayer, kVehicleLayer), .skip = &Target});
  if (!hit) return;
  // The place is kept before the tag check, so ground that is not land is not cast at again until
  // the parent moves on, while a miss is retried at the next call.
  lastPosition_reycast = place;
  if (Is_Shadowe_SetJust_PosY_Tag_land && hit->collider->object().tag() != kLandTag) return;
  ground_ = hit->point;
  slope_ = hit->normal.y > kSteepest ? hit->normal : kUp;
}

void ShadowMove::after_frame() {
  const Object& Target = *object().parent();
  Vec3 place = Target.position() + Target.direction_to_world(flat(PositionOffSet));
  // The height over the plane, measured straight down: 2 over a point where slope_.y is 0.8 gives
  // 1.6 / 0.8 = 2. slope_.y stays above 0.3, so the division holds.
  const double height = std::max(dot(place - ground_, slope_) / slope_.y, 0.0);
  place.y += PositionOffSet.y - height;
  object().set_local_scale(1 - clamp01(height / kReach)).set_pose({place, from_to_rotation(kUp, slope_)});
}

}  // namespace game
