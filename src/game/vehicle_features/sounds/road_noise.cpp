/*
 * Sets the volume and pitch of a car's rolling noise at each physics step from its speed and the
 * share of its wheels that touch the ground.
 */
#include "game/vehicle_features/sounds/road_noise.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "game/vehicle/car.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

constexpr double kWindShare = 0.3;  ///< of the noise, what is left with no wheel on the ground

}  // namespace

void RoadNoise::on_step() {
  const Car* car = object().get_in_parents<Car>();
  AudioSource& source = object().require<AudioSource>();
  if (!car) return;
  const double pace = clamp01(car->speed / full_speed);
  const auto& wheels = car->allWheelColliders;
  // A car with no wheels listed counts as grounded, which also avoids dividing by 0.
  const double grounded = wheels.empty() ? 1
                                         : static_cast<double>(std::ranges::count_if(
                                               wheels, [](const auto& wheel) { return wheel && wheel->grounded(); })) /
                                               static_cast<double>(wheels.size());
  // At half of full_speed with two of four wheels down: 0.35 × 0.65, or about 0.23, at a pitch of
  // 1.05.
  source.volume = std::pow(pace, 1.5) * lerp(kWindShare, 1, grounded);
  source.pitch = lerp(0.8, 1.3, pace);
  if (source.volume > 0 && !source.playing()) source.play();
}

}  // namespace game
