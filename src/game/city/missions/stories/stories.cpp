/*
 * Chooses the story for the current mission and starts it. begin_story() looks the mission number
 * up in kStories, plays the row's music, checks the one garage part that the row may require, and
 * then hands the coroutine to run. The table ties the routines to their numbers, so a routine that
 * serves several missions has to look up its own details again.
 */
#include "game/city/missions/stories/stories.h"

#include "engine/device/preferences.h"
#include "game/vehicle/car.h"

namespace game {
namespace {

/// Something that the own car must have been given in the garage.
struct Prerequisite {
  // A plain function pointer, which a lambda without captures converts to, so the conditions can
  // be constexpr. The preferences are read at each call, so a part fitted in the garage counts at
  // the next start.
  bool (*is_fitted)();
  std::string_view otherwise;
};

// Both 0, the default, and 15 count as no wing: 14 passes and 15 does not.
constexpr Prerequisite kRearWing{[] {
                                   const int wing = prefs::get_int("Spoilernuber", 0);
                                   return wing != 0 && wing != 15;
                                 },
                                 "سلام خوبی ؟ امروز مسابقه زمانی داخل پیست داری  ولی متاسفانه باله عقب روی ماشین نصب "
                                 "نیست الان برو داخل گاراژ و از قسمت شخصی سازی ها گزینه باله عقب ماشین رو انتخاب کن و "
                                 "باله عقب ماشین رو نصب کن , بعدش دوباره بیا این مرحله تا شروع کنیم."};
// Needs at least 2; a stored 1 is refused just like the default 0.
constexpr Prerequisite kPoliceLights{
    [] { return prefs::get_int("Spoifjilernuber", 0) > 1; },
    "سلام خوبی ؟ امروز یک ماموریت گشت راه ها رو داری برو داخل گاراژ و از قسمت شخصی سازی ها گزینه چراغ پلیسی را انتخاب "
    "کنید و یکی از چراغ های پلیسی را نصب کنید و سپس به همین مرحله مراجعه کنید."};
constexpr Prerequisite kBucket{
    [] { return prefs::get_int("Forks", 0) == 2; },
    "سلام خوبی؟ گزارش دادن که در شهر رنگی مقداری سنگ در وسط جاده ریزش کرده برو داخل گاراژ و از قسمت شخصی سازی ها گزینه "
    "جام لودر را انتخاب کن سپس فعالش کن و مجدد بیا اینجا تا ماموریت رو شروع کنیم."};
constexpr Prerequisite kSpeedBoost{
    [] { return prefs::get_string(kSpeedOptionKey) == "1"; },
    "سلام رفیق امروز مسابقه زمانی داخل پیست داری ولی سرعت ماشینت کم هست باید افزایش سرعت انجام بدی برو گاراژ و از قسمت "
    "شخصی سازی ها گزینه افزایش سرعت رو انتخاب کن و گزینه تقویت  رو بزن , بعدش دوباره بیا این مرحله تا شروع کنیم."};
constexpr Prerequisite kRoofTank{
    [] { return prefs::get_int("Launcherapps", 0) == 2; },
    "سلام رفیق امروز مسابقه شلیک داری ولی روی سقف ماشینت تانک نیست برو گاراژ و از قسمت شخصی سازی ها گزینه تانک شدن سقف "
    "ماشین رو انتخاب کن و سقف ماشین رو تانک کن , بعدش دوباره بیا این مرحله تا شروع کنیم."};

// A null needs means that the mission starts without a check. A row that names no music holds a
// value-initialised Track, which is still passed to play_music().
struct Story {
  float mission;
  Routine (*play)(Level_Maniger&);
  Track music;
  const Prerequisite* needs = nullptr;
};

constexpr Track kTrackMusic = PlaySound_Online_9m4m12m20m24m32;

// Numbers must be unique, because the search stops at the first match. Each
// drive_against_the_clock row needs a partner in kDrives, and each collect_award row one in
// kAwards.
constexpr Story kStories[] = {
    {1, deliver_from_showroom, PlaySound_Online_1m30},
    {1.1f, watch_the_air_show, PlaySound_Online_2},
    {2, recover_stolen_car, PlaySound_Online_3m19},
    {3, drive_against_the_clock, kTrackMusic},
    {4, keep_the_speed_limit},
    {4.1f, collect_award, PlaySound_Online_Award_1},
    {5, drive_against_the_clock, PlaySound_Online_7},
    {6, deliver_to_village},
    {7, drive_against_the_clock, kTrackMusic, &kRearWing},
    {8, take_exercise},
    {9, patrol_the_town, {}, &kPoliceLights},
    {10, drive_against_the_clock, kTrackMusic},
    {11, nurse_broken_car, PlaySound_Online_13},
    {12, fly_to_the_cave},
    {13, drive_against_the_clock, {}, &kRearWing},
    {13.1f, collect_award, PlaySound_Online_Award_1},
    {14, rush_to_the_airport},
    {15, deliver_cargo, PlaySound_Online_18},
    {16, clear_the_rockfall, PlaySound_Online_3m19, &kBucket},
    {17, drive_against_the_clock, kTrackMusic},
    {18, deliver_to_township},
    {19, keep_the_speed_limit},
    {20, visit_the_school},
    {21, drive_against_the_clock, kTrackMusic, &kSpeedBoost},
    {22, deliver_ambulance},
    {22.1f, collect_award, PlaySound_Online_Award_1},
    {23, fly_the_old_airplane},
    {24, drive_against_the_clock},
    {25, walk_past_the_zoo},
    {26, drive_against_the_clock, PlaySound_Online_1m30, &kRoofTank},
    {27, fly_through_rings},
    {28, drive_against_the_clock, kTrackMusic},
    {29, watch_the_launch},
    {30, collect_award, PlaySound_Online_Award_1},
};

}  // namespace

void begin_story(Level_Maniger& run) {
  // Compares floats exactly, which works only while Get_Main_L() yields the same values as the
  // literals, such as 4.1f. A number without a row starts nothing.
  const auto story = std::ranges::find(kStories, Level_Maniger::Get_Main_L(), &Story::mission);
  if (story == std::end(kStories)) return;
  play_music(story->music);
  // The music is already playing by now. With the part missing, the player gets only the message
  // and no routine starts, so the mission must be entered again.
  if (story->needs && !story->needs->is_fitted()) return run.tell(story->needs->otherwise);
  run.start(story->play(run));
}

}  // namespace game
