/*
 * Runs the missions without a vehicle: two exercise walks and two shows to watch. Boarding is
 * refused first, then the player is led by follow() or go_to(). The walks change pace and
 * surroundings from route point callbacks, while the shows cut away, switch scene objects on and
 * wait fixed times before end_the_show() fades and wins. Those waits are not tied to any signal
 * from the scene, so they must be kept in step with the length of the animations and sounds.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/find.h"
#include "game/city/missions/cut_scene.h"
#include "game/city/missions/stories/stories.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/options/city_options.h"
#include "game/phone_media/zones.h"

// The days off, on foot.
namespace game {
namespace {

// Pairs with break_into_a_run(), which turns the walking pace off again at a later route point.
// Boarding stays refused after that.
void set_off_walking() {
  refuse_all_boarding();
  Set_Person_Speed_PiadehRavi(true);
}

void break_into_a_run(Level_Maniger& run) {
  run.tell("خوبه عالی بود تا اینجا پیاده روی کردی گرم شدی حالا بدو به سمت جهتی که مکان نما میگه.");
  Set_Person_Speed_PiadehRavi(false);
}

// Turns a zone's sound source into a steady loop of the third clip in its list. The clip is taken
// before zone.destroy(), because the list belongs to the zone. It can run only once per loaded
// speaker, since it needs the component that it removes.
void start_loudspeaker() {
  Object& speaker = Level_Maniger::level_object(kLoudspeaker);
  auto& zone = speaker.require<PlayAudioMulti>();
  auto& source = speaker.require<AudioSource>();
  source.clip = zone._AudioClips.at(2);
  source.loop = source.play_on_enable = true;
  source.set_enabled(true);
  source.play();
  zone.destroy();
}

void end_the_show(Level_Maniger& run) {
  fade(0, 3, kFadeIn);
  run.win();
}

}  // namespace

Routine watch_the_air_show(Level_Maniger& run) {
  refuse_all_boarding();
  run.tell(
      " سلام چطوری؟ امروز ماموریت خاصی نداری همش که نباید ماموریت باشه بالاخره آدم باید تفریح و استراحت هم داشته باشه "
      "تا انرژی بگیره بره ماموریت و کار , امروز فقط باید بری یک مانور هواپیمای رو مشاهده کنی. حالا پیاده برو به جهتی "
      "که مکان نما میگه.");
  co_await go_to(run, {-2300.9, 59.35, -1279.1}, false);
  run.tell("خوب مانور تا ثانیه های دیگه شروع میشه. 1 2 3................");
  co_await seconds(6);
  cut_away();
  // Activated only after the cut, so the show begins when the player is there to see it.
  Level_Maniger::level_object(kAirShow).set_active(true);
  co_await seconds(70);
  end_the_show(run);
}

Routine take_exercise(Level_Maniger& run) {
  set_off_walking();
  // The walk lasts until point 1 and the rest of the route is run.
  const auto warm_up = [&run](int point) {
    if (point == 1) break_into_a_run(run);
  };
  co_await follow(
      run,
      {.table = "Pos_Leve8_1",
       .text =
           " سلام چطوری؟ امروز هیچ ماموریتی نداری عوضش باید یک مقدار ورزش کنی همان طور که میدونی ورزش باعث سلامتی بدن "
           "میشه از قدیم گفتن: عقل سالم در بدن سالم یا یک جمله خوبی هست که میگه: اگر وقت نزاری تا ورزش کنی باید به "
           "همان اندازه وقت بزاری و بری دنبال درمان مریضی هات . پس همیشه ورزش کن. خوب شروع کن برو به سمت مکان نما.",
       .small_points = Route::kAll},
      warm_up);
  run.tell("خسته نباشی , ورزش امروز رو عالی انجام دادی.");
  co_await seconds(5);
  run.win();
}

Routine walk_past_the_zoo(Level_Maniger& run) {
  set_off_walking();
  // The run starts at point 4 and the loudspeaker at point 5, so the sound is already playing when
  // the closing message speaks of it.
  const auto on_the_way = [&run](int point) {
    if (point == 4) break_into_a_run(run);
    if (point == 5) start_loudspeaker();
  };
  co_await follow(run,
                  {.table = "Pos_Leve25_1",
                   .text = " سلام چطوری؟ امروز هیچ ماموریتی نداری عوضش باید ورزش کنی همون طور که قبلا گفتم ورزش باعث "
                           "سلامتی بدن میشه سعی کن همیشه ورزش کنی. البته امروز فقط ورزش نمی کنی بازدید از باغ وحش و... "
                           "هم هست. خوب شروع کن برو به سمت مکان نما.",
                   .small_points = Route::kAll},
                  on_the_way);
  run.tell(
      "این نوای دلنشین از بلندگوی مسجد جامع میاد. چند لحظه بایست , گوش بده و نفسی تازه کن. ورزش امروز هم عالی بود , "
      "خسته نباشی.");
  // Stored ahead of the 30 seconds of listening, so leaving early does not cost the progress.
  run.store_progress();
  co_await seconds(30);
  run.win();
}

Routine watch_the_launch(Level_Maniger& run) {
  refuse_all_boarding();
  // Active from the start, so the site stands there during the walk. The reference is used again
  // after several waits, so the object must not be destroyed meanwhile.
  Object& site = Level_Maniger::level_object(kSatelliteLaunch).set_active(true);
  run.tell(
      " سلام چطوری؟ امروز دیگه ماموریتی نداری و خیلی تشکر میکنم که تا امروز ماموریت ها رو خیلی خوب انجام دادی. امروز "
      "در شهر یک ماهواره به فضا پرتاب خواهد شد که شما هم دعوت شدید به عنوان مهمان که مشاهده کنید.باید پیاده بروید به "
      "سمت جهتی که مکان نما میگه و برسید به سکوی پرتاب. ماهواره ها به دلایل مختلفی به فضا پرتاب میشوند مثلا برای "
      "هواشناسی یا مشاهده زمین یا ارتباطات و خیلی از امکانات های دیگر.");
  // Runs beside the walk, 6 seconds in. Inactive objects are searched too, as the settings panel
  // need not be open, and a player who already has the option on is left alone.
  run.call_after("see_farther", 6, [] {
    const Ref settings = find<Panel_Settings_City_script>(Inactive::kInclude);
    if (!settings->Is_Enable_IncarseFar) settings->Incarse_Farrrrrrrrrrrrrrr();
  });
  co_await go_to(run, {-4237, 59.35, -961}, true);
  run.tell("تا لحاظاتی دیگر ماهواره بر آماده پرتاب میشود.................");
  co_await seconds(6);
  cut_away();
  // The launch is timed from here: site sound after 3 seconds, rocket sound and movement after 8,
  // fade after 61.
  auto& view = site.require<Follow_Camera_Rotation_With_Array>();
  view.set_enabled(true);
  view.Camera_Iner->set_active(true);
  co_await seconds(3);
  site.require<AudioSource>().play();
  co_await seconds(5);
  Object& rocket = site.descendant("Ani_Rocket");
  rocket.require<AudioSource>().play();
  rocket.require<Choreography>().set_enabled(true);
  co_await seconds(53);
  end_the_show(run);
}

}  // namespace game
