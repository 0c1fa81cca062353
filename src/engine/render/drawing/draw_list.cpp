#include "engine/render/drawing/draw_list.h"

#include <algorithm>
#include <bit>
#include <map>
#include <tuple>

#include "engine/render/drawing/surface_shader.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/occluders.h"

namespace engine {
namespace {

constexpr std::size_t kMostLamps = 16;
constexpr double kSmallestSize = 2;  ///< pixels across; anything smaller is left out
constexpr double kNearestEdgeOn = 200;
constexpr double kLargestLitByDay = 120;
constexpr double kLast = 1e12;
/// Units; a farther house hides little, and every one costs time to lay on the map.
constexpr double kFarthestOccluder = 600;

double distance_to(const Bounds& box, Vec3 point) { return distance(glm::clamp(point, box.min, box.max), point); }

/// Of its solid parts alone, not its halos and pools of light, as its object turns and scales it.
Vec3 solid_size(const MeshRenderer& renderer) {
  Bounds solid;
  for (const auto& [mesh, material] : renderer.parts) {
    if (!material || !is_light_or_shade(*material)) solid.add(mesh->bounds());
  }
  return transformed(solid, renderer.object().basis(), {}).size();
}

bool is_lost_in_fog(const View& view, const Bounds& box) {
  const Vec3 ahead = view.eye.rotation * kForward;
  const Fog& fog = view.environment.fog;
  return fog.on && dot(box.center(), ahead) - dot(box.size() / 2, glm::abs(ahead)) > fog.end;
}

/// Whether it is a level coat on the ground, seen from so low and so far that it covers less than a row of pixels.
bool is_edge_on(const Bounds& box, const Material& material, double gap, double pixels_per_slope) {
  constexpr int kBareGround = -3;  // the lowest layer, which shows in its place
  constexpr double kThickestCoat = 0.5;
  if (box.size().y > kThickestCoat || material.decal <= kBareGround || material.blend == Blend::kAdditive) return false;
  const double farthest = length(glm::max(glm::abs(box.min), glm::abs(box.max)));
  return (std::abs(box.center().y) * (1 - gap / farthest) + box.size().y) * pixels_per_slope < gap;
}

/// The material as it is drawn see-through by its tint's alpha: itself if it is so already, or else a copy, kept in
/// step with it, that blends.
const Material& faded(const MaterialPtr& material) {
  if (material->blend == Blend::kAlpha) return *material;
  static std::map<const Material*, std::pair<std::weak_ptr<Material>, Material>> copies;
  auto& [source, copy] = copies[material.get()];
  source = material;
  copy = *material;
  copy.blend = Blend::kAlpha;
  std::erase_if(copies, [](const auto& entry) { return entry.second.first.expired(); });
  return copy;
}

Pass pass_of(const Material& material) {
  if (material.blend == Blend::kAdditive) return Pass::kAdditive;
  if (material.blend != Blend::kAlpha) return Pass::kSolid;
  return material.decal > 0 ? Pass::kDecal : Pass::kSeeThrough;
}

double order_in(Pass pass, const Material& material, const Bounds& box, double gap, int variant) {
  const Vec3 size = box.size();
  if (pass == Pass::kSeeThrough) return -length(box.center());
  if (pass != Pass::kSolid) return material.decal;
  // Near things first, to hide what is behind them before it is shaded, but what one variant of the shader draws goes
  // together: to a software renderer each change of program costs more than the few pixels that it shades twice. The
  // ground hides nothing, so it goes last, and its top layer first.
  const bool ground = size.y < 0.02 * std::max(size.x, size.z);
  return gap + length(size) / 4 + (ground ? 1e8 - 1e6 * material.decal : 1e6 * (variant - kShaderVariants));
}

/// A pair of headlamps is as good as one lamp of twice the strength, and half the cost.
bool shine_alike(const Lamp& a, const Lamp& b) {
  const bool same_way = a.cone < -1 || dot(a.direction, b.direction) > 0.98;
  return same_way && std::abs(a.cone - b.cone) < 0.02 && std::abs(a.range - b.range) < a.range * 0.2 &&
         distance(a.position, b.position) < a.range * 0.1;
}

double importance(const Lamp& lamp) {
  return length(lamp.light) * lamp.range / (length(lamp.position) + lamp.range * 0.5);
}

}  // namespace

DrawList::DrawList(const View& view)
    : view_(view),
      frustum_(view.lens, {{}, view.eye.rotation}, view.aspect()),
      occlusion_(view),
      pixels_per_slope_(
          view.lens.orthographic_size > 0 ? 1e30 : view.size.y / 2.0 / std::tan(radians(view.lens.field_of_view / 2))) {
}

void DrawList::add_lamp(const Lamp& lamp) {
  const auto twin = std::ranges::find_if(lamps_, [&](const Lamp& other) { return shine_alike(lamp, other); });
  if (twin == lamps_.end()) {
    lamps_.push_back(lamp);
    return;
  }
  const double share = length(lamp.light) / (length(lamp.light) + length(twin->light) + 1e-9);
  twin->position = lerp(twin->position, lamp.position, share);
  twin->light += lamp.light;
}

void DrawList::add_running_lamps() {
  for (const Light* light : Light::all()) {
    if (light->kind == Light::Kind::kSun || light->intensity < 0.02 || light->range <= 0) continue;
    const Lamp lamp{.position = light->object().position() - view_.eye.position,
                    .direction = light->object().forward(),
                    .light = Vec3{light->color.r, light->color.g, light->color.b} * light->intensity,
                    .range = light->range,
                    .cone = light->kind == Light::Kind::kSpot ? cos_degrees(clamp(light->spot_angle, 1, 179) / 2) : -2};
    if (!frustum_.touches(lamp.position, lamp.range) || length(lamp.position) > lamp.range * 25) continue;
    add_lamp(lamp);
  }
  std::ranges::sort(lamps_, std::greater{}, importance);
  lamps_.resize(std::min(lamps_.size(), kMostLamps));
}

void DrawList::add_occluders() {
  for (const Occluders* occluders : Occluders::all()) {
    const Object& object = occluders->object();
    if (!(view_.lens.layer_mask >> object.layer() & 1)) continue;
    const Mat3& basis = object.basis();
    const Vec3 offset = object.position() - view_.eye.position;
    for (const Occluders::Box& solid : occluders->boxes) {
      const Vec3 half = solid.size / 2;
      const Mat3 turn = basis * glm::mat3_cast(euler(0, solid.yaw, 0));
      const Vec3 middle = basis * solid.center + offset;
      const double radius = length(basis * half);
      if (length(middle) - radius > kFarthestOccluder || !frustum_.touches(middle, radius)) continue;
      // From inside, a box hides nothing but itself.
      const Vec3 eye_inside = glm::inverse(turn) * -middle;
      if (glm::all(glm::lessThan(glm::abs(eye_inside), half + view_.lens.near_clip))) continue;
      std::array<Vec3, 8> corners;
      for (int i = 0; i < 8; ++i)
        corners[i] = middle + turn * (half * Vec3{i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1});
      occlusion_.add_solid(corners);
    }
  }
}

std::uint32_t DrawList::lamps_on(const Bounds& box) const {
  // By day a lamp hardly shows on a whole street, and lighting one costs as much as the rest of the frame.
  const Environment& air = view_.environment;
  if (air.night <= 0 && air.ambient.g + air.sunlight.g > 0.9 && length(box.size()) > kLargestLitByDay) return 0;
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < lamps_.size() && std::popcount(bits) < kLampsPerDraw; ++i) {
    const Lamp& lamp = lamps_[i];
    if (distance_to(box, lamp.position) > lamp.range) continue;
    const double farthest_ahead =
        dot(box.center() - lamp.position, lamp.direction) + dot(box.size() / 2, glm::abs(lamp.direction));
    if (lamp.cone < -1 || farthest_ahead > 0) bits |= 1u << i;
  }
  return bits;
}

void DrawList::add(const MeshRenderer& renderer) {
  if (renderer.drawn_together) return;
  const Object& object = renderer.object();
  if (!(view_.lens.layer_mask >> object.layer() & 1)) return;
  const Mat3& basis = object.basis();
  const Vec3 offset = object.position() - view_.eye.position;
  const Bounds box = transformed(renderer.local_bounds(), basis, offset);
  if (!frustum_.touches(box) || occlusion_.hides(box)) return;
  const auto in_range = [&](double gap) { return gap >= renderer.min_distance && gap < renderer.max_distance; };
  const bool own_bounds = renderer.detail_bounds.empty();
  const double gap = distance_to(own_bounds ? box : transformed(renderer.detail_bounds, basis, offset), {});
  if (renderer.copies().empty()) {
    if (in_range(gap)) add(renderer.parts, basis, object.position(), renderer.tint);
    return;
  }
  if (own_bounds ? gap >= renderer.max_distance : !in_range(gap)) return;
  const bool posts = view_.lens.see_through > 0 && is_post(solid_size(renderer));
  for (const Placement& copy : renderer.copies()) {
    const Vec3 place = basis * copy.position;
    if (own_bounds && !in_range(length(offset + place))) continue;
    const double shown = posts ? post_shown(view_.lens, view_.eye.position, object.position() + place) : 1;
    if (shown <= 0) continue;
    const double sine = sin_degrees(copy.yaw) * copy.scale, cosine = cos_degrees(copy.yaw) * copy.scale;
    add(renderer.parts, basis * Mat3{cosine, 0, -sine, 0, copy.scale, 0, sine, 0, cosine}, object.position() + place,
        (renderer.tint * copy.tint).with_alpha(renderer.tint.a * copy.tint.a * shown));
  }
}

void DrawList::add(const MeshParts& parts, const Mat3& basis, Vec3 position, Color tint) {
  if (tint.a <= 0) return;
  const Vec3 offset = position - view_.eye.position;
  for (const auto& [mesh, shared] : parts) {
    if (!shared || mesh->triangle_count() == 0 || (shared->night_only && view_.environment.night <= 0)) continue;
    const Material* material = tint.a < 1 ? &faded(shared) : shared.get();
    // What a camera draws into cannot show in its own picture.
    if (view_.target && material->texture.get() == view_.target) continue;
    const Bounds box = transformed(mesh->bounds(), basis, offset);
    if (!frustum_.touches(box) || occlusion_.hides(box)) continue;
    if (material->fog >= 1 && is_lost_in_fog(view_, box)) continue;
    const double gap = distance_to(box, {});
    if (length(box.size()) * pixels_per_slope_ < kSmallestSize * gap) continue;
    if (gap > kNearestEdgeOn && is_edge_on(box, *material, gap, pixels_per_slope_)) continue;
    Mesh& drawn = mesh->seen_from(gap);
    if (drawn.triangle_count() == 0) continue;
    nearest_ = std::min(nearest_, gap);
    const Pass pass = pass_of(*material);
    const std::uint32_t lamps = material->unlit ? 0 : lamps_on(box);
    add_draw({.pass = pass,
              .order = order_in(pass, *material, box, gap, shader_variant(*material, std::popcount(lamps))),
              .mesh = &drawn,
              .material = material,
              .lamps = lamps,
              .mirrored = glm::determinant(basis) < 0},
             basis, offset, tint);
  }
}

void DrawList::add_overlay(const MeshPart& part, Pass pass, double scale) {
  if (part.mesh->indices().empty()) return;
  if (pass != Pass::kSky) nearest_ = std::min(nearest_, distance_to(part.mesh->bounds(), {}));
  add_draw({.pass = pass, .order = kLast, .mesh = part.mesh.get(), .material = part.material.get()}, Mat3(scale), {},
           kWhite);
}

void DrawList::add_draw(Draw draw, const Mat3& basis, Vec3 offset, Color tint) {
  draw.first = std::ssize(instances_);
  draw.count = 1;
  draws_.push_back(draw);
  Instance& instance = instances_.emplace_back();
  for (int row = 0; row < 3; ++row) instance.rows[row] = {basis[0][row], basis[1][row], basis[2][row], offset[row]};
  instance.tint = {tint.r, tint.g, tint.b, tint.a};
}

void DrawList::finish() {
  const auto group = [](const Draw& draw) {
    return std::tie(draw.pass, draw.mesh, draw.material, draw.lamps, draw.mirrored);
  };
  std::ranges::stable_sort(draws_, [&](const Draw& a, const Draw& b) {
    const bool by_depth_alone = a.pass == Pass::kSeeThrough && b.pass == Pass::kSeeThrough;
    return by_depth_alone || group(a) == group(b) ? a.order < b.order : group(a) < group(b);
  });
  struct Group {
    Draw draw;
    int added;  ///< breaks ties, so that no picture depends on addresses
  };
  std::vector<Group> groups;
  std::vector<Instance> sorted;
  sorted.reserve(instances_.size());
  for (const Draw& draw : draws_) {
    if (!groups.empty() && group(groups.back().draw) == group(draw)) {
      ++groups.back().draw.count;
    } else {
      groups.push_back({draw, draw.first});
      groups.back().draw.first = std::ssize(sorted);
    }
    sorted.push_back(instances_[draw.first]);
  }
  std::ranges::sort(groups, {}, [](const Group& g) { return std::tuple(g.draw.pass, g.draw.order, g.added); });
  instances_ = std::move(sorted);
  draws_.clear();
  for (const Group& g : groups) draws_.push_back(g.draw);
}

}  // namespace engine
