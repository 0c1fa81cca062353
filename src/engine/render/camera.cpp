/*
 * Works out what cameras see: the planes that bound their view, the way between world points and
 * pixels, the order in which cameras come, and how far a post in the way fades. `half_view`
 * underlies both the frustum and the conversions, so perspective, orthographic and mirrored lenses
 * share the same paths. In camera space z points ahead.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/device/window.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Half the width and height in view at that distance; the width is negative in a mirror.
Vec2 half_view(const Lens& lens, double aspect, double distance) {
  // The field of view is vertical: 60 degrees at a distance of 10 gives a half height of about
  // 5.77. An orthographic view ignores the distance.
  const double height =
      lens.orthographic_size > 0 ? lens.orthographic_size : std::tan(radians(lens.field_of_view / 2)) * distance;
  return {height * (lens.mirrored ? -aspect : aspect), height};
}

}  // namespace

Frustum::Frustum(const Lens& lens, const Pose& pose, double aspect) {
  // Perspective gives zero at the eye and a slope; orthographic gives a size at the eye and no
  // slope. One set of planes thus serves both, and `abs` drops the mirror's sign.
  const Vec2 at_eye = glm::abs(half_view(lens, aspect, 0)), slope = glm::abs(half_view(lens, aspect, 1)) - at_eye;
  planes_ = {{{{0, 0, 1}, -lens.near_clip},
              {{1, 0, slope.x}, at_eye.x},
              {{-1, 0, slope.x}, at_eye.x},
              {{0, 1, slope.y}, at_eye.y},
              {{0, -1, slope.y}, at_eye.y},
              {{0, 0, -1}, lens.far_clip}}};
  for (Plane& plane : planes_) {
    // Scaling only the normal is right here: wherever the offset is not zero, the normal already
    // has length 1. The offset is then moved along the turned normal, so this line must come
    // first.
    plane.inwards = pose.rotation * normalized(plane.inwards);
    plane.offset -= dot(plane.inwards, pose.position);
  }
}

bool Frustum::touches(const Bounds& box) const {
  if (box.empty()) return false;
  const Vec3 center = box.center(), half = box.max - center;
  return std::ranges::all_of(planes_, [&](const Plane& plane) {
    // Tests the corner farthest inwards. A box outside near an edge of the view may still pass,
    // but one that is partly inside is not rejected.
    return dot(plane.inwards, center) + plane.offset + dot(glm::abs(plane.inwards), half) >= 0;
  });
}

bool Frustum::touches(Vec3 center, double radius) const {
  return std::ranges::all_of(planes_,
                             [&](const Plane& plane) { return dot(plane.inwards, center) + plane.offset >= -radius; });
}

Camera::Camera(const Lens& lens) : Lens(lens) { start_renderer(); }

void Camera::on_enable() {
  static std::uint64_t enablings = 0;
  enabled_as_ = ++enablings;
  Listed::on_enable();
}

Vec2 Camera::pixel_size() const {
  // At least one pixel each way, so a ratio of the sides stays finite when the window has no area.
  return glm::max(target ? Vec2(target->width(), target->height()) : Vec2(window::size()) * viewport_size, 1.0);
}

Vec3 Camera::world_to_viewport(Vec3 point) const {
  const Vec3 local = object().direction_to_local(point - object().position());
  const Vec2 share = Vec2(local) / half_view(*this, aspect(), local.z == 0 ? 1e-9 : local.z);
  // From 0 to 1 across the view, with y downwards; z is the depth, negative behind the camera.
  return {0.5 + share.x / 2, 0.5 - share.y / 2, local.z};
}

Vec3 Camera::world_to_screen(Vec3 point) const {
  const Vec3 seen = world_to_viewport(point);
  return {(viewport_origin + Vec2(seen) * viewport_size) * Vec2(window::size()), seen.z};
}

ScreenRay Camera::screen_ray(Vec2 pixel) const {
  const Vec2 share = ((pixel / Vec2(window::size()) - viewport_origin) / viewport_size - 0.5) * Vec2{2, -2};
  const auto at = [&](double z) { return object().direction_to_world({share * half_view(*this, aspect(), z), z}); };
  // `at(0)` is zero in perspective, so rays share the eye; in an orthographic view it shifts the
  // origin and the rays run parallel.
  return {object().position() + at(0), normalized(at(1) - at(0))};
}

std::vector<Camera*> cameras_in_order() {
  std::vector<Camera*> cameras = Camera::all();
  std::ranges::sort(cameras, {}, [](const Camera* camera) {
    // False sorts first, so cameras that draw into a target precede those for the window; equals
    // in depth go by when they were enabled.
    return std::tuple(!camera->target, camera->depth, camera->enabled_as_);
  });
  return cameras;
}

Camera* main_camera() {
  Camera* best = nullptr;
  for (Camera* camera : cameras_in_order()) {
    const bool fills = camera->viewport_size == Vec2{1, 1} && camera->clear != Lens::Clear::kDepthOnly;
    // The last window camera that fills the view wins. If none does, the first one stays; without
    // window cameras the result is null.
    if (!camera->target && (fills || !best)) best = camera;
  }
  return best;
}

bool is_seen(const Bounds& box, int layer) {
  return std::ranges::any_of(Camera::all(), [&](const Camera* camera) {
    return (camera->layer_mask >> layer & 1) && camera->frustum().touches(box);
  });
}

bool is_post(Vec3 size) {
  constexpr double kThinnest = 2.5, kTallest = 3, kPole = 8;  // units across one way; times the width; units
  const double narrow = std::min(size.x, size.z), wide = std::max(size.x, size.z);
  // A size of 1 by 4 by 1 counts, 2 by 5 by 2 does not, and 2 by 9 by 2 counts for its height
  // alone.
  return narrow < kThinnest && (size.y > wide * kTallest || size.y > kPole);
}

double post_shown(const Lens& lens, Vec3 eye, Vec3 post) {
  constexpr double kBesideTheWatched = 2;  // units; a post as near as that stays in the picture
  constexpr double kSoftEdge = 0.5;        // of the band's width beyond it, over which a post fades back in
  if (lens.see_through <= 0) return 1;
  const Vec3 way = flat(lens.watched - eye), at = flat(post - eye);
  const double reach = std::max(length(way), 1e-9), along = dot(at, way) / reach;
  // A post behind the eye, beyond the watched point or close to it hides nothing and is shown in
  // full.
  if (along <= 0 || along >= reach || length(at - way) <= kBesideTheWatched) return 1;
  const double aside = length(at - way * (along / reach));
  // With `see_through` at 2, a post 2 units aside is hidden, one at 2.5 is half shown and one at 3
  // is whole.
  return clamp01((aside - lens.see_through) / (lens.see_through * kSoftEdge));
}

}  // namespace engine
