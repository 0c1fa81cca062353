/*
 * Advances a stroke's phase each frame and turns the arms by the change in angle since the last
 * one.
 */
#include "game/vehicle_features/openings/wipers.h"

#include "engine/audio/audio_source.h"

namespace game {
namespace {

constexpr double kStrokeTime = 1.6;  ///< seconds, at the lowest speed

}  // namespace

void WiperCar::ChangeStateWiper() {
  a = (a + 1) % 4;
  AudioSource& sound = object().require<AudioSource>();
  sound.pitch = 0.5 + 0.3 * a;
  a > 0 ? sound.play() : sound.stop();
}

void WiperCar::on_frame() {
  if (a == 0 && phase_ == 0) return;
  phase_ += std::max(a, 1) * frame_time() / kStrokeTime;
  // Once switched off, the stroke runs on at the lowest speed and ends at exactly 0, where
  // on_frame goes idle.
  if (phase_ >= 1) phase_ = a == 0 ? 0 : phase_ - 1;
  // With a sweep of 88, phase 0.25 gives 44 degrees, 0.5 gives 88, and 1 is back at 0.
  const double angle = sweep * (1 - cos_degrees(phase_ * 360)) / 2;
  for (const Ref<Object>& arm : arms) arm->rotate({0, 0, angle - angle_});
  angle_ = angle;
}

}  // namespace game
