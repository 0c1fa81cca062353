#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/system.h"
#include "game/game.h"

namespace game {

/// Keeps the world in being around whoever needs it: solid around the camera and every free body, and visible as far as
/// the haze allows. Looks are built only for frames that are drawn, a few milliseconds' worth in each.
class WorldStreamer final : public Component {
 public:
  enum class Aspect { kSolids, kLooks };
  /// Something that comes and goes in one piece, whatever cells it spans.
  struct Landmark {
    std::string name;
    Vec2 center;  ///< x, z
    double radius = 0;
    std::function<void(Object& root, Aspect)> build;
  };

  double cell_size = 500;
  std::function<void(Object& root, glm::ivec2 cell, Aspect)> build_cell;
  std::vector<Landmark> landmarks;

  /// For a cast at a place where no body has been yet. It lasts until the next step.
  void make_solid(Vec3 point, double reach = kBodyReach);
  /// Called before each frame or picture is drawn.
  void show_surroundings(Drawing drawing);
  int piece_count(Aspect aspect) const { return std::ssize(aspect == Aspect::kSolids ? solids_ : looks_); }

 private:
  /// A cell's column and row, or `kLandmarkColumn` and a landmark's index.
  using Key = std::pair<int, int>;
  using Pieces = std::map<Key, Ref<Object>>;

  static constexpr double kBodyReach = 140;

  void on_create() override;
  void on_start() override { on_step(); }
  void on_step() override;
  int order() const override { return -1000; }

  double gap(Key key, Vec2 point) const;
  std::vector<Key> keys_near(Vec2 point, double reach) const;
  void build_piece(Key key, Aspect aspect);

  Pieces solids_, looks_;
  std::vector<Key> anchors_;  ///< the small squares that held the camera and the bodies at the last step
  std::uint64_t last_drawn_frame_ = 0;
  Vec2 last_eye_{1e9};
};

/// Builds something below its object while the camera is near, and destroys it again afterwards.
class WhileNear final : public Component {
 public:
  double reach = 600;
  std::function<void(Object& root)> build;

 private:
  void on_start() override;
  void check();

  Ref<Object> built_;
};

}  // namespace game
