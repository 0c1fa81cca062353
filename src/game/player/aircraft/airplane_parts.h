#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class Rigidbody;
}

namespace game {

class WingedFlight;

/// A propeller: it idles while somebody is aboard and races under throttle.
class Pare_Airplane_Script final : public Component {
 public:
  enum class Rotate_pareh { x, y, Z };

  Rotate_pareh _rotate = Rotate_pareh::y;
  Ref<WingedFlight> _AircraftPhysics;

 private:
  void on_frame() override;
};

/// A trigger under the landing gear that makes the tyres chirp at a fast touchdown.
class sound_sitairplane final : public Component {
 public:
  Ref<Rigidbody> rb_Airplane;

  void Play_Sound_tire();

 private:
  void on_trigger_enter(Collider& other) override;
};

}  // namespace game
