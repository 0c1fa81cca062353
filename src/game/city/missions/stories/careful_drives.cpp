/*
 * Each story has the player board a car and then hands the drive to the runner as a trial, which
 * can be played again without the boarding. A try therefore sets up all it needs itself: it puts
 * the car at its start or frees it, and then follows its routes. Losing comes from outside the
 * route, through a speed check beside it, the runner's contact handler or its timer. Winning is
 * reaching the end of the drive.
 */
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/city/missions/mission_car.h"
#include "game/city/missions/stories/stories.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"

// The drives on public roads that can be lost: by speeding, by a scratch, or by being late.
namespace game {
namespace {

constexpr std::string_view kScratched =
    "نتونستی این مرحله رو انجام بدی نباید ماشین کوچک ترین برخوردی به جایی داشته باشه حتی زیر ماشین.\nمیتونی دوباره "
    "تلاش کنی شاید تونستی";

// One limit in two forms: the text that the player reads, and the speed at which the drive is
// lost.
struct SpeedLimit {
  int mission;
  std::string_view on_the_dial;
  double kmh;

  // Puts the number in place of each "x5sdfs", so both missions share their texts.
  std::string in(std::string_view text) const { return replaced(text, "x5sdfs", on_the_dial); }
};

// The loss comes later than the player is told: in mission 4 the texts say 40, but the drive is
// lost from 67 on.
constexpr SpeedLimit kTownLimit{4, "40", 67}, kRoadLimit{19, "80", 129};

// Looks once a second, and waits as well while no car is driven.
Routine check_speed(Level_Maniger& run, SpeedLimit limit) {
  while (!driven_car() || driven_car()->speed < limit.kmh) co_await seconds(1);
  // Must come before the report, because Game_over_Level ends this routine and freezes the car
  // where it then stands.
  Set_Pos_And_RotEuler_Active_Car({-1742, 60.7, 28.5}, 270);
  run.Game_over_Level(limit.mission);
}

Routine drive_within(Level_Maniger& run, SpeedLimit limit) {
  constexpr std::string_view kStay = "برو به سمت جهت نما";
  const std::string out = limit.in(
                        "حالا هر جا که جهت نما میگه , برو , فقط یادت باشه سرعت مجاز x5sdfs کیلومتر بر ساعت هست بیشتر "
                        "از x5sdfs تا بری میبازی. راستی پدال گاز کشویی شد تا بهتر بتونی سرعت رو مدیریت کنی."),
                    back = limit.in(
                        "خوب تا اینجا موفق بودی و سرعتت بیشتر از x5sdfs تا نشد حالا برو سمت جایی که جهت نما بهت نشون "
                        "میده تا ی چیزی بگم بهت فقط سرعتت بیشتر از x5sdfs تا نشه");
  // A lost try left the car frozen.
  Set_Freeze_Active_Car(false);
  Set_Gaz_Keshoi(true);
  // Runs beside both routes, so the limit holds from the first point of the one to the last point
  // of the other.
  const RoutineId check = run.start(check_speed(run, limit));
  co_await follow(run, {.table = "Pos_Leve4_1", .text = out, .stay_in_car = kStay, .from_nearest = true});
  co_await follow(run, {.table = "Pos_Leve4_2", .text = back, .stay_in_car = kStay, .from_nearest = true});
  // The limit ends with the route; the 25 s below are for reading the text, and speed no longer
  // loses.
  run.stop(check);
  run.tell(
      "این ماشین کناریت که تصادف کرده به خاطر رفتن سرعت خیلی زیاد این طور شده هم ضرر مالی خورده هم ضرر جانی , پس هیچ "
      "موقع سرعت غیر مجاز نرو به خاطر خودت میگم , خوب این تمرین هم تموم شد موفق باشی");
  co_await seconds(25);
  run.win();
}

/// From here on any contact loses.
void set_out(Level_Maniger& run, Vec3 start, double yaw) {
  // The car goes back to the start while still frozen from a lost try, and is freed only there.
  Set_Pos_And_RotEuler_Active_Car(start, yaw);
  Set_Freeze_Active_Car(false);
  // The runner's contact handler passes this step to game_over_by_contact.
  run.Curent_level_Iner = 2;
}

void set_up_for_care() {
  Set_Gaz_Keshoi(true);
  Set_Ertefah(0.4, 0.4);
  Set_Rahnama(true);
}

Routine climb_to_village(Level_Maniger& run) {
  set_out(run, {-1269.3, 60.8, 290.3}, 90);
  // Only scheduled, not awaited: the route below begins at once, and the car's settings change 2 s
  // into it.
  run.call_after("set_up_car", 2, [] {
    Set_Behvior_Race(2);
    Set_Dif_Active_Car(1);
    Set_Taliq_Active_Car(1);
    set_up_for_care();
  });
  const auto advise = [&run](int point) {
    // The index is that of the table, so this is its third point. A drive that begins nearer to a
    // later point never gets this advice.
    if (point == 2)
      run.tell(
          "خوب به سر بالای ها رسیدی اینجاست که راننده واقعی معلوم میشه :) زمین لیزه و پر از ناهمواری ها از مسیری برو "
          "سمت جهت نما که کف ماشین برخورد نکنه به زمین در ضمن لاستیک مداوم لیز میخوره با گاز زیاد چون زمین لیزه اون جا "
          "های که مطمن هستی کف ماشین نمی خورده دور خیز کن با سرعت , سربالای رو برو بالا.موفق باشی ");
  };
  co_await follow(
      run,
      {.table = "Pos_Leve6_1",
       .text = "حالا برو به سمت جهتی که فلش زرد رنگ بهت نشون میده.فقط با سرعت کم برو , گاز کشویی هم فعال شد , چون "
               "ماشین نباید به جایی بخوره حتی کف ماشین و مواظب باش چپ هم نشه ماشین, میتونی مقداری به ماشین ارتفاع بدی "
               "تا کف ماشین جایی نخوره ولی خوب با این کار ممکنه سریع تر چپ بشه.موفق باشی",
       .stay_in_car = kDeliverTheCar,
       .from_nearest = true},
      advise);
  // follow has kept the player in the car, and only this lifts it.
  free_to_leave_car();
  run.win();
}

Routine drive_to_township(Level_Maniger& run) {
  set_out(run, {-1933.904, 60.84304, -198.3095}, 90);
  // Takes only the shared settings; the climb to the village sets handling, differential and
  // suspension too.
  run.call_after("set_up_car", 2, set_up_for_care);
  // Without from_nearest each try drives the whole table from its first point. The last two points
  // must be reached closely.
  co_await follow(
      run,
      {.table = "Pos_Leve18_1",
       .text = "حالا برو به سمت جهتی که مکان نما بهت نشون میده.فقط با سرعت کم برو , چون ماشین نباید به جایی بخوره حتی "
               "کف ماشین و مواظب باش چپ هم نشه ماشین , گاز هم حالت کشوی شد تا بهتر کنترل کنی ماشین رو ,موفق باشی",
       .stay_in_car = kDeliverTheCar,
       .small_points = 2});
  free_to_leave_car();
  run.win();
}

/// The controls write the inputs anew in every frame, so a fault writes them again after the controls in every frame
/// that it lasts.
Routine break_down() {
  co_await seconds(2);
  // Taken once, so the faults stay with this car for as long as the routine runs.
  const Ref<Car> car = driven_car();
  car->maxspeed = 100;
  co_await seconds(rng().whole(30, 60));  // 30 to 59 s
  // The handbrake, 200 times every 0.1 s: the rear wheels drag for 20 s.
  for (const double end = now() + 20; now() < end; co_await next_frame()) car->handbrakeInput = 1;
  // The steering fails 62 s after the start at the earliest (2 + 30 + 20 + 10) and 91 s at the
  // latest (2 + 59 + 20 + 10).
  co_await seconds(10);
  // Then the steering pulls fully to the right for good, unless the driver holds it the other way.
  for (;; co_await next_frame()) {
    // Zero counts as well, so a released wheel pulls fully right. A value below zero, such as
    // -0.3, is left as the driver gave it.
    if (car->steerInput >= 0) car->steerInput = 1;
  }
}

Routine limp_to_repair_shop(Level_Maniger& run) {
  set_out(run, {-2383.208, 60.6, 1395.451}, 269.93);
  // Runs beside the route and never ends by itself. A loss stops it with the other routines, and a
  // retry starts the faults anew.
  const RoutineId faults = run.start(break_down());
  co_await follow(run, {.table = "Pos_Leve11_1",
                        .text = "حالا برو به سمت جهتی که فلش زرد رنگ بهت نشون میده تا ماشین رو بزاری تعمیر گاه , این "
                                "ماشین سیستم فرمانش خرابه و گاهی به سمت راست میکشه مواظب باش تو راه تصادف نکنی چون "
                                "ماموریت با شکست مواجه میشه با سرعت مجاز برو البته زیاد هم سرعت نمیره چون خرابه :) "
                                "ولی خوب مواظب باش به جایی نخوری حتی کف ماشین چون مشتری حساس روی ماشینش.تشکر",
                        .stay_in_car = kDeliverTheCar});
  // The car is delivered, so the handbrake and the steering obey the driver again.
  run.stop(faults);
  free_to_leave_car();
  run.tell("دستت درد نکنه , ماشین سالم به تعمیرگاه تحویل داده شد و مشتری خیلی راضی بود.");
  // Saves the win before the text is read, so a scratch in these 7 s cannot lose it. win stores
  // once more, which changes nothing.
  run.store_progress();
  co_await seconds(7);
  run.win();
}

Routine race_the_airliner(Level_Maniger& run) {
  constexpr int kTimer = 9870354;
  // No unfreezing is needed here, as this trial does not freeze the car at a loss.
  Set_Pos_And_RotEuler_Active_Car({1148.521, 60.6, 503.6475}, 0);
  // Each try gets the full 120 s, since the loss has removed the timer before it. When it runs
  // out, the runner loses the trial by its own id.
  run.start_timer(kTimer, 120);
  // The same table that led to the fire engine, now driven backwards. With small_points at 0 all
  // its points are big; the landing place after it is the small one.
  co_await follow(run, {.table = "Pos_Leve14_1",
                        .text = "برو به جهتی که مکان نما بهت میگه.فقط سریع برو چون وقت کم داری. کمتر از 120 ثانیه فرصت "
                                "داری اگر دیر بشه به ماموریت نمیرسی و میبازی.",
                        .stay_in_car = "باید بری به فرودگاه",
                        .reversed = true,
                        .small_points = 0});
  run.tell(
      "سریع تر برو فرودگاه هواپیما ها از مسیری که تابلو بالاش نوشته فرودگاه Velmora برو تا سریع تر برسی مسیر اشتباه "
      "بری دیر میرسی.....عجله کن...برو به جهتی که مکان نما میگه");
  co_await go_to(run, {-2329.3, 59.31, -2512}, false);

  // Has to come before the cut-scene: the timer would otherwise run on through its 38 s and could
  // still lose the mission.
  run.stop_judging();
  Set_Freeze_Active_Car(true);
  cut_away();
  Level_Maniger::level_object(kEmergencyLanding).set_active(true);
  co_await seconds(38);
  // Saved as soon as the cut-scene is over, ahead of the 28 s of text and fade before win.
  run.store_progress();
  run.tell("خلبان تونست هواپیما رو بدون چرخ جلو سالم بنشونه و همه مسافر ها سالم هستن. ممنون که به موقع رسیدی.");
  co_await seconds(25);
  fade(0, 3, kFadeIn);
  co_await seconds(3);
  run.win();
}

}  // namespace

Routine keep_the_speed_limit(Level_Maniger& run) {
  // Two missions share this story: number 4 takes the town limit, and any other number the road
  // limit.
  const SpeedLimit limit = Level_Maniger::Get_Main_L() == MissionId{kTownLimit.mission} ? kTownLimit : kRoadLimit;
  co_await board(
      run,
      {.text =
           "امروز تمرین سرعت مجاز داری ! همون طور که میدونی سالانه تعداد زیادی از تصادف ماشین ها به خاطر رفتن سرعت غیر "
           "مجاز هست , تمرین امروز این هست که مسیر های رو باید بری منتها با سرعت مجاز , اول برو سوار ماشین خودت بشو ",
       .arrow = 5});
  run.begin_trial(
      {.id = limit.mission,
       .lose_text = limit.in("باختی , نباید بیشتر از x5sdfs کیلومتر بر ساعت بری\nاشکال نداره میتونی دوباره تلاش کنی."),
       .retry_box = 6481,
       .play = [&run, limit] { return drive_within(run, limit); },
       .freezes_car = true});
}

// The boarding stays outside the trial, so a retry begins in the car, back at the start of the
// climb.
Routine deliver_to_village(Level_Maniger& run) {
  co_await board(run, {kVillageCar,
                       "سلام وقت بخیر fdfdfr امروز باید ماشین Lumo رو از نمایشگاه ببری روستا فقط همونطور که میبینی برف "
                       "میاد و جاده لیزه هست که باعث میشه دید کم باشه و از طرفی ماشین نباید به جای بخوره حتی دست "
                       "اندازه ها هم با سرعت خیلی کم برو تا کف ماشین جایی نخوره. مرسی",
                       "سوار ماشین Lumo بشوید."});
  run.begin_trial({.id = 6,
                   .lose_text = std::string(kScratched),
                   .retry_box = 604587,
                   .play = [&run] { return climb_to_village(run); },
                   .freezes_car = true});
}

Routine deliver_to_township(Level_Maniger& run) {
  co_await board(
      run,
      {kTownshipCar,
       "سلام وقت بخیر fdfdfr امروز باید ماشین بنز C200 رو از نمایشگاه ببری شهرک فقط ماشین نباید به جای بخوره حتی دست "
       "اندازه ها هم با سرعت خیلی کم برو تا کف ماشین جایی نخوره.الان به سمت مکان نما برو تا سوار بنز c200 بشی.مرسی",
       "سوار ماشین بنز C200 بشوید."});
  run.begin_trial({.id = 18,
                   .lose_text = std::string(kScratched),
                   .retry_box = 604587,
                   .play = [&run] { return drive_to_township(run); },
                   .freezes_car = true});
}

Routine nurse_broken_car(Level_Maniger& run) {
  co_await board(run, {kBrokenCar,
                       "سلام وقت بخیر , امروز باید یک ماشین خراب رو ببری تعمیرگاه. کار ساده ای هست , اول برو به جهتی "
                       "که فلش زرد رنگ نشون میده و سوارش بشو.",
                       "سوار ماشین بشوید."});
  run.begin_trial(
      {.id = 11,
       .lose_text =
           "باختی متاسفانه باید حواست باشه ماشین به جایی برخورد نکنه از طرفی ماشین مشکلات فنی داره باید با سرعت کم بری "
           "تا اگر فرمون ماشین خراب شد بتونی ماشین کنترل کنی و به جایی نخوری.\nمیتونی دوباره تلاش کنی شاید تونستی",
       .retry_box = 1801,
       .play = [&run] { return limp_to_repair_shop(run); },
       .freezes_car = true});
}

Routine rush_to_the_airport(Level_Maniger& run) {
  co_await board(
      run,
      {.text =
           "سلام خبر دادن که امروز یک هواپیما چرخ جلوش باز نشده موقع فرود و چاره ای نداره جز این که فرود اضطراری انجام "
           "بده تیم های آمبولانس و آتش نشانی به فرودگاه اعزام شدند شما هم باید هر چه سریع تر یک ماشین آتش نشانی رو "
           "ببری به محل فرود فقط زمان کمه اول سوار ماشین خودت بشو و سریع برو به مکانی که جهت نما میگه.مرسی",
       .arrow = 5});
  // There is no trial yet, so this first drive cannot be lost, and a retry does not repeat it.
  co_await follow(run, {.table = "Pos_Leve14_1",
                        .text = "برو به جهتی که مکان نما بهت میگه.فقط سریع برو",
                        .stay_in_car = "باید بری به سمت ماشین آتش نشانی",
                        .small_points = 0});
  // Needed before the next boarding: the route has blocked the way out of the player's own car.
  free_to_leave_car();
  // The empty toast means that nothing is shown on coming near.
  co_await board(run, {kFireEngine, "برو به سمت مکان نما تا سوار ماشین آتش نشانی بشی.", "", 6});
  // Outside the trial, so a retry does not click the siren's button again.
  sound_siren(run);
  run.begin_trial({.id = 14,
                   .lose_text = "باختی متاسفانه باید حواست به زمان باشه دیر نرسی\nمیتونی دوباره تلاش کنی شاید تونستی",
                   .retry_box = 95407,
                   .play = [&run] { return race_the_airliner(run); }});
}

}  // namespace game
