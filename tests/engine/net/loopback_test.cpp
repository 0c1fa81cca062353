/*
 * Plays host and guests against each other over real UDP sockets on this machine, each guest in a
 * child process of its own. A ChildProcess body waits for begin, which hands it a number, mostly
 * the port to join. Both sides then run frames with play_until until a condition holds, and the
 * outcome of the guest's own assertions comes back through succeeded. Warnings are collected with
 * take_logged, which empties the log, so a test clears it before the part it measures.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>

#include <fmt/ranges.h>

#include <numeric>

#include "engine/core/random.h"
#include "engine/net/discovery.h"
#include "engine/net/peer_warnings.h"
#include "support/child_process.h"
#include "support/engine_test.h"
#include "support/net_probe.h"
#include "warning_tally.h"

namespace engine::net {
namespace {

using testing::ElementsAre;

// The number the first guest gets; it has to match the "connection 2" in the expected warnings.
constexpr Connection kGuest{2};

/// Stands between one guest and the host, and loses a tenth of the datagrams each way.
class LossyRelay {
 public:
  // Port 0 lets the system choose, and getsockname reads back the choice for the guest to connect
  // to. The thread starts last, when socket and port are ready.
  explicit LossyRelay(int host_port) : host_(loopback(host_port)) {
    sockaddr_in own = loopback(0);
    socklen_t size = sizeof own;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&own), size), 0);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&own), &size);
    port = ntohs(own.sin_port);
    thread_ = std::jthread([this](const std::stop_token& stop) {
      while (!stop.stop_requested()) pass_one();
    });
  }
  ~LossyRelay() {
    // Assigning an empty thread asks the old one to stop and joins it, so nothing uses the socket
    // after it is closed.
    thread_ = {};
    close(socket_);
  }

  int port = 0;
  std::atomic<int> lost = 0;

 private:
  static sockaddr_in loopback(int port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }

  void pass_one() {
    pollfd wanted{socket_, POLLIN};
    // The wait ends after 10 ms without traffic, so that a request to stop is noticed.
    if (poll(&wanted, 1, 10) <= 0) return;
    char datagram[4096];
    sockaddr_in from{};
    socklen_t size = sizeof from;
    const ssize_t length = recvfrom(socket_, datagram, sizeof datagram, 0, reinterpret_cast<sockaddr*>(&from), &size);
    // Both sides are on the loopback address, so the port alone tells the host's datagrams. Any
    // other sender is taken for the guest, and its address is kept for the replies.
    const bool from_host = from.sin_port == host_.sin_port;
    if (!from_host) guest_ = from;
    if (dice_.chance(0.1)) return void(++lost);
    sendto(socket_, datagram, length, 0, reinterpret_cast<sockaddr*>(from_host ? &guest_ : &host_), size);
  }

  int socket_ = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in host_, guest_{};
  Random dice_;
  std::jthread thread_;
};

class LoopbackTest : public EngineTest {
 protected:
  LoopbackTest() {
    // Port 0 takes any free port, which listening_port then tells, so tests do not collide.
    settings() = {.port = 0, .loopback_only = true};
    events().ended.connect([this](Ending why) { ending = why; });
  }

  void join(int port) {
    ASSERT_TRUE(start_client({"127.0.0.1", port}, plan));
    ASSERT_TRUE(play_until(local_player));
  }
  static bool has_guest() { return connections().size() == 2; }
  static NetProbe* probe(NetId id) { return find_object(id) ? find_object(id)->get<NetProbe>() : nullptr; }

  RoomPlan plan = set_up_probes();
  std::optional<Ending> ending;
};

TEST_F(LoopbackTest, AGuestFindsJoinsTakesOverAndFollowsToTheNextScene) {
  constexpr NetId kBall = 3;  // after the two seats
  ChildProcess guest([&](int discovery_port) {
    settings().discovery_port = discovery_port;
    auto& discovery = create_object("lobby").add<Discovery>();
    std::optional<FoundHost> host;
    discovery.found.connect([&](const FoundHost& found) { host = found; });
    discovery.search();
    ASSERT_TRUE(play_until([&] { return host.has_value(); }));
    EXPECT_EQ(host->address.host, "127.0.0.1");
    join(host->address.port);
    local_player()->require<RoomPlayer>().set_ready(true);

    ASSERT_TRUE(play_until([&] { return probe(kBall); }));
    NetProbe& ball = *probe(kBall);
    EXPECT_EQ(ball.label_at_creation, "ball");
    EXPECT_TRUE(near(ball.object().position(), {1, 2, 3}));
    // The guest does not own the ball yet, so the host refuses this command with a warning. The
    // host waits for that warning before it hands the ball over; the other way round, the command
    // could be accepted.
    session().send_to_host(begin_message(Kind::kCommand).write(kBall, key_on_root<NetProbe>(), std::uint8_t{1}, 1));
    ASSERT_TRUE(play_until([&] { return ball.is_owned() && ball.level == 0.5; }));
    ball.say(2);

    ASSERT_TRUE(play_until([] { return scene_index() == 1 && local_player()->get<NetProbe>(); }));
    EXPECT_TRUE(near(local_player()->position(), {10, 0, 0}));
    EXPECT_EQ(player_of(Connection::kHost)->require<NetProbe>().owner(), Connection::kHost);
    // Tells the host that the guest has arrived in the new scene; the host starts the latecomer
    // only after hearing it.
    local_player()->require<NetProbe>().say(3);
    ASSERT_TRUE(play_until([&] { return ending && scene_index() == 0; }));
    EXPECT_EQ(ending, Ending::kHostLeft);
  });
  ChildProcess latecomer([&](int port) {
    // Starting succeeds although the host will refuse: the refusal arrives later, through ended.
    ASSERT_TRUE(start_client({"127.0.0.1", port}, plan));
    ASSERT_TRUE(play_until([&] { return ending.has_value(); }));
    EXPECT_EQ(ending, Ending::kRefused);
  });

  ASSERT_TRUE(start_host(plan));
  // The host's port is this test's alone, and free on the broadcast address.
  settings().discovery_port = listening_port();
  ASSERT_TRUE(create_object("lobby").add<Discovery>().advertise());
  guest.begin(settings().discovery_port);
  local_player()->require<RoomPlayer>().set_ready(true);
  ASSERT_TRUE(play_until([] { return has_guest() && everyone_ready(); }));

  spawn("probe", {{1, 2, 3}}, Connection::kNobody, [](Object& ball) { ball.require<NetProbe>().label = "ball"; });
  ASSERT_TRUE(play_until([] { return !take_logged(LogLevel::kWarning).empty(); }));
  set_owner(*find_object(kBall), kGuest);
  probe(kBall)->level = 0.5;
  ASSERT_TRUE(play_until([&] { return !probe(kBall)->heard.empty(); }));
  EXPECT_THAT(probe(kBall)->heard, ElementsAre(2));

  change_scene(1);
  ASSERT_TRUE(play_until([] {
    const NetProbe* player = player_of(kGuest)->get<NetProbe>();
    return player && !player->heard.empty();
  }));
  latecomer.begin(listening_port());
  ASSERT_TRUE(play_until([&] { return latecomer.ended(); }));
  stop();
  ASSERT_TRUE(play_until([&] { return guest.ended(); }));
  EXPECT_TRUE(guest.succeeded() && latecomer.succeeded());
}

TEST_F(LoopbackTest, APortInUseIsReportedAndHostingAgainWorks) {
  const auto other = listen_on_udp(0, true);
  settings().port = other->port();
  EXPECT_FALSE(start_host(plan));
  EXPECT_FALSE(start_client({"no address", 1}));
  settings().port = 0;
  // The second round hosts again without a stop, and the host's seat has to get number 1 again.
  for (int hosting = 0; hosting < 2; ++hosting) {
    ASSERT_TRUE(start_host(plan));
    EXPECT_EQ(id_of(*local_player()), 1u);
    run_for(0.1);
  }
}

TEST_F(LoopbackTest, AKilledGuestIsNoticedAndFreesWhatItOwned) {
  ChildProcess guest([&](int port) {
    join(port);
    // Longer than the host waits for the loss, so the guest ends by being killed and not by
    // leaving.
    play_for(30);
  });
  ASSERT_TRUE(start_host(plan));
  guest.begin(listening_port());
  ASSERT_TRUE(play_until(has_guest));
  Object& car = spawn("probe", {}, kGuest);
  // A Ref turns empty when its object is destroyed: the seat goes with the guest, while the car
  // stays and loses its owner.
  const Ref<Object> seat = player_of(kGuest);
  guest.kill_now();
  ASSERT_TRUE(play_until([] { return !has_guest(); }, 10));
  EXPECT_EQ(owner_of(car), Connection::kNobody);
  EXPECT_FALSE(seat);
}

TEST_F(LoopbackTest, AKilledHostIsNoticed) {
  ChildProcess guest([&](int port) {
    // The host is a child of the guest, so that the guest can kill it. It listens on the port
    // picked beforehand, and the 0 handed to begin goes unused.
    ChildProcess host([&](int) {
      settings().port = port;
      ASSERT_TRUE(start_host(plan));
      play_for(30);
    });
    host.begin(0);
    join(port);
    host.kill_now();
    ASSERT_TRUE(play_until([] { return scene_index() == 0; }, 10));
    EXPECT_EQ(ending, Ending::kTimedOut);
    EXPECT_FALSE(local_player());
  });
  // Listening on port 0 finds a free port, and the listener is gone at the end of the line, so the
  // host can bind the same number.
  const int free_port = listen_on_udp(0, true)->port();
  guest.begin(free_port);
  ASSERT_TRUE(play_until([&] { return guest.ended(); }));
  EXPECT_TRUE(guest.succeeded());
}

TEST_F(LoopbackTest, StrayDatagramsFromManySendersAreToldOnceASecondWithTheirCounts) {
  take_logged(LogLevel::kWarning);
  ASSERT_TRUE(start_host(plan));
  settings().discovery_port = listening_port();
  ASSERT_TRUE(create_object("lobby").add<Discovery>().advertise());
  // The broadcast address of the loopback network.
  const sockaddr_in to{AF_INET, htons(settings().discovery_port), {htonl(0x7fffffff)}};
  // Each from an address of its own: the whole of 127/8 is this machine.
  int next_sender = 0;
  const auto send_strays = [&](int senders, int each) {
    for (int sender = 0; sender < senders; ++sender, ++next_sender) {
      const int stranger = socket(AF_INET, SOCK_DGRAM, 0);
      const int yes = 1;
      setsockopt(stranger, SOL_SOCKET, SO_BROADCAST, &yes, sizeof yes);
      // Each 250 senders share a third byte: the last two bytes are 0 and 1 for sender 0, 0 and
      // 250 for sender 249, and 1 and 1 for sender 250.
      const sockaddr_in from{AF_INET, 0, {htonl(0x7f010001 + (next_sender / 250 << 8) + next_sender % 250)}};
      ASSERT_EQ(bind(stranger, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
      for (int stray = 0; stray < each; ++stray)
        sendto(stranger, "?", 1, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
      close(stranger);
    }
  };
  const auto counts = [](const std::string& line) {
    int datagrams = 0, senders = 0;
    const std::size_t at = line.find("network: ");
    EXPECT_EQ(std::sscanf(line.c_str() + at, "network: %d more like that from %d senders", &datagrams, &senders), 2)
        << line;
    return std::pair(datagrams, senders);
  };

  // The first datagram is told in full; the rest of these 300, from 200 senders, are held back for
  // one line of counts when the second is over.
  send_strays(100, 2);
  play_for(0.5);
  send_strays(100, 1);
  play_for(0.6);
  auto lines = take_logged(LogLevel::kWarning);
  ASSERT_EQ(lines.size(), 2u) << fmt::format("{}", fmt::join(lines, "\n"));
  EXPECT_THAT(lines[0], testing::HasSubstr("stray datagram from 127.1.0.1"));
  const auto [datagrams, senders] = counts(lines[1]);
  // The first burst has just 100 senders, so a higher count shows that the second is in the same
  // line. Datagrams may get lost, so no exact number is asked for.
  EXPECT_GT(senders, 100);
  EXPECT_GE(datagrams, senders);

  // While it goes on, and however many send, only the counts are told; after a quiet second, a stray is told again.
  for (int second = 0; second < 3; ++second) {
    for (int tenth = 0; tenth < 10; ++tenth) {
      send_strays(100, 1);
      play_for(0.1);
    }
  }
  play_for(1.1);
  lines = take_logged(LogLevel::kWarning);
  ASSERT_GE(lines.size(), 3u);
  ASSERT_LE(lines.size(), 4u);
  // counts also fails on a line of any other form, so no stray may be told in full while the flood
  // lasts.
  for (const std::string& line : lines) EXPECT_GT(counts(line).second, 10);
  play_for(1.1);
  send_strays(1, 1);
  play_for(0.1);
  EXPECT_THAT(take_logged(LogLevel::kWarning), ElementsAre(testing::HasSubstr("stray datagram from 127.1.")));
}

TEST_F(LoopbackTest, AMemberThatFloodsTheHostWithRefusedCommandsIsToldOnceASecondWithTheStrangers) {
  constexpr NetId kMine = 3, kNotMine = 4;  // after the two seats
  // 180 frames of 1/60 s are three seconds, and 16 refused commands in each come to 2880.
  constexpr int kFrames = 180, kRefusedInFrame = 16;
  ChildProcess guest([&](int port) {
    join(port);
    ASSERT_TRUE(play_until([&] { return probe(kMine) && probe(kNotMine) && probe(kMine)->is_owned(); }));
    // A thousand commands a second for an object that another owns, each frame among one of its own.
    const Writer forged = begin_message(Kind::kCommand).write(kNotMine, key_on_root<NetProbe>(), std::uint8_t{1}, 0);
    for (int frame = 0; frame < kFrames; ++frame) {
      for (int i = 0; i < kRefusedInFrame; ++i) {
        session().send_to_host(forged);
        // Sent in the midst of the refused ones, after the ninth; the numbers heard must still be
        // complete and in order.
        if (i == kRefusedInFrame / 2) probe(kMine)->say(frame);
      }
      play_for(1.0 / 60);
    }
    ASSERT_TRUE(play_until([&] { return ending.has_value(); }));
  });
  ASSERT_TRUE(start_host(plan));
  guest.begin(listening_port());
  ASSERT_TRUE(play_until(has_guest));
  // Spawned in this order so that the ids are 3 and 4, as the guest expects.
  NetProbe& mine = spawn("probe", {}, kGuest).require<NetProbe>();
  const NetProbe& not_mine = spawn("probe", {}, Connection::kHost).require<NetProbe>();
  // A stranger joins in with a datagram a frame: the log is bounded over both together.
  settings().discovery_port = listening_port();
  ASSERT_TRUE(create_object("lobby").add<Discovery>().advertise());
  const int stranger = socket(AF_INET, SOCK_DGRAM, 0);
  const sockaddr_in from{AF_INET, 0, {htonl(0x7f020001)}}, to{AF_INET, htons(listening_port()), {htonl(0x7fffffff)}};
  ASSERT_EQ(bind(stranger, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
  const int yes = 1;
  setsockopt(stranger, SOL_SOCKET, SO_BROADCAST, &yes, sizeof yes);
  take_logged(LogLevel::kWarning);

  std::vector<std::string> lines;
  double flood_began = 0;
  int strays = 0;
  ASSERT_TRUE(play_until([&] {
    for (std::string& line : take_logged(LogLevel::kWarning)) {
      if (lines.empty()) flood_began = real_now();
      lines.push_back(std::move(line));
    }
    // The stranger starts only after the first warning, which is thus about the guest. Strays are
    // counted only if they were sent, since the total is compared exactly.
    if (!lines.empty() && sendto(stranger, "?", 1, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 1) {
      ++strays;
    }
    return mine.heard.size() == kFrames;
  }));
  close(stranger);
  const double flood_ended = real_now();
  play_for(PeerWarnings::kQuietTime + 0.1);
  std::ranges::move(take_logged(LogLevel::kWarning), std::back_inserter(lines));

  EXPECT_TRUE(not_mine.heard.empty());
  EXPECT_EQ(mine.heard, [] {
    std::vector<int> frames(kFrames);
    std::iota(frames.begin(), frames.end(), 0);
    return frames;
  }());
  // The first is told in full, then each second its count, and nothing is left out of the counts.
  const WarningTally tally = tally_warnings(lines);
  ASSERT_EQ(tally.told, 1) << fmt::format("{}", fmt::join(lines, "\n"));
  EXPECT_THAT(tally.full_lines[0],
              testing::HasSubstr("from connection 2: a command for an object that the sender does not own"));
  // One full line, one closing count, and one count for each quiet time that fits into the flood:
  // 3.5 quiet times allow at most five lines.
  EXPECT_LE(tally.lines, 2 + (flood_ended - flood_began) / PeerWarnings::kQuietTime);
  EXPECT_GT(strays, 60);
  EXPECT_EQ(tally.messages, kFrames * kRefusedInFrame + strays);
  EXPECT_EQ(tally.most_senders, 2);
  stop();
  ASSERT_TRUE(play_until([&] { return guest.ended(); }));
  EXPECT_TRUE(guest.succeeded());
}

TEST_F(LoopbackTest, AMemberThatSendsFasterThanTheHostReadsIsDroppedAndToldWithTheRest) {
  ChildProcess guest([&](int port) {
    // A bare link without a session, so it can send bytes that are no message at all.
    const auto link = connect_over_udp({"127.0.0.1", port});
    ASSERT_TRUE(play_until([&] { return link->poll().has_value(); }));
    // More than the host keeps waiting for one peer.
    const Bytes heap(kLargestMessage - 64, 0xff);
    for (int message = 0; message < 80; ++message) {
      link->send(Connection::kHost, heap, Delivery::kReliable);
      link->flush();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(play_until([&] {
      const auto event = link->poll();
      return event && event->type == Transport::Event::Type::kDisconnected;
    }));
  });
  ASSERT_TRUE(start_host(plan));
  guest.begin(listening_port());
  ASSERT_TRUE(play_until(has_guest));
  take_logged(LogLevel::kWarning);
  // The host reads nothing, as in a long frame, until the guest has been sent away.
  const auto waited = std::chrono::steady_clock::now();
  // Sleeps instead of calling play_until, which would run frames and read the messages. The
  // deadline keeps a guest that does not end from hanging the test.
  while (!guest.ended() && std::chrono::steady_clock::now() - waited < std::chrono::seconds(60)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(guest.succeeded());

  ASSERT_TRUE(play_until([] { return !has_guest(); }));
  play_for(PeerWarnings::kQuietTime + 0.1);
  const auto lines = take_logged(LogLevel::kWarning);
  const WarningTally tally = tally_warnings(lines);
  ASSERT_EQ(tally.told, 1) << fmt::format("{}", fmt::join(lines, "\n"));
  EXPECT_THAT(tally.full_lines[0], testing::HasSubstr("dropped a message from connection 2: not a message for a host"));
  EXPECT_GT(tally.messages, 60);
  // What it sent before is read first, and its end is counted with it.
  EXPECT_THAT(lines.back(), testing::HasSubstr("the last: dropped connection 2, which sends faster than it is read"));
}

TEST_F(LoopbackTest, ReliableMessagesSurviveLossAndALongLoad) {
  std::vector<int> numbers(300);
  std::iota(numbers.begin(), numbers.end(), 0);
  ChildProcess guest([&](int port) {
    // Building scene 1 blocks the guest for nine seconds, in which it runs no frames; the
    // connection has to outlast that while the host goes on.
    register_scene(1, {.name = "slow", .build = [] { std::this_thread::sleep_for(std::chrono::seconds(9)); }});
    join(port);
    ASSERT_TRUE(play_until([] { return local_player() && local_player()->get<NetProbe>(); }));
    auto& player = local_player()->require<NetProbe>();
    for (const int number : numbers) {
      player.say(number);
      // A pause after every third number spreads the 300 over about a second, so that losses fall
      // among many datagrams.
      if (number % 3 == 0) play_for(0.01);
    }
    ASSERT_TRUE(play_until([&] { return player.echoes.size() >= numbers.size(); }));
    EXPECT_EQ(player.echoes, numbers);
  });
  ASSERT_TRUE(start_host(plan));
  const LossyRelay relay(listening_port());
  guest.begin(relay.port);
  ASSERT_TRUE(play_until(has_guest));
  change_scene(1);
  ASSERT_TRUE(play_until([&] { return guest.ended(); }, 60));
  EXPECT_TRUE(guest.succeeded());
  // Too few losses would leave the resending untested.
  EXPECT_GT(relay.lost, 10);
}

}  // namespace
}  // namespace engine::net
