#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

class Ra_Maniger;

/// What must hold before a code works.
enum class Need {
  kOnFoot,
  kInCar,
  kInMainCar,
  kOnBike,
  kNoAnimal,
  kNoMission,
  kCarWarmedUp,  ///< the car is switched on, or the player is asked to wait
  kCarOn,        ///< the same, with only a sad face
};

/// One row of the dialer's table.
struct DialCode {
  /// Gives whether the dialer confirms it with its buzz and chime.
  using Effect = std::function<bool(Ra_Maniger&)>;

  std::string_view digits;
  std::vector<Need> needs;  ///< tested in this order
  Effect effect;
};

/// An effect that is always confirmed, and one that never is.
DialCode::Effect confirmed(std::function<void()> effect);
DialCode::Effect unconfirmed(std::function<void()> effect);

const std::vector<DialCode>& single_player_codes();
const std::vector<DialCode>& any_mode_codes();
/// The part of those that only opens a box with a few wise words.
std::vector<DialCode> saying_codes();

/// The walker or the vehicle that the player controls; null if there is none.
Object* dialling_body();

}  // namespace game
