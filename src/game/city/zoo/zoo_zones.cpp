/*
 * Switches animal sounds and animators on and off, and draws at random which birds appear. An
 * animal's audio source doubles as its busy flag: turnon starts sing only while the source is
 * disabled, and sing disables it again once playback ends, so a timer tick or an approaching
 * player cannot restart a call in progress.
 */
#include "game/city/zoo/zoo_zones.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/city/zoo/animals.h"
#include "game/foundation/saved/run_time.h"

namespace game {

void SoundPlayerZoo1::statuse(bool awake) { object().require<AudioSource>().set_enabled(awake); }

void optimze_ani_Zoo_Ac::run(bool running) const {
  for (const Ref<Animator>& animator : {_animator1, _animator2}) {
    if (animator) animator->set_enabled(running);
  }
}

void SZoo_1::on_create() {
  if (Frist_avtion) call_after("first", 0, &SZoo_1::turnon);
}

void SZoo_1::on_enable() {
  // A song that was cut off when the enclosure fell asleep is over.
  object().require<AudioSource>().set_enabled(false);
  if (SaveRuntTime::MultiPlayer_Is) return;
  const int first = rng().whole(15, 70);
  call_every("turnon", first, rng().whole(15, 70), &SZoo_1::turnon);
}

void SZoo_1::turnon() {
  if (!object().require<AudioSource>().enabled()) start(sing());
}

Routine SZoo_1::sing() {
  AudioSource& voice = object().require<AudioSource>();
  voice.set_enabled(true);
  voice.play();
  if (auto* animator = object().get<Animator>()) animator->play(kCallingState, 0.2);
  while (voice.playing()) co_await next_frame();
  voice.set_enabled(false);
}

void Crow_maniger::draw() {
  if (rng().whole(0, 10) != 4) return object().destroy();
  object().children().at(0)->set_active(true).require<AudioSource>().pitch = rng().real(0.7, 1.1);
  object().destroy(61);
}

void Select_Rnd_Crow::on_enable() {
  const std::vector<Object*> birds = object().children();
  // The upper bound is exclusive: with four birds the draw is 0 to 4 and a 0 is raised to 1, so
  // one bird comes up twice as often as any other count.
  const int count = std::max(1, rng().whole(0, std::ssize(birds) + 1));
  for (int i = 0; i < count; ++i) birds.at(i)->set_active(true);
}

}  // namespace game
