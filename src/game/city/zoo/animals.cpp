/*
 * Lets animals wander, and ends the game when the player hurts one. `Roaming` walks an animal
 * between random goals round its starting place, with rests between them. The two collision
 * handlers, one of them for a mount whose control is off, set `hurt_` at the first hard blow so
 * that it counts once, then launch the animal and announce the loss after a delay.
 */
#include "game/city/zoo/animals.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/city/weather/fog_zone.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/player/bikes/bike.h"
#include "game/player/mode_controller.h"

namespace game {
namespace {

constexpr std::string_view kLostTitle = "* باختی *";

/// It passes through everything from now on, and cries under a red sky.
void send_flying(Object& animal) {
  for (Collider* collider : animal.all_in_children<Collider>()) collider->set_enabled(false);
  AudioSource& cry = animal.require<AudioSource>();
  cry.pitch = 1.5;
  cry.play();
  Chenge_sky_boxcolor::Set_Statuse_Wheteher("fog_sky_land_red");
}

}  // namespace

void Roaming::on_start() {
  home_ = goal_ = object().position();
  // Seeded by the place, so an animal that starts at the same spot draws the same whims each time.
  whim_ = Random(static_cast<std::int64_t>(home_.x * 131 + home_.z * 17));
}

void Roaming::on_step() {
  constexpr double kTurnRate = 50;  // degrees a second
  Animator& animator = object().require<Animator>();
  const auto* body = object().get<Rigidbody>();
  const bool thrown = body && length(body->velocity()) > 1;
  rest_ -= kStepTime;
  const bool walking = animator.enabled() && rest_ <= 0 && !thrown && animator.state_name() != kCallingState;
  animator.set_bool(kWalkingSwitch, walking);
  if (!walking) return;

  const Vec3 way = flat(goal_ - object().position());
  patience_ -= kStepTime;
  // At full pace and 50 degrees a second its turning circle has a radius of about 1.15 * pace. The
  // goal counts as reached from farther out than that, so it cannot circle it for ever.
  if (length(way) < 1.5 * pace || patience_ <= 0) {
    goal_ = home_ + flat(whim_.direction()) * range;
    rest_ = whim_.real(1, 7);
    // Time to cross the whole range and 4 seconds more: 24 seconds for a range of 20 at pace 2. A
    // goal behind a wall is given up after that.
    patience_ = 4 + 2 * range / pace;
    return;
  }
  const double turn = delta_angle(yaw_of(object().forward()), yaw_of(way));
  object().rotate({0, clamp(turn, -kTurnRate * kStepTime, kTurnRate * kStepTime), 0});
  // While it faces more than 45 degrees away it slows down, which tightens its turn.
  object().translate(kForward * (pace * (std::abs(turn) < 45 ? 1 : 0.3) * kStepTime));
}

void Mohafezat_az_animal::on_start() {
  call_after("f", 1.5, [this] { object().require<Animator>().set_enabled(true); });
}

void Mohafezat_az_animal::on_collision_enter(const Collision& collision) {
  constexpr double kHarmfulSpeed = 10;  // units/s
  if (hurt_ || !is_player(collision.other)) return;
  Rigidbody& body = object().require<Rigidbody>();
  body.add_force(kUp * 10'000);
  // The animal's own speed decides here, not that of the blow; a gentler touch only gives it the
  // push upwards.
  if (length(body.velocity()) < kHarmfulSpeed) return;
  hurt_ = true;
  send_flying(object());
  call_after("game_over", 1, [] {
    Tools_projects::Game_over(kLostTitle, "حیوانات مثل ما زنده هستند و نباید آن ها را اذیت کرد.", "باشه", false);
  });
}

void Mohafeze_Zarbe_Animals_Controler::on_collision_enter(const Collision& collision) {
  constexpr double kHarmfulSpeed = 40;  // units/s
  if (hurt_ || SaveRuntTime::MultiPlayer_Is || _bikeControl->enabled() || !is_player(collision.other)) return;
  // A parked mount is held where it stands, so it is the blow's speed that counts.
  if (length(collision.relative_velocity) < kHarmfulSpeed || Tools_projects::Is_Person_Active()) return;
  hurt_ = true;
  // The freeze has to go first, or it would hold the animal against the force.
  object().require<Rigidbody>().set_freeze(kFreezeNone).add_force(kUp * 300'000);
  send_flying(object());
  start(teach_a_lesson());
}

Routine Mohafeze_Zarbe_Animals_Controler::teach_a_lesson() {
  constexpr std::string_view kLesson = "حیوانات مثل ما جان دارند و زنده هستند و نباید آن ها را اذیت کرد.";
  co_await seconds(1);
  MSGBOX_TAZO::Show_Msg_1(nullptr, kLostTitle, kLesson, 46, "باشه", false, true);
  // This waits for time, not for an answer to the message.
  co_await seconds(0.5);
  Tools_projects::Game_over(kLostTitle, kLesson, "شروع مجدد", true);
}

}  // namespace game
