/*
 * Dials the phone's codes and checks what each does to the world and when it is refused. The
 * tables of Case pair the digits with the seat they need and a probe of their effect;
 * expect_effects dials each entry through the phone, while expect_refusals calls Ra_Maniger
 * directly from a wrong seat. Entries run in table order, and some rely on what an earlier one
 * left. The first Dialer test goes through the tables and compares the digits with the game's own
 * lists; the others look at the keypad, at equipment, at effects that unfold over time and at a
 * guest in a shared game.
 */
#include "game/phone_media/dialer/dialer.h"

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/device/desktop.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/toast.h"
#include "engine/ui/ui.h"
#include "game/accessories/accessory_slots.h"
#include "game/city/hazards/chasing_tank.h"
#include "game/foundation/controls/key_controls.h"
#include "game/foundation/debug/frame_rate_panel.h"
#include "game/foundation/debug/free_move.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/settings.h"
#include "game/foundation/tools.h"
#include "game/phone_media/dialer/codes.h"
#include "game/player/aircraft/airplane.h"
#include "game/player/bikes/rider.h"
#include "game/player/walker/walker_motor.h"
#include "game/vehicle/camera/driving_camera.h"
#include "game/vehicle/car.h"
#include "game/vehicle/parts/body_damage.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle_features/aids/view_aids.h"
#include "game/vehicle_features/rotating/rotators.h"
#include "playtest/journeys/board.h"
#include "playtest/journeys/dial.h"
#include "playtest/journeys/fly.h"
#include "playtest/journeys/ride.h"
#include "support/group_test.h"

namespace {

using namespace game;
using namespace playtest;

constexpr Vec3 kOpenGround{-2500, 59.3, -1900};  ///< on the airport's apron

/// Where a code works.
enum Seat { kAnywhere, kWalking, kAnyCar, kOwnCar, kBike };
// Bit flags, tested with &, so another one needs the next power of two.
enum Trait { kNotInMissions = 1, kNoChime = 2 };

// expect_effects calls done once before dialling and once after. Some probes store a baseline in
// the first call, and some clear away what they find in the second, so a Case is good for one run.
struct Case {
  std::string digits;
  Seat seat;
  std::function<bool()> done;  ///< false before the call, and true after it
  int traits = 0;
  double takes = 0.1;  ///< seconds
};

// Both look the object up again at each call, because boarding and leaving change it, and both
// dereference the result: car() may be called only while a car is driven.
Object& body() { return *dialling_body(); }
Car& car() { return *driven_car(); }
bool near(double a, double b) { return std::abs(a - b) < 0.02; }

bool toasted(std::string_view fragment) {
  return std::ranges::any_of(ui::pending_toasts(),
                             [&](const std::string& text) { return text.find(fragment) != text.npos; });
}

// The first call stores how many addresses have been opened and so returns false. The second wants
// exactly one more, which is how 11, 12 and 13 are told apart although they open the same address:
// with two opened before, only a third one passes.
Case opens(const char* digits, std::string address, int traits = 0) {
  return {digits, kAnywhere,
          [address, before = std::optional<std::size_t>()]() mutable {
            const auto& opened = desktop::opened_addresses();
            if (!before) before = opened.size();
            return opened.size() == *before + 1 && opened.back() == address;
          },
          traits};
}

/// It is `from` to `to` units ahead, and never on the right. It is cleared away once it has been seen.
Case creates(const char* digits, const char* name, double from, double to, int traits = 0) {
  // Offsets are in world axes, with one unit of slack at either end: 15 to 35 accepts anything
  // between 14 and 36, and 5 to 5 accepts 4 to 6. The thing is destroyed whether or not its place
  // is right, so it cannot be mistaken for the next one of that name. The final zero adds no wait
  // before the place is measured.
  return {digits, kWalking,
          [=] {
            Object* thing = find_named(name);
            if (!thing) return false;
            const Vec3 offset = thing->position() - body().position();
            thing->destroy();
            return offset.z > from - 1 && offset.z < to + 1 && offset.x < 1;
          },
          traits, 0};
}

// Colours match within 0.02 but the end must be exact. Neighbouring codes share a colour, so it is
// the end that keeps the probe false until the code is dialled.
Case fog(const char* digits, Color color, double end) {
  return {digits, kAnywhere, [=] {
            return near(environment().fog.color.g, color.g) && near(environment().fog.color.b, color.b) &&
                   near(environment().fog.color.r, color.r) && environment().fog.end == end;
          }};
}

Case says(const char* digits, std::string fragment, int box = 0, double takes = 0.1) {
  return {digits, kAnywhere,
          [=] {
            const auto* open = MSGBOX_TAZO::Find_MsgBox_WithId(box);
            return open && open->Txt_text_Msg_1->text.find(fragment) != std::string::npos;
          },
          kNoChime, takes};
}

// The probe sees a door in motion, not its final position, so it has to be asked while the door
// still turns. One moving object with that id is enough.
Case turns(const char* digits, std::string id) {
  return {digits, kAnywhere, [=] {
            return std::ranges::any_of(find_all<Rotate_things_inCity_Id>(), [&](const auto* door) {
              return door->Id == id && door->Statuse() == ToggleRotator::MOVING;
            });
          }};
}

// The order is part of the test. A code listed twice is a switch seen in both directions, gravity
// goes off before it comes back, and the player is hidden before being shown again. The
// coordinates expected of 266 are those of the place to which 285193746 has just moved the player.
std::vector<Case> cases_on_foot() {
  const auto size_is = [](double size) { return [=] { return near(body().local_scale().y, size); }; };
  const auto seen = [] { return body().descendant("Hips").require<MeshRenderer>().enabled(); };
  const auto falls = [] { return own_car()->vehicle().require<Rigidbody>().uses_gravity(); };
  const auto slowed_to = [](double scale) { return [=] { return time_scale() == scale; }; };
  const Color dust{0.976, 0.729, 0.427};
  std::vector<Case> cases{
      opens("11", "test://site/F/sm.html"),
      opens("12", "test://site/F/sm.html"),
      opens("13", "test://site/F/sm.html"),
      opens("14", "test://channel"),
      opens("604", "test://tutorial", kNoChime),
      {"159407286", kAnywhere, [] { return find<AircraftPhysics>(Inactive::kInclude)->Max_health == 32767; },
       kNotInMissions},
      {"181736924", kAnywhere, [] { return find<BikeAnimation>(Inactive::kInclude)->SH_Kill == 94; }, kNotInMissions},
      creates("158203746", "Tank", 100, 300),
      creates("103759248", "Helicopter 1", 15, 35),
      creates("186420573", "Helicopter 2", 15, 35),
      creates("127593604", "Car 1", 15, 35),
      creates("149062835", "Car 2", 15, 35),
      creates("165738290", "Off-road car", 15, 35),
      creates("138275946", "Cross bike", 15, 35),
      creates("176504382", "Balloon", 15, 35),
      creates("190836244", "Airplane 1", 25, 35),
      creates("190836245", "Airplane 2", 25, 35),
      creates("190836246", "Airplane 3", 25, 35),
      creates("190836247", "Airplane 4", 25, 35),
      creates("190836248", "Airplane 5", 25, 35),
      creates("190836249", "Airplane 6", 25, 35),
      creates("190836250", "Airplane 7", 25, 35),
      creates("117396482", "Chicken", 3, 24),
      creates("178345092", "Cow", 3, 24),
      creates("143692857", "White horse", 3, 24),
      creates("133582719", "Donkey", 5, 35),
      creates("175392608", "Dinosaur", 149, 150),
      creates("142958307", "Smoke", 5, 35),
      creates("169284713", "Stone", 5, 5),
      creates("136918274", "Jump ramp", 25, 25, kNotInMissions),
      creates("154837206", "Tree 1", 5, 35),
      creates("198752143", "Wind turbine", 5, 35),
      creates("120485697", "Tree 2", 5, 35),
      creates("147309826", "Tree 3", 5, 35),
      creates("163095472", "Grass patch", 15, 50),
      {"172946035", kWalking,
       [] {
         // The list is taken before the destroy, so its size is still 2 in the return, and the tag
         // is read from an object already told to go. The second walker is removed at once so that
         // later codes find a single one again.
         const auto walkers = find_all<ThirdPersonCharacter>();
         if (walkers.size() == 2) walkers[1]->object().destroy();
         return walkers.size() == 2 && walkers[1]->object().tag() == "Untagged";
       },
       kNotInMissions},
      {"194385620", kWalking, [] { return body().require<ThirdPersonCharacter>().m_AnimSpeedMultiplier == 4; }},
      {"194385620", kWalking, [] { return body().require<ThirdPersonCharacter>().m_AnimSpeedMultiplier == 1; }},
      {"192573048", kAnywhere, [] { return !find<Destroy_car_body_maniger>(Inactive::kInclude); }},
      {"134027659", kAnywhere, std::not_fn(falls)},
      {"167580341", kAnywhere, falls},
      {"251907364", kWalking, [] { return main_camera()->field_of_view == 13; }},
      {"251907364", kWalking, [] { return main_camera()->field_of_view == 37; }},
      {"221603857", kWalking, [] { return body().find_child("snowman_ramz") != nullptr; }},
      {"238460195", kWalking, size_is(6.16)},
      {"274195830", kWalking, size_is(0.56)},
      {"263081547", kWalking, size_is(2.16)},
      {"219586473", kWalking, std::not_fn(seen)},
      {"245930716", kWalking, seen},
      {"268413590", kWalking, [] { return distance(body().position(), Vec3{2286, 59, -4205}) < 3; }},
      {"285193746", kWalking, [] { return distance(body().position(), Vec3{-1695, 59, 23}) < 3; }},
      says("266", "-1695 = X\r\n\r\n59 = Y\r\n\r\n23 = Z", 78, 1.2),
      {"20", kAnywhere, [] { return find<Controler_GamePad>() != nullptr; }},
      {"20", kAnywhere, [] { return find<Controler_GamePad>() == nullptr; }},
      says("296143875", "هشت بار"),
      says("228570639", "پدر و مادر"),
      says("263917048", "ایستادن"),
      says("240685193", "ایمان"),
      says("279351602", "گردو"),
      says("215049387", "نام نیکو"),
      {"2583", kAnywhere,
       [] {
         // Closes the panel that it finds, so the code leaves nothing open over the phone.
         testbtn* panel = find<testbtn>();
         if (panel) panel->destroy_root_uiclick();
         return panel != nullptr;
       }},
      fog("237918561", kBlack, 1000),
      fog("237918562", kBlack, 700),
      fog("237918563", kBlack, 400),
      fog("237918564", kBlack, 50),
      fog("231978641", kWhite, 1000),
      fog("231978642", kWhite, 700),
      fog("231978643", kWhite, 300),
      fog("231978644", kWhite, 50),
      fog("258036917", {1, 0, 0}, 300),
      fog("204719583", {0, 0, 1}, 300),
      fog("269852740", {1, 0, 1}, 300),
      fog("247160391", dust, 1000),
      fog("247160392", dust, 600),
      fog("247160393", dust, 300),
      fog("247160394", dust, 50),
      {"291856473", kAnywhere, [] { return main_camera()->clear == Lens::Clear::kSky; }},
      {"259374802", kAnywhere, [] { return main_camera()->far_clip == 200000 && environment().fog.end > 2000; }},
      turns("212857064", "rotate_Door"),
      turns("276401935", "rotate_Door_Home"),
      turns("234598170", "rotate_sayeh_Home"),
      {"284730619527", kAnywhere, [] { return body().get<FreeMoveController>() != nullptr; }, kNoChime},
      {"284730619527", kAnywhere, [] { return body().get<FreeMoveController>() == nullptr; }, kNoChime}};
  // The same code is dialled four times and steps through the scales in this order. It ends at
  // 1.0, so time runs normally again for whatever comes after the table.
  for (const double scale : {0.6, 0.4, 0.1, 1.0}) cases.push_back({"115983264", kAnywhere, slowed_to(scale)});
  return cases;
}

// Meant for the player's own car, with everything fitted that the codes act on. Codes that take
// off wheels and the hood stand at the end, after those that measure the front wheel's position.
std::vector<Case> cases_in_the_car() {
  const auto track = [] { return car().FrontRightWheelTransform->local_position().x; };
  // The change is relative to where the wheel stood at the first call, and each Case keeps a
  // baseline of its own. The two codes add up: 0.15 and then -0.4 leave the wheel's x 0.25 below
  // where it began.
  const auto pushed_out = [=](double by) {
    return [=, before = std::optional<double>()]() mutable {
      if (!before) before = track();
      return near(track(), *before + by);
    };
  };
  // Inactive objects are included because the first 273805 hides the mirror, and a search of
  // active ones alone would not find it to check.
  const auto mirror = [] { return body().get_in_children<MirrorAinehBaqal>(Inactive::kInclude); };
  // Exactly one tank may keep this gap. The same code is dialled twice, and the gap looked for
  // goes from 20 to 40.
  const auto escort_at = [](double gap) {
    return [=] { return std::ranges::count(find_all<Follow_tank>(), gap, &Follow_tank::Acces_near_target) == 1; };
  };
  return {{"224", kAnywhere, [] { return !car().Is_Lock_Yadakkesh; }, 0, 1},
          {"241957", kAnyCar, [] { return !body().find_descendant("Rocket 1"); }, 0, 1},
          {"129748063", kAnyCar, [] { return car().brakeTorque == 300; }, kNotInMissions},
          {"129748063", kAnyCar, [] { return car().brakeTorque == 200000; }, kNotInMissions},
          {"174260918", kAnyCar, escort_at(20)},
          {"174260918", kAnyCar, escort_at(40)},
          {"196047253", kAnyCar, [] { return find_all_named(body().name()).size() == 2; }, kNotInMissions},
          {"246193", kAnyCar, [] { return body().get_in_children<ReversCamera>()->Force_Work_Without_RevesrGear; }},
          {"273805", kOwnCar, [=] { return !mirror()->object().active(); }},
          {"273805", kOwnCar,
           [=] { return mirror()->object().active() && Tools_projects::_Get_MavikCamera()->cameraSwitchCount == 3; }},
          {"219460", kAnyCar,
           [=] { return mirror()->_Camera->get_in_children<Camera>(Inactive::kInclude)->far_clip == 500; }},
          {"258917", kAnyCar, pushed_out(0.15)},
          {"295038", kAnyCar, pushed_out(-0.4)},
          {"230746", kOwnCar, [] { return car().allWheelColliders.size() == 4; }},
          {"284619", kOwnCar, [] { return !car().RearLeftWheelTransform->active(); }},
          {"263958", kAnyCar, [] { return !body().find_descendant("Hood"); }},
          {"261574", kAnyCar, [] { return !car().FrontLeftWheelTransform->active(); }}};
}

// Needs a single bike of that name beforehand, the one being ridden. The code leaves two, which
// the caller clears away.
std::vector<Case> cases_on_the_bike() {
  return {{"136807529", kBike, [] { return find_all_named("Cross bike").size() == 2; }, kNotInMissions}};
}

class Dialer : public GameTest {
 protected:
  // Reset here and not at the end of the test, so that it also happens when an ASSERT leaves the
  // test early.
  void TearDown() override {
    settings().site = settings().channels_page = settings().multiplayer_tutorial = "";
    GameTest::TearDown();
  }

  // This writes only the saved choice, so the tests call it before the ride in which the accessory
  // has to be on the car.
  void fitted_with(std::string_view selector, int item) {
    player.run(fmt::format("set {} int {}", selector_row(selector).key, item));
  }

  void on_open_ground() {
    go_for_a_ride(player);
    body().set_position(kOpenGround);
    player.wait(0.5);
  }

  /// Dials it, closes the phone and gets on.
  void board_dialled(std::string_view digits, std::string_view name) {
    dial(player, digits);
    player.tap("@ClosePhone");
    player.wait(2);
    board(player, vehicle_named(name));
  }

  static AudioSource& chime() { return find<Ra_Maniger>()->object().require<AudioSource>(); }

  /// Calls without a frame passing, so that a mission or a shared game can be pretended.
  static void expect_refusal(const Case& code, std::string_view toast, bool* pretended = nullptr) {
    // Silenced first, so that a chime heard after the call can only come from this code.
    chime().stop();
    if (pretended) *pretended = true;
    find<Ra_Maniger>()->Test(code.digits);
    if (pretended) *pretended = false;
    EXPECT_TRUE(toasted(toast)) << code.digits << " " << toast;
    EXPECT_FALSE(chime().playing()) << code.digits;
  }

  void expect_effects(const std::vector<Case>& cases) {
    // The helpers below go through the Ra_Maniger in the scene, so a number is dialled first to
    // have the dialler up.
    dial(player, "1");
    for (const Case& code : cases) {
      SCOPED_TRACE(code.digits);
      if (code.traits & kNotInMissions) expect_refusal(code, "در حالت مرحله", &SaveRuntTime::Is_Level_Run);
      // Codes that begin with 2 work in a shared game as well, so only the others must be refused
      // there.
      if (!code.digits.starts_with('2')) expect_refusal(code, "چند نفره قابل اجرا نیست", &SaveRuntTime::MultiPlayer_Is);
      chime().stop();
      // More than a check: probes such as opens and pushed_out take their baseline here, so this
      // call has to stay between the refusals and the dialling.
      EXPECT_FALSE(code.done());
      dial(player, code.digits);
      // Asked before the wait below, which could outlast the sound.
      EXPECT_EQ(chime().playing(), !(code.traits & kNoChime));
      if (code.takes > 0) player.wait(code.takes);
      EXPECT_TRUE(code.done());
      // A box left open could answer the probe of the next code that says something.
      for (auto* box : find_all<Control_canovas_Msgbox>()) box->object().destroy();
      player.frame();
      dialled_.insert(code.digits);
    }
  }

  void expect_refusals(const std::vector<Case>& cases, std::initializer_list<Seat> wrong_seats) {
    // Indexed by Seat, so the order must follow the enum. The first entry only fills the place of
    // kAnywhere, which has no wrong seat and which no caller passes.
    constexpr std::string_view kToasts[] = {"", "سوار هیچ وسیله", "سوار ماشین باشید", "سوار ماشین اصلی", "سوار موتور"};
    dial(player, "1");
    for (const Case& code : cases) {
      if (std::ranges::count(wrong_seats, code.seat)) expect_refusal(code, kToasts[code.seat]);
    }
  }

  // Filled by expect_effects alone, so a code that was merely refused does not count as covered.
  // Being a set, it holds a code that is dialled several times once, and std::less<> lets it be
  // searched with other text types than std::string.
  std::set<std::string, std::less<>> dialled_;
};

// Goes from the bike to walking to the player's own car. At each stop the codes of that seat must
// work and codes for other seats must be refused, which saves boarding anything twice.
TEST_F(Dialer, EveryCodeHasItsEffectAndItsRefusals) {
  settings().site = "test://site";
  settings().channels_page = "test://channel";
  settings().multiplayer_tutorial = "test://tutorial";
  // Some car codes answer with a message when their equipment is missing, as a later test shows,
  // so it is fitted before the ride begins.
  for (const auto& [selector, item] :
       {std::pair("Sandrof", 4), {"Monitorcamera", 2}, {"Launchtank", 13}, {"Tiretrilrme", 44}}) {
    fitted_with(selector, item);
  }
  on_open_ground();
  board_dialled("138275946", "Cross bike");
  expect_effects(cases_on_the_bike());
  expect_refusals(cases_on_foot(), {kWalking});
  player.tap("@ClosePhone");
  leave(player);
  // Both bikes must go: the table for walking dials 138275946, whose probe has to find no Cross
  // bike before the call.
  for (Object* bike : find_all_named("Cross bike")) bike->destroy();

  expect_effects(cases_on_foot());
  expect_refusals(cases_in_the_car(), {kAnyCar, kOwnCar});
  expect_refusals(cases_on_the_bike(), {kBike});
  player.tap("@ClosePhone");
  board(player);
  expect_effects(cases_in_the_car());

  // A code added to either of the game's lists fails here until a Case exists for it.
  for (const auto* table : {&single_player_codes(), &any_mode_codes()}) {
    for (const DialCode& code : *table) EXPECT_TRUE(dialled_.contains(code.digits)) << code.digits;
  }
  // Different digits, not entries: 80 from the table for walking, 14 from the one for the car and
  // 1 from the one for the bike.
  EXPECT_EQ(dialled_.size(), 95u);
}

TEST_F(Dialer, TheKeypadTheHelpAndNumbersThatAreNoCodes) {
  go_for_a_ride(player);
  // The help is offered at the first three openings and not at the fourth. That last time the
  // phone stays open, and the steps after the loop go on from there.
  for (int showing = 1; showing <= 4; ++showing) {
    player.run("tap @Phone\ntap @Dialer\nwait 0.6");
    ASSERT_EQ(player.holds("text \"دریافت رمز ها\""), showing <= 3);
    if (showing <= 3) player.run("tap \"باشه\"\nwait 0.6\ntap @ClosePhone");
  }
  player.run(
      "tap \"@Key c\"\ntap @Call\nexpect text \"نمی توان خالی\"\ntap \"@Key 7\"\ntap \"@Key 8\"\ntap \"@Key c\"");
  // The key c takes off the last digit only, so 7, 8, c leaves 7.
  EXPECT_EQ(find<Ra_Maniger>()->InputField_Ramz->text(), "7");
  // The pause lets the earlier toast run out, so the empty list below speaks for 199 and 299
  // alone.
  player.run("wait 2.5\ndial 199\ndial 299\nexpect not text \"اشتباه\"");
  EXPECT_TRUE(ui::pending_toasts().empty());
  player.run("dial 11\nexpect text \"ثبت نشده\"\ndial 020\nwait 0.5\nexpect text \"شماره اشتباه هست.\"");
}

// The horse can be ridden but is no motorcycle, the off-road car is a car but not the player's
// own, and the own car has only the Aine item and not the fittings chosen in the first test. Each
// of these gets a different message.
TEST_F(Dialer, SomeCodesNeedTheRightVehicleOrItsEquipment) {
  fitted_with("Aine", 5);
  on_open_ground();
  board_dialled("143692857", "White horse");
  player.run("dial 136807529\nexpect text \"سوار موتور\"\ntap @ClosePhone\nleave");
  board_dialled("165738290", "Off-road car");
  expect_refusals(cases_in_the_car(), {kOwnCar});
  player.run("tap @ClosePhone\nleave\ndial 285193746\ntap @ClosePhone\nboard");
  player.run("dial 246193\nuntil 9 text \"دوربین دنده عقب باید\"\ndial 241957\nuntil 9 text \":(\"");
  player.run("dial 273805\ndial 273805\nwait 0.5\nexpect text \"اینه فابریک\"");
}

TEST_F(Dialer, ADialledHelicopterAndTheBalloonFlyAndAnAirplaneRolls) {
  on_open_ground();
  for (const auto& [digits, name] : {std::pair("103759248", "Helicopter 1"), {"176504382", "Balloon"}}) {
    SCOPED_TRACE(name);
    board_dialled(digits, name);
    fly_to(player, body().position() + Vec3{0, 50, 90}, 25, 60);
    land_helicopter(player);
    leave(player);
    // Dialled things appear ahead of the player, so this moves aside from the vehicle just left
    // before the next one is created.
    walk_to(player, body().position() + kRight * 40);
  }
  board_dialled("190836246", "Airplane 3");
  player.run("expect mode 5\nhold @Throttle\nuntil 15 speed > 60");
}

TEST_F(Dialer, ACopyOfTheCarKeepsItsAccessoriesWhileTheFirstStillDrives) {
  fitted_with("Sartablo", 9);
  fitted_with("Frontsepars", 7);
  player.run("ride\nboard");
  Object& first = body().set_pose({kOpenGround + kUp * 1.5, {}});
  player.run("wait 7\ndial 196047253");
  // at throws when there is no second object of that name, so a copy that was never made ends the
  // test here. Index 1 relies on the first car being listed first.
  Object& copy = *find_all_named(first.name()).at(1);
  // Compared at once and again 3 seconds later, so that accessories which change after the copy is
  // made are noticed too.
  for (const double time : {0.0, 3.0}) {
    player.wait(time);
    for (const SelectorRow& row : selector_table())
      EXPECT_EQ(slots_on(copy, row.name)->shown(), slots_on(first, row.name)->shown());
  }
  EXPECT_TRUE(is_fitted(copy, "Sartablo", 9));
  const Vec3 parked = copy.position();
  player.run("tap @ClosePhone\nhold \"ترمز\"\nwait 4");
  EXPECT_EQ(&body(), &first);
  EXPECT_GT(distance(first.position(), kOpenGround), 15);
  EXPECT_LT(distance(copy.position(), parked), 0.5);
}

TEST_F(Dialer, TheCarJumpsOffTheRampAndTheEscortStopsShort) {
  on_open_ground();
  // The ramp appears 25 units ahead of the player, so a car placed 40 units behind has about 65
  // units of run-up along the same line. The jump counts once y passes 67, nearly 8 above the
  // ground here.
  own_car()->vehicle().set_pose({kOpenGround + Vec3{0, 1.5, -40}, {}});
  player.run(
      "dial 136918274\ntap @ClosePhone\nboard\nhold \"گاز\"\nuntil 8 y > 67\nrelease \"گاز\"\nwait 2\nhalt\ndial "
      "174260918\nwait 15");
  EXPECT_NEAR(distance(find_named("Police escort")->position(), body().position()), 20, 2);
  player.run("expect scene 2");
}

TEST_F(Dialer, DinosaursHuntThePlayerDownAndEndTheGameOnce) {
  on_open_ground();
  // Dialled twice, so that more than one dinosaur can catch the player. They start about 150 units
  // away, so the loss must not show within 12 seconds but has to come in the 4 after that.
  player.run(
      "dial 175392608\ndial 175392608\ntap @ClosePhone\nwait 12\nexpect not text \"باختی\"\nuntil 4 text \"باختی\"");
  EXPECT_EQ(environment().fog.color, (Color{1, 0, 0}));
  player.run("until 10 scene 1");
  // The Ref is held over the next 3 seconds. If the second dinosaur ended the game again and the
  // scene were loaded anew, this object would be gone and the Ref empty.
  const Ref<Object> first_garage = find_named("Links");
  player.run("wait 3\nexpect text \"نباید میزاشتی\"");
  EXPECT_TRUE(first_garage);
}

TEST_F(Dialer, ClosingThePhoneTakesTheCubeButNotTheTimeScaleWhichEndsWithTheScene) {
  player.run("ride\ndial 115983264\ndial 266");
  ASSERT_TRUE(find_named("Target cube"));
  player.run("tap @ClosePhone\nwait 2\nexpect not text \"مختصات\"");
  EXPECT_FALSE(find_named("Target cube"));
  // The first step of that code. It outlives the phone, and the restart below is what brings the
  // scale back to 1.
  EXPECT_EQ(time_scale(), 0.6);
  Tools_projects::Get_Reatsrt_Game();
  player.wait(0.2);
  EXPECT_EQ(time_scale(), 1);
}

TEST_F(Dialer, TheCoordinatesShowWhole) {
  player.run("ride\ndial 285193746\ndial 266\nuntil 2 text \"مختصات هدف\"\nwait 1\nexpect tidy");
  // Box 78 is where 266 answers. Its visible rectangle is smaller than its screen rectangle as
  // soon as something around it clips the text.
  const ui::Element& text = Ref(MSGBOX_TAZO::Find_MsgBox_WithId(78))->Txt_text_Msg_1->element();
  EXPECT_EQ(text.visible_rect(), text.screen_rect()) << "a line is cut off";
}

// The guest is a process of its own, and its echo tells this side that the codes have been
// dialled. The one that begins with 1 is refused on the guest's screen; the three that begin with
// 2 must show in the host's world.
TEST_F(GroupTest, AGuestsCodesReachTheHostButSinglePlayerOnesAreRefused) {
  Process& guest = others.add(
      "join\ndial 127593604\nuntil 3 text \"چند نفره قابل اجرا نیست\"\ndial 238460195\ndial 204719583\ndial "
      "276401935\necho dialled\nuntil 200 scene 4");
  host(player, 2);
  await(guest, "dialled");
  // turns is used here for its probe alone, so it gets no digits. The doors are polled because
  // they count only while they move.
  player.until(10, "the doors", turns("", "rotate_Door_Home").done);
  EXPECT_EQ(environment().fog.color, (Color{0, 0, 1}));
  // 238460195 sets a height scale of 6.16, so a walker above 6 is the guest as the host sees it.
  EXPECT_TRUE(std::ranges::any_of(find_all<ThirdPersonCharacter>(),
                                  [](const auto* each) { return each->object().scale().y > 6; }));
}

}  // namespace
