/*
 * Draws one weighted deed after another until the real time is up, and checks the game's log after
 * each. A deed that fails is dropped and play goes on, while an error in the log ends it with the
 * list of the last deeds. The deeds act through the driver, through raw touches or through
 * vocabulary lines, and they leave keys and fingers down for later deeds to meet.
 */
#include "playtest/journeys/random_play.h"

#include <fmt/ranges.h>

#include <deque>

#include "content/world/plan/places.h"
#include "engine/core/random.h"
#include "engine/device/input.h"
#include "engine/render/capture.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/phone_media/dialer/codes.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/board.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

constexpr const char* kKeys[] = {"W", "A", "S", "D", "Space",  "E",         "H",      "G",
                                 "P", "L", "C", "M", "Escape", "Backspace", "Return", "Left Ctrl"};
// Inputs that parsing may trip over: a negative number, Persian letters and digits, separators, an
// emoji, a blank, and numbers too large for 32 bits.
constexpr const char* kTexts[] = {"1", "-7", "سلام", "۱۲۳", "&d&i", "1e99", "a,b=c", "😀", " ", "999999999999"};
constexpr const char* kMissions[] = {"1", "1.1", "4.1", "13.1", "22.1"};
/// Left alone nearly always, or every visit would end before it began.
constexpr std::string_view kWaysOut[] = {"GarageYes", "QuitYes", "QuitGame"};
// The ids of the touches that are sent past the driver, counted up from the first.
constexpr int kFirstFinger = 1'000'000, kFingers = 3;

class RandomPlayer {
 public:
  RandomPlayer(Driver& player, std::uint64_t seed) : player_(player), random_(seed) {}

  void act() {
    using Deed = void (RandomPlayer::*)();
    // The weights add up to 100, the bound of the draw below, so a deed is found for each draw.
    // Whoever changes one has to change another to match. A draw of 48 goes down to 2 after tap
    // and to -2 after look, so it looks.
    static constexpr std::pair<int, Deed> kDeeds[] = {{46, &RandomPlayer::tap},   {4, &RandomPlayer::look},
                                                      {14, &RandomPlayer::touch}, {14, &RandomPlayer::work_key},
                                                      {2, &RandomPlayer::type},   {10, &RandomPlayer::wait},
                                                      {3, &RandomPlayer::dial},   {3, &RandomPlayer::find_a_ride},
                                                      {2, &RandomPlayer::wander}, {2, &RandomPlayer::move_on}};
    int share = random_.whole(0, 100);
    const auto deed = std::ranges::find_if(kDeeds, [&](const auto& each) { return (share -= each.first) < 0; });
    try {
      (this->*deed->second)();
    } catch (const Failure&) {
      // A journey that something has got in the way of is just another thing that a player does.
      player_.release_all();
    }
    player_.wait(random_.real(0, 0.3));
  }

  std::string last_deeds() const { return fmt::format("{}", fmt::join(diary_, "; ")); }

 private:
  void note(std::string deed) {
    // Keeps the last 15 deeds, enough to tell what led to an error.
    diary_.push_back(std::move(deed));
    if (diary_.size() > 15) diary_.pop_front();
  }

  /// Unlike `Driver::run`, it leaves the log for the caller to check.
  void perform(const std::string& line) {
    // Noted before it runs, so that a deed which causes the error is on the list.
    note(line);
    Words words(line);
    // Taking the first word as the name leaves the rest of the line as arguments for the journey.
    vocabulary().lines.at(words.text())(player_, words);
  }

  // Empty when nothing on the screen can be touched. Covered controls are left out, and the ways
  // out stay in for about one call in twenty.
  std::optional<ui::SeenControl> some_control() {
    std::vector<ui::SeenControl> controls = ui::visible_controls();
    const bool may_leave = random_.chance(0.05);
    std::erase_if(controls, [&](const ui::SeenControl& each) {
      return each.covered || (!may_leave && std::ranges::count(kWaysOut, each.object->name()) > 0);
    });
    return controls.empty() ? std::nullopt : std::optional(random_.pick(controls));
  }

  void tap() {
    const auto control = some_control();
    if (!control) return;
    note("tap " + control->object->name());
    player_.tap(*control->object);
  }

  /// One of a few fingers lifts, lands on a control and slides, and stays there.
  void touch() {
    const int finger = kFirstFinger + random_.whole(0, kFingers);
    // Lifts the finger even if it was not down, then gives the game a frame to see that before the
    // same finger lands again.
    input::send_pointer_up(finger, {});
    player_.frame();
    const auto control = some_control();
    const auto point = control ? ui::touch_point(*control->object) : std::nullopt;
    if (!point) return;
    note("hold " + control->object->name());
    input::send_pointer_down(finger, *point);
    player_.frame();
    // Half of the touches slide, by up to 300 in a random direction.
    if (random_.chance(0.5)) input::send_pointer_move(finger, *point + Vec2(random_.inside_unit_sphere()) * 300);
  }

  // Turns the key over: a held one goes up, another goes down and stays so during the deeds that
  // follow.
  void work_key() {
    const char* key = random_.pick(kKeys);
    const bool down = !input::key_held(key);
    note(fmt::format("key {} {}", key, down ? "down" : "up"));
    player_.key(key, down);
  }

  /// Draws a frame, for what only drawing does.
  void look() {
    note("look");
    capture_frame();
  }

  void type() { perform(fmt::format("type \"{}\"", random_.pick(kTexts))); }

  void wait() { player_.wait(random_.real(0.5, 4)); }

  // Does nothing outside the city. Half of the draws come from the codes for a single player, the
  // others from those for any mode.
  void dial() {
    if (scene_index() != kCityScene) return;
    const std::vector<DialCode>& codes = random_.chance(0.5) ? single_player_codes() : any_mode_codes();
    perform(fmt::format("dial {}", random_.pick(codes).digits));
  }

  /// Whether the walker could be put there, to save the time that the walk would take.
  bool put_walker(Vec3 position) {
    if (scene_index() != kCityScene || controlled_mode() != PlayerTypeSelected::human || !controlled_body())
      return false;
    // Two units up, so that the walker drops onto the ground instead of starting inside it; the
    // wait lets it land.
    controlled_body()->set_position(position + kUp * 2);
    player_.wait(0.5);
    return true;
  }

  void find_a_ride() {
    const std::vector<BoardingTrigger*> vehicles = find_all<BoardingTrigger>();
    if (vehicles.empty()) return;
    // Prefers the player's own car in about three of ten draws, if there is one.
    const Ref vehicle = random_.chance(0.3) && own_car() ? own_car() : random_.pick(vehicles);
    note("go to " + vehicle->Prefab_Name_obj);
    // Puts the walker 2.5 units to the side of the vehicle, and presses the key to board only if
    // that worked.
    if (put_walker(vehicle->vehicle().to_world({-2.5, 0, 0}))) player_.press("E");
  }

  void wander() {
    const content::Place& place = random_.pick(content::places());
    note(fmt::format("go to {}", place.name));
    // The middle of the place's edge on its negative z side.
    put_walker(place.point({0, 0, -place.size.y / 2}));
  }

  void move_on() {
    // Starts rides from outside the city and in single play, and then in half of the cases.
    if (scene_index() == kCityScene || SaveRuntTime::MultiPlayer_Is || !random_.chance(0.5)) return;
    if (player_.reachable("@Home")) player_.tap("@Home");
    // A positive draw is a mission's number. From 0 down to -4 it is an index, so -3 gives
    // kMissions[3], which is 13.1. Anything lower is a free ride.
    const int mission = random_.whole(-25, 31);
    perform(mission > 0    ? fmt::format("mission {}", mission)
            : mission > -5 ? fmt::format("mission {}", kMissions[-mission])
                           : "ride");
  }

  Driver& player_;
  Random random_;
  std::deque<std::string> diary_;
};

}  // namespace

void play_at_random(Driver& player, double duration, std::uint64_t seed) {
  RandomPlayer hands(player, seed);
  // Measured in real time, so the play ends on time however fast the game's own clock runs.
  for (const double end = real_now() + duration; real_now() < end;) {
    hands.act();
    try {
      // Outside the catch in act, so a logged error is not dropped like a failed deed.
      player.check_log();
    } catch (const Failure& failure) {
      throw Failure(fmt::format("{}\nafter: {}", failure.what(), hands.last_deeds()));
    }
  }
}

void add_random_play(Vocabulary& words) {
  words.lines["play_at_random"] = [](Driver& player, Words& line) {
    // The seed comes from the shared generator, so it depends on what was drawn there before.
    play_at_random(player, line.number(), rng().bits());
  };
}

}  // namespace playtest
