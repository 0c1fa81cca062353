/*
 * Plays the town's guide and phone through scripts and direct calls. The fixture sets out on a
 * ride, then finds the guide and notes where the player's body stands, and the route tests lay
 * their points round that spot. A listener sits on objects that the game is given to report to,
 * and keeps what it is told. The last test makes its own players, as it needs other screen sizes.
 */
#include "engine/scene/find.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/city/guide/route_guide.h"
#include "game/city/missions/mission_runner.h"
#include "game/foundation/dialogs/notices.h"
#include "game/foundation/saved/run_time.h"
#include "game/phone_media/phone.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/follow.h"
#include "support/covered_controls.h"
#include "support/game_test.h"

namespace game {
namespace {

constexpr int kShowroom = 12, kVillage = 9;

struct Listener final : Component {
  void on_message(const Message& message) override {
    heard.emplace_back(fmt::format("{} {}", message.name, message.number));
  }
  std::vector<std::string> heard;
};

class Guide : public GameTest {
 protected:
  Guide() {
    player.run("ride");
    // The search takes in inactive objects, as the guide's own can be switched off, which the
    // first test sees after an arrival.
    guide = find<Map_Maniger>(Inactive::kInclude);
    start = playtest::controlled_body()->position();
  }

  Ref<Map_Maniger> guide;
  Vec3 start;
};

TEST_F(Guide, ARouteStartsAtItsNearestPointAndStepsToItsEnd) {
  // The points lie 300, 25, 55 and 45 from the start. The second is nearest, so the route begins
  // there, leaves out the first and goes on in order to -55 and then 45, though 45 is closer by.
  guide->routes[kShowroom] = {start + Vec3(0, 0, -300), start + Vec3(0, 0, 25), start + Vec3(0, 0, -55),
                              start + Vec3(0, 0, 45)};
  playtest::navigate_to(player, kShowroom);
  player.run("until 2 text \" m\"\nexpect text \"در حال رفتن به \"");
  EXPECT_EQ(guide->Target_Loc->position(), start + Vec3(0, 0, 25));

  playtest::follow_guide(player, 60, [&] { return guide->Target_Loc->position().z < start.z; });
  player.run("until 1 hears waypoint\nfollow\nexpect text \"به مقصد رسیدی.\"\nwait 0.1");
  EXPECT_FALSE(guide->object().active());
  EXPECT_FALSE(find<Mobile_Maniger>());
}

TEST_F(Guide, ANoEndsTheRunningRouteToo) {
  playtest::navigate_to(player, kVillage);
  player.wait(1);
  // Asks about a second route while the first runs. The no must not leave the first one going.
  guide->Set_Locate_and_Start_Q(kShowroom);
  player.tap_when_shown("خیر");
  EXPECT_FALSE(guide->is_guiding());
  EXPECT_FALSE(guide->Detector_mobile_map_maniger->active());
}

TEST_F(Guide, AMissionHearsOfTheArrivalOnceAndKeepsThePhoneFromRouting) {
  SaveRuntTime::Is_Level_Run = true;
  auto& mission = create_object("Mission").add<Listener>();
  // The second goal replaces the first. The message carries the goal's number, so a single
  // "Recived 2" shows that the old goal is dropped and that the arrival is not told twice.
  guide->Set_Locate_and_Start_Level(&mission.object(), create_object("Old", {start + Vec3(500, 0, 0)}), 1);
  guide->Set_Locate_and_Start_Level(&mission.object(), create_object("New", {start + Vec3(0, 0, 35)}), 2);
  player.run(R"(tap @Phone
                tap @PhoneApps
                tap @Navigation
                expect text "در هنگام مرحله مسیریابی ممکن نیست."
                follow
                wait 3)");
  EXPECT_EQ(mission.heard, std::vector<std::string>{"Recived 2"});
}

using Phone = Guide;

TEST_F(Phone, TypesTheMissionTextAnewAtEveryOpening) {
  SaveRuntTime::Is_Level_Run = true;
  Level_Maniger::txt_toz_level = "سلام، سوار ماشین شو";
  player.run(R"(key M
                wait 0.5
                expect text "سلام"
                expect not text "سوار"
                until 2 hears typing
                until 2 text "سلام، سوار ماشین شو"
                until 1 not hears typing)");
  // The text is typed from nothing again: 0.2 seconds in, even its first word is not complete.
  find<Show_Mobile_Btn>()->Restart_Mobile();
  player.run("wait 0.2\nexpect not text سلام");
  EXPECT_EQ(find_all<Mobile_Maniger>().size(), 1);
}

TEST_F(Phone, EachResultGoesAfterItsOwnFiveSecondsOrWithThePhone) {
  auto& owner = create_object("Game").add<Listener>();
  const auto shown = [] { return find_all<Canvas_WinAndGameover>().size(); };
  player.tap("@Phone");
  // The results come 2.6 seconds apart. After the second wait the first is 5.2 seconds old and
  // gone, the second 2.6 and still shown. That one goes with the phone and sends no end message.
  for (const int id : {1, 2}) {
    find<Mobile_Maniger>()->Show_Toast_WG(&owner.object(), id == 1, id, false);
    player.wait(2.6);
  }
  EXPECT_EQ(shown(), 1);
  find<Show_Mobile_Btn>()->Hide_Mobile();
  player.wait(0.1);
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(owner.heard, std::vector<std::string>{"On_EndShow_Toast_WG 1"});
}

// The two holds make 29.5 + 14.5 = 44 seconds without pay, and at most one more second brings it.
// So the time worked outlasts letting go of the button.
TEST_F(Phone, MessagesNeedAGroupAndWorkIsPaid) {
  player.run(R"(tap @Phone
                expect tidy
                tap @Messages
                tap @MessageText
                type "سلام"
                tap @SendMessage
                expect text "این بخش فقط در چند نفره کار میکند."
                expect not text "سلام"
                tap @PhoneBack
                tap @Work
                hold @HoldToWork
                wait 29.5
                release @HoldToWork
                hold @HoldToWork
                wait 14.5
                expect not saved work_amount 1
                until 1 saved work_amount 1)");
}

TEST_F(Phone, EveryPageFitsInTheCase) {
  for (const char* app : {"Navigation", "Dialer", "Messages", "Sayings", "News", "Work", "Sharing", "Support"}) {
    player.run(fmt::format("tap @Phone\ntap @{}\nwait 0.5", app));
    if (player.reachable("@BoxOk")) player.tap("@BoxOk");
    ui::update_layout();
    const Object& phone = *find_named("Phone case");
    const ui::Rect room = phone.require<ui::Element>().screen_rect();
    for (const ui::Control* control : phone.all_in_children<ui::Control>()) {
      const ui::Rect rect = control->element().screen_rect();
      // A control is inside when cutting it to the case changes nothing. What lies in a scroll
      // view may reach past the case.
      EXPECT_TRUE(control->object().get_in_parents<ui::ScrollView>() || rect.cut_to(room) == rect)
          << app << ": " << control->object().name();
    }
    player.run("expect tidy\ntap @ClosePhone");
  }
}

TEST(PhoneOnScreen, LeavesTheControlsAtTheEdgesFreeOnEveryScreenShape) {
  // These shapes are 16:9, 20:9 and 4:3.
  for (const auto& [width, height] : {std::pair{1280, 720}, {1600, 720}, {1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    playtest::Driver player({.width = width, .height = height});
    const auto expect_free = [&](std::initializer_list<std::string_view> controls) {
      player.run("tap @Phone\nwait 0.5\nexpect tidy");
      EXPECT_EQ(covered_controls(player, *find_named("Phone case"), controls), "");
      player.run("tap @ClosePhone");
    };
    player.run("ride");
    expect_free({"@WalkStick", "@LookStick", "@Jump", "@Leap", "@Crouch"});
    player.run("board");
    expect_free({"گاز", "@Brake", "@Handbrake", "@Left", "@Right", "R", "N", "D", "@Leave", "@OptionsTray"});
  }
}

}  // namespace

}  // namespace game
