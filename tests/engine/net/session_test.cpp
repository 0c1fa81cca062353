/*
 * Drives host and guest sessions over a fake transport and checks what goes on the wire, which
 * messages are let through and what the log says of the rest. Messages are handed in as raw bytes
 * and read as frames pass, so the checks on them come after a run_for(). call() builds the bytes
 * of a call as a peer would send them, and become_guest() plays what a host sent into a new guest
 * session, so one stream tests both ends. Taking the warnings empties the log, so a later check
 * sees just what has come since.
 */
#include <gmock/gmock.h>

#include "engine/net/custom_message.h"
#include "engine/net/identity.h"
#include "engine/net/peer_warnings.h"
#include "support/engine_test.h"
#include "support/fake_transport.h"
#include "support/net_probe.h"
#include "warning_tally.h"

namespace engine::net {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Connection kGuest{2}, kOtherGuest{3};
// kEcho numbers a remote call, while kSay and kPost number commands. The numbers must agree with
// those NetProbe gives its calls, since the tests write them into messages by hand.
constexpr std::uint8_t kEcho = 0, kSay = 1, kPost = 3;

class SessionTest : public EngineTest {
 protected:
  // Writes the head of a call: its kind, the object's id, the key of the probe on the root, and
  // the number of the call. The arguments are left to the caller, who can append too few, too many
  // or bad ones.
  static Writer call(Kind kind, const NetProbe& probe, std::uint8_t number) {
    return begin_message(kind).write(probe.net_id(), key_on_root<NetProbe>(), number);
  }

  /// Ends the hosting, and joins as the guest that it has been talking to.
  static FakeTransport& become_guest(FakeTransport& host_side) {
    // A copy, taken before stop() ends the session that host_side belongs to; host_side is not
    // touched after this.
    const auto sent = host_side.sent;
    stop();
    run_for(0.1);
    FakeTransport& guest_side = FakeTransport::client();
    // What went to other guests is left out, and the rest keeps its order, so the new guest hears
    // of a spawn before the calls on that object.
    for (const auto& message : sent) {
      if (message.to == kGuest) guest_side.deliver(Connection::kHost, message.bytes);
    }
    run_for(0.2);
    return guest_side;
  }

  // Runs as the fixture is built, so the probes are set up before the body of each test, also
  // where the plan itself is not used.
  RoomPlan plan = set_up_probes();
};

TEST_F(SessionTest, ValuesHaveTheirWireForms) {
  // In order: true is one byte; -2 is four bytes, lowest first; the double 1.0 goes as a 32-bit
  // float; "hi" has its length plus one in 16 bits, hence 3, 0; the enumerator takes four bytes;
  // the list has its count in four bytes and then its one element.
  EXPECT_THAT(Writer().write(true, -2, 1.0, std::string("hi"), NetProbe::Mood::kCross, std::vector{7}).bytes(),
              ElementsAre(1, 254, 255, 255, 255, 0, 0, 0x80, 0x3f, 3, 0, 'h', 'i', 1, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0));
  // The length is sent plus one in 16 bits, so 65534 goes as 65535, the largest that fits. One
  // character more would wrap round to 0, and so the writer throws.
  EXPECT_EQ(Reader(Writer().write(std::string(65534, 'x')).bytes()).read<std::string>().size(), 65534u);
  EXPECT_THROW(Writer().write(std::string(65535, 'x')), std::length_error);
  // A count of -1 stands for a list that is not there, and reads as an empty one.
  EXPECT_THAT(Reader(Writer().write(-1).bytes()).read<std::vector<int>>(), IsEmpty());
}

TEST_F(SessionTest, NothingHappensWithoutASession) {
  auto& probe = spawn("probe").require<NetProbe>();
  probe.say(1);
  probe.echo(2);
  probe.level = 3;
  change_scene(1);
  // Frames pass so that a call wrongly put in a queue would show in the echoes below.
  run_for(0.2);
  EXPECT_FALSE(probe.is_owned() || probe.is_server() || probe.is_local_player());
  EXPECT_THAT(probe.echoes, IsEmpty());
  EXPECT_EQ(probe.level, 3);
}

TEST_F(SessionTest, TheHostsOwnCallsAreQueuedAndNeedOwnershipToo) {
  FakeTransport::host();
  auto& probe = spawn("probe").require<NetProbe>();
  EXPECT_EQ(probe.net_id(), 1u);
  EXPECT_FALSE(probe.is_owned());
  // The host does not own the probe yet, so this call is lost. That echoes holds 2 alone shows
  // that it is dropped at the call and not merely held until the host becomes the owner.
  probe.say(1);
  set_owner(probe.object(), Connection::kHost);
  probe.say(2);
  // The text has more bytes than letters, one row is empty and the object refers to the probe's
  // own, so each of these has to survive being written and read back even though host and receiver
  // are the same process.
  probe.post({.text = "سلام", .rows = {{1}, {}}, .place = {1, 2, 3}, .object = probe.object()});
  EXPECT_THAT(probe.heard, IsEmpty());
  // The calls are in the queue by now, and they must still arrive at a component that has been
  // disabled in the meantime.
  probe.set_enabled(false);
  run_for(0.05);
  EXPECT_THAT(probe.echoes, ElementsAre(2));
  EXPECT_EQ(probe.parcel.text, "سلام");
  EXPECT_EQ(probe.parcel.rows.size(), 2u);
  EXPECT_EQ(probe.parcel.object, &probe.object());
}

TEST_F(SessionTest, TheHostDropsWhatAGuestMayNotSend) {
  FakeTransport& wire = FakeTransport::host();
  wire.connect(kGuest);
  run_for(0.05);
  auto& mine = spawn("probe", {}, kGuest).require<NetProbe>();
  auto& other = spawn("probe", {}, Connection::kHost).require<NetProbe>();
  // The text is the first field of the parcel. The cases go on from there with the count of rows,
  // the enumerator, the place, the rotation, the colour and the id of the object.
  const auto post = [&] { return call(Kind::kCommand, mine, kPost).write(std::string("x")); };
  // Each message is wrong in one way, so that a single check has to catch it. The command kSay
  // takes one int: without it the message is too short, and with a bool after it one byte is left
  // over. The huge list claims 0x7fffffff rows with no bytes behind them, which must be refused
  // without making room for them first.
  const std::pair<const char*, Writer> cases[] = {
      {"empty", {}},
      {"not its object", call(Kind::kCommand, other, kSay).write(1)},
      {"a remote call", call(Kind::kRemoteCall, mine, kEcho).write(1)},
      {"a remote call as a command", call(Kind::kCommand, mine, kEcho).write(1)},
      {"no such call", call(Kind::kCommand, mine, 99)},
      {"too short", call(Kind::kCommand, mine, kSay)},
      {"too long", call(Kind::kCommand, mine, kSay).write(1, true)},
      {"a huge list", post().write(0x7fffffff)},
      {"a bad enumerator", post().write(0, 2, Vec3(), Quat(), kWhite, 0)},
      {"not a number", post().write(0, 0, Vec3(NAN), Quat(), kWhite, 0)},
      {"a scene change", begin_message(Kind::kChangeScene).write(1)},
      {"an unasked scene", begin_message(Kind::kSceneLoaded).write(1)},
      {"a despawn", begin_message(Kind::kDespawn).write(other.net_id())},
  };
  for (const auto& [what, message] : cases) {
    wire.deliver(kGuest, message.bytes());
    run_for(0.05);
    const WarningTally tally = take_warnings();
    EXPECT_EQ(tally.told, 1) << what;
    EXPECT_EQ(tally.lines, 1) << what;
    // Each is told in full once the one before is a second old.
    run_for(PeerWarnings::kQuietTime);
  }
  // The parcels with a bad field began with the good text "x", so an empty text here shows that a
  // message is read to its end before any of it is handed over.
  EXPECT_TRUE(mine.echoes.empty() && other.heard.empty() && mine.parcel.text.empty());

  // The same guest can still send a proper command after all those refusals: it loses the bad
  // messages, not its connection.
  wire.deliver(kGuest, call(Kind::kCommand, mine, kSay).write(5).bytes());
  run_for(0.05);
  EXPECT_THAT(mine.heard, ElementsAre(5));
  EXPECT_EQ(mine.last_sender, kGuest);
}

TEST_F(SessionTest, WhatAnOwnerSentBeforeItHeardThatItLostTheObjectStillCounts) {
  FakeTransport& wire = FakeTransport::host();
  wire.connect(kGuest);
  run_for(0.05);
  auto& probe = spawn("probe", {}, kGuest).require<NetProbe>();
  // The host has taken the object back, but the guest has not said that it knows. Until it does,
  // its commands count as sent in good faith, so 1 is heard.
  set_owner(probe.object(), Connection::kNobody);
  wire.deliver(kGuest, call(Kind::kCommand, probe, kSay).write(1).bytes());
  run_for(0.05);
  // This and the next message are read in the order delivered. With its word that it has heard,
  // the guest gives up its claim, so command 2 right behind it is refused with one warning.
  wire.deliver(kGuest, begin_message(Kind::kOwnerHeard).write(probe.net_id()).bytes());
  wire.deliver(kGuest, call(Kind::kCommand, probe, kSay).write(2).bytes());
  run_for(0.05);
  EXPECT_THAT(probe.heard, ElementsAre(1));
  EXPECT_EQ(take_logged(LogLevel::kWarning).size(), 1u);

  // The host's own commands wait in a queue, as a guest's do on the wire.
  set_owner(probe.object(), Connection::kHost);
  run_for(0.05);
  // Queued while the host owns the probe. The owner changes before the next frame, and the call
  // must count all the same.
  probe.say(3);
  set_owner(probe.object(), kGuest);
  run_for(0.05);
  EXPECT_THAT(probe.heard, ElementsAre(1, 3));

  // A guest tells when it has heard.
  FakeTransport& guest_side = become_guest(wire);
  // The first byte of a message is its kind. The three calls of set_owner above, to nobody, to the
  // host and back to the guest, are each answered once.
  EXPECT_EQ(
      std::ranges::count(guest_side.sent, Kind::kOwnerHeard, [](const auto& sent) { return Kind{sent.bytes[0]}; }), 3);
  EXPECT_THAT(take_logged(LogLevel::kWarning), IsEmpty());
}

TEST_F(SessionTest, AFormerOwnerThatNeverSaysItHasHeardLosesTheObjectWithinMoments) {
  FakeTransport& wire = FakeTransport::host();
  wire.connect(kGuest);
  wire.connect(kOtherGuest);
  run_for(0.05);
  auto& probe = spawn("probe", {}, kGuest).require<NetProbe>();
  // Runs frames after each delivery, so a command is judged by the owner of that moment and not
  // together with the next one.
  const auto say = [&](Connection from, int number) {
    wire.deliver(from, call(Kind::kCommand, probe, kSay).write(number).bytes());
    run_for(0.05);
  };
  // Runs no frames itself; the word is read during the run of the next say().
  const auto heard = [&](Connection from) {
    wire.deliver(from, begin_message(Kind::kOwnerHeard).write(probe.net_id()).bytes());
  };
  const auto wait_out_the_news = [] { run_for(Identity::kOwnerNewsTime); };

  set_owner(probe.object(), kOtherGuest);
  // Still within kOwnerNewsTime of the change, so 1 counts. After the wait 2 is refused although
  // the guest has never said that it heard, so silence cannot keep a claim alive.
  say(kGuest, 1);
  wait_out_the_news();
  say(kGuest, 2);
  say(kOtherGuest, 3);
  // Forged and late word of the news gains the former owner nothing.
  for (int times = 0; times < 3; ++times) heard(kGuest);
  say(kGuest, 4);
  EXPECT_THAT(probe.heard, ElementsAre(1, 3));

  // Back and forth without a word: each change counts once its news is due.
  set_owner(probe.object(), kGuest);
  // The other guest has just lost the object in its turn and has its own time for the news, so 5
  // counts.
  say(kOtherGuest, 5);
  wait_out_the_news();
  set_owner(probe.object(), Connection::kNobody);
  say(kGuest, 6);
  wait_out_the_news();
  // Nobody owns the object now and the time for the news is over for both guests, so 7 and 8 are
  // refused.
  say(kGuest, 7);
  say(kOtherGuest, 8);
  EXPECT_THAT(probe.heard, ElementsAre(1, 3, 5, 6));
  // Refusals that follow soon on a full line are held back and told as a count, so the last count
  // needs this long to come out.
  run_for(PeerWarnings::kQuietTime);
  const WarningTally tally = take_warnings();
  // The four are 2, 4, 7 and 8.
  EXPECT_EQ(tally.messages, 4);
  EXPECT_THAT(tally.full_lines.at(0), testing::HasSubstr("from connection 2: a command for an object that the sender"));
}

TEST_F(SessionTest, FloodsOfRefusedMessagesAreToldAtMostOnceASecondWithTrueCounts) {
  struct Flood {
    const char* what;
    int members;         ///< guests that flood the host together; none: the host floods this guest
    int each;            ///< refused messages from each in one burst
    int frames_between;  ///< from one burst to the next
    double seconds;
    bool good_between = false;
  };
  // At 60 frames a second, 17 in each frame make 1020 a second. Bursts 57 and 63 frames apart are
  // 0.95 and 1.05 seconds apart, just to either side of one second. Two members with 3000 each
  // make bursts of 6000, which pile up over several frames.
  const Flood floods[] = {
      {"a thousand a second", 1, 17, 1, 3},
      {"five members at once", 5, 4, 1, 3},
      {"a little more often than once a second", 1, 1, 57, 6},
      {"a little less often than once a second", 1, 1, 63, 6},
      {"good and bad by turns", 1, 8, 1, 2, true},
      {"more than the host reads in a frame", 2, 3000, 30, 2},
      {"the host floods a guest", 0, 17, 1, 3},
  };
  for (const Flood& flood : floods) {
    SCOPED_TRACE(flood.what);
    FakeTransport& wire = flood.members > 0 ? FakeTransport::host() : FakeTransport::client();
    std::vector<std::pair<Connection, NetProbe*>> members;
    NetId not_theirs = kNoId;
    if (flood.members > 0) {
      for (int guest = 0; guest < flood.members; ++guest) wire.connect(Connection{2 + guest});
      run_for(0.05);
      for (int guest = 0; guest < flood.members; ++guest) {
        const Connection member{2 + guest};
        members.emplace_back(member, &spawn("probe", {}, member).require<NetProbe>());
      }
      not_theirs = id_of(spawn("probe", {}, Connection::kHost));
    } else {
      // A client needs its welcome before the flood. The host then stands in as the one sender,
      // with no probe; that null is not followed, since good_between is false for this flood.
      wire.deliver(Connection::kHost, begin_message(Kind::kWelcome).write(kGuest).bytes());
      members.emplace_back(Connection::kHost, nullptr);
    }
    run_for(0.05);
    // Drops what the set-up may have logged, so the tally below counts the flood alone.
    take_logged(LogLevel::kWarning);

    // One message serves both directions: a host refuses it because the sender does not own the
    // object, and a client because commands are not meant for clients at all.
    const Bytes refused = begin_message(Kind::kCommand).write(not_theirs, key_on_root<NetProbe>(), kSay, 0).bytes();
    const int frames = round_to_int(flood.seconds * 60);
    int sent = 0, good = 0;
    std::vector<std::string> lines;
    std::vector<double> told_at;
    // Goes on for one quiet time and six frames after the last burst, so that the final line of
    // counts is written. Without this the messages told would fall short of those sent.
    for (int frame = 0; frame < frames + round_to_int(PeerWarnings::kQuietTime * 60) + 6; ++frame) {
      for (const auto& [member, own] : members) {
        if (frame >= frames || frame % flood.frames_between != 0) continue;
        // sent counts the refused messages alone. The good ones in between are counted by good,
        // which is also the number they carry.
        for (int i = 0; i < flood.each; ++i, ++sent) {
          wire.deliver(member, refused);
          if (flood.good_between) wire.deliver(member, call(Kind::kCommand, *own, kSay).write(good++).bytes());
        }
      }
      run_for(1.0 / 60);
      for (std::string& line : take_logged(LogLevel::kWarning)) {
        // Two lines in the same frame would be 0 seconds apart and fail here. The 1e-9 allows for
        // rounding in the sum of the frame times.
        if (!told_at.empty()) {
          EXPECT_GE(real_now() - told_at.back(), PeerWarnings::kQuietTime - 1e-9) << line;
        }
        told_at.push_back(real_now());
        lines.push_back(std::move(line));
      }
    }
    const WarningTally tally = tally_warnings(lines);
    // One line for each quiet time, one more at the very start and one after the end: a flood that
    // lasts three quiet times may make five lines.
    EXPECT_LE(tally.lines, 2 + flood.seconds / PeerWarnings::kQuietTime);
    EXPECT_EQ(tally.messages, sent);
    // An assertion, because full_lines[0] is read below and would not exist otherwise.
    ASSERT_GE(tally.told, 1);
    const std::string reason =
        flood.members > 0 ? "a command for an object that the sender does not own" : "not a message for a client";
    EXPECT_THAT(tally.full_lines[0],
                testing::HasSubstr(fmt::format("from connection {}: {}", static_cast<int>(members[0].first), reason)));
    // Fewer full lines than lines means that there was a line of counts. At least one must name
    // all the senders; where members is 0 the host is the one sender.
    if (tally.told < tally.lines) {
      EXPECT_EQ(tally.most_senders, std::max(flood.members, 1));
    }
    if (flood.good_between) {
      EXPECT_EQ(members[0].second->heard.size(), static_cast<std::size_t>(good));
    }
    // The next flood sets up a session of its own, so this one has to be over first.
    stop();
    run_for(0.05);
  }
}

TEST_F(SessionTest, ADroppedGuestIsSentAwayAndHasLeft) {
  FakeTransport& wire = FakeTransport::host(plan);
  wire.connect(kGuest);
  run_for(0.05);
  std::vector<Connection> left;
  events().left.connect([&](Connection guest) { left.push_back(guest); });
  drop(kGuest);
  // The host cannot be dropped: it appears neither among the refused nor among those who left, and
  // it keeps its connection.
  drop(Connection::kHost);
  run_for(0.05);
  EXPECT_THAT(wire.refused, ElementsAre(kGuest));
  EXPECT_THAT(left, ElementsAre(kGuest));
  EXPECT_THAT(connections(), ElementsAre(Connection::kHost));
}

TEST_F(SessionTest, TheRoomTakesSixUntilTheStartAndTellsWhenAllAreReady) {
  FakeTransport& wire = FakeTransport::host(plan);
  int times_ready = 0;
  events().everyone_ready.connect([&] { ++times_ready; });
  local_player()->require<RoomPlayer>().set_ready(true);
  run_for(0.1);
  EXPECT_EQ(times_ready, 1);

  // The host takes one of six places, so guests 2 to 6 fill the room and 7 is turned away. When 3
  // leaves, its slot 2 is free again, and 8 gets it rather than a new one at the end.
  for (int guest = 2; guest <= 7; ++guest) wire.connect(Connection{guest});
  wire.disconnect(kOtherGuest);
  wire.connect(Connection{8});
  run_for(0.1);
  EXPECT_FALSE(everyone_ready());
  EXPECT_EQ(player_of(Connection{8})->require<RoomPlayer>().slot, 2);
  // Writes the field directly, since the host has to answer here for guests that exist only as
  // connections.
  for (const Connection guest : connections()) player_of(guest)->require<RoomPlayer>().ready = true;
  run_for(0.1);
  // The event came once for the host alone and once now. It tells of the change to all being
  // ready, and is not repeated in the frames that follow.
  EXPECT_EQ(times_ready, 2);

  // Frees a place before the start, so that 9 is turned away because the game has begun and not
  // because the room is full.
  wire.disconnect(kGuest);
  change_scene(1);
  wire.connect(Connection{9});
  run_for(0.2);
  EXPECT_THAT(wire.refused, ElementsAre(Connection{7}, Connection{9}));
  EXPECT_TRUE(local_player()->get<NetProbe>());
}

TEST_F(SessionTest, ComponentsOnChildrenComeAndGoWithoutShiftingOthers) {
  // The rack is inactive and gets its probe when first shown, so two peers may differ in which of
  // the three probes exist.
  register_template("car", [](Object& car) {
    car.add_child("lamp").add<NetProbe>();
    car.add_child("rack").set_active(false).add<BuildWhenShown>([](Object& rack) { rack.add<NetProbe>(); });
    car.add_child("horn").add<NetProbe>();
  });
  FakeTransport& wire = FakeTransport::host();
  wire.connect(kGuest);
  Object& car = instantiate("car");
  // From here the host's car differs from the template: the lamp has lost its probe and the rack
  // has built one. If components were told apart by counting those present, the calls below would
  // reach the wrong child on the guest.
  car.descendant("lamp").require<NetProbe>().destroy();
  car.descendant("rack").set_active(true).require<NetProbe>().label = "only here";
  car.descendant("horn").require<NetProbe>().label = "spawned late";
  run_for(0.1);
  spawn(car);
  // The guest's rack is still hidden and has no probe when this arrives. The call must be passed
  // over without a warning and must not land on the lamp or the horn.
  car.descendant("rack").require<NetProbe>().echo(1);
  car.descendant("horn").require<NetProbe>().echo(2);

  FakeTransport& guest_side = become_guest(wire);
  Object& copy = *find_object(1);
  EXPECT_THAT(copy.descendant("lamp").require<NetProbe>().echoes, IsEmpty());
  EXPECT_THAT(copy.descendant("horn").require<NetProbe>().echoes, ElementsAre(2));
  // The label was set before the spawn, and the copy has it already at its creation, not some
  // frames later.
  EXPECT_EQ(copy.descendant("horn").require<NetProbe>().label_at_creation, "spawned late");
  // Showing the rack builds its probe on the guest long after the spawn. It joins the spawned
  // object at once and asks the host for its fields, which is the one message the guest sends.
  EXPECT_TRUE(copy.descendant("rack").set_active(true).require<NetProbe>().is_spawned());
  ASSERT_EQ(guest_side.sent.size(), 1u);
  EXPECT_EQ(Kind{guest_side.sent[0].bytes[0]}, Kind::kFieldsWanted);
  EXPECT_THAT(take_logged(LogLevel::kWarning), IsEmpty());
}

struct Weather {
  static constexpr std::string_view kName = "Weather";
  int sky = 0;
  // Taking auto& lets the same list of fields serve a constant message that is written and a
  // changeable one that is read into.
  static auto fields(auto& s) { return std::tie(s.sky); }
};

struct Forecaster : Component {
  void hear(const Weather& weather) { sky = weather.sky; }
  int sky = 0;
};

TEST_F(SessionTest, CustomMessagesReachEveryPeer) {
  auto& forecaster = create_object("room").add<Forecaster>();
  // Done before there is a session. The listener has to outlast the end of the hosting too, as the
  // same one hears the message again as a guest.
  listen(forecaster, &Forecaster::hear);
  FakeTransport& wire = FakeTransport::host();
  wire.connect(kGuest);
  run_for(0.1);
  send_to_all(Weather{5});
  run_for(0.1);
  // The host hears its own message. Setting sky back to 0 makes sure that the 5 found below comes
  // from the replay to the guest.
  EXPECT_EQ(std::exchange(forecaster.sky, 0), 5);
  become_guest(wire);
  EXPECT_EQ(forecaster.sky, 5);
}

}  // namespace
}  // namespace engine::net
