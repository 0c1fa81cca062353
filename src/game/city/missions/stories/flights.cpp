/*
 * Runs the helicopter and airplane missions. For the airplanes, fly() starts a crash watcher
 * beside the route, and whichever of the two ends first stops the other routines and settles the
 * result. The old airplane adds two timed faults, started from route points, that tear parts off
 * in flight. These side routines belong to run and share the airplane through its level object, so
 * the same LevelObject must be given to board(), fly() and the faults.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "game/city/missions/stories/stories.h"
#include "game/foundation/tools.h"
#include "game/player/aircraft/airplane.h"
#include "game/player/craft_extras.h"
#include "game/player/mode_controller.h"

namespace game {
namespace {

constexpr std::string_view kBoardAirplane = "سوار هواپیما بشوید.";

AircraftPhysics& airplane_of(LevelObject entry) {
  return Level_Maniger::level_object(entry).require<AircraftPhysics>();
}

/// A crash starts the whole mission again.
Routine watch_for_crash(Level_Maniger& run, Ref<AircraftPhysics> airplane) {
  while (!airplane->Thisis_Kill) co_await seconds(1);
  // A crash is noticed up to a second late, since the loop polls once a second. The 3 seconds
  // after this call leave time before the dialog appears.
  run.Off_Map();
  co_await seconds(3);
  // Ends the route and pending faults before the dialog, so that no later point can still lead to
  // a win. This routine goes on afterwards, so stop_routines() must let its caller finish.
  run.stop_routines();
  Tools_projects::Game_over("باختی", "نباید هواپیما به جایی برخورد داشته باشه متاسفانه باختی.میتونی دوباره امتحان کنی.",
                            "باشه", true);
}

// Expects the player to be on board already, as it blocks getting off first. The route and
// callback are taken by value, which keeps them in the coroutine frame during the flight.
Routine fly(Level_Maniger& run, LevelObject airplane, Route route, std::function<void(int)> passed = {}) {
  player_modes().Set_Blocked_Getoff_Airplane(true);
  run.start(watch_for_crash(run, airplane_of(airplane)));
  co_await follow(run, route, passed);
  // Stops the crash watcher before the win, or a bump after the last point could still turn it
  // into a loss.
  run.stop_routines();
  run.win();
}

void shed_parts(const AircraftPhysics& airplane, std::initializer_list<int> parts) {
  for (const int index : parts) {
    const Ref<Object> part = airplane.GameObject_BigBang_Tools_Airplane.at(index);
    // An empty slot or a part that has no parent is skipped, so a part already shed is not given a
    // second body.
    if (!part || !part->parent()) continue;
    // Without a collider it cannot strike the airplane that it leaves.
    part->set_parent(nullptr);
    // Starts with the airplane's own velocity, so the part does not halt in mid-air; drag then
    // makes it fall behind.
    part->add<Rigidbody>().set_drag(0.4).set_velocity(velocity_of(airplane.object())).set_angular_velocity({2, 1, 3});
    part->destroy(60);
  }
}

// The guard in shed_parts() covers only the part: each call here adds another sound child, so call
// it once per flight.
void lose_the_tail(AircraftPhysics& airplane) {
  shed_parts(airplane, {1});
  auto& screech =
      airplane.object().add_child("soundairplanea").add<AudioSource>(airplane.engine_sounds.Off_Engin_clip_Sound);
  screech.pitch = 3;
  screech.play();
}

void lose_the_wing_tips(const AircraftPhysics& airplane) { shed_parts(airplane, {9, 10, 4, 5}); }

Routine first_fault(Level_Maniger& run) {
  co_await seconds(4);
  run.tell("صدا های عجیبی نمیاد از این هواپیما؟");
  co_await seconds(8);
  lose_the_tail(airplane_of(kOldAirplane));
  co_await seconds(3);
  run.tell("وای دم هواپیما کنده شد ! وضعیت خطرناکه , آرامشت رو حفظ کن و دقیقا به سمت مکان نما برو.");
}

// Runs independently of first_fault(). The tail goes 12 seconds after point 3 and the tips 8 after
// point 4, so reaching point 4 only 2 seconds after point 3 sheds the tips first, at 10. The part
// indexes do not overlap, so either order works.
Routine second_fault(Level_Maniger& run) {
  co_await seconds(8);
  lose_the_wing_tips(airplane_of(kOldAirplane));
  co_await seconds(3);
  run.tell("باید فرود اضطراری انجام بدیم برو سمت جای که مکان نما میگه موقع فرود مواظب باش هواپیما جایی نخوره.");
}

}  // namespace

Routine fly_to_the_cave(Level_Maniger& run) {
  co_await board(run,
                 {kCaveHelicopter,
                  "سلام روز بخیر باید بری سوار هلکوپتر بشی و هلکوپتر رو ببری سمت غار , برو سمت جهتی که مکان نما میگه",
                  "سوار هلکوپتر بشوید.", 8});
  // Set after boarding. This flight does not go through fly(), so no crash watcher runs.
  player_modes().Set_Blocked_Getoff_Heli(true);
  run.tell(" برو به جهتی که مکان نما بهت میگه.");
  co_await go_to(run, {24637.4, 153.3, -4498.59}, true);
  run.tell("به سلامت رسیدی , ممنون که هلکوپتر رو سالم تا غار آوردی.");
  run.store_progress();
  co_await seconds(6);
  run.win();
}

Routine fly_the_old_airplane(Level_Maniger& run) {
  co_await board(run, {kOldAirplane,
                       "سلام خوبی؟ امروز یک ماموریت خلبانی داری. آماده ای ؟ اگه اره , برو سمت جهتی که مکان نما میگه تا "
                       "برسی فرودگاه Velmora و سوار هواپیما بشی.",
                       kBoardAirplane, 9});
  const auto age = [&run](int point) {
    if (point == 3) run.start(first_fault(run));
    if (point == 4) run.start(second_fault(run));
  };
  co_await fly(run, kOldAirplane,
               {.table = "Pos_Leve23_1",
                .text = "حالا پرواز کن به سمت جهتی که مکان نما بهت نشون میده. هواپیما نباید به جایی بخوره وگرنه "
                        "میبازی. راستی این هواپیما خیلی قدیمیه , پدربزرگم هم باهاش پرواز کرده :)",
                .small_points = 0},
               age);
}

Routine fly_through_rings(Level_Maniger& run) {
  co_await board(run, {kStuntAirplane,
                       "سلام خوبی؟ امروز دوباره ماموریت خلبانی داری البته سری قبل واقعا عالی بودی. برو سمت جهتی که "
                       "مکان نما میگه تا برسی فرودگاه Velmora و سوار هواپیما بشی.",
                       kBoardAirplane, 9});
  co_await fly(run, kStuntAirplane,
               {.table = "Pos_Leve27_1",
                .text = "حالا برو به سمت جهتی که مکان نما بهت نشون میده. هواپیما نباید به جایی بخوره و منفجر بشه چون "
                        "اگر آسیبی ببینه میبازی.باید از حلقه ها و جا های سخت رد بشی بدون این که هواپیما آسیبی ببینه.",
                .small_points = 8});
}

}  // namespace game
