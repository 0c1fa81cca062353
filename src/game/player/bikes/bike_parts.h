#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

class BikeControl;

/// Turns a bicycle's pedals while it moves.
class bicycle_pedal final : public Component {
 public:
  Ref<BikeControl> _bikeControl;
  std::vector<Ref<Component>> rotators;

 private:
  void on_enable() override { call_every("check", 0, 1, &bicycle_pedal::check); }
  void on_disable() override;
  void check();
};

/// The whistle of an engine that is revved against the brake. Its object has the sound.
class Soot_Motor final : public Component {
 public:
  Ref<BikeControl> _bikeControl;

 private:
  void on_step() override;
};

/// Points its object away from a sibling, as a swing arm does from its axle.
class RearLookAt final : public Component {
 public:
  Ref<Object> target;

 private:
  void on_step() override {
    object().set_local_rotation(look_rotation(object().local_position() - target->local_position()));
  }
};

}  // namespace game
