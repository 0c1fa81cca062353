#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class SixAxisJoint;
class Wheel;
}  // namespace engine

namespace game {

class Mavik_CarControllerV3;

/// A trailer with a ball joint of its own, which drops onto any hitch that is backed under it.
class Mavik_TruckTrailer final : public Component {
 public:
  struct TrailerWheel {
    Ref<Wheel> wheelCollider;
    Ref<Object> wheelModel;
  };

  Ref<SixAxisJoint> joint;                    ///< disabled while it stands alone
  std::array<TrailerWheel, 2> trailerWheels;  ///< left, right
  Ref<Object> stand;
  Ref<Mavik_CarControllerV3> carController;

  void AttachTrailer(Mavik_CarControllerV3& vehicle);
  void DetachTrailer();

 private:
  void on_step() override;
  void on_frame() override;
  void AntiRollBars();
};

/// A trigger on a car's hitch or on such a trailer's coupling.
class Mavik_TrailerAttachPoint final : public Component {
  void on_trigger_enter(Collider& other) override;
};

}  // namespace game
