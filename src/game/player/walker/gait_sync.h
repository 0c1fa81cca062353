#pragma once

#include "engine/net/behaviour.h"
#include "game/game.h"

namespace game {

/// What steers the walker's animator, as it travels.
struct Gait {
  std::int8_t forward = 0;  ///< twentieths of a run
  std::int8_t rise = 0;     ///< units/s
  std::int8_t jump_leg = 0;
  bool crouch = false;
  bool on_ground = true;

  static auto fields(auto& s) { return std::tie(s.forward, s.rise, s.jump_leg, s.crouch, s.on_ground); }
  bool operator==(const Gait&) const = default;
};

/// Carries the walker's gait from its owner to the other players, whenever it changes.
class GaitSync final : public net::Behaviour {
 private:
  void on_frame() override;

  net::Synced<Gait> gait_{*this};
  net::Command<Gait> report_{*this, "gait", [this](const Gait& gait) { gait_ = gait; }};
  Gait reported_;
};

}  // namespace game
