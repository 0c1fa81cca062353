/*
 * Runs the driving tests and races from one table of rules. drive_against_the_clock() finds the
 * row for the mission, brings the player to the track, shows the briefing and hands a factory for
 * tries to run.begin_trial(). A single try is Start_Test_Drive_inpist_1(), which resets the car,
 * counts down, starts the timer and waits for the finish. Losing is not handled in either routine:
 * the trial gets the loss id, the text and the retry box for that. Waits on boxes are matched by
 * id, so the id shown and the id awaited must be the same.
 */
#include "engine/core/text.h"
#include "game/city/missions/mission_car.h"
#include "game/city/missions/mission_targets.h"
#include "game/city/missions/stories/stories.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"

// The driving tests and the races: to the track, a briefing, a countdown, and a finish before the time is up.
namespace game {
namespace {

/// The ids of a drive's boxes.
struct Boxes {
  int briefing, countdown, timer, retry;
};

struct Start {
  Vec3 place;
  double yaw;
};

// The rules of one drive. The defaults describe a race, so a test row has to set race to false and
// bring its own title and on_the_way text.
struct TimedDrive {
  MissionId mission;
  // The two ids may differ: winged_race(13, 73) finishes on 7, the id that four races share, but
  // loses on 13.
  int finish, loss;  ///< the ids that its triggers and contacts report
  int duration;      ///< seconds
  Start start;
  // Races share these ids, which works because one run plays only one row.
  Boxes boxes = {5304854, 1024, 94157, 302};
  // Selects the cameras, the race behaviour, the guide and the wording of stay_in_car.
  bool race = true;
  std::string_view opening;
  std::string_view on_the_way = "حالا برو به سمت جهت نما تا برسی به پیست Velmora و مسابقه زمانی رو انجام بدی.موفق باشی";
  std::string_view title = "راهنما مسابقه";
  std::string_view briefing;  ///< "5*5e" stands for the duration
  std::string_view lose_text;
};

// Used by the four races built by the functions below, missions 7, 13, 17 and 28; the other rows
// have their own start.
constexpr Start kRaceGrid{{-1278.8, 60.6, -3669.7}, 146};

// The races that follow fitting a rear wing. winged_race(7, 80) gives mission 7, loss id 7 and 80
// seconds, and its briefing shows that 80 through the token.
constexpr TimedDrive winged_race(int mission, int duration) {
  return {.mission = {mission},
          .finish = 7,
          .loss = mission,
          .duration = duration,
          .start = kRaceGrid,
          .opening = "خوب حالا که باله عقب رو نصب کردی بریم سراغ مسابقه زمانی, برو سوار ماشین خودت بشو.مرسی",
          .briefing = "در این مسابقه باید در زمان 5*5e ثانیه به انتهای پیست برسید.\nدکمه شروع زیر را لمس کنید.",
          .lose_text = "نتونستی این مرحله رو انجام بدی , باید حواست به زمان باشه.\nمیتونی دوباره تلاش کنی شاید تونستی"};
}

// Same grid and finish as winged_race(), but the texts forbid touching anything. The ban itself is
// not coded here; only the loss id says which contacts count.
constexpr TimedDrive clean_race(int mission, int duration) {
  return {.mission = {mission},
          .finish = 7,
          .loss = mission,
          .duration = duration,
          .start = kRaceGrid,
          .opening =
              "امروز یک مسابقه زمانی داخل پیست داری که شرط این مسابقه این هست که به هیچ عنوان به جایی برخورد نداشته "
              "باشی و دقیقا تو زمان کمی که داری به انتهای پیست برسی , الان برو سوار ماشین خودت بشو.",
          .briefing =
              "در این مسابقه باید در زمان 5*5e ثانیه به انتهای پیست برسید.و تفاوت این مسابقه با دیگر مسابقه ها این هست "
              "که به هیچ عنوان نباید بدنه ماشین به جایی برخورد داشته باشد.\nدکمه شروع زیر را لمس کنید.",
          .lose_text =
              "نتونستی این مرحله رو انجام بدی , باید حواست به زمان باشه.و به هیچ عنوان نباید بدنه ماشین به جایی برخورد "
              "داشته باشد.\nمیتونی دوباره تلاش کنی شاید تونستی"};
}

// Searched by mission number, so each mission that kStories gives to drive_against_the_clock()
// needs a row. The rows must stay in static storage, because tries keep a reference to them after
// the calling routine has ended.
constexpr TimedDrive kDrives[] = {
    {.mission = {3},
     .finish = 1,
     .loss = 1,
     .duration = 90,
     .start = {{-589.4, 60.6, -1431.6}, 181.6},
     .boxes = {9448, 793, 8945, 463},
     .race = false,
     .opening = "سلام. خوبی؟ امروز ماموریت نداری ولی باید بری تست و تمرین رانندگی چون برای ماموریت های بعدی باید "
                "رانندگی خوبی داشته باشی. حالا فعلا سوار ماشین خودت بشو و برو به مکانی که جهت نما میگه , راستی مالک "
                "اون بنز سبز رنگ خیلی خوشحال شد که ماشینش رو پیدا کرد و گفت از پلیس و تو تشکر کنم.دمت گرم",
     .on_the_way = "حالا برو به سمت جهت نما تا برسی به پیست Velmora و آزمون رانندگی رو انجام بدی.موفق باشی",
     .title = "توضیح آزمون",
     .briefing = "در این آزمون رانندگی باید در زمان 80 ثانیه به انتهای مسیر برسید در ضمن اگر با موانع موجود در پیست "
                 "برخورد کنید در این آزمون مردود خواهید شد.\nدکمه شروع زیر را لمس کنید.",
     .lose_text =
         "نتونستی این مرحله رو انجام بدی , باید حواست به زمان و برخورد ها باشه.\nمیتونی دوباره تلاش کنی شاید تونستی"},
    {.mission = {5},
     .finish = 2,
     .loss = 2,
     .duration = 50,
     .start = {{-466.5, 60.6, -1399.8}, 179.9},
     .boxes = {85364720, 965, 897, 568},
     .race = false,
     .opening = "سلام وقت بخیر امروز چالش تعادل داریم , برو سوار ماشین خودت بشو.مرسی",
     .on_the_way = "حالا برو به سمت جهت نما تا برسی به پیست Velmora و چالش تعادل رو انجام بدی.موفق باشی",
     .title = "توضیح چالش",
     .briefing = "در این چالش باید در زمان 50 ثانیه با حفظ تعادل به انتهای مسیر برسید.\nدکمه شروع زیر را لمس کنید.",
     .lose_text =
         "نتونستی این مرحله رو انجام بدی , باید حواست به زمان و تعادل باشه.\nمیتونی دوباره تلاش کنی شاید تونستی"},
    winged_race(7, 80),
    {.mission = {10},
     .finish = 10,
     .loss = 10,
     .duration = 35,
     .start = {{-362.1849, 60.6, -1553.507}, 181.5179},
     .boxes = {456560, 254978, 489701, 8470},
     .race = false,
     .opening = "سلام. خوبی؟ امروز باید بری تست و تمرین رانندگی چون برای ماموریت های بعدی باید رانندگی خوبی داشته "
                "باشی. حالا فعلا سوار ماشین خودت بشو و برو به مکانی که جهت نما میگه راستی یادت باشه جای هرگونه تست و "
                "تمرین یا سرعتی رفتن با ماشین فقط داخل پیست های رانندگی هست که به کسی آسیبی نرسه.",
     .on_the_way = "حالا برو به سمت جهت نما تا برسی به پیست Velmora و آزمون رانندگی رو انجام بدی.بازم تاکید میکنم "
                   "انجام هر گونه حرکات نمایشی با ماشین یا سرعتی رفتن فقط باید در پیست رانندگی باشه در غیر این صورت هم "
                   "به خودت آسیب میزنی هم به دیگرون",
     .title = "توضیح آزمون",
     .briefing = "در این آزمون رانندگی باید در زمان 20 ثانیه به انتهای مسیر برسید در ضمن اگر با موانع موجود در پیست "
                 "برخورد کنید در این آزمون مردود خواهید شد.\nدکمه شروع زیر را لمس کنید.",
     .lose_text = "نتونستی این مرحله رو انجام بدی به موانع نباید برخورد داشته باشی و حواست باید به زمان هم "
                  "باشه.\nمیتونی دوباره تلاش کنی شاید تونستی"},
    winged_race(13, 73),
    clean_race(17, 70),
    {.mission = {21},
     .finish = 21,
     .loss = 21,
     .duration = 20,
     .start = {{-534.1028, 60.6784, -1440.908}, 176.9372},
     .opening = "خوب حالا که افزایش سرعت رو انجام دادی بریم سراغ مسابقه زمانی, برو سوار ماشین خودت بشو.مرسی",
     .briefing = "در این مسابقه باید در زمان 5*5e ثانیه به انتهای پیست برسید.فقط به هیچ عنوان نباید ماشین به جایی "
                 "برخورد داشته باشد و باید از وسط موانع رد بشوید بدون برخورد.\nدکمه شروع زیر را لمس کنید.",
     .lose_text = "نتونستی این مرحله رو انجام بدی , باید حواست به زمان باشه.و به هیچ عنوان نباید ماشین به جایی برخورد "
                  "داشته باشد.\nمیتونی دوباره تلاش کنی شاید تونستی"},
    {.mission = {24},
     .finish = 24,
     .loss = 24,
     .duration = 75,
     .start = {{-629.5778, 60.64894, -1451.795}, 169.649},
     .opening = "امروز مسابقه زمانی سختی پیش رو داری , برو سوار ماشین خودت بشو.",
     .briefing = "در این مسابقه باید در زمان 5*5e ثانیه به انتهای پیست برسید.فقط به هیچ عنوان نباید ماشین به جایی "
                 "برخورد داشته باشد و باید از موانع رد بشوید بدون برخورد , یادت باشه آخر مسیر به توپ های آتشین نباید "
                 "برخورد کنی.\nدکمه شروع زیر را لمس کنید.",
     .lose_text = "باختی , باید حواست به زمان باشه.و به هیچ عنوان نباید ماشین به موانع برخورد داشته باشه , مواظب توپ "
                  "های آتشین هم باش.\nمیتونی دوباره تلاش کنی شاید تونستی"},
    {.mission = {26},
     .finish = 26,
     .loss = 26,
     .duration = 45,
     .start = {{-310.4711, 60.6, -1544.542}, 198.2255},
     .opening = "امروز مسابقه شلیک با ماشین داری , برو سوار ماشین خودت بشو.",
     .briefing = "در این مسابقه باید در زمان 5*5e ثانیه به تمام اهداف مقابل که در هوا هستند با تانک رو سقف ماشین بهشون "
                 "شلیک کنی.عقب هم نباید بری پیش ناحیه قرمز رنگ چون میبازی. برای شلیک هم همان طور که میدونی باید گزینه "
                 "آپشن های ماشین رو که سمت راست هست کلیک کنی و با کنترل های تانک شلیک کنی.\nدکمه شروع زیر را لمس کنید.",
     .lose_text = "باختی , باید حواست به زمان باشه.\nمیتونی دوباره تلاش کنی شاید تونستی"},
    clean_race(28, 60),
};

constexpr int kChaseView = 0, kRoadsideView = 1, kCirclingView = 2;

/// One try, from the grid to the finish.
Routine Start_Test_Drive_inpist_1(Level_Maniger& run, const TimedDrive& rules) {
  // Everything that a try changes is set again from here, since a retry begins with the car
  // wherever the last one left it. The car is frozen straight after being placed, so it cannot
  // roll off during the countdown.
  Set_Pos_And_RotEuler_Active_Car(rules.start.place, rules.start.yaw);
  Set_Freeze_Active_Car(true);
  close_phone();
  if (rules.race) {
    Set_Gaz_Active_Car(true);
    Set_CameraCar(kCirclingView);
  } else {
    Set_Rahnama(true);
  }
  if (rules.mission.number == 3) Ref(driven_car())->Is_On_SmokeTire = true;
  if (rules.mission.number == 26) {
    // The targets are switched on before Start_Game() is called on them, and this happens again on
    // each try.
    Level_Maniger::level_object(kBalloonTargets).set_active(true).require<Targets_Maniger_Level26>().Start_Game();
  }
  // Missions 3 and 5 pass 3 here and the later ones 4. The id is the one awaited on the next line;
  // with a different one the car would stay frozen.
  MSGBOX_TAZO::Show_ContingNumber(&run.object(), rules.boxes.countdown, rules.mission.number < 7 ? 3 : 4);
  co_await run.message_from(kCountdownEnded, rules.boxes.countdown);

  // Started only after the countdown, so the full duration is left for driving. The car is
  // released directly afterwards.
  run.start_timer(rules.boxes.timer, rules.duration);
  Set_Freeze_Active_Car(false);
  Set_Gaz_Active_Car(false);
  if (rules.race) Set_CameraCar(kChaseView);
  // Resumes on the finish id alone. A loss does not pass through here, so nothing below runs for a
  // failed try.
  co_await run.finish(rules.finish);
  if (rules.race) {
    // A race holds this view for 2 seconds before the result; a test wins at once.
    Set_CameraCar(kRoadsideView);
    co_await seconds(2);
  }
  run.win();
}

}  // namespace

// Plays once per mission start. Retries repeat only the try that is handed over at the end, not
// the ride to the track or the briefing.
Routine drive_against_the_clock(Level_Maniger& run) {
  const TimedDrive& rules = row_for(kDrives, run.Get_Main_L());
  co_await board(run, {.text = rules.opening, .arrow = 5});
  run.Curent_level_Iner = rules.race ? 3 : 2;
  // Races get this before the ride. Mission 10 is a test and gets it only after reaching the
  // track, so its ride is made without it.
  if (rules.race) Set_Behvior_Race(0);
  const std::string_view stay = rules.race ? "باید بری به مسابقه" : "باید بری به آزمون";
  // The drives share this one route to the track, whatever their own start; the try moves the car
  // to its grid.
  co_await follow(run, {.table = "Pos_Leve3_1", .text = rules.on_the_way, .stay_in_car = stay, .from_nearest = true});

  if (rules.race) fade(456, 2, kFadeOut);
  if (rules.mission.number == 10) {
    Set_Behvior_Race(0);
    fade(552, 1, kFadeIn);
    // Waits as long as the fade just started, so that the second fade does not cut into it.
    co_await seconds(1);
    fade(552, 1, kFadeOut);
  }
  // Nobody can steer from behind the box.
  Set_Freeze_Active_Car(true);
  // The token in the briefing becomes the duration, so mission 21 reads 20 and mission 24 reads
  // 75. Changing a duration there needs no change to the text.
  MSGBOX_TAZO::Show_Msg_1(&run.object(), rules.title, replaced(rules.briefing, "5*5e", std::to_string(rules.duration)),
                          rules.boxes.briefing, "شروع", false, true);
  co_await run.message_from(kBoxClosed, rules.boxes.briefing);
  // This routine ends after the call, so play must not depend on its frame. Its captures name the
  // run and the table row themselves, which both outlast it. The lose text is copied into a string
  // for the trial.
  run.begin_trial({.id = rules.loss,
                   .lose_text = std::string(rules.lose_text),
                   .retry_box = rules.boxes.retry,
                   .play = [&run, &rules] { return Start_Test_Drive_inpist_1(run, rules); },
                   .freezes_car = rules.mission.number == 10});
}

}  // namespace game
