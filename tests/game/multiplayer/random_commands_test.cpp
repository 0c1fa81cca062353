/*
 * Plays the guests of a host by writing their network messages, and checks that the host's state
 * holds up whatever arrives. host_with_guests brings the game into the city over a fake transport;
 * command and Forger then build bytes that are delivered as if a guest had sent them, with a frame
 * for the host to act on them before anything is checked. One test changes a car's driver in a
 * strict order of calls, one floods the host with random calls, and the last hands odd texts
 * straight to the car's actions without the network.
 */
#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/net/identity.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/lobby/room_manager.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/player/boarding/boarding_trigger.h"
#include "game/player/walker/walker_control.h"
#include "game/vehicle/car.h"
#include "game/vehicle/car_actions.h"
#include "playtest/journeys/board.h"
#include "playtest/journeys/group.h"
#include "support/fake_transport.h"
#include "support/game_test.h"
#include "support/net_probe.h"

using namespace game;
using namespace engine::net;

namespace {

constexpr Connection kGuest{2};

/// The argument lists of the game's commands: bool, byte, int, number, text, vector, rotation, object, list of ints.
constexpr std::string_view kSignatures[] = {"",      "b",      "i",    "t",   "o",    "v",    "tt",  "ti",
                                            "bi",    "oi",     "oo",   "vq",  "iii",  "nnnn", "vtt", "tvqt",
                                            "btttt", "btttti", "iilt", "ytt", "bbib", "yyybb"};

/// Makes well-formed commands with wild arguments, which gets further into the rules than wild bytes do.
/// `--gtest_shuffle` gives another flood each time.
class Forger {
 public:
  // The targets are gathered anew for each message, because what the guest owns changes as the
  // flood takes effect. The header has the same layout as the one that command writes: net id,
  // hash of the type name, command number. The signature is drawn independently of that number, so
  // the arguments need not fit the command they are sent to.
  Bytes next() {
    std::vector<const Behaviour*> targets;
    for (const Behaviour* behaviour : find_all<Behaviour>()) {
      if (behaviour->owner() == kGuest && behaviour->object().get<Identity>()) targets.push_back(behaviour);
    }
    const Behaviour& target = *dice_.pick(targets);
    Writer message = begin_message(Kind::kCommand);
    message.write(target.net_id(), hash_name(typeid(target).name(), hash_name("")),
                  static_cast<std::uint8_t>(dice_.whole(0, 20)));
    for (const char kind : dice_.pick(kSignatures)) add(message, kind);
    return message.bytes();
  }

 private:
  double number() {
    // A signed fraction times a power of ten: 0.5 with exponent 3 gives 500. Four draws in five
    // keep the exponent within 0 to 4; the rest go up to 38, which still fits a float.
    return dice_.real(-1, 1) * std::pow(10, dice_.chance(0.8) ? dice_.whole(0, 4) : dice_.whole(0, 38));
  }
  int whole() { return dice_.chance(0.8) ? dice_.whole(-2, 8) : static_cast<int>(dice_.bits()); }
  /// Half the time the name of a vehicle that can be boarded now: parked ones far from everybody are not.
  std::string text() {
    const std::vector<BoardingTrigger*> boardable = find_all<BoardingTrigger>();
    if (!boardable.empty() && dice_.chance(0.5)) return dice_.pick(boardable)->Prefab_Name_obj;
    return dice_.pick(texts_);
  }
  /// Mostly of the guest's vehicle or another spawned object.
  NetId id() {
    const Object* vehicle = player_of(kGuest)->require<Local_Player_Scene>().vehicle();
    if (vehicle && dice_.chance(0.6)) return id_of(*vehicle);
    const std::vector<Identity*> spawned = find_all<Identity>();
    // With a vehicle, 60% of the ids are its own, 36% belong to some spawned object and 4% are a
    // bare number that need not name anything.
    return dice_.chance(0.9) ? dice_.pick(spawned)->id : whole();
  }

  // Writes one argument for one letter of a signature, so "tvqt" becomes a text, three numbers,
  // four numbers and a text. The letter l has no case of its own and falls to the default. The
  // parentheses there matter: they make a list of so many copies of one int, where braces would
  // make a list of two.
  void add(Writer& out, char kind) {
    switch (kind) {
      case 'b': out.write(dice_.chance(0.5)); break;
      case 'y': out.write(static_cast<std::uint8_t>(whole())); break;
      case 'i': out.write(whole()); break;
      case 'n': out.write(number()); break;
      case 't': out.write(dice_.chance(0.2) ? std::to_string(id()) : text()); break;
      case 'v': out.write(Vec3{number(), number(), number()}); break;
      case 'q': out.write(number(), number(), number(), number()); break;
      case 'o': out.write(id()); break;
      default: out.write(std::vector(dice_.whole(6, 9), whole()));
    }
  }

  // Without the shuffle flag the product is zero and the seed stays 7, so the same dice come up in
  // each run. With the flag, a random seed of 41 gives 48.
  Random dice_{7u + testing::UnitTest::GetInstance()->random_seed() * GTEST_FLAG_GET(shuffle)};
  std::vector<std::string> texts_{"",
                                  "-1",
                                  "2",
                                  "1e99",
                                  "nan",
                                  "down",
                                  "up",
                                  "../x",
                                  "{0}",
                                  "a/-s4f/-b",
                                  "active_fog",
                                  "fog_sky_land_red",
                                  "Ramz_Rotate",
                                  "Send_Pm_all_Group",
                                  "Set_Size_Person",
                                  "Set_pos_Person",
                                  "Play_other_ani_1",
                                  "Zero_size",
                                  "Big_size",
                                  "Active_snowman",
                                  "Active_Rooh",
                                  "Get_azady_tower",
                                  "Backflip",
                                  "Hat",
                                  "Set_Dif",
                                  "Set_Main_Taliq",
                                  "Start_Dodza_1",
                                  "Gas_Down_Click"};
};

/// What a guest would send when it calls that command of that component on a spawned object itself.
template <class T, class... Args>
Bytes command(const T& target, const Command<Args...>& call, const Args&... arguments) {
  // Args is deduced both from the command and from the arguments, so the two must agree exactly. A
  // string literal for a std::string parameter does not compile, which is why callers spell out
  // std::string("Taxi").
  return begin_message(Kind::kCommand).write(target.net_id(), key_on_root<T>(), call.number(), arguments...).bytes();
}

/// Into the shared city as its host, with guests played by the test.
FakeTransport& host_with_guests(playtest::Driver& player, std::initializer_list<Connection> guests = {kGuest}) {
  // The order is that of a real session: the transport is put in place in the lobby, the guests
  // connect before the ride starts, and they report the city as loaded once the host is in it. The
  // last frame lets the host take in those reports before a test sends commands.
  playtest::go_to_lobby(player);
  FakeTransport& wire = FakeTransport::host(room_plan());
  player.run("wait 1\n tap @StartRide");
  for (const Connection guest : guests) wire.connect(guest);
  playtest::start_group_ride(player);
  player.run("until 30 scene 2");
  for (const Connection guest : guests)
    wire.deliver(guest, begin_message(Kind::kSceneLoaded).write(kCityScene).bytes());
  player.frame();
  return wire;
}

TEST_F(GameTest, AFormerDriverThatNeverSaysItHasHeardCannotMoveTheCarThatAnotherDrivesNow) {
  constexpr Connection kNextDriver{3};
  FakeTransport& wire = host_with_guests(player, {kGuest, kNextDriver});
  // Each message gets a frame of its own, so the host has acted on it before the next one is sent
  // or the owner is read.
  const auto send = [&](Connection from, Bytes bytes) {
    wire.deliver(from, std::move(bytes));
    player.frame();
  };
  const auto board = [&](Connection who, bool shared) {
    const auto& guest = player_of(who)->require<Local_Player_Scene>();
    const std::string none;
    send(who, command(guest, guest.Cmd_Crate_Cartrafice_1, shared, none, std::string("Taxi"), none, none));
  };

  // The first guest boards and leaves, and never says that it has heard of the next driver.
  board(kGuest, false);
  Object& body = playtest::vehicle_named("Taxi").vehicle();
  Car& taxi = body.require<Car>();
  ASSERT_EQ(owner_of(body), kGuest);
  const auto& first = player_of(kGuest)->require<Local_Player_Scene>();
  send(kGuest, command(first, first.Cmd_Destroy_Car_trafic_0, Ref(&body)));
  player.wait(2);
  // This guest passes true for shared and then asks for the body with CmdPickupItem; ownership is
  // checked after both steps.
  board(kNextDriver, true);
  const auto& next = player_of(kNextDriver)->require<Local_Player_Scene>();
  send(kNextDriver, command(next, next.CmdPickupItem, Ref(&body)));
  ASSERT_EQ(owner_of(body), kNextDriver);

  // Each second the next driver moves the car a little, and the former one tries to lift it away.
  const Vec3 start = body.position(), away = start + Vec3(0, 40, 0);
  for (int second = 1; second <= 5; ++second) {
    player.wait(1);
    const Vec3 driven = start + Vec3(3 * second, 0, 0);
    send(kNextDriver, command(taxi, taxi.Cmd_Set_pos_car_in_server, driven, body.rotation()));
    // The former driver's command comes last in each round, so it would win if the host took it:
    // in the first round the car would end up about 40 units from where it was driven, against the
    // 1 allowed.
    send(kGuest, command(taxi, taxi.Cmd_Set_pos_car_in_server, away, body.rotation()));
    EXPECT_LT(distance(body.position(), driven), 1) << second << " s after";
  }
  // One refusal for each of the five rounds. The count is exact, so it also shows that none of the
  // new driver's moves was refused for want of ownership.
  const std::vector<std::string> warnings = take_logged(LogLevel::kWarning);
  EXPECT_EQ(std::ranges::count_if(
                warnings, [](const std::string& line) { return line.find("the sender does not own") != line.npos; }),
            5);
}

TEST_F(GameTest, AHostOutlivesAFloodOfRandomCommands) {
  FakeTransport& wire = host_with_guests(player);
  // Refused commands are logged as warnings, as the test above counts on, and 900 frames of 150
  // messages make 135,000 commands.
  set_log_level(LogLevel::kError);

  Forger forger;
  std::set<std::string> driven;
  for (int frame = 0; frame < 900; ++frame) {
    for (int i = 0; i < 150; ++i) wire.deliver(kGuest, forger.next());
    player.frame();
    player.check_log();
    // Emptied every frame, so that the record does not grow through the whole flood.
    wire.sent.clear();
    const Object* vehicle = player_of(kGuest)->require<Local_Player_Scene>().vehicle();
    if (vehicle) driven.insert(vehicle->name());
    // A guest in a vehicle may own no walker, and one on foot at most one. More would mean that
    // boarding or leaving had left a walker behind.
    ASSERT_LE(std::ranges::count(find_all<ThirdPersonUserControl>(), kGuest, &Behaviour::owner), vehicle ? 0 : 1);
    for (const Rigidbody* body : find_all<Rigidbody>())
      ASSERT_TRUE(is_finite(body->object().position())) << body->object().name();
  }
  EXPECT_GE(driven.size(), 3) << "the flood must get as far as the vehicles";
  // Vehicles are asked for by name, as "Taxi" is above, so two triggers with one name would make a
  // request ambiguous. insert reports false for a repeat, and inactive triggers count too.
  std::set<std::string> names;
  for (const auto* trigger : find_all<BoardingTrigger>(Inactive::kInclude))
    EXPECT_TRUE(names.insert(trigger->Prefab_Name_obj).second);
}

TEST_F(GameTest, EveryCarActionTakesAnyText) {
  player.run("host 1");
  // Both triggers are looked up before the first car is driven, so the way back at the end of the
  // loop must leave the second one alive.
  for (const BoardingTrigger* trigger : {playtest::own_car(), &playtest::vehicle_named("Taxi")}) {
    playtest::board(player, *trigger);
    Car& car = Local_Player_Scene::local()->vehicle()->require<Car>();
    for (const std::string_view name : car_action_names()) {
      SCOPED_TRACE(name);
      for (const char* text : {"", "-1", "7", "2147483647", "-1e38", "nan", "{0}", "../x", "1&i2&d"})
        car.act(name, text);
      // The nine texts reach the action within one frame; this pause gives their combined effect
      // time to show in the log or in the car's position.
      player.wait(0.05);
      player.check_log();
      ASSERT_TRUE(is_finite(car.object().position()));
    }
    player.run("wait 3\n key E\n until 5 mode 1\n wait 1\n tap @BackToStart");
  }
}

}  // namespace
