/*
 * Runs the delivery, patrol and award missions as coroutines, each a straight list of awaited
 * steps. The usual path is board(), which sends the player to a vehicle, then follow(), which
 * leads along a named route table and may call back with a point number, and then run.win().
 * Messages, stored progress and the ending go through run, which is held by reference across the
 * waits and so must outlive the routine. begin_story() picks the routine by mission number, and
 * collect_award() looks that number up again to find its own row.
 */
#include "game/city/missions/stories/stories.h"

// The missions that cannot be lost.
namespace game {
namespace {

constexpr std::string_view kOneAward =
    "خوبه , به سلامتی جایزه رو تحویل گرفتی , مبارکت باشه , این جایزه حاصل تلاش و کوششی بود که تو ماموریت ها انجام "
    "دادی. خوب الان میتونی بری به گاراژ و مرحله بعد رو انتخاب کنی.";

// One award pickup. The car field is the single vehicle to board, even where the text announces
// two or three, and arrow goes to board() unchanged.
struct Award {
  MissionId mission;
  LevelObject car;
  double arrow;
  std::string_view text;
};

// Keyed by the missions that kStories gives to collect_award(): {4, 1} matches 4.1 there and {30}
// matches 30. A new award mission needs a row in both tables, because the routine has no other
// source for its car and text.
constexpr Award kAwards[] = {
    {{4, 1}, kFirstAward, 4, kOneAward},
    {{13, 1},
     kSecondAward,
     4,
     "امروز 2 تا ماشین جایزه داری یکی کامیون و دیگری سواری , به سلامتی جایزه رو تحویل گرفتی , مبارکت باشه , این جایزه "
     "حاصل تلاش و کوششی بود که تو ماموریت ها انجام دادی. خوب الان میتونی بری به گاراژ و مرحله بعد رو انتخاب کنی."},
    {{22, 1}, kThirdAward, 8, kOneAward},
    {{30},
     kLastAward,
     4,
     "امروز 3 تا ماشین جایزه داری , مبارکت باشه. همه ماموریت های این فصل رو تموم کردی و شهر بهت افتخار میکنه. ماشین "
     "های جایزه همیشه همینجا منتظرت هستن. خسته نباشی قهرمان."},
};

}  // namespace

Routine deliver_from_showroom(Level_Maniger& run) {
  co_await board(run, {kShowroomCar,
                       "سلام وقت بخیر fdfdfr عزیز از این به بعد پیام های ماموریت داخل گوشی یعنی همینجا میاد که باید "
                       "دقیقا مطابقش عمل کنی.ماموریت امروز این که زحمت بکشی و یک ماشین شاهین رو از نمایشگاه ببری تهران "
                       "الان به جهتی که فلش زرد رنگ نشون میده برو و سوار ماشین سایپا شاهین بشو.مرسی",
                       "سوار ماشین سایپا شاهین بشوید."});
  co_await follow(run, {.table = "Pos_Leve1_1",
                        .text = "حالا برو به سمت جهتی که فلش زرد رنگ بهت نشون میده.",
                        .stay_in_car = kDeliverTheCar,
                        .from_nearest = true});
  // The ride was made under a stay_in_car text, so the player is released before the mission
  // closes.
  free_to_leave_car();
  run.win();
}

Routine recover_stolen_car(Level_Maniger& run) {
  co_await board(run,
                 {kPoliceCar,
                  "چند روز پیش یک خودرو بنز سبز داخل شهر به سرقت رفته بود ما با رصد اطلاعاتی که داشتیم مکان تقریبی "
                  "ماشین رو پیدا کردیم برو سوار ماشین پلیس بشو و مطابق مسیری که جهت نما زرد رنگ بهت نشون میده برو.",
                  "سوار ماشین پلیس سبز رنگ بشوید."});
  sound_siren(run);
  // Point 7 brings only advice; the siren is not switched off here. The lambda lives in the
  // coroutine frame, so it stays valid while follow() is suspended.
  const auto warn = [&run](int point) {
    if (point == 7) run.tell("داری به محل ماشین دزدی نزدیک میشی بهتره آژیر پلیس رو خاموش کنی.");
  };
  co_await follow(run,
                  {.table = "Pos_Leve2",
                   .text = "حالا برو به سمت جهت نما زرد رنگ تا برسی به مکان ماشین دزدی. فقط سریع برو شاید دزد ها مکان "
                           "ماشین رو عوض کنند.موفق باشی",
                   .stay_in_car = "باید بری به دنبال ماشین دزدی و بررسی کنی",
                   .from_nearest = true},
                  warn);
  // Must come before the next message, which sends the player out of the police car to search on
  // foot.
  free_to_leave_car();
  run.tell(
      "خوب رسیدی به منطقه , از ماشین پیاده شو , اینجا داخل کانتینر ها رو باید بگردی و یک ماشین بنز سبز رنگ رو پیدا کنی "
      "بعد از پیدا کردن سوارش بشو. تا بگم باید کجا تحویلش بدی.");
  // No board() here, since the message above has already set the task. The second route starts
  // only once the player sits in the stolen car.
  co_await aboard(kStolenCar);
  co_await follow(run, {.table = "Pos_Leve2_2",
                        .text = "آفرین ماشین دزدی رو پیدا کردی. حالا دنبال فلش زرد رنگ برو تا برسی به پارکینگ عمومی و "
                                "ماشین رو طبقه 7 پارک کن.",
                        .stay_in_car = "باید بری ماشین تحویل بدی",
                        .from_nearest = true});
  free_to_leave_car();
  run.win();
}

Routine patrol_the_town(Level_Maniger& run) {
  co_await board(
      run,
      {.text = "خوب حالا که چراغ پلیسی رو نصب کردی بریم سراغ گشت داخل شهر, برو سوار ماشین خودت بشو.مرسی", .arrow = 5});
  co_await follow(
      run,
      {.table = "Pos_Leve9_1", .text = " برو به جهتی که مکان نما بهت میگه. ", .stay_in_car = "باید بری به گشت بزنی"});
  run.tell("خسته نباشی , امروز هیچ مشکل امنیتی داخل شهر نبود. ممنون که گشت زدی تا مردم با خیال راحت بخوابن.");
  // Stored before the pause, so the progress does not depend on the player staying for the last 12
  // seconds.
  run.store_progress();
  co_await seconds(12);
  run.win();
}

Routine deliver_cargo(Level_Maniger& run) {
  // Switched on before boarding, so that the load is already there when the player sets off.
  Level_Maniger::level_object(kCargo).set_active(true);
  co_await board(run, {.text = "سلام خوب حالا برو سوار ماشین خودت بشو تا بریم بار رو به مقصد تحویل بدیم."});
  co_await follow(run, {.table = "Pos_Leve15_1",
                        .text = "حالا برو به سمت جهتی که مکان نما بهت نشون میده.",
                        .stay_in_car = kDeliverByTheGuide});
  run.win();
}

Routine clear_the_rockfall(Level_Maniger& run) {
  co_await board(run, {.text = "سلام خوب جام لودر رو نصب کردی حالا برو سوار ماشین خودت بشو تا بریم به شهر رنگی و سنگ "
                               "های ریزش کرده وسط جاده رو برداریم"});
  const auto drop_rocks = [](int point) {
    // True from point 5 onwards, so points 5 and 6 would both switch the rocks on; repeating it
    // changes nothing. Until then the road ahead stays clear.
    if (point > 4) Level_Maniger::level_object(kFallenRocks).set_active(true);
  };
  co_await follow(run,
                  {.table = "Pos_Leve16_1",
                   .text = "حالا برو به سمت جهتی که مکان نما بهت نشون میده.تا بریم سمت شهر رنگی و سنگ های ریزش کرده "
                           "وسط جاده رو برداریم",
                   .stay_in_car = "باید بری ماموریت",
                   .small_points = 0},
                  drop_rocks);
  run.tell(
      "خوب رسیدی به محله حادثه همانطور که مشاهده میکنی 6 تا سنگ بزرگ از کوه ریزش کرده, الان باید همه سنگ ها رو از وسط "
      "جاده هل بدی و ببری داخل محدوده زرد رنگ تا جاده پاکسازی بشه.");
  // Reaching the end of the route does not win this one. The routine waits until 16 is reported as
  // finished, after the player has been told to push the rocks into the yellow area.
  co_await run.finish(16);
  run.win(
      "مرسی که مشکل جاده رو برطرف کردی و به مردم کمک کردی, این مرحله رو با موفقیت تموم کردی آفرین\nحالا میتونی بری به "
      "گاراژ و مرحله بعدی رو انتخاب کنی.");
}

Routine visit_the_school(Level_Maniger& run) {
  // There is no board() step and no stay_in_car text, because the player may take whichever
  // vehicle they like.
  co_await follow(run, {.table = "Pos_Leve20_1",
                        .text = "سلام خوبی ؟ چه خبر؟ امروز باید بری بازدید از داخل مدرسه , هر وسیله نقلیه ای که "
                                "میخواهی سوار بشو و برو سمت جهتی که مکان نما میگه.موفق باشی",
                        .small_points = 7});
  run.win();
}

Routine deliver_ambulance(Level_Maniger& run) {
  co_await board(
      run, {kAmbulance,
            "سلام شهر رنگی یدونه آمبولانس خواسته سریع برو دنبال جهتی که مکان نما میگه و آمبولانس رو سوار بشو.مرسی",
            "سوار ماشین آمبولانس بشوید.", 6});
  sound_siren(run);
  // This is the route table that clear_the_rockfall() uses as well, so moving its points changes
  // both missions.
  co_await follow(
      run,
      {.table = "Pos_Leve16_1",
       .text =
           "حالا برو به سمت جهتی که مکان نما بهت نشون میده.راستی یک نکته همیشه یادت باشه هر موقع آمبولانس تو خیابون "
           "دیدی حتما بهش راه بده چون داره یک مریض بد حال میبره که اگر سریع نرسه به بیمارستان ممکنه مریض فوت کنه.",
       .stay_in_car = kDeliverByTheGuide});
  run.win();
}

Routine collect_award(Level_Maniger& run) {
  const Award& award = row_for(kAwards, Level_Maniger::Get_Main_L());
  co_await board(
      run,
      {award.car, "سلام وقت بخیر fdfdfr امروز باید بری جایزه خودت رو تحویل بگیری , برو سمت جهتی که مکان نما میگه...",
       "سوار ماشین بشوید.", award.arrow});
  run.tell(award.text);
  // Ends through the result panel directly instead of run.win(), as the award text has just been
  // told. Progress is therefore stored explicitly on the next line.
  run.show_Win_Or_Gameover(true, true);
  run.store_progress();
}

}  // namespace game
