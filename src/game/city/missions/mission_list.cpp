/*
 * Holds the table of missions in playing order and starts the story of the current one. Each row
 * pairs an id with the function that plays it, plus its music, time of day, weather, objects and
 * an optional condition on the car. Lookup by id needs an exact match, while finding the next
 * mission relies on the table being sorted. Starting a story goes from the stored progress to the
 * row, then to the condition, and only then to the play function.
 */
#include "game/city/missions/mission_list.h"

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "game/accessories/selector.h"
#include "game/city/missions/stories/stories.h"
#include "game/vehicle/car.h"

namespace game {

/// Something that the own car must have been given in the garage.
struct Prerequisite {
  // Asked afresh each time the story begins, so a change made in the garage counts at the next
  // try. A plain function pointer, so the lambdas below cannot capture anything.
  bool (*is_fitted)();
  // Told to the player in place of the mission when the check fails.
  std::string_view otherwise;
};

namespace {

using enum TimeOfDay;
using enum TypeWhaTher;

/// The item saved for the own car.
int fitted(std::string_view selector) { return saved_item(selector, "-1"); }

// Items 0 and 15 both count as having no rear wing.
constexpr Prerequisite kRearWing{[] {
                                   const int wing = fitted("Spoiler_Car");
                                   return wing != 0 && wing != 15;
                                 },
                                 "سلام خوبی ؟ امروز مسابقه زمانی داخل پیست داری ولی متاسفانه باله عقب روی ماشین نصب "
                                 "نیست الان برو داخل گاراژ و از قسمت شخصی سازی ها گزینه باله عقب ماشین رو انتخاب کن و "
                                 "باله عقب ماشین رو نصب کن , بعدش دوباره بیا این مرحله تا شروع کنیم."};
// Any item above 1 will do here, whereas the bucket and the roof tank each ask for exactly item 2.
constexpr Prerequisite kPoliceLights{
    [] { return fitted("Gs") > 1; },
    "سلام خوبی ؟ امروز یک ماموریت گشت راه ها رو داری برو داخل گاراژ و از قسمت شخصی سازی ها گزینه چراغ پلیسی را انتخاب "
    "کنید و یکی از چراغ های پلیسی را نصب کنید و سپس به همین مرحله مراجعه کنید."};
constexpr Prerequisite kBucket{
    [] { return fitted("Forklift") == 2; },
    "سلام خوبی؟ گزارش دادن که در شهر رنگی مقداری سنگ در وسط جاده ریزش کرده برو داخل گاراژ و از قسمت شخصی سازی ها گزینه "
    "جام لودر را انتخاب کن سپس فعالش کن و مجدد بیا اینجا تا ماموریت رو شروع کنیم."};
// Unlike the others this reads the stored option itself, as text, and not an item of a selector.
constexpr Prerequisite kSpeedBoost{
    [] { return prefs::get_string(kSpeedOptionKey) == "1"; },
    "سلام رفیق امروز مسابقه زمانی داخل پیست داری ولی سرعت ماشینت کم هست باید افزایش سرعت انجام بدی برو گاراژ و از قسمت "
    "شخصی سازی ها گزینه افزایش سرعت رو انتخاب کن و گزینه تقویت رو بزن , بعدش دوباره بیا این مرحله تا شروع کنیم."};
constexpr Prerequisite kRoofTank{
    [] { return fitted("Launchtank") == 2; },
    "سلام رفیق امروز مسابقه شلیک داری ولی روی سقف ماشینت تانک نیست برو گاراژ و از قسمت شخصی سازی ها گزینه تانک شدن سقف "
    "ماشین رو انتخاب کن و سقف ماشین رو تانک کن , بعدش دوباره بیا این مرحله تا شروع کنیم."};

// Shared by several of the timed drives, so a change here reaches them all.
constexpr Track kTrackMusic = PlaySound_Online_9m4m12m20m24m32;

// Rows must stay in rising order of id, with a follow-up such as {4, 1} straight after {4}. A
// field left out keeps the default of Mission, and fields must be named in the order in which
// Mission declares them. Several rows share one play function, so a change to
// drive_against_the_clock or collect_award touches many missions.
constexpr Mission kMissions[] = {
    {.id = {1},
     .play = deliver_from_showroom,
     .music = PlaySound_Online_1m30,
     .time = Play_Nimeh_Abrey2,
     .objects = {kShowroomCar}},
    {.id = {1, 1},
     .play = watch_the_air_show,
     .music = PlaySound_Online_2,
     .time = Play_Abrey_2,
     .objects = {kAirShow}},
    {.id = {2},
     .play = recover_stolen_car,
     .music = PlaySound_Online_3m19,
     .time = Play_Night,
     .objects = {kPoliceCar, kStolenCar}},
    {.id = {3}, .play = drive_against_the_clock, .music = kTrackMusic, .time = Play_Nimeh_Abrey_1},
    {.id = {4}, .play = keep_the_speed_limit, .time = Play_Abrey_1, .weather = Rain},
    {.id = {4, 1}, .play = collect_award, .music = PlaySound_Online_Award_1, .award = true},
    {.id = {5}, .play = drive_against_the_clock, .music = PlaySound_Online_7, .time = Play_Abrey_2},
    {.id = {6}, .play = deliver_to_village, .time = Play_Abrey_1, .weather = Snow, .objects = {kVillageCar}},
    {.id = {7}, .play = drive_against_the_clock, .music = kTrackMusic, .needs = &kRearWing, .time = Play_Night},
    {.id = {8}, .play = take_exercise, .time = Play_Qorobe},
    {.id = {9}, .play = patrol_the_town, .needs = &kPoliceLights, .time = Play_Night},
    {.id = {10}, .play = drive_against_the_clock, .music = kTrackMusic, .time = Play_Abrey_1, .weather = Snow},
    {.id = {11}, .play = nurse_broken_car, .music = PlaySound_Online_13, .time = Play_Sobeh, .objects = {kBrokenCar}},
    {.id = {12}, .play = fly_to_the_cave, .time = Play_Nimeh_Abrey2, .objects = {kCaveHelicopter}},
    {.id = {13}, .play = drive_against_the_clock, .needs = &kRearWing, .time = Play_Sobeh},
    {.id = {13, 1}, .play = collect_award, .music = PlaySound_Online_Award_1, .award = true},
    {.id = {14}, .play = rush_to_the_airport, .time = Play_Abrey_2, .objects = {kFireEngine, kEmergencyLanding}},
    {.id = {15}, .play = deliver_cargo, .music = PlaySound_Online_18, .time = Play_Nimeh_Abrey_1, .objects = {kCargo}},
    {.id = {16},
     .play = clear_the_rockfall,
     .music = PlaySound_Online_3m19,
     .needs = &kBucket,
     .time = Play_Abrey_1,
     .weather = Rain,
     .objects = {kFallenRocks}},
    {.id = {17}, .play = drive_against_the_clock, .music = kTrackMusic, .time = Play_Qorobe},
    {.id = {18}, .play = deliver_to_township, .time = Play_Abrey_1, .objects = {kTownshipCar}},
    {.id = {19}, .play = keep_the_speed_limit, .time = Play_Nimeh_Abrey_1},
    {.id = {20}, .play = visit_the_school, .time = Play_Sobeh},
    {.id = {21},
     .play = drive_against_the_clock,
     .music = kTrackMusic,
     .needs = &kSpeedBoost,
     .time = Play_Nimeh_Abrey2},
    {.id = {22}, .play = deliver_ambulance, .time = Play_Night, .objects = {kAmbulance}},
    {.id = {22, 1}, .play = collect_award, .music = PlaySound_Online_Award_1, .award = true},
    {.id = {23}, .play = fly_the_old_airplane, .time = Play_Abrey_2, .objects = {kOldAirplane}},
    {.id = {24}, .play = drive_against_the_clock, .time = Play_Sobeh},
    {.id = {25}, .play = walk_past_the_zoo, .time = Play_Nimeh_Abrey2},
    {.id = {26},
     .play = drive_against_the_clock,
     .music = PlaySound_Online_1m30,
     .needs = &kRoofTank,
     .time = Play_Sobeh,
     .objects = {kBalloonTargets}},
    {.id = {27}, .play = fly_through_rings, .time = Play_Abrey_2, .objects = {kStuntAirplane}},
    {.id = {28}, .play = drive_against_the_clock, .music = kTrackMusic, .time = Play_Sobeh},
    {.id = {29}, .play = watch_the_launch, .time = Play_Abrey_2, .objects = {kSatelliteLaunch}},
    {.id = {30}, .play = collect_award, .music = PlaySound_Online_Award_1, .award = true},
};

// Ids compare by number first and then by follow-up, so {4} < {4, 1} < {5}. A row in the wrong
// place stops the build instead of sending the player to the wrong mission.
static_assert(std::ranges::is_sorted(kMissions, {}, &Mission::id), "the list and the progress go in this order");

}  // namespace

std::span<const Mission> missions() { return kMissions; }

const Mission* find_mission(MissionId id) {
  // A linear search for the exact id: {2, 1} is not taken for {2}, but is logged and gives null,
  // which callers must check.
  const auto found = std::ranges::find(kMissions, id, &Mission::id);
  if (found != std::end(kMissions)) return &*found;
  log_error("no mission is numbered {}", id.text());
  return nullptr;
}

MissionId mission_after(MissionId id) {
  // Finds the first id greater than the given one, which need not be in the table itself: {4}
  // gives {4, 1}, {4, 1} gives {5}, and {2, 1} would give {3}. After {30} there is no row, so the
  // result is the mark for a finished game.
  const auto next = std::ranges::upper_bound(kMissions, id, {}, &Mission::id);
  return next == std::end(kMissions) ? all_missions_won() : next->id;
}

// One past the last number, {31} with this table, so it compares greater than every mission. It
// follows the table: adding a mission 31 moves it to {32}, and a progress stored as 31 then means
// that new mission.
MissionId all_missions_won() { return {std::end(kMissions)[-1].id.number + 1}; }

void begin_story(Level_Maniger& run) {
  const Mission* mission = find_mission(Level_Maniger::Get_Main_L());
  // An unknown id, which includes the mark for a finished game, starts neither music nor story.
  if (!mission) return;
  play_music(mission->music);
  // The music is already playing by now, so it also accompanies the message. Returning here leaves
  // the play function uncalled, and the mission does not begin.
  if (mission->needs && !mission->needs->is_fitted()) return run.tell(mission->needs->otherwise);
  // The play function gets the run that it belongs to, and what it returns is handed to that same
  // run to be started.
  run.start(mission->play(run));
}

}  // namespace game
