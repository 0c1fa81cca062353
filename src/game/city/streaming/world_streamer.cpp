/*
 * Keeps two maps of pieces, each piece being a cell or a landmark: solids are tended in steps,
 * looks just before drawing. Steps reduce the camera and the free bodies to a list of coarse
 * squares and touch the solids when that list changes, while drawing adds missing looks nearest
 * first under a time budget. Both paths find candidates with `keys_near`, measure them with `gap`
 * and build through `build_piece`. Pieces are dropped farther out than they are built, so that
 * moving to and fro across a limit does not rebuild them.
 */
#include "game/city/streaming/world_streamer.h"

#include <chrono>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/scene/find.h"
#include "engine/scene/system.h"

namespace game {
namespace {

// No cell lies that far out, so a landmark's key cannot collide with a cell's in the same map.
constexpr int kLandmarkColumn = std::numeric_limits<int>::max();
constexpr double kAnchorSize = 64;
constexpr double kCameraReach = 300;
constexpr double kSlack = 150;  ///< how much farther off a piece goes than it comes
constexpr double kUrgentReach = 500;
constexpr double kFarthestSight = 4200;
/// The haze is measured straight ahead, so the corners of the view see farther.
constexpr double kCornerSight = 1.18;
constexpr std::chrono::milliseconds kFrameBudget{2};

Vec2 on_map(Vec3 point) { return {point.x, point.z}; }

struct LooksKeeper final : System {
  void before_drawing(Drawing drawing) override {
    if (streamer && streamer->running()) streamer->show_surroundings(drawing);
  }

  Ref<WorldStreamer> streamer;
};

// An entry goes even if its object is already gone; then there is just nothing to destroy.
void drop_if(auto& pieces, auto&& unwanted) {
  std::erase_if(pieces, [&](const auto& piece) {
    if (!unwanted(piece.first)) return false;
    if (piece.second) piece.second->destroy();
    return true;
  });
}

}  // namespace

void WorldStreamer::on_create() { system<LooksKeeper>().streamer = *this; }

// Zero inside a cell and negative inside a landmark. With cells of 500, the point (300, 200) is
// clamped to (500, 200) for cell (1, 0), a gap of 200.
double WorldStreamer::gap(Key key, Vec2 point) const {
  if (key.first == kLandmarkColumn) return distance(landmarks[key.second].center, point) - landmarks[key.second].radius;
  const Vec2 corner = Vec2{key.first, key.second} * cell_size;
  return distance(glm::clamp(point, corner, corner + cell_size), point);
}

// Takes the cells under a square first, then removes those beyond the circle. For (100, 100) and a
// reach of 120, columns and rows run from -1 to 0, but cell (-1, -1) is 141 away and is removed.
std::vector<WorldStreamer::Key> WorldStreamer::keys_near(Vec2 point, double reach) const {
  std::vector<Key> keys;
  const glm::ivec2 low = glm::floor((point - reach) / cell_size), high = glm::floor((point + reach) / cell_size);
  for (int column = low.x; column <= high.x; ++column) {
    for (int row = low.y; row <= high.y; ++row) keys.emplace_back(column, row);
  }
  for (int i = 0; i < std::ssize(landmarks); ++i) keys.emplace_back(kLandmarkColumn, i);
  std::erase_if(keys, [&](Key key) { return gap(key, point) > reach; });
  return keys;
}

// The key must not be in the map yet: the assignment would replace the reference, and the older
// object would never be dropped.
void WorldStreamer::build_piece(Key key, Aspect aspect) {
  engine::build([&] {
    const bool landmark = key.first == kLandmarkColumn;
    Object& root = object().add_child(landmark ? landmarks[key.second].name : "Cell");
    (aspect == Aspect::kSolids ? solids_ : looks_)[key] = root;
    landmark ? landmarks[key.second].build(root, aspect) : build_cell(root, {key.first, key.second}, aspect);
  });
}

void WorldStreamer::make_solid(Vec3 point, double reach) {
  for (const Key& key : keys_near(on_map(point), reach)) {
    if (!solids_.contains(key)) build_piece(key, Aspect::kSolids);
  }
}

void WorldStreamer::on_step() {
  std::vector<Key> anchors;
  const auto anchor = [&](Vec3 point) {
    constexpr double kEdgeOfSpace = 1e7;
    // Written as a negation so that NaN is turned away too. The limit also keeps the rounded
    // squares well within an `int`.
    if (!(length(point) < kEdgeOfSpace)) return;
    anchors.emplace_back(round_to_int(point.x / kAnchorSize), round_to_int(point.z / kAnchorSize));
  };
  if (const Camera* camera = main_camera()) anchor(camera->object().position());
  const std::size_t cameras = anchors.size();
  for (const Rigidbody* body : find_all<Rigidbody>()) {
    if (!body->kinematic()) anchor(body->object().position());
  }
  // The camera's square stays in front, since its index decides the reach below. Sorting the rest
  // makes the comparison independent of the order in which bodies are found, and a crowd in one
  // square counts once.
  std::sort(anchors.begin() + cameras, anchors.end());
  anchors.erase(std::unique(anchors.begin() + cameras, anchors.end()), anchors.end());
  if (anchors == anchors_) return;

  const auto middle = [](Key square) { return Vec3{square.first, 0, square.second} * kAnchorSize; };
  for (std::size_t i = 0; i < anchors.size(); ++i) {
    // A body's square that was in the last list has its solids already, but the camera's may have
    // been built to the smaller reach of a body, so it is gone through again.
    if (i < cameras || std::ranges::find(anchors_, anchors[i]) == anchors_.end())
      make_solid(middle(anchors[i]), i < cameras ? kCameraReach : kBodyReach);
  }
  anchors_ = std::move(anchors);
  // Tests against the new list, which is why that is stored first. With no anchors at all, every
  // solid piece goes.
  drop_if(solids_, [&](Key key) {
    return std::ranges::all_of(anchors_,
                               [&](Key square) { return gap(key, on_map(middle(square))) > kCameraReach + kSlack; });
  });
}

void WorldStreamer::show_surroundings(Drawing drawing) {
  const Camera* camera = main_camera();
  if (!camera || !is_finite(camera->object().position())) return;
  const Vec2 eye = on_map(camera->object().position());
  // After a cut or undrawn frames there is no earlier picture to keep smooth, and a picture cannot wait.
  const bool afresh = drawing == Drawing::kPicture || game_clock.frame > last_drawn_frame_ + 1 ||
                      distance(eye, last_eye_) > kUrgentReach;
  // Stored only now, because `afresh` compares with the previous values.
  last_drawn_frame_ = game_clock.frame;
  last_eye_ = eye;

  const Fog& fog = environment().fog;
  // With haze that ends at 1000 and a farther clip plane, looks reach 1180.
  const double sight = std::min({fog.on ? fog.end : kFarthestSight, camera->far_clip, kFarthestSight}) * kCornerSight;
  drop_if(looks_, [&](Key key) { return gap(key, eye) > sight + kSlack; });
  std::vector<Key> missing = keys_near(eye, sight);
  std::erase_if(missing, [&](Key key) { return looks_.contains(key); });
  std::ranges::sort(missing, {}, [&](Key key) { return gap(key, eye); });
  const auto deadline = std::chrono::steady_clock::now() + kFrameBudget;
  for (const Key& key : missing) {
    // Pieces within 500 are built whatever the time. Beyond that the first one past the deadline
    // ends the loop, and the rest are found missing again at the next call.
    if (!afresh && gap(key, eye) > kUrgentReach && std::chrono::steady_clock::now() > deadline) break;
    build_piece(key, Aspect::kLooks);
  }
}

void WhileNear::on_start() {
  check();
  call_every("check", 0.25, 0.25, &WhileNear::check);
}

void WhileNear::check() {
  const Camera* camera = main_camera();
  if (!camera || !running()) return;
  const double apart = distance(on_map(camera->object().position()), on_map(object().position()));
  // With a reach of 600, content comes at 600 and goes beyond 750. Having destroyed it, the next
  // line returns in either case, as `apart` exceeds `reach`.
  if (built_ && apart > reach + kSlack) built_->destroy();
  if (built_ || apart > reach) return;
  engine::build([&] {
    built_ = object().add_child("Content");
    build(*built_);
  });
}

}  // namespace game
