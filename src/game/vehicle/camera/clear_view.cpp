#include "game/vehicle/camera/clear_view.h"

#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace game {
namespace {

/// Units beyond the lens's room at which the body is hidden, and at which it shows again: apart, so that a swinging
/// arm does not make it flicker.
constexpr double kTooClose = 0.5, kFarEnough = 0.8;
/// Frames between two measures of the body: its parts move, but seldom far.
constexpr int kMeasureEvery = 30;
/// The least share of the lens's room kept along a line that meets a wall at a slant.
constexpr double kSlantest = 0.25;
/// Units, high and low round the way to what is watched, within which a post may stand.
constexpr double kTallestPost = 40;

double distance_to(const Bounds& box, Vec3 point) { return distance(glm::clamp(point, box.min, box.max), point); }

/// The world bounds of each solid-looking part of the body, shown or hidden: not its shadows or its halos.
void for_each_part(const Object& body, const std::function<void(const Bounds&)>& visit) {
  for (const MeshRenderer* renderer : body.all_in_children<MeshRenderer>()) {
    if (!renderer->copies().empty()) {
      visit(renderer->bounds());
      continue;
    }
    for (const auto& [mesh, material] : renderer->parts) {
      if (!material || !is_light_or_shade(*material)) {
        visit(transformed(mesh->bounds(), renderer->object().basis(), renderer->object().position()));
      }
    }
  }
}

/// The nearest that any part of the body comes to the eye.
double nearest_part(const Object& body, Vec3 eye) {
  double nearest = 1e30;
  for_each_part(body, [&](const Bounds& part) { nearest = std::min(nearest, distance_to(part, eye)); });
  return nearest;
}

/// Along the line from the focus, in front of the first solid and out of all that the lens's room would touch.
Vec3 clear_eye(Vec3 focus, Vec3 eye, double room, const CastFilter& solids) {
  const double reach = distance(focus, eye);
  if (reach < 1e-6) return eye;
  const Vec3 way = (eye - focus) / reach;
  double along = reach;
  if (const auto wall = raycast(focus, way, reach + room, solids)) {
    along = std::min(along, wall->distance - room / std::max(std::abs(dot(wall->normal, way)), kSlantest));
  }
  // A solid beside the line, or one that it grazes, can still lie within the room: step in until none does.
  const double step = room / 2;
  for (along = std::max(along, 0.0); along > 0 && !overlap_sphere(focus + way * along, room, solids).empty();) {
    along = std::max(along - step, 0.0);
  }
  return focus + way * along;
}

}  // namespace

Vec3 middle_of(const Object& body) {
  Bounds all;
  for_each_part(body, [&](const Bounds& part) { all.add(part); });
  return all.empty() ? body.position() : all.center();
}

double lens_room(const Camera& lens) {
  const double slope = std::tan(radians(lens.field_of_view / 2));
  return lens.near_clip * length(Vec3(slope * lens.aspect(), slope, 1));
}

void ClearView::measure(const Object& body) {
  if (body_ == &body && measured_ >= 0 && measured_ < kMeasureEvery) return;
  if (body_ != &body) let_go();
  body_ = &body;
  measured_ = 0;
  const Vec3 middle = middle_of(body);
  middle_ = body.to_local(middle);
  reach_ = 0;
  for_each_part(body, [&](const Bounds& part) {
    reach_ = std::max(reach_, length(glm::max(glm::abs(part.min - middle), glm::abs(part.max - middle))));
  });
}

Vec3 ClearView::middle(const Object& body) {
  measure(body);
  return body.to_world(middle_);
}

void ClearView::keep(Object& rig, const Camera& lens, const Object& body, Vec3 focus, std::uint32_t solids) {
  measure(body);
  ++measured_;
  const double room = lens_room(lens);
  const Vec3 eye = lens.object().position();
  const Vec3 clear = clear_eye(focus, eye, room, {.layers = solids, .skip = &body});
  rig.set_position(rig.position() + clear - eye);

  // Far enough from the whole body, no part needs looking at.
  const double beyond = distance(clear, body.to_world(middle_)) - reach_;
  const double nearest = beyond > room + kFarEnough ? beyond : nearest_part(body, clear);
  if (hidden_.empty() && nearest < room + kTooClose) {
    for (MeshRenderer* part : body.all_in_children<MeshRenderer>()) {
      if (!part->enabled()) continue;
      part->set_enabled(false);
      hidden_.emplace_back(part);
    }
  } else if (!hidden_.empty() && nearest > room + kFarEnough) {
    for (const Ref<MeshRenderer>& part : std::exchange(hidden_, {})) {
      if (part) part->set_enabled(true);
    }
  }
}

void ClearView::see_past_posts(const Camera& lens, const Object& body, std::uint32_t solids) {
  std::vector<Ref<MeshRenderer>> posts;
  const Vec3 eye = lens.object().position(), way = flat(lens.watched - eye);
  // Whatever stands on the way from the eye to what is watched, as far to either side as the lens sees through.
  const Pose span{(eye + lens.watched) / 2, look_rotation(length(way) > 1e-6 ? way : kForward)};
  const Vec3 size{lens.see_through * 2, kTallestPost, length(way)};
  for (const Collider* found : overlap_box(span, size, {.layers = solids, .skip = &body})) {
    if (!is_post(found->bounds().size())) continue;
    const Object& thing = found->object();
    Bounds looks;
    for_each_part(thing, [&](const Bounds& part) { looks.add(part); });
    if (looks.empty() || !is_post(looks.size()) || !is_seen_through(lens, eye, looks.center())) continue;
    for (MeshRenderer* part : thing.all_in_children<MeshRenderer>()) {
      if (part->enabled() || std::ranges::count(posts_, part) > 0) posts.emplace_back(part);
    }
  }
  for (const Ref<MeshRenderer>& part : posts_) {
    if (part && std::ranges::count(posts, part) == 0) part->set_enabled(true);
  }
  for (const Ref<MeshRenderer>& part : posts) part->set_enabled(false);
  posts_ = std::move(posts);
}

void ClearView::let_go() {
  for (const Ref<MeshRenderer>& part : std::exchange(hidden_, {})) {
    if (part) part->set_enabled(true);
  }
  for (const Ref<MeshRenderer>& part : std::exchange(posts_, {})) {
    if (part) part->set_enabled(true);
  }
  body_ = nullptr;
  measured_ = -1;
}

}  // namespace game
