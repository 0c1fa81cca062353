/*
 * Lets roadside things answer contact with the player: sounds, vibration, a blinking lamp, the way
 * back from the world's edge, a musical road and sparks. Most of it hangs on trigger and collision
 * events, with named repeating calls that are started on entry and cancelled on exit. The musical
 * road measures its stretches at the start, then uses those lengths at each tick to match the
 * music to the car's place.
 */
#include "game/city/hazards/roadside.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/vibration.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/car.h"

namespace game {
namespace {

bool is_driven_car(const Collider& collider) {
  return is_player(collider) && ManagePlayercontroler::ISActiveCar(collider);
}

bool is_tagged_player(const Collision& collision) { return collision.other_object().tag() == kPlayerTag; }

}  // namespace

void Tablo_Cataf::on_trigger_enter(Collider& other) {
  if (!is_driven_car(other)) return;
  AudioSource& sound = object().require<AudioSource>();
  sound.set_enabled(true);
  sound.loop = true;
  sound.stop();
  sound.play();
}

void Tablo_Cataf::on_trigger_exit(Collider& other) {
  AudioSource& sound = object().require<AudioSource>();
  const std::string& tag = other.object().tag();
  // Goes by tags alone, so a player who leaves on foot also ends a sound that is still playing.
  if ((tag != kPlayerTag && tag != kOtherPlayerTag) || !sound.playing()) return;
  // Jumps to the tail and lets the clip run out; the next entry turns looping on again.
  sound.set_time(kTailStart);
  sound.loop = false;
}

void Tablo_VibReh::entered() {
  if (!is_calling("Vib")) call_every("Vib", 0, 0.1, [] { Vibration::Vibrate(80); });
}

void Tablo_VibReh::left() {
  cancel_call("Vib");
  // Stopping the repeated call only prevents new pulses; this ends the one under way.
  Vibration::Cancel();
}

void Lighonoroff::on_invisible() {
  cancel_call("offoron");
  lamp().set_active(false);
}

void Lighonoroff::on_collision_enter(const Collision& collision) {
  if (!is_tagged_player(collision)) return;
  // A new touch takes back the pending removal, so the 20 seconds count from the last time the
  // player let go.
  cancel_call("HIDE");
  if (std::exchange(played1, true)) return;
  Vibration::Vibrate(100);
  object().require<AudioSource>().play();
}

void Lighonoroff::on_collision_exit(const Collision& collision) {
  if (is_tagged_player(collision)) call_after("HIDE", 20, [this] { object().destroy(); });
}

void Dozedgir_car::on_collision_enter(const Collision& collision) {
  if (!is_tagged_player(collision)) return;
  log_info("Alarme_play");
  AudioSource& alarm = object().require<AudioSource>();
  if (alarm.playing()) return;
  alarm.play();
  Vibration::Vibrate(200);
}

void Manage_City_Exit_Range::on_trigger_enter(Collider& other) {
  if (Work_with_IsTrigger) send_back(other);
}

void Manage_City_Exit_Range::on_collision_enter(const Collision& collision) {
  if (!Work_with_IsTrigger) send_back(collision.other);
}

void Manage_City_Exit_Range::send_back(const Collider& collider) const {
  log_info("Worked Manage_City_Exit_Range ");
  const bool own_car = Is_Detect_MainCar_andMove && ManagePlayercontroler::IsCarAsli(collider.object());
  Rigidbody* body = collider.body();
  if (!body || !(own_car || ManagePlayercontroler::IS_Human(collider))) return;
  // Moves the object that holds the body, which need not be the one that holds the collider.
  body->object().set_position(kReturnPoint);
  // At the speed of its fall or its drive it would only crash there.
  body->set_velocity({}).set_angular_velocity({});
}

void MusicSeekRoad::CalculatePathLength() {
  // Length i lies between points i and i + 1, so there is one length fewer than points. Points at
  // 0, 100 and 300 along a line give 100 and 200, and a total of 300.
  for (std::size_t i = 1; i < points.size(); ++i)
    totalLength += segmentLengths.emplace_back(distance(points[i - 1]->position(), points[i]->position()));
}

void MusicSeekRoad::on_trigger_enter(Collider& other) {
  if (!is_driven_car(other)) return;
  car = other.object().get_in_parents<Mavik_CarControllerV3>();
  if (!is_calling("keep_in_step")) call_every("keep_in_step", 0.2, 0.2, &MusicSeekRoad::keep_in_step);
}

void MusicSeekRoad::on_trigger_exit(Collider& other) {
  if (!is_driven_car(other)) return;
  // Without this the next tick would start the music again.
  cancel_calls();
  music->stop();
}

void MusicSeekRoad::keep_in_step() {
  constexpr double kSlowest = 10, kSlack = 0.05;  // km/h, seconds
  if (!car || !car->enabled() || car->speed <= kSlowest) return music->stop();
  const double due = GetCarProgress() * music->clip->length();
  // Seeks only when the music has drifted by more than the slack, so that a steady drive is not
  // broken up at each tick.
  if (std::abs(music->time() - due) > kSlack) music->set_time(due);
  if (!music->playing()) music->play();
}

double MusicSeekRoad::GetCarProgress() const {
  double passed = 0;
  for (std::size_t i = 0; i < segmentLengths.size(); ++i) {
    const Vec3 from = points[i]->position();
    // How far the car is along this stretch, whatever its distance to the side; the first stretch
    // that fits wins. With lengths 100 and 200, a car 50 into the second gives (100 + 50) / 300 =
    // 0.5.
    const double along = dot(car->object().position() - from, normalized(points[i + 1]->position() - from));
    if (along >= 0 && along <= segmentLengths[i]) return (passed + along) / totalLength;
    passed += segmentLengths[i];
  }
  return 1;
}

void jaraqe::on_trigger_stay(Collider& other) {
  constexpr double kSlowest = 9;  // km/h
  if (other.object().tag() != kLandTag) return;
  // A switched-off car counts as standing, which hides the sparks and mutes the sound.
  const double speed = _Mavik_CarControllerV3->enabled() ? _Mavik_CarControllerV3->speed : 0;
  obj_jaraqe->set_active(speed >= kSlowest);
  sound->volume = clamp01(speed / 100);
}

}  // namespace game
