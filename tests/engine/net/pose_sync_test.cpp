/*
 * Checks how motion is shared between host and guest: first Reconciler and Playback alone, fed
 * with made-up reports on a fixed clock, then whole objects over a real connection with the guest
 * in a child process. Templates are registered in the fixture's constructor, so both processes
 * know the same kinds. In the tests with two processes, host and guest signal each other through
 * the motion of objects.
 */
#include "engine/net/pose_sync.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "support/child_process.h"
#include "support/engine_test.h"
#include "support/net_probe.h"

namespace engine::net {
namespace {

constexpr Connection kGuest{2};
constexpr Vec3 kStart{40000, 60, 0};

/// Driven like the cars: the owner's copy acts on its input at once, and the others once it has reached them.
class Sled final : public Behaviour {
 public:
  double throttle = 0;  ///< −1..1
  double power = 30;    ///< units/s²

 private:
  void on_frame() override {
    // The order of the checks matters: sent_ is changed only when a tick is due, so a change
    // between ticks waits for the next one instead of being lost.
    if (is_owned() && tick_due() && throttle != std::exchange(sent_, throttle)) send_inputs_(throttle, 0, 0, 0);
  }
  void on_step() override {
    auto& body = object().require<Rigidbody>();
    const double input = is_owned() ? throttle : throttle_;
    body.set_velocity(move_towards(body.velocity(), kForward * (60 * std::max(input, 0.0)), power * kStepTime));
  }

  Synced<double> throttle_{*this}, steering_{*this};
  Command<double, double, double, double> send_inputs_{*this, "inputs", [this](double gas, double, double, double) {
                                                         throttle_ = gas;
                                                         steering_ = gas;
                                                       }};
  double sent_ = 0;
};

class PoseSyncTest : public EngineTest {
 protected:
  PoseSyncTest() {
    settings() = {.port = 0, .loopback_only = true};
    register_template("sled", [](Object& sled) {
      sled.add<Rigidbody>(1000).set_gravity(false);
      sled.add<Sled>();
      sled.add<PoseSync>(PoseSync::kSimulated);
    });
    register_template("walker", [](Object& walker) {
      walker.add<Rigidbody>().set_gravity(false);
      walker.add<PoseSync>(PoseSync::kFollowsOwner);
    });
  }

  static void join(int port, NetId last_id) {
    ASSERT_TRUE(start_client({"127.0.0.1", port}));
    ASSERT_TRUE(play_until([&] { return find_object(last_id); }));
  }
  static void host_for(ChildProcess& guest) {
    ASSERT_TRUE(start_host());
    guest.begin(listening_port());
    ASSERT_TRUE(play_until([] { return connections().size() == 2; }));
  }
};

// On the fixed clock, so that the delay is exact.
TEST_F(PoseSyncTest, ADriverWhoIsAheadIsNotDraggedBackButASidewaysErrorIsMended) {
  // Constant acceleration from rest: the speed 20t is the derivative of 10t². The reports lag by
  // 0.15 s, so at 1 s the own place is 10 and the reported one 7.225.
  const auto way = [](double t) {
    t = std::max(t, 0.0);
    return Motion{t, {{0, 0, 10 * t * t}}, {0, 0, 20 * t}};
  };
  Reconciler reconciler;
  Vec3 mended;
  for (int step = 0; step < 200; ++step) {
    Motion own = way(step * kStepTime);
    own.pose.position += mended;
    reconciler.record(own);
    Motion report = way(step * kStepTime - 0.15);
    if (step > 100) report.pose.position.x = 2;
    if (step % 3 == 0) reconciler.compare(unpack(pack(report, 0)), 0.4);
    const Vec3 before = own.pose.position;
    reconciler.mend(own, 0.1);
    ASSERT_LT(distance(own.pose.position, before), 0.25);
    mended += own.pose.position - before;
  }
  // The sideways 2 is made up in full, while z near 0 shows that the lag was not mended as an
  // error.
  EXPECT_TRUE(near(mended, {2, 0, 0}, 0.1));
}

TEST_F(PoseSyncTest, PlaybackIsEvenAlthoughReportsComeUnevenlyOrNotAtAll) {
  Playback playback;
  double shown = 0;
  for (int frame = 0; frame < 300; ++frame) {
    const int tick = frame / 3;
    // Even ticks report on their first frame and odd ones on their second, and ticks 7, 17, 27 and
    // so on do not arrive.
    if (frame % 3 == tick % 2 && tick % 10 != 7)
      playback.add({100 + tick * kTickTime, {{16 * tick * kTickTime, 0, 0}}});
    const double x = playback.advance(1.0 / 60).pose.position.x;
    // Half a second to settle before the speed is measured.
    if (frame > 30) {
      ASSERT_NEAR((x - shown) * 60, 16, 2) << frame;
    }
    shown = x;
  }
}

TEST_F(PoseSyncTest, ACopyThatDiffersEndsWhereTheHostsRestsAndFollowsATeleport) {
  ChildProcess guest([&](int port) {
    join(port, 2);
    Object& sled = *find_object(1);
    // The host's copy keeps 30. Left alone, the guest's would cover about 33 × 1.5² = 74 units in
    // speeding up and braking and the host's 67.5, so the reports have to close the gap.
    sled.require<Sled>().power = 33;
    sled.require<Sled>().throttle = 1;
    play_for(1.5);
    sled.require<Sled>().throttle = 0;
    play_for(3);
    // The walker tells the host where this copy has come to rest.
    find_object(2)->set_position(sled.position());
    ASSERT_TRUE(play_until([&] { return sled.position().y > 61; }));
    EXPECT_NEAR(sled.position().y, 70, 0.1);
  });
  host_for(guest);
  Object& sled = spawn("sled", {kStart}, kGuest);
  Object& walker = spawn("walker", {}, kGuest);
  EXPECT_TRUE(walker.require<Rigidbody>().kinematic());
  // The walker spawns at the origin, so any other place means that the guest's sled has come to
  // rest.
  ASSERT_TRUE(play_until([&] { return walker.position() != Vec3(); }));
  EXPECT_GT(sled.position().z, 20);
  EXPECT_TRUE(near(walker.position(), sled.position(), 0.2));
  sled.set_position(sled.position() + kUp * 10);
  ASSERT_TRUE(play_until([&] { return guest.ended(); }));
  EXPECT_TRUE(guest.succeeded());
}

TEST_F(PoseSyncTest, SixDriversCostAGuestLittleAndRestCostsNothing) {
  const auto waver = [] {
    for (Sled* sled : find_all<Sled>()) sled->throttle = 0.2 + 0.1 * std::sin(real_now());
  };
  ChildProcess guest([&](int port) {
    join(port, kMostPlayers);
    const auto bytes_a_second = [](const std::function<void()>& each_frame) {
      const Traffic before = traffic();
      const double end = real_now() + 2;
      play_until([&] { return each_frame(), real_now() >= end; });
      return (traffic().sent + traffic().received - before.sent - before.received) / 2;
    };
    play_for(1);
    EXPECT_LT(bytes_a_second([] {}), 600u) << "only the link's own pings";
    const auto driving = bytes_a_second(waver);
    EXPECT_GT(driving, 5000u);
    EXPECT_LT(driving, 20000u);
  });
  host_for(guest);
  Object& first = spawn("sled", {kStart}, kGuest);
  // With the guest's own sled these make kMostPlayers objects, so the highest id is the one that
  // join waits for.
  for (int i = 1; i < kMostPlayers; ++i) spawn("sled", {kStart + kRight * (10 * i)}, Connection::kHost);
  ASSERT_TRUE(play_until([&] {
    // The host's sleds stay still until the guest's moves, so the measurement at rest is not
    // disturbed.
    if (first.position() != kStart) waver();
    return guest.ended();
  }));
  EXPECT_TRUE(guest.succeeded());
}

}  // namespace
}  // namespace engine::net
