#include "game/player/aircraft/trim_tabs.h"

#include "engine/physics/rigidbody.h"
#include "game/player/aircraft/winged_flight.h"

namespace game {
namespace {

constexpr double kSteepestAttack = radians(11);  ///< beyond it the nose is pushed down, ahead of a stall
constexpr double kTabPerAttack = 3;
constexpr double kTabEffect = 0.26;  ///< radians by which one radian of tab turns the whole tail into the air

}  // namespace

void TrimTabs::on_step() {
  if (!vehicle->enabled()) return;
  const Vec3 velocity = object().require<Rigidbody>().velocity(), own = object().direction_to_local(velocity);
  const double speed = std::max(length(velocity), 20.0);

  const double bank = std::atan2(-object().right().y, object().up().y);
  left->SetFlapAngle(-bank * per_bank);
  right->SetFlapAngle(bank * per_bank);

  // A level turn needs the nose drawn round, the more the steeper the bank.
  const double turning = clamp(bank, radians(-75), radians(75));
  const double pull = kGravity * std::tan(turning) * std::sin(turning) / speed * tail_arm / speed / kTabEffect;
  const double climb = std::asin(velocity.y / speed), attack = std::atan2(-own.y, std::max(own.z, 20.0));
  tail->SetFlapAngle(climb * per_climb - pull + kTabPerAttack * std::max(0.0, attack - kSteepestAttack));
}

}  // namespace game
