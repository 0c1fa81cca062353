#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

// Small behaviours of the things that are fitted to a car.
namespace game {

/// Hides the looks of a stock part for as long as its own object is shown. What hangs on that part stays.
class ReplacesStockPart final : public Component {
 public:
  explicit ReplacesStockPart(Object& stock) : stock_(stock) {}

 private:
  void on_enable() override { count(1); }
  void on_disable() override { count(-1); }
  void count(int change);

  Ref<Object> stock_;
};

/// Goes up, down and round corners with a wheel, without turning with it: a brake caliper.
class FollowsHub final : public Component {
 public:
  /// The tyre's x axis is its axle.
  explicit FollowsHub(Object& tyre) : tyre_(tyre) {}

 private:
  void on_enable() override { after_frame(); }
  void after_frame() override;

  Ref<Object> tyre_;
};

}  // namespace game
