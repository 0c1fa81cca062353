/*
 * Adds two effects to an airplane: propellers that spin while it runs, and a tyre sound when the
 * trigger meets land at speed.
 */
#include "game/player/aircraft/airplane_parts.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/layers_and_tags.h"
#include "game/player/aircraft/airplane.h"
#include "game/player/craft_extras.h"

namespace game {

void Pare_Airplane_Script::on_frame() {
  if (!_AircraftPhysics || !_AircraftPhysics->running()) return;
  // Scaled by frame time, so a 0.02 s frame turns it 20 degrees under thrust and 10 without.
  const double speed = _AircraftPhysics->thrustPercent > 0 ? 1000 : 500;  // degrees/s
  object().rotate((_rotate == Rotate_pareh::x ? kRight : -kForward) * (speed * frame_time()));
}

void sound_sitairplane::Play_Sound_tire() {
  auto& source = object().require<AudioSource>();
  if (!source.playing()) source.play();
}

void sound_sitairplane::on_trigger_enter(Collider& other) {
  // The limit is exclusive: touching land at exactly 40 stays silent.
  if (other.object().tag() != kLandTag || length(rb_Airplane->velocity()) <= 40) return;
  auto& airplane = rb_Airplane->object().require<AircraftPhysics>();
  if (!airplane.enabled() || airplane.Thisis_Kill) return;
  if (acts_at_once(false)) return Play_Sound_tire();
  // The sound goes out through the airplane's own remote call.
  airplane.Rpc_Send_A("Play_Sound_tire");
}

}  // namespace game
