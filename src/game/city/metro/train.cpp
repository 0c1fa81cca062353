/*
 * Runs a train between two points as an endless routine: drive, stop, wait, swap the target.
 * Delayed calls started on arrival work the doors and the announcement beside that routine, so
 * their times must fit within the wait. The target changes only after the wait, and so while the
 * train stands it still names the station it is at; the announcement and the boards rely on this.
 * The normalized speed that the drive sets also steers the engine's volume and pitch.
 */
#include "game/city/metro/train.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/text_mesh.h"
#include "game/city/metro/riders.h"

namespace game {
namespace {

constexpr double kCrawl = 0.15;                     ///< of the full speed
constexpr double kDoorTravel = 3, kDoorTime = 2;    ///< units, seconds
constexpr double kBoardTime = 1.5;                  ///< seconds
constexpr double kThrowSpeed = 14, kThrowLift = 7;  ///< units/s, aside and up

void write(const Ref<TextMesh>& board, std::string_view news, Color color) {
  const std::string text = fmt::format("اطلاعات\r\n\r\n{}", news);
  // The boards are written over and over, so unchanged text is left alone, and its colour with it.
  if (!board || board->text() == text) return;
  board->set_text(text);
  board->set_color(color);
}

}  // namespace

void PingPongMover::on_start() {
  if (!TryInitialize()) return;
  // The doors must be closed here: these positions are the base of every later door movement.
  Fristpos_Door_L = Door_L->local_position();
  Fristpos_Door_R = Door_R->local_position();
  StartMovement();
}

bool PingPongMover::TryInitialize() {
  if (!pointA || !pointB) {
    log_error("Point A و Point B را در Inspector ست کنید.");
    set_enabled(false);
    return false;
  }
  object().set_position(pointA->position());
  currentTarget = pointB;
  return initialized = true;
}

void PingPongMover::on_enable() {
  // Does nothing until on_start has stored the door positions and chosen a target. Later it closes
  // doors that were left part open and drives on to the same target; a train switched off at a
  // station is already there, so it goes through the whole stop again.
  if (!initialized) return;
  Door_L->set_local_position(Fristpos_Door_L);
  Door_R->set_local_position(Fristpos_Door_R);
  StartMovement();
}

void PingPongMover::on_disable() {
  stop_routines();
  cancel_calls();
  if (audioSource) audioSource->stop();
  speedNormalized = 0;
}

void PingPongMover::StartMovement() {
  if (audioSource && !audioSource->playing()) audioSource->play();
  start(shuttle());
}

Routine PingPongMover::shuttle() {
  for (;;) {
    isWaiting = false;
    co_await run_to(currentTarget->position());
    OnTrainStopped();
    isWaiting = true;
    co_await seconds(waitTime);
    currentTarget = currentTarget == pointA ? pointB : pointA;
  }
}

Routine PingPongMover::run_to(Vec3 stop) {
  // The distance needed to brake at an even rate from full speed: 50 * 0.5 * 3 = 75 units with the
  // defaults.
  const double braking_distance = speed * 0.5 * decelerationTime;
  for (double elapsed = frame_time();; elapsed += frame_time()) {
    const double left = distance(object().position(), stop), full_step = speed * frame_time();
    // Ends the run when about one full step is left, and the code after the loop sets the train
    // exactly on the stop.
    if (left <= full_step * 1.05) break;
    const double gathered = accelerationTime > 0 ? elapsed / accelerationTime : 1;
    // The smaller of the two ramps wins: time since departure, or distance left. With 37.5 of 75
    // units left the train runs at half speed. The lower limit gets it moving at first and keeps
    // it from creeping ever more slowly towards the stop.
    speedNormalized = clamp(std::min(gathered, braking_distance > 0 ? left / braking_distance : 1), kCrawl, 1);
    object().set_position(move_towards(object().position(), stop, full_step * speedNormalized));
    co_await next_frame();
  }
  object().set_position(stop);
  speedNormalized = 0;
}

void PingPongMover::OnTrainStopped() {
  soot_metro_audioSource->play();
  call_after("timer_stop", 1.5, &PingPongMover::timer_stop);
}

void PingPongMover::timer_stop() {
  istgah_Goyandeh_audioSource->clip = currentTarget == pointA ? point_A_Soundistgah : point_B_Soundistgah;
  istgah_Goyandeh_audioSource->play();
  // With the defaults the doors open 1.5 seconds after arrival, begin to close at 11.5 and are
  // shut at 13.5, before departure at 15. A shorter wait or a longer opening must keep that order.
  call_after("Close_Doores_Timer", Timer_Close_Doors, &PingPongMover::Close_Doores_Timer);
  Statuse_Doors(true);
}

void PingPongMover::Close_Doores_Timer() {
  Statuse_Doors(false);
  soot_metro_audioSource->play();
}

void PingPongMover::Statuse_Doors(bool open) {
  start(over(kDoorTime, [this, open](double share) {
    // The doors part by equal amounts along their local forward axis. Halfway through opening each
    // is 1.5 units from its closed place; closing runs the same path backwards from 3.
    const Vec3 apart = kForward * (kDoorTravel * (open ? share : 1 - share));
    Door_R->set_local_position(Fristpos_Door_R + apart);
    Door_L->set_local_position(Fristpos_Door_L - apart);
  }));
}

void PingPongMover::throw_clear(const Collision& hit) const {
  Rigidbody* body = hit.other.body();
  const auto* riders = object().get<ParentFollow>();
  // A standing train pushes nobody, and its own riders are spared, since they touch it all the
  // time.
  if (isWaiting || !body || body->kinematic() || (riders && riders->carries(body->object()))) return;
  // Only an end of the train meets what is on the track; its side slides past someone at the platform's edge.
  const auto head_on = [&](const ContactPoint& point) { return std::abs(dot(point.normal, object().forward())) > 0.7; };
  if (std::ranges::none_of(hit.contacts, head_on)) return;
  // Towards its left, away from the platforms; by the pose too, since a walker on its feet keeps only its own pace.
  const Vec3 aside = -object().right() * kThrowSpeed;
  body->object().set_position(body->object().position() + aside * kStepTime);
  body->set_velocity(aside + kUp * kThrowLift);
}

void PingPongMover::on_frame() {
  if (!audioSource || !audioSource->playing()) return;
  const double most = audioSmoothSpeed * frame_time();
  // Eases towards the value for the current speed, so a sudden change is not heard as a jump. At
  // half speed the goal is a volume of 0.55 and a pitch of 0.85.
  audioSource->volume = move_towards(audioSource->volume, lerp(minVolume, maxVolume, speedNormalized), most);
  audioSource->pitch = move_towards(audioSource->pitch, lerp(minPitch, maxPitch, speedNormalized), most);
}

void PingPongMover::on_step() {
  timer += kStepTime;
  if (timer < kBoardTime) return;
  // Keeps the remainder instead of starting from zero, so the interval stays true on average.
  timer -= kBoardTime;
  Ref_txts();
}

void PingPongMover::Ref_txts() const {
  constexpr Color kStanding{1, 0, 0}, kMoving{0, 1, 0};
  const std::string& name = currentTarget == pointA ? Name_pointA : Name_pointB;
  if (isWaiting) {
    write(Txt_Vagon, name, kStanding);
    for (const Ref<TextMesh>& hall : {Txt_Salon_Metro_pointA, Txt_Salon_Metro_pointB})
      write(hall, "وضعیت: توقف در" + name, kStanding);
    return;
  }
  // Straight-line distance, not track length. Both halls name the station the train is bound for,
  // but each shows the distance to its own.
  const auto way_to = [&](const Ref<Object>& stop) {
    return round_to_int(distance(object().position(), stop->position()));
  };
  write(Txt_Vagon, fmt::format("ایستگاه بعدی:\r\n{}\r\nفاصله تا ایستگاه:\r\n{}", name, way_to(currentTarget)), kMoving);
  write(Txt_Salon_Metro_pointA,
        fmt::format("در حال حرکت به سمت :\r\n {}\r\nفاصله رسیدن به شما: \r\n{}", name, way_to(pointA)), kMoving);
  write(Txt_Salon_Metro_pointB,
        fmt::format("در حال حرکت به سمت:\r\n{}\r\nفاصله رسیدن به شما:\r\n{}", name, way_to(pointB)), kMoving);
}

}  // namespace game
