#include "support/group_test.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <random>
#include <ranges>
#include <set>
#include <thread>

#include "engine/animation/animator.h"
#include "engine/device/input.h"
#include "engine/net/discovery.h"
#include "engine/net/warning_tally.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphics.h"
#include "engine/ui/inspect.h"
#include "game/accessories/accessory_slots.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/lobby/room_player.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/multiplayer/message_allowance.h"
#include "game/multiplayer/message_board.h"
#include "game/multiplayer/name_tag.h"
#include "game/multiplayer/said_message.h"
#include "game/player/walker/walker_control.h"
#include "game/vehicle/car.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/board.h"
#include "playtest/journeys/follow.h"

using namespace game;
using namespace playtest;
using testing::ElementsAre;

namespace {

constexpr std::string_view kBox95 = "until 30 text \"وصل نشد\"";

Local_Player_Scene& me() { return *Ref(Local_Player_Scene::local()); }

template <class T>
T& the_other() {
  const std::vector<T*> all = find_all<T>();
  return *Ref<T>(all.size() == 2 ? all[all[0]->is_owned()] : nullptr);
}

Car& main_car_of(const Local_Player_Scene& creator) {
  return vehicle_named("Main carLocal_NetId = " + creator.id_text()).vehicle().require<Car>();
}

void tell_others(const std::string& text) { me().Send_Pm_all_Group("Ali/-s4f/-" + text, false); }

int count_named(std::string_view name) {
  return static_cast<int>(
      std::ranges::count(find_all<BoardingTrigger>(Inactive::kInclude), name, &BoardingTrigger::Prefab_Name_obj));
}

TEST_F(GroupTest, AGuestSeesTheHostsWeatherCarAndActionsAndRidesAlong) {
  Process& leader = others.add(R"(
    set name_player_me text "Sara"
    fit Hoodvagons 5
    host 2 Night Snow
    tap @Wardrobe
    tap @Hat=4
    tap @Close
    tap @Tricks
    tap @Dance
    until 200 text "Ali میگه:"
    expect text "a/-s4f/-b"
    tap @BoxOk
    board
    echo aboard
    until 200 text "drive"
    tap @BoxOk
    go_to -1640 -8
    echo arrived
    until 200 players 1
    leave
    echo alone)");
  player.run("set name_player_me text Ali\n fit Hoodvagons 7\n join\n expect tidy");
  EXPECT_TRUE(SaveRuntTime::IsNight);
  EXPECT_EQ(SaveRuntTime::_TypeWhaTher, TypeWhaTher::Snow);
  Car& their_car = main_car_of(the_other<Local_Player_Scene>());
  player.until(10, "the items", [&] { return is_fitted(their_car.object(), "Hoodvagons", 5); });
  EXPECT_THAT(slots_on(their_car.object(), "Hoodvagons")->shown(), ElementsAre(5));
  EXPECT_THAT(slots_on(main_car_of(me()).object(), "Hoodvagons")->shown(), ElementsAre(7));

  Object& walker = the_other<ThirdPersonUserControl>().object();
  player.until(60, "the dance", [&] { return walker.require<Animator>().state_name() == "Dance"; });
  EXPECT_TRUE(walker.descendant("Hat").children()[4]->active());
  EXPECT_EQ(Ref(walker.get_in_children<TextMesh>())->text(), "Sara");
  EXPECT_FALSE(controlled_body()->get_in_children<TextMesh>());
  EXPECT_TRUE(player.holds("wears Hat 0"));

  tell_others("a/-s4f/-b");
  await(leader, "aboard");
  EXPECT_FALSE(player.holds("text میگه"));
  walk_to(player, their_car.object().position(), [&] { return player.reachable("@RideAlong"); });
  const Object& tag = *Ref(their_car.object().find_child("Vhicle_Player_Text_Name"));
  EXPECT_EQ(tag.require<TextMesh>().text(), "Sara");
  // Over the middle of the roof, and no bigger up close than from a few car lengths away.
  const Vec3 above = their_car.object().to_local(tag.position());
  EXPECT_LT(length(Vec2(above.x, above.z)), 1);
  EXPECT_GT(above.y, 1.2);
  EXPECT_LT(above.y, 2.5);
  const double seen_from = distance(Ref(main_camera())->object().position(), tag.position());
  EXPECT_LE(tag.scale().y, std::max(seen_from, 1.0) / FacesCamera::kFullSizeWithin + 1e-6);
  player.tap("@RideAlong");
  for (const char* walkers_own : {"@WalkStick", "@Jump", "@Leap", "@Crouch", "@Tricks", "@BackToStart"})
    EXPECT_FALSE(player.reachable(walkers_own)) << walkers_own << " while riding along";
  EXPECT_TRUE(player.reachable("@StopRidingAlong"));
  player.run("tap @Phone\n tap @Messages\n tap @MessageText\n type drive\n tap @SendMessage\n tap @ClosePhone");
  await(leader, "arrived");
  player.run("wait 1\n expect not text \"سوار ماشین شو\"\n tap @StopRidingAlong\n wait 1\n expect x > -1655");
  EXPECT_NEAR(controlled_body()->scale().y, ThirdPersonUserControl::kNormalSize, 1e-3);
  EXPECT_TRUE(player.reachable("@Jump"));

  player.run("tap @Garage\n tap @GarageYes\n until 20 scene 1");
  EXPECT_FALSE(SaveRuntTime::MultiPlayer_Is);
  await(leader, "alone");
  player.run("ride\n expect mode 1");
}

TEST_F(GroupTest, AGuestSeesTheOtherGuestsCarAsItsOwnerDressedIt) {
  others.add("fit Hoodvagons 5\n host 3\n wait 200");
  others.add("fit Hoodvagons 7\n join\n wait 200");
  player.run("fit Hoodvagons 9\n join");
  // Whose each car is: the host's player object has the host for its owner.
  const auto wanted = [](const Local_Player_Scene& creator) {
    return creator.is_owned() ? 9 : net::owner_of(creator.object()) == net::Connection::kHost ? 5 : 7;
  };
  ASSERT_EQ(find_all<Local_Player_Scene>().size(), 3);
  for (const Local_Player_Scene* creator : find_all<Local_Player_Scene>()) {
    const Car& car = main_car_of(*creator);
    player.until(10, "the items", [&] { return is_fitted(car.object(), "Hoodvagons", wanted(*creator)); });
    EXPECT_THAT(slots_on(car.object(), "Hoodvagons")->shown(), ElementsAre(wanted(*creator)));
  }
}

TEST_F(GroupTest, TwoWhoBoardAtOnceGiveOneDriverAndAKilledGuestFreesItsCar) {
  Process& guest = others.add(R"(
    fit Hoodvagons 7
    join
    walk_to -1663 77
    echo waiting
    until 200 text "go"
    tap @BoxOk
    tap @BoardCar
    wait 0.2
    echo asked
    until 200 mode 3
    echo aboard
    wait 200)");
  host(player, 2);
  walk_to(player, {-1663, 0, 69});
  await(guest, "waiting");
  EXPECT_THAT(slots_on(main_car_of(the_other<Local_Player_Scene>()).object(), "Hoodvagons")->shown(), ElementsAre(7));
  ASSERT_TRUE(vehicle_named("Taxi").is_on_offer());
  tell_others("go");
  player.wait(0.05);
  // No frame passes here until both have asked.
  ASSERT_TRUE(guest.prints("asked"));
  vehicle_named("Taxi").Gettingon();
  await(guest, "aboard");
  player.run("wait 0.5\n expect mode 1\n expect not text \"سوار ماشین شو\"");
  EXPECT_EQ(count_named("Taxi"), 1);
  EXPECT_EQ(the_other<Local_Player_Scene>().vehicle(), &vehicle_named("Taxi").vehicle());

  guest.kill();
  player.run("until 15 players 1\n wait 0.5");
  EXPECT_FALSE(vehicle_named("Taxi").controller().enabled());
  player.run("board Taxi\n expect mode 3\n leave\n tap @Garage\n tap @GarageYes\n until 20 scene 1");
  player.run("wait 2\n host 1\n board\n expect mode 2");
}

/// Notes how far each frame's move is from what the velocity explains.
class Jolts final : public Component {
 public:
  std::vector<double> sizes;  ///< units

 private:
  void after_frame() override {
    const Vec3 moved = object().position() - last_.value_or(object().position());
    if (last_) sizes.push_back(distance(moved, object().require<Rigidbody>().velocity() * frame_time()));
    last_ = object().position();
  }

  std::optional<Vec3> last_;
};

TEST_F(GroupTest, AGuestDrivesForAMinuteSmoothlyAndBothAgreeWhereItStops) {
  Process& leader = others.add(R"(
    host 2
    walk_to -1625 15
    until 400 text "come"
    tap @BoxOk
    board Taxi
    state
    echo aboard
    wait 200)");
  player.run("join\n board Taxi");
  Object& taxi = *controlled_body();
  std::vector<double>& jolts = taxi.add<Jolts>().sizes;
  for (const double end = now() + 60; now() < end;) {
    for (const Vec3& corner : {Vec3(-1760, 0, 70), {-1760, 0, -45}, {-1730, 0, -45}, {-1735, 0, 60}}) {
      if (now() < end) travel_to(player, corner, 60);
    }
  }
  std::ranges::sort(jolts);
  EXPECT_LT(jolts[jolts.size() * 95 / 100], 0.15);
  player.run("halt\n wait 1");
  const Vec3 seen = taxi.position();
  leave(player);
  tell_others("come");
  await(leader, "aboard");
  EXPECT_EQ(count_named("Taxi"), 1);
  Vec3 truth;
  const std::string report = leader.output().substr(leader.output().find("mode 3 x"));
  ASSERT_EQ(std::sscanf(report.c_str(), "mode 3 x %lf y %lf z %lf", &truth.x, &truth.y, &truth.z), 3);
  EXPECT_LT(distance(seen, truth), 2);
}

TEST_F(GroupTest, SixPlayersDrivingCostAGuestAtMost20KBASecond) {
  others.add("host 6\n board\n weave 200");
  for (int guest = 0; guest < 4; ++guest) others.add("join\n board\n weave 200");
  player.run("join\n board\n until 200 drivers 6");
  EXPECT_LT(traffic_while_driving(player, 2), 20);
}

TEST_F(GroupTest, AGuestFliesAndACarPassesThroughTheOtherWalker) {
  Process& guest = others.add(R"(
    join
    walk_to -1670 -8
    echo standing
    until 200 text "fly"
    tap @BoxOk
    board "Town helicopter"
    hold "بالا"
    until 60 y > 80
    echo flying
    until 200 text "jump"
    tap @BoxOk
    leave
    echo left
    wait 200)");
  player.run("host 2\n board");
  await(guest, "standing");
  player.run("hold گاز\n until 10 x > -1664\n expect speed > 40\n release گاز\n halt");
  tell_others("fly");
  await(guest, "flying");
  BoardingTrigger& helicopter = vehicle_named("Town helicopter");
  player.until(20, "the helicopter in the air", [&] { return helicopter.vehicle().position().y > 80; });
  tell_others("jump");
  await(guest, "left");
  player.until(10, "the pilot on foot", [] { return find<ThirdPersonUserControl>(); });
  EXPECT_FALSE(helicopter.controller().enabled());
  EXPECT_EQ(net::owner_of(helicopter.vehicle()), net::Connection::kNobody);
}

TEST_F(GroupTest, AFlownHelicopterOffersTheOtherAPassengerSeatOnly) {
  Process& leader = others.add(R"(
    host 2
    board "Town helicopter"
    hold "بالا"
    until 60 y > 75
    release "بالا"
    hold "پایین"
    until 60 y < 64
    release "پایین"
    wait 2
    echo landed
    wait 200)");
  player.run("join");
  await(leader, "landed");
  const Vec3 at = vehicle_named("Town helicopter").vehicle().position();
  walk_to(player, at + Vec3(-16, 0, 0));
  walk_to(player, at, [&] { return player.reachable("@BoardHelicopter") || player.reachable("@RideAlong"); });
  player.run("expect text \"مسافر شو\"\n expect not text \"سوار شو\"");
}

TEST_F(GroupTest, ForgedCommandsGainNothingAndAKilledHostEndsTheRide) {
  Process& leader = others.add(
      "host 2\n until 200 text go\n tap @BoxOk\n board Taxi\n echo aboard\n"
      "until 200 text done\n expect mode 3\n echo unharmed\n wait 200");
  join(player);
  Local_Player_Scene &hostile = me(), &victim = the_other<Local_Player_Scene>();
  const std::string their_id = victim.id_text();
  hostile.Cmd_Destroy_Human_1(the_other<ThirdPersonUserControl>().object());
  player.wait(1);
  EXPECT_EQ(find_all<ThirdPersonUserControl>().size(), 2);
  tell_others("go");
  await(leader, "aboard");
  player.until(10, "the host's taxi", [&] { return victim.vehicle(); });

  Object &taxi = *victim.vehicle(), &their_car = main_car_of(victim).object();
  const auto id_of = [](const Object& object) { return std::to_string(net::id_of(object)); };
  const std::size_t objects = root_objects().size();
  int relayed = 0;
  Local_Player_Scene::plate_received.connect([&](auto&&...) { ++relayed; });
  Local_Player_Scene::trailer_assigned.connect([&](auto&&...) { ++relayed; });

  hostile.Cmd_Send_playerperefs({their_id, {{"Hoodvagomm", "9"}}});
  hostile.Cmd_Crate_Human({}, "Twin", their_id);
  hostile.Cmd_Crate_CarMain("Cars/Bus", {}, {}, their_id);
  for (const char* name : {"Taxi", "../../Canvas_msg", "Main car", ""}) {
    hostile.Cmd_Crate_Cartrafice_1(false, "Cars/Bus", name, "", their_id);
    hostile.Cmd_Crate_Cartrafice_1(true, "", name, "", their_id);
  }
  hostile.Cmd_Crate_Vehicle_1(false, "Cars/Bus", "Bus", "", their_id, PlayerTypeSelected::airplane);
  for (Object* theirs : {&taxi, &their_car, &victim.object()}) {
    hostile.CmdPickupItem(theirs);
    hostile.Cmd_Destroy_Human_1(theirs);
    hostile.Cmd_Destroy_Car_trafic_0(theirs);
    hostile.Cmd_Destroy_Vehicle_0(theirs, PlayerTypeSelected::cartrafic);
  }
  const auto& send_plate = hostile.CmdSend_LastSave_pelakcustome_With_Parametrs_in_Multiplayer;
  const std::string own_car_id = id_of(main_car_of(hostile).object());
  const std::vector digits(7, 1);
  send_plate(0, 1, digits, id_of(their_car));
  send_plate(99, 1, digits, own_car_id);
  send_plate(0, 33, digits, own_car_id);
  send_plate(0, 1, {1, 2, 3, 4, 5, 6, 10}, own_car_id);
  hostile.ttt2(their_car, taxi);
  hostile.Cmd_Click_Btn_Synce_MultiPlayer(1, "Ambolance", id_of(taxi));
  hostile.Cmd_Send_request_Action_With_value("Cut_yadak_kesh", id_of(taxi));
  hostile.Cmd_Send_request_Action_With_value("Send_Pm_all_Group", "no separator");
  for (const auto* seat : find_all<NetworkRoomPlayerExt>()) seat->CmdCrate_Prefab_Wait_for_all_scen_load();
  // An honest command, whose answer comes after those of all the others.
  send_plate(0, 1, digits, own_car_id);
  player.until(20, "the honest plate", [&] { return relayed > 0; });
  player.wait(0.5);

  EXPECT_EQ(relayed, 1);
  EXPECT_EQ(root_objects().size(), objects);
  EXPECT_EQ(hostile.PlayerPrefes_LocalPlayer_RunTime.Net_id_Local, hostile.id_text());
  EXPECT_EQ(net::owner_of(taxi), net::Connection::kHost);
  EXPECT_EQ(net::owner_of(their_car), net::Connection::kNobody);
  EXPECT_FALSE(hostile.vehicle());
  tell_others("done");
  await(leader, "unharmed");
  // Each forged command that reached a check is refused: the first is told in full, the rest are counted.
  await(leader, "more like that");
  const WarningTally refusals = tally_warnings(leader.output());
  EXPECT_EQ(refusals.told, 1) << leader.output();
  EXPECT_EQ(refusals.messages, 28) << leader.output();

  leader.kill();
  player.run(kBox95);
  player.run("wait 0.1\n expect scene 4\n host 1\n expect mode 1");
  EXPECT_EQ(Ref(ThirdPersonUserControl::local())->clothes->emission, Color(0, 1, 0)) << "a host alone is green";
}

TEST_F(GroupTest, AGuestsMessagesBearItsOwnNameOneBoxAtATimeAndAFlooderIsDropped) {
  Process& leader = others.add(R"(
    host 2
    until 200 text "Ali میگه:"
    wait 0.5
    expect text "third"
    expect not text "Sara"
    tap @BoxOk
    wait 0.5
    expect not text "میگه"
    echo "one box"
    until 200 players 1
    echo alone
    wait 200)");
  player.run("set name_player_me text Ali\n join");
  for (const char* text : {"first", "second", "third"})
    me().Send_Pm_all_Group(fmt::format("Sara/-s4f/-{}", text), false);
  await(leader, "one box");
  for (int message = 0; message < 200; ++message) tell_others("again");
  player.run(kBox95);
  await(leader, "alone");
  EXPECT_THAT(leader.output(), testing::HasSubstr("dropped Ali, who floods the group"));
}

/// The open boxes of the others' messages on this phone.
std::vector<const Control_canovas_Msgbox*> message_boxes() {
  std::vector<const Control_canovas_Msgbox*> boxes;
  for (const auto* box : find_all<Control_canovas_Msgbox>()) {
    const Object* owner = box->Tareget_broadCastmsg.get();
    if (owner && owner->get<Local_Player_Scene>() && box->Msg_1->active() && box->Msg_1->local_scale().x > 0)
      boxes.push_back(box);
  }
  return boxes;
}

/// The messages in a box, the newest first, a line each: the name where it shows, and the text.
std::string said_in(const Control_canovas_Msgbox& box) {
  std::string lines;
  for (const Object* child : Ref(box.Txt_text_Msg_1->object().parent())->children()) {
    const auto* said = child->get<SaidMessage>();
    if (!said || !child->active()) continue;
    if (!lines.empty()) lines += '\n';
    lines += said->name->object().active() ? said->name->text + ' ' + said->text->text : said->text->text;
  }
  return lines;
}

/// The texts of the group messages shown on this phone, each once, in the order they came. A box shows the newest
/// first, and what comes joins those in it.
class MessagesSeen final : public Component {
 public:
  std::vector<std::string> texts;

 private:
  void after_frame() override {
    for (const auto* box : message_boxes()) {
      std::vector<std::string> lines;
      const std::string said = said_in(*box);
      for (const auto line : std::views::split(std::string_view(said), '\n')) {
        const std::string_view text(line.begin(), line.end());
        const std::size_t named = text.find(" میگه: ");
        lines.emplace_back(named == std::string_view::npos ? text : text.substr(named + std::strlen(" میگه: ")));
      }
      int& counted = counted_[box->id_pm];
      for (int i = std::ssize(lines) - counted - 1; i >= 0; --i) texts.push_back(lines[i]);
      counted = std::max<int>(counted, std::ssize(lines));
    }
  }

  std::map<int, int> counted_;  ///< of the lines in each box
};

/// The controls that a player can touch now, outside the message boxes, in pixels; not those as large as the screen,
/// which a player drags to look around.
std::vector<ui::SeenControl> free_controls() {
  const ui::Rect screen{{0, 0}, {1280, 720}};
  std::vector<ui::SeenControl> controls;
  for (const ui::SeenControl& control : ui::visible_controls()) {
    const bool backdrop = control.rect.size().x * control.rect.size().y > 0.4 * screen.size().x * screen.size().y;
    if (!control.covered && !backdrop && !control.object->get_in_parents<Control_canovas_Msgbox>())
      controls.push_back(control);
  }
  return controls;
}

/// What the message boxes cover of each other and of those controls.
std::vector<std::string> message_faults(const std::vector<ui::SeenControl>& controls) {
  ui::visible_controls();  // lays the screens out
  std::vector<ui::Rect> boxes;
  for (const auto* box : message_boxes()) boxes.push_back(box->Msg_1->require<ui::Element>().screen_rect());
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      if (!boxes[i].cut_to(boxes[j]).grown(-1).empty()) faults.push_back(fmt::format("boxes {} and {} overlap", i, j));
    }
    for (const ui::SeenControl& control : controls) {
      if (!boxes[i].cut_to(control.rect).grown(-1).empty())
        faults.push_back(fmt::format("box {} covers {}", i, control.object->name()));
    }
  }
  return faults;
}

/// Through the phone: each of those messages, and the phone closed again.
std::string typed(const std::vector<std::string>& texts) {
  std::string script = "tap @Phone\n tap @Messages\n";
  for (const std::string& text : texts)
    script += fmt::format("tap @MessageText\n type \"{}\"\n tap @SendMessage\n", text);
  return script + "tap @ClosePhone\n";
}

TEST_F(GroupTest, MessagesWaitTheirTurnBesideTheControlsAndATakenNameIsNumbered) {
  Process& sender = others.add(R"(
    set name_player_me text Sara
    join
    until 200 text "go"
    tap @BoxOk
    tap @Phone
    tap @Messages
    tap @MessageText
    type m1
    tap @SendMessage
    tap @MessageText
    type m2
    tap @SendMessage
    tap @MessageText
    type m3
    tap @SendMessage
    tap @MessageText
    type m4
    tap @SendMessage
    tap @MessageText
    type m5
    tap @SendMessage
    tap @MessageText
    type m6
    tap @SendMessage
    tap @MessageText
    type m7
    tap @SendMessage
    tap @MessageText
    type m8
    tap @SendMessage
    tap @MessageText
    type m9
    tap @SendMessage
    tap @MessageText
    type m10
    tap @SendMessage
    tap @MessageText
    type m11
    tap @SendMessage
    tap @MessageText
    type m12
    tap @SendMessage
    tap @MessageText
    type m13
    tap @SendMessage
    tap @MessageText
    type m14
    tap @SendMessage
    tap @MessageText
    type m15
    tap @SendMessage
    tap @MessageText
    type m16
    tap @SendMessage
    tap @MessageText
    type m17
    tap @SendMessage
    tap @MessageText
    type m18
    tap @SendMessage
    tap @MessageText
    type m19
    tap @SendMessage
    tap @MessageText
    type m20
    tap @SendMessage
    tap @MessageText
    type m21
    tap @SendMessage
    tap @MessageText
    type m22
    tap @SendMessage
    until 10 text "پیام در نوبت ارسال است."
    until 60 text "پیام ارسال نشد"
    tap @ClosePhone
    echo burst
    until 200 text "again"
    tap @BoxOk
    tap @Phone
    tap @Messages
    tap @MessageText
    type after
    tap @SendMessage
    tap @ClosePhone
    echo after
    wait 200)");
  others.add("set name_player_me text \" sara\u200c\"\n join\n wait 300");
  player.run("set name_player_me text Sara");
  host(player, 3);
  // Every other player goes by a name of its own, the host's included, in every place.
  std::vector<std::string> tags;
  player.until(10, "the others' names", [&] {
    tags.clear();
    for (const auto* walker : find_all<ThirdPersonUserControl>()) {
      const auto* tag = walker->object().get_in_children<TextMesh>();
      if (!walker->is_owned() && tag) tags.push_back(tag->text());
    }
    return tags.size() == 2;
  });
  std::ranges::sort(tags);
  // Numbered in the order that they came.
  const std::vector<std::string> either[] = {{"Sara ۲", "sara ۳"}, {"Sara ۳", "sara ۲"}};
  EXPECT_TRUE(tags == either[0] || tags == either[1]) << tags[0] << ", " << tags[1];

  player.run("board");
  const auto uncovered = [] {
    std::set<std::string> names;
    for (const ui::SeenControl& control : ui::visible_controls()) {
      if (!control.covered && !control.object->get_in_parents<Control_canovas_Msgbox>())
        names.insert(control.object->name());
    }
    return names;
  };
  const std::set<std::string> driving = uncovered();
  const std::vector<std::string>& seen = create_object("Seen").add<MessagesSeen>().texts;
  tell_others("go");
  // A few go out at once and the backlog in turn, in order; the rest are refused, and the sender is told.
  const auto expected = [](int count) {
    std::vector<std::string> texts;
    for (int i = 1; i <= count; ++i) texts.push_back(fmt::format("m{}", i));
    return texts;
  };
  player.until(60, "the first", [&] { return !seen.empty(); });
  player.run("hold گاز");
  player.until(30, "the fourth", [&] { return seen.size() >= 4; });
  EXPECT_EQ(uncovered(), driving) << "every control of the car beside a message";
  player.run("expect speed > 20\n release گاز\n halt");
  await(sender, "burst");
  player.until(40, "the backlog in turn", [&] { return seen.size() >= 13; });
  player.wait(2.5 / MessageAllowance::kRate);
  const int passed = static_cast<int>(seen.size());
  EXPECT_LE(passed, 15) << "a few at once while the sender typed, and ten in turn";
  EXPECT_EQ(seen, expected(passed));
  EXPECT_TRUE(player.holds(fmt::format("text \"{} میگه:\"", tags[0])));

  // Closed, that sender's box keeps away for a while, and then shows what came meanwhile.
  player.tap("@BoxOk");
  tell_others("again");
  await(sender, "after");
  player.wait(20);
  EXPECT_FALSE(player.holds("text \"میگه:\""));
  player.run("until 15 text after\n tap @BoxOk");
  EXPECT_EQ(seen.size(), passed + 1u);
}

TEST_F(GroupTest, MessagesFromManyAtOnceShareOnePlaceBesideTheControlsAndClosingQuietsEachSender) {
  // Three send at once on the first word; the fourth, and the first again, on the second. Two of them watch on
  // narrower and wider screens than the host's, on foot.
  const auto sender = [&](std::string_view name, std::string_view text, std::string_view then) {
    return fmt::format(
        "set name_player_me text {}\n join\n until 200 text cue-one\n tap @BoxOk\n {}\n echo sent\n {}\n "
        "wait 300",
        name, typed({std::string(text)}), then);
  };
  const auto watch = [](std::string_view one, std::string_view other) {
    return fmt::format("until 60 text {}\n until 60 text {}\n wait 1\n expect tidy\n echo seen", one, other);
  };
  Process& ali = others.add(
      sender("Ali", "ali-1", fmt::format("until 200 text taha-1\n tap @BoxOk\n {}\n echo again", typed({"ali-2"}))));
  Process& reza = others.add(sender("Reza", "reza-1", watch("ali-1", "mina-1")), {"--size", "1024x768"});
  Process& mina = others.add(sender("Mina", "mina-1", watch("ali-1", "reza-1")), {"--size", "1600x720"});
  others.add(fmt::format("set name_player_me text Taha\n join\n until 200 text cue-two\n tap @BoxOk\n {}\n wait 300",
                         typed({"taha-1"})));
  host(player, 5);
  player.run("board");
  const std::vector<ui::SeenControl> driving = free_controls();
  tell_others("cue-one");
  const auto shown = [&](std::initializer_list<std::string_view> texts) {
    return std::ranges::all_of(texts, [&](std::string_view text) { return ui::is_text_visible(text); });
  };
  player.until(60, "three messages", [&] { return shown({"ali-1", "reza-1", "mina-1"}); });
  player.wait(1);
  EXPECT_THAT(message_faults(driving), testing::IsEmpty());
  EXPECT_TRUE(shown({"Ali میگه:", "Reza میگه:", "Mina میگه:"}));
  player.run("hold گاز\n wait 3\n expect speed > 20\n release گاز\n halt");
  await(reza, "seen");
  await(mina, "seen");

  // Closed, the box keeps those three away for a while, and no one else.
  player.run("tap @BoxOk");
  const double closed = real_now();
  tell_others("cue-two");
  player.run("until 60 text taha-1\n wait 1");
  EXPECT_THAT(message_faults(driving), testing::IsEmpty());
  await(ali, "again");
  player.wait(std::max(0.0, closed + MessageBoard::kQuietAfterClosing - 2 - real_now()));
  EXPECT_FALSE(ui::is_text_visible("ali-2"));
  player.run("until 10 text ali-2\n wait 1");
  EXPECT_TRUE(shown({"taha-1", "Taha میگه:", "Ali میگه:"})) << "both, each under its name";
  EXPECT_THAT(message_faults(driving), testing::IsEmpty());
}

/// The box of the others' messages on this phone; null while none is open.
const Control_canovas_Msgbox* message_box() {
  const auto boxes = message_boxes();
  return boxes.empty() ? nullptr : boxes.front();
}

/// A point of the screen, in pixels, that lies neither on the box nor on a control in use: the open view of the game.
Vec2 beside_the_controls() {
  const ui::Rect box = Ref(message_box())->Msg_1->require<ui::Element>().screen_rect();
  const std::vector<ui::SeenControl> controls = free_controls();
  for (double y = 20; y < 720; y += 40) {
    for (double x = 20; x < 1280; x += 40) {
      const auto on = [&](const ui::SeenControl& control) { return control.rect.grown(4).contains({x, y}); };
      if (!box.grown(4).contains({x, y}) && std::ranges::none_of(controls, on)) return {x, y};
    }
  }
  throw playtest::Failure("no open view of the game");
}

// A player opens the messages page to reply while the box shows one: that is no dismissal, nor is closing the phone,
// and while the player writes, nobody is kept quiet, even after the box was closed. The sender hears of each message as
// it goes out, the last of a burst too.
TEST_F(GroupTest, OpeningTheMessagesPageToReplyMissesNothingAndTheSenderHearsOfEachAsItGoesOut) {
  std::vector<std::string> burst;
  for (int i = 1; i <= 13; ++i) burst.push_back(fmt::format("m{}", i));
  Process& ali = others.add(fmt::format(R"(
    set name_player_me text Ali
    join
    until 200 text cue-one
    {}
    until 200 text cue-two
    tap @BoxOk
    {}
    until 60 text "پیام ارسال شد. «m13»"
    echo told
    wait 300)",
                                        typed({"ali-1"}), typed(burst)));
  host(player, 2);
  const std::vector<std::string>& seen = create_object("Seen").add<MessagesSeen>().texts;
  tell_others("cue-one");
  player.until(60, "the first", [&] { return !seen.empty(); });
  player.run("tap @Phone\n tap @Messages");
  EXPECT_TRUE(message_box()) << "opening the messages page closed the box";
  player.tap("@ClosePhone");
  EXPECT_TRUE(message_box()) << "closing the phone closed the box";
  player.run("tap @BoxOk\n tap @Phone\n tap @Messages\n tap @MessageText\n type salam");
  tell_others("cue-two");
  player.until(15, "the next while the player writes", [&] { return seen.size() >= 2; });
  player.until(40, "the last", [&] { return seen.size() >= 1 + burst.size(); });
  const double last_came = real_now();
  await(ali, "told");
  EXPECT_LT(real_now() - last_came, 3) << "seconds from the last message's going out to its sender's hearing of it";
}

TEST_F(GroupTest, EachMessageIsReadByEveryoneItsSenderHearsOfEachAndNoNameForgesAnothers) {
  // Five at once, two of them alike: three go out at once, and two wait their turn. The sender hears of each.
  const std::vector<std::string> burst = {"r1", "r2", "r2", "r4", "r5"};
  std::string told;
  for (auto text = burst.begin(); text != burst.end(); ++text) {
    const bool again = std::find(burst.begin(), text, *text) != text;
    told += fmt::format("until 30 text \"پیام ارسال شد. «{}»{}\"\n", *text, again ? " (۲)" : "");
  }
  Process& reza = others.add(fmt::format(R"(
    set name_player_me text Reza
    join
    until 200 text cue
    tap @BoxOk
    {}
    {}
    echo told
    wait 300)",
                                         typed(burst), told));
  // A look-alike of the host's name, with a joiner inside, and after it what makes a separator with the one that the
  // wire puts after a name, with a soft hyphen inside, spaces and a joiner after.
  Process& lookalike = others.add(fmt::format(R"(
    set name_player_me text "Sa‍ra/-s4­f  ‍"
    join
    until 200 text r5
    expect text r1
    expect text r2
    expect text r4
    expect text "Reza میگه:"
    echo read
    tap @BoxOk
    {}
    wait 300)",
                                              typed({"hi"})));
  player.run("set name_player_me text Sara");
  host(player, 3);
  std::vector<std::string> tags;
  for (const auto* walker : find_all<ThirdPersonUserControl>()) {
    if (const auto* tag = walker->object().get_in_children<TextMesh>(); tag && !walker->is_owned())
      tags.push_back(tag->text());
  }
  std::ranges::sort(tags);
  EXPECT_THAT(tags, ElementsAre("Reza", "Sara ۲"));

  const std::vector<std::string>& seen = create_object("Seen").add<MessagesSeen>().texts;
  tell_others("cue");
  player.until(60, "the five", [&] { return seen.size() >= burst.size(); });
  EXPECT_EQ(seen, burst);
  EXPECT_EQ(Ref(message_box())->Title_text_Msg_1->text, "Reza میگه:");
  EXPECT_EQ(said_in(*Ref(message_box())), "r5\nr4\nr2\nr2\nr1") << "the newest first, none lost";
  await(lookalike, "read");
  await(reza, "told");

  // The look-alike goes by its number, and its message's text is only its own.
  player.until(60, "the look-alike's", [&] { return seen.size() > burst.size(); });
  EXPECT_EQ(seen.back(), "hi");
  const std::string shown = said_in(*Ref(message_box()));
  EXPECT_TRUE(shown.starts_with("Sara ۲ میگه: hi\nReza میگه: r5")) << shown;
  EXPECT_EQ(shown.find("\u200d"), std::string::npos);

  // A touch on a control is the game's; a touch on the open view around the box closes it.
  player.tap("@Jump");
  EXPECT_TRUE(message_box());
  const Vec2 outside = beside_the_controls();
  engine::input::send_pointer_down(900, outside);
  engine::input::send_pointer_up(900, outside);
  player.wait(0.2);
  EXPECT_FALSE(message_box()) << "touched at " << outside.x << ", " << outside.y;
}

TEST_F(GroupTest, MessagesLeftWaitingWhenTheirSenderLeavesOrTheGroupEndsAreToldAsUnsent) {
  std::vector<std::string> burst;
  for (int i = 1; i <= 12; ++i) burst.push_back(fmt::format("w{}", i));
  constexpr std::string_view kUnsent = "پیام شما که در نوبت ارسال بود، ارسال نشد.";
  // One leaves for the garage while its messages wait; the other is still waiting when the host ends the group.
  Process& leaver = others.add(fmt::format(R"(
    set name_player_me text Ali
    join
    until 200 text cue-one
    tap @BoxOk
    {}
    until 5 text "پیام در نوبت ارسال است."
    tap @Garage
    tap @GarageYes
    until 20 scene 1
    until 10 text "{}"
    expect not text "پیام در نوبت ارسال است."
    echo told
    wait 100)",
                                           typed(burst), kUnsent));
  Process& stayer = others.add(fmt::format(R"(
    set name_player_me text Reza
    join
    until 200 text cue-two
    tap @BoxOk
    {}
    until 5 text "پیام در نوبت ارسال است."
    echo waiting
    until 60 text "گروه به پایان رسید"
    until 10 text "{}"
    echo told
    wait 100)",
                                           typed(burst), kUnsent));
  host(player, 3);
  const std::vector<std::string>& seen = create_object("Seen").add<MessagesSeen>().texts;
  tell_others("cue-one");
  await(leaver, "told");
  // What was left waiting is gone with its sender, and nothing else of it comes.
  const std::size_t from_leaver = seen.size();
  EXPECT_GE(from_leaver, 1u);
  EXPECT_LT(from_leaver, burst.size());
  player.run("tap @BoxOk\n until 30 players 2");
  player.wait(10);
  EXPECT_EQ(seen.size(), from_leaver);

  // The host ends the group while its own and a guest's messages wait.
  tell_others("cue-two");
  await(stayer, "waiting");
  for (const std::string& text : burst) tell_others(text);
  player.run(fmt::format("tap @Garage\n tap @GarageYes\n until 20 scene 1\n until 10 text \"{}\"", kUnsent));
  await(stayer, "told");
}

/// Strangers on the network who send datagrams to a port of this machine, so many a second, until it is destroyed or a
/// minute and a half has passed. Each comes from an address of its own: the whole of 127/8 is this machine, and one
/// socket may send from any of it.
class Flood {
 public:
  Flood(int port, int senders, int per_second, std::function<std::string()> datagram, in_addr_t first)
      : thread_([=, this, datagram = std::move(datagram)](const std::stop_token& stop) {
          const sockaddr_in to{AF_INET, htons(port), {htonl(port == net::settings().port ? 0x7f000001 : 0x7fffffff)}};
          const int stranger = socket(AF_INET, SOCK_DGRAM, 0);
          const int yes = 1;
          setsockopt(stranger, SOL_SOCKET, SO_BROADCAST, &yes, sizeof yes);
          using namespace std::chrono;
          const auto began = steady_clock::now();
          long sent = 0;
          while (!stop.stop_requested() && steady_clock::now() - began < std::chrono::seconds(90)) {
            const long due = duration_cast<microseconds>(steady_clock::now() - began).count() * per_second / 1'000'000;
            for (; sent < due; ++sent) send_from(stranger, first + sent % senders, datagram(), to);
            sent_ = sent;
            std::this_thread::sleep_for(milliseconds(1));
          }
          close(stranger);
        }) {}

  /// Datagrams sent so far.
  long sent() const { return sent_; }

 private:
  static void send_from(int socket, in_addr_t source, const std::string& bytes, const sockaddr_in& to) {
    iovec part{const_cast<char*>(bytes.data()), bytes.size()};
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(in_pktinfo))> control{};
    msghdr message{.msg_name = const_cast<sockaddr_in*>(&to),
                   .msg_namelen = sizeof to,
                   .msg_iov = &part,
                   .msg_iovlen = 1,
                   .msg_control = control.data(),
                   .msg_controllen = control.size()};
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    *header = {.cmsg_len = CMSG_LEN(sizeof(in_pktinfo)), .cmsg_level = IPPROTO_IP, .cmsg_type = IP_PKTINFO};
    const in_pktinfo from{.ipi_spec_dst = {htonl(source)}};
    std::memcpy(CMSG_DATA(header), &from, sizeof from);
    sendmsg(socket, &message, 0);
  }

  std::atomic<long> sent_ = 0;
  std::jthread thread_;
};

/// A request to be let in, as a guest's link sends it first, that is never followed by the answer's acknowledgement.
std::string connection_request() {
  static std::mt19937 numbers(46);
  ENetProtocolHeader header{.peerID = htons(ENET_PROTOCOL_MAXIMUM_PEER_ID), .sentTime = 0};
  ENetProtocolConnect connect{
      .header = {.command = ENET_PROTOCOL_COMMAND_CONNECT | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE},
                 .channelID = 0xff,
                 .reliableSequenceNumber = htons(1)},
      .outgoingPeerID = 0,
      .incomingSessionID = 0xff,
      .outgoingSessionID = 0xff,
      .mtu = htonl(ENET_HOST_DEFAULT_MTU),
      .windowSize = htonl(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE),
      .channelCount = htonl(2),
      .incomingBandwidth = 0,
      .outgoingBandwidth = 0,
      .packetThrottleInterval = htonl(ENET_PEER_PACKET_THROTTLE_INTERVAL),
      .packetThrottleAcceleration = htonl(ENET_PEER_PACKET_THROTTLE_ACCELERATION),
      .packetThrottleDeceleration = htonl(ENET_PEER_PACKET_THROTTLE_DECELERATION),
      .connectID = static_cast<enet_uint32>(numbers()),
      .data = 0};
  std::string bytes(reinterpret_cast<const char*>(&header), offsetof(ENetProtocolHeader, sentTime));
  return bytes.append(reinterpret_cast<const char*>(&connect), sizeof connect);
}

TEST_F(GroupTest, AGuestFindsAndJoinsAHostWhomStrangersFlood) {
  constexpr std::string_view kGuest = R"script(
    lobby
    echo searching
    tap @FindGroups
    until 100 text "(1)"
    tap "@Join 1"
    echo joined
    wait 15)script";
  const net::Bytes request = net::search_request();
  const auto search = [search = std::string(request.begin(), request.end())] { return search; };
  const int discovery = net::settings().discovery_port, game = net::settings().port;
  constexpr in_addr_t kStrangers = 0x7f030001, kGuestsOwn = INADDR_LOOPBACK;
  const struct {
    const char* what;
    int port, senders, per_second;
    std::function<std::string()> datagram;
    in_addr_t first = kStrangers;  ///< address; the others follow it
  } floods[] = {
      {"strays", discovery, 100, 20'000, [] { return std::string("?"); }},
      {"forged searches", discovery, 100, 20'000, search},
      {"forged searches", discovery, 1'000, 20'000, search},
      {"forged searches", discovery, 10'000, 20'000, search},
      {"forged searches", discovery, 60'000, 50'000, search},
      // More than the host remembers: each searches once in 20 s.
      {"forged searches", discovery, 1'000'000, 50'000, search},
      {"connection requests", game, 1, 50, connection_request},
      {"connection requests", game, 1'000, 50, connection_request},
      {"connection requests", game, 1, 50, connection_request, kGuestsOwn},
  };
  // What the host's thread spends on each frame, without the pacing's sleep: in milliseconds, the median and the 95th
  // percentile.
  std::vector<double> spent;
  double last = 0;
  const auto spending = [&] {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    const double ms = now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    if (last > 0) spent.push_back(ms - last);
    last = ms;
  };
  const auto figures = [&] {
    std::ranges::sort(spent);
    const auto figures = std::pair(spent[spent.size() / 2], spent[spent.size() * 95 / 100]);
    spent.clear();
    return figures;
  };
  go_to_lobby(player);
  EXPECT_FALSE(player.wait_for(2, [&] { return spending(), false; }));
  const auto [calm, calm_95] = figures();
  for (const auto& [what, port, senders, per_second, datagram, first] : floods) {
    const std::string flood_name = fmt::format("{} {} a second from {} senders{}", per_second, what, senders,
                                               first == kGuestsOwn ? " at the guest's own address" : "");
    SCOPED_TRACE(flood_name);
    const Flood flood(port, senders, per_second, datagram, first);
    const auto began = std::chrono::steady_clock::now();
    Process& guest = others.add(kGuest);
    if (!net::is_host()) player.tap("@HostGroup");
    await(guest, "searching");
    using Clock = std::chrono::steady_clock;
    const auto searched = Clock::now();
    // Guests are numbered upward, and the earlier ones may leave meanwhile.
    const net::Connection newest = std::ranges::max(net::connections());
    const bool found = player.wait_for(60, [&] {
      spending();
      return std::ranges::max(net::connections()) > newest;
    });
    const double joined = std::chrono::duration<double>(Clock::now() - searched).count();
    EXPECT_FALSE(player.wait_for(3, [&] { return spending(), false; })) << "the flood goes on";
    const auto [flooded, flooded_95] = figures();
    const double sent = flood.sent() / std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    fmt::print(
        "{} {:.1f} s after the search began, under {} ({:.0f} a second sent); the host's thread spent {:.2f} ms on a "
        "frame ({:.2f} ms at the 95th percentile), against {:.2f} ms ({:.2f} ms) before the flood\n",
        found ? "joined" : "not joined", joined, flood_name, sent, flooded, flooded_95, calm, calm_95);
    // The searches come every 2.3 s; a host that drops a few of them on a loaded machine is still found within a few.
    EXPECT_LT(joined, 20);
    await(guest, "joined");
  }
}

TEST_F(GroupTest, TheHostIsGreenAndItsLeavingEndsTheGroupInWords) {
  Process& guest = others.add(R"(
    join
    echo in
    until 200 text "گروه به پایان رسید"
    expect scene 4
    expect not text "متوجه شدم"
    tap @BoxOk
    expect tidy
    expect not text "متوجه شدم"
    echo told)");
  host(player, 2);
  EXPECT_EQ(Ref(ThirdPersonUserControl::local())->clothes->emission, Color(0, 1, 0));
  EXPECT_EQ(the_other<ThirdPersonUserControl>().clothes->emission, kBlack) << "the second seat";
  await(guest, "in");
  player.run("tap @Garage\n tap @GarageYes\n until 20 scene 1");
  await(guest, "told");
}

TEST_F(GroupTest, AnotherVersionAnotherGameAndALatecomerAreRefusedWithTheirBoxes) {
  Process& guest = others.add(R"script(
    lobby
    tap @FindGroups
    until 200 text "127.0.0.1 (1)"
    tap "@Join 1"
    until 200 text "ایجاد کننده گروه نسخه 0.9"
    lobby
    tap @FindGroups
    until 30 text "(1)"
    tap "@Join 1"
    until 200 text "با بازی Tractor"
    expect text "اگر یکی از گوشی ها راننده جاده یا سایر بازی ها"
    echo refused)script");
  for (const auto& [game, version] : {std::pair("Velmora", "0.9"), {"Tractor", "0.9"}}) {
    if (!net::is_host()) open_room(player, 1);
    player.run("until 200 players 2");
    the_other<NetworkRoomPlayerExt>().RpcRecive_request_server_name1(game, version);
    player.run("until 30 players 1");
  }
  await(guest, "refused");
  player.run("tap @StartRide\n expect tidy\n tap @MainCars");
  start_group_ride(player);
  player.wait(0.5);
  await(others.add(
            fmt::format("lobby\n tap @FindGroups\n until 200 text (1)\n tap \"@Join 1\"\n {}\n echo late", kBox95)),
        "late");
  await_group_ride(player);
  EXPECT_FALSE(own_car()) << "the host chose no main cars";
}

}  // namespace
