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
/// 1/s: how fast a post that the lens sees through fades, and comes back; and the share of it left at which the fade
/// ends.
constexpr double kFadeRate = 5, kFadedEnough = 0.02;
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

/// Worth lost for each 90 degrees that the camera turns from where the rig wants it.
constexpr double kTurnCost = 0.25;
/// Of the worth of a way out: the share for getting out as far as is comfortable, the rest for the wanted reach.
constexpr double kComfortWorth = 0.7;
/// The share of the lens that the body may fill comfortably.
constexpr double kComfortableShare = 0.3;
/// Worth by which another way must beat the one taken before the camera heads for it: a margin against wavering.
constexpr double kSwitchMargin = 0.08;
/// 1/s: how fast the camera swings to a new way, and comes back out after coming in.
constexpr double kSwingRate = 5, kOutRate = 3;
/// Frames between two tries of every way while the wanted one is blocked; between them, one more a frame.
constexpr int kSearchEvery = 10;
/// Of the lens's near plane, the share more that is kept clear: room for the roll and pitch that rigs give it.
constexpr double kLensMargin = 1.2;
/// Units of the least step in, where a solid lies beside the way out.
constexpr double kLeastStep = 0.25;
/// Steps along a way from a focus at which the lens meets a solid, within which the lens must come free.
constexpr int kFreeingSteps = 12;
/// Units kept between the lens's room and a solid.
constexpr double kGap = 0.05;
/// Units that the line from the lens to the focus keeps clear of a solid beside it.
constexpr double kSightMargin = 0.2;
/// Units that the focus moves in a frame when the body has been put somewhere else.
constexpr double kTeleport = 20;
/// Degrees of the steepest way up or down.
constexpr double kSteepest = 80;
/// Degrees above the horizon of the level ways round the body: low enough to pass under a roof over it. They are tried
/// only for a camera that looks that much farther down.
constexpr double kLow = 5, kLevelApart = 20;
/// The worth of a way that is not tried.
constexpr double kNever = 1e9;

/// Turns a camera about the focus as the way out turns, round the vertical and then up, so that its picture stays
/// level.
Quat turn_between(Vec3 wanted, Vec3 way) {
  if (way == wanted) return {};
  const Quat round =
      length(flat(wanted)) > 1e-6 && length(flat(way)) > 1e-6 ? from_to_rotation(flat(wanted), flat(way)) : Quat();
  return from_to_rotation(round * wanted, way) * round;
}

/// The way out from the focus turned so far from `wanted`, round the vertical and up: no steeper than the steepest
/// way, unless the wanted way is steeper still, which is then as steep as it goes. Unturned, it is the wanted way,
/// along which the camera is cast.
Vec3 turned(Vec3 wanted, double round, double up) {
  const double yaw = yaw_of(wanted) + round, wanted_rise = degrees(std::asin(clamp(wanted.y, -1, 1)));
  const double steepest = std::max(kSteepest, std::abs(wanted_rise));
  const double rise = clamp(wanted_rise + up, -steepest, steepest);
  return {sin_degrees(yaw) * cos_degrees(rise), sin_degrees(rise), cos_degrees(yaw) * cos_degrees(rise)};
}

}  // namespace

// Up over what stands behind, round it to either side, round and up, nearly to the front, and low under what hangs
// over the way; and, for a camera that looks down from high up, level with the body all round it, under a roof that
// covers it.
const std::array<ClearView::Turn, 22> ClearView::kTurns{{
    // clang-format off
    {0, 0},
    {0, 25}, {0, 50}, {0, 75},
    {40, 0}, {-40, 0}, {40, 30}, {-40, 30}, {80, 15}, {-80, 15},
    {130, 25}, {-130, 25},
    {0, -12}, {60, -8}, {-60, -8},
    {0, kLow, true}, {45, kLow, true}, {-45, kLow, true}, {90, kLow, true}, {-90, kLow, true},
    {135, kLow, true}, {-135, kLow, true},
    // clang-format on
}};

ClearView::Turn ClearView::from_wanted(const Turn& turn, Vec3 wanted) {
  if (!turn.level) return turn;
  return {turn.round, turn.up - degrees(std::asin(clamp(wanted.y, -1, 1)))};
}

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
  Bounds all;
  for_each_part(body, [&](const Bounds& part) {
    reach_ = std::max(reach_, length(glm::max(glm::abs(part.min - middle), glm::abs(part.max - middle))));
    all.add(part);
  });
  high_ = all.empty() ? 0 : all.size().y;
  wide_ = all.empty() ? 0 : std::max(all.size().x, all.size().z);
}

double ClearView::comfortable_reach(const Camera& lens) const {
  const double slope = 2 * std::tan(radians(lens.field_of_view / 2)), aspect = lens.aspect();
  // The body's box as seen from that far, as a share of the picture, widening as the camera comes in.
  const auto share = [&](double reach) {
    const double seen = slope * reach;
    return std::min(1.0, high_ / seen) * std::min(1.0, wide_ / (seen * aspect));
  };
  double reach = 0.5;
  while (reach < 200 && share(reach) > kComfortableShare) reach *= 1.1;
  return reach;
}

Pose ClearView::near_box(Vec3 focus, Vec3 way, double out) const {
  const Quat facing = turn_between(cast_.wanted, way) * cast_.facing;
  return {focus + way * out + facing * kForward * (cast_.near_box.z / 2), facing};
}

double ClearView::clear_reach(Vec3 focus, Vec3 way, double reach) const {
  const CastFilter filter{.layers = cast_.solids, .skip = body_.get()};
  // The lens sees the focus only as far out as the line between them keeps clear of every solid by a margin: beyond
  // one that the line grazes, the body shows through a sliver, and is hidden as soon as it moves on behind it.
  if (const auto grazed = sphere_cast(focus, kSightMargin, way, reach, filter)) reach = grazed->distance;
  const auto wall = raycast(focus, way, reach + cast_.room, filter);
  // Held off the solid that the ray meets by the lens's room, at the slant at which it meets it.
  const double open =
      wall ? clamp(wall->distance - cast_.room / std::max(std::abs(dot(wall->normal, way)), kSlantest), 0.0, reach)
           : reach;
  // The lens turns with the way, and so may meet at the focus a solid that it clears along the wanted way.
  if (overlap_box(near_box(focus, way, 0), cast_.near_box, filter).empty()) {
    const auto hit = box_cast(near_box(focus, way, 0), cast_.near_box, way, reach, filter);
    const double boxed = hit ? std::max(hit->distance - kGap, 0.0) : reach;
    // The box has been seen to pass up through a roof that the ray along its middle meets: past the ray, the ray
    // holds.
    return wall && boxed > wall->distance ? open : boxed;
  }
  // A box cast would start in the solid that the lens meets at the focus, and so pass through it: the ray.
  // The lens is wider than the ray, and may meet what the ray passes by, such as the solid that the body is pressed
  // against: the box is cast from where it first comes free along the way, and a way on which it does not soon come
  // free is shut.
  const double step = std::max(cast_.room / 2, kLeastStep);
  for (int steps = 1; steps <= kFreeingSteps && steps * step <= open; ++steps) {
    const double start = steps * step;
    if (!overlap_box(near_box(focus, way, start), cast_.near_box, filter).empty()) continue;
    const auto hit = box_cast(near_box(focus, way, start), cast_.near_box, way, open - start, filter);
    return hit ? start + std::max(hit->distance - kGap, 0.0) : open;
  }
  return 0;
}

double ClearView::stepped_in(Vec3 focus, Vec3 way, double out) const {
  const CastFilter filter{.layers = cast_.solids, .skip = body_.get()};
  // A solid that the cast started in, or one that it grazes, can still meet the lens: step in until none does.
  for (const double step = std::max(cast_.room / 2, kLeastStep);
       out > 0 && !overlap_box(near_box(focus, way, out), cast_.near_box, filter).empty();) {
    out = std::max(out - step, 0.0);
  }
  return out;
}

double ClearView::nearest_part_to(const Object& body, Vec3 eye, double enough) const {
  // Far enough from the whole body, no part needs looking at.
  const double beyond = distance(eye, body.to_world(middle_)) - reach_;
  return beyond > enough ? beyond : nearest_part(body, eye);
}

bool ClearView::shows_body(Vec3 way, double out) const {
  const double enough = cast_.room + kFarEnough;
  return !body_ || nearest_part_to(*body_, cast_.focus + way * out, enough) > enough;
}

double ClearView::worth(Vec3 way, double clear, double reach, const Turn& turn) const {
  const double turning = std::hypot(turn.round, turn.up) / 90;
  // A way whose clear stretch ends with the lens among the body's own parts, as over a wing, would hide the body.
  if (!shows_body(way, clear)) return -1 - kTurnCost * turning;
  const double enough = std::max(std::min(reach, cast_.comfortable), 1e-6);
  return kComfortWorth * std::min(clear / enough, 1.0) + (1 - kComfortWorth) * std::min(clear / reach, 1.0) -
         kTurnCost * turning;
}

void ClearView::try_turn(int turn, Vec3 focus, Vec3 wanted, double reach) {
  const Turn turning = from_wanted(kTurns[turn], wanted);
  // A level way near the wanted one adds nothing to the ways turned from it.
  if (kTurns[turn].level && std::abs(turning.up) < kLevelApart) {
    found_[turn] = -kNever;
    return;
  }
  const Vec3 way = turned(wanted, turning.round, turning.up);
  found_[turn] = worth(way, clear_reach(focus, way, reach), reach, turning);
}

void ClearView::try_every_turn(Vec3 focus, Vec3 wanted, double reach) {
  since_search_ = 0;
  for (int turn = 1; turn < std::ssize(kTurns); ++turn) try_turn(turn, focus, wanted, reach);
}

int ClearView::best_turn() const { return static_cast<int>(std::ranges::max_element(found_) - found_.begin()); }

void ClearView::choose(Vec3 focus, Vec3 wanted, double reach, double wanted_clear) {
  found_[0] = worth(wanted, wanted_clear, reach, {});
  ++since_search_;
  if (wanted_clear >= reach - kGap) {
    goal_ = 0;
    return;
  }
  if (since_search_ >= kSearchEvery) {
    try_every_turn(focus, wanted, reach);
  } else {
    try_turn(next_try_, focus, wanted, reach);
    next_try_ = next_try_ % (std::ssize(kTurns) - 1) + 1;
  }
  if (found_[best_turn()] > found_[goal_] + kSwitchMargin) goal_ = best_turn();
}

void ClearView::hide_body_if_too_close(const Object& body, Vec3 eye, double room) {
  const double nearest = nearest_part_to(body, eye, room + kFarEnough);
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

Vec3 ClearView::middle(const Object& body) {
  measure(body);
  return body.to_world(middle_);
}

void ClearView::keep(Object& rig, const Camera& lens, const Object& body, Vec3 focus, std::uint32_t solids,
                     bool swing) {
  measure(body);
  ++measured_;
  const double room = lens_room(lens);
  // A little wider and higher than the lens, for the roll and the pitch that the rig gives it.
  const double high = lens.near_clip * std::tan(radians(lens.field_of_view / 2)) * kLensMargin;
  const Vec3 eye = lens.object().position();
  const double reach = distance(focus, eye);
  const Vec3 wanted = reach < 1e-6 ? kForward : (eye - focus) / reach;
  cast_ = {.solids = solids,
           .focus = focus,
           .room = room,
           .near_box = {high * lens.aspect() * 2, high * 2, lens.near_clip},
           .wanted = wanted,
           .facing = lens.object().rotation(),
           .comfortable = comfortable_reach(lens)};
  if (distance(focus, last_focus_) > kTeleport) out_ = -1;
  last_focus_ = focus;
  if (reach < 1e-6) return hide_body_if_too_close(body, eye, room);

  // A camera at the body's own eyes stays there; one that follows from outside may swing clear.
  Vec3 way = wanted;
  double clear = 0;
  if (swing && reach > reach_) {
    const double wanted_clear = clear_reach(focus, wanted, reach);
    if (out_ < 0) aim_ = {};
    choose(focus, wanted, reach, wanted_clear);
    const Turn goal = from_wanted(kTurns[goal_], wanted);
    const double eased = 1 - std::exp(-kSwingRate * frame_time());
    aim_ = {aim_.round + (goal.round - aim_.round) * eased, aim_.up + (goal.up - aim_.up) * eased};
    if (std::abs(aim_.round - goal.round) + std::abs(aim_.up - goal.up) < 0.01) aim_ = goal;
    way = turned(wanted, aim_.round, aim_.up);
    clear = stepped_in(focus, way, aim_.round == 0 && aim_.up == 0 ? wanted_clear : clear_reach(focus, way, reach));
    if (clear < std::min(reach, cast_.comfortable) || !shows_body(way, clear)) {
      // Too near along the way that it swings by, or the way taken has closed: it cuts to the best way out at once.
      const auto better = [&] { return found_[best_turn()] > worth(way, clear, reach, aim_) + kSwitchMargin; };
      // What was found of the other ways may be old: they are tried afresh before a cut to one.
      if (better() && since_search_ > 0) try_every_turn(focus, wanted, reach);
      if (better()) {
        goal_ = best_turn();
        aim_ = from_wanted(kTurns[goal_], wanted);
        way = turned(wanted, aim_.round, aim_.up);
        clear = stepped_in(focus, way, clear_reach(focus, way, reach));
        out_ = -1;
      }
    }
    if (const Turn taken = from_wanted(kTurns[goal_], wanted); aim_.round == taken.round && aim_.up == taken.up)
      found_[goal_] = worth(way, clear, reach, aim_);
  } else {
    aim_ = {};
    goal_ = 0;
    clear = clear_reach(focus, wanted, reach);
  }
  // In at once, so as never to touch a solid; back out by easing.
  out_ = out_ < 0 || clear < out_ ? clear : out_ + (clear - out_) * (1 - std::exp(-kOutRate * frame_time()));
  out_ = stepped_in(focus, way, out_);
  const Vec3 placed = focus + way * out_;

  rig.set_rotation(turn_between(wanted, way) * rig.rotation());
  rig.set_position(rig.position() + placed - lens.object().position());
  hide_body_if_too_close(body, placed, room);
}

void ClearView::see_past_posts(const Camera& lens, const Object& body, std::uint32_t solids) {
  const Vec3 eye = lens.object().position(), way = flat(lens.watched - eye);
  // Whatever stands on the way from the eye to what is watched, as far to either side as the lens fades posts.
  const Pose span{(eye + lens.watched) / 2, look_rotation(length(way) > 1e-6 ? way : kForward)};
  const Vec3 size{lens.see_through * 3, kTallestPost, length(way)};
  std::vector<std::pair<const MeshRenderer*, double>> goals;  ///< how much of each part is to show
  for (const Collider* found : overlap_box(span, size, {.layers = solids, .skip = &body})) {
    if (!is_post(found->bounds().size())) continue;
    const Object& thing = found->object();
    Bounds looks;
    for_each_part(thing, [&](const Bounds& part) { looks.add(part); });
    const double shown = looks.empty() || !is_post(looks.size()) ? 1 : post_shown(lens, eye, looks.center());
    if (shown >= 1) continue;
    for (MeshRenderer* part : thing.all_in_children<MeshRenderer>()) {
      goals.emplace_back(part, shown);
      if (std::ranges::none_of(posts_, [&](const FadedPost& post) { return post.part == part; }))
        posts_.push_back({.part = part, .alpha = part->tint.a});
    }
  }
  // Each fades out and back in, rather than going at once.
  const double eased = 1 - std::exp(-kFadeRate * frame_time());
  std::erase_if(posts_, [&](FadedPost& post) {
    if (!post.part) return true;
    const auto goal = std::ranges::find(goals, post.part.get(), &std::pair<const MeshRenderer*, double>::first);
    const double wanted = goal == goals.end() ? 1 : goal->second;
    post.shown += (wanted - post.shown) * eased;
    if (std::abs(wanted - post.shown) < kFadedEnough) post.shown = wanted;
    post.part->tint.a = post.alpha * post.shown;
    return post.shown >= 1;
  });
}

void ClearView::let_go() {
  for (const Ref<MeshRenderer>& part : std::exchange(hidden_, {})) {
    if (part) part->set_enabled(true);
  }
  for (const FadedPost& post : std::exchange(posts_, {})) {
    if (post.part) post.part->tint.a = post.alpha;
  }
  body_ = nullptr;
  measured_ = -1;
  out_ = -1;
  aim_ = {};
  goal_ = 0;
}

}  // namespace game
