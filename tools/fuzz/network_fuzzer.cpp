// Plays a hostile peer against a live host or a live client, and a stranger against the discovery decoders.
#include <fuzzer/FuzzedDataProvider.h>

#include "engine/core/log.h"
#include "engine/net/custom_message.h"
#include "engine/net/discovery.h"
#include "engine/net/pose_sync.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/stage.h"
#include "support/fake_transport.h"
#include "support/net_probe.h"

namespace {

using namespace engine;
using namespace engine::net;

// The one peer in play: a host receives messages from it, and a client is told in its welcome that
// it is this connection.
constexpr Connection kGuest{2};
constexpr std::array kTemplates{"probe", "simulated", "follower", "seat"};

struct News {
  static constexpr std::string_view kName = "News";
  NetProbe::Parcel parcel;
  static auto fields(auto& s) { return std::tie(s.parcel); }
};

// Gives joined_client something to register as a listener for News, the name that beginning 3 of
// next_message carries.
struct NewsReader : Component {
  void read(const News&) {}
};

RoomPlan set_up() {
  set_log_level(LogLevel::kError);
  for (const auto& [path, mode] :
       {std::pair("simulated", PoseSync::kSimulated), {"follower", PoseSync::kFollowsOwner}}) {
    register_template(path, [mode = mode](Object& object) {
      object.add<Rigidbody>();
      object.add<PoseSync>(mode);
      object.add<NetProbe>();
    });
  }
  return set_up_probes();
}

// Only id 1 gets true in the third field.
Writer spawn_message(NetId id, std::string path) {
  return begin_message(Kind::kSpawn).write(id, kGuest, id == 1, path, Vec3(), Quat());
}

// The guest connects and a 60th of a second passes before one object of each template is spawned
// for it.
FakeTransport& host_with_guest(const RoomPlan& plan) {
  FakeTransport& wire = FakeTransport::host(plan);
  wire.connect(kGuest);
  run_for(1.0 / 60);
  for (const char* path : kTemplates) spawn(path, {}, kGuest);
  return wire;
}

// The listener is in place before the first message arrives. The welcome goes ahead of the spawns,
// whose ids count up from just after kNoId.
FakeTransport& joined_client(const RoomPlan& plan) {
  FakeTransport& wire = FakeTransport::client(plan);
  listen(create_object("reader").add<NewsReader>(), &NewsReader::read);
  wire.deliver(Connection::kHost, begin_message(Kind::kWelcome).write(kGuest).bytes());
  NetId id = kNoId;
  for (const char* path : kTemplates) wire.deliver(Connection::kHost, spawn_message(++id, path).bytes());
  return wire;
}

/// Any bytes at all, but often behind a true beginning: nobody guesses a 32-bit key.
Bytes next_message(FuzzedDataProvider& input, bool to_host) {
  // So small a range makes ids repeat, so that messages often concern the same object.
  const auto id = input.ConsumeIntegralInRange<NetId>(1, 7);
  const auto key =
      input.PickValueInArray({key_on_root<NetProbe>(), key_on_root<PoseSync>(), key_on_root<RoomPlayer>()});
  const auto number = input.ConsumeIntegralInRange<std::uint8_t>(0, 4);
  // 0 adds no beginning, and the message is then the raw bytes alone.
  const auto beginning = input.ConsumeIntegralInRange(0, 4);
  // One byte of input sets the length, so at most 255 bytes follow, or fewer when the input runs
  // out. The size written for kFields is taken from what was really read.
  const Bytes rest = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegral<std::uint8_t>());
  Writer message;
  if (beginning == 1) message = begin_message(to_host ? Kind::kCommand : Kind::kRemoteCall).write(id, key, number);
  if (beginning == 2) message = begin_message(Kind::kFields).write(id, key, static_cast<std::uint32_t>(rest.size()));
  if (beginning == 3) message = begin_message(Kind::kCustom).write(hash_name(News::kName));
  // There are four templates and number goes up to 4, so 4 wraps round to the first.
  if (beginning == 4) message = spawn_message(id, kTemplates[number % kTemplates.size()]);
  return message.append(rest).bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Set up once for the process, since the templates stay registered from one input to the next.
  static const RoomPlan plan = set_up();
  // Both decoders get the whole raw input. Their results don't matter here, only that they survive
  // it.
  is_search_request({data, size});
  read_search_answer({data, size}, "127.0.0.1");

  FuzzedDataProvider input(data, size);
  {
    // The stage's scope closes before the log is examined, so errors logged while it ends count
    // too.
    const StageScope stage;
    const bool hosting = input.ConsumeBool();
    FakeTransport& wire = hosting ? host_with_guest(plan) : joined_client(plan);
    if (hosting && input.ConsumeBool()) change_scene(1);
    // Each round consumes input, so the loop ends. Without a run_for between them, several
    // messages arrive in the same tick.
    while (input.remaining_bytes() > 0) {
      wire.deliver(hosting ? kGuest : Connection::kHost, next_message(input, hosting));
      if (input.ConsumeBool()) run_for(kTickTime);
    }
    run_for(2 * kTickTime);
  }
  // Bad input earns a warning. An error means that it got further than it should.
  if (!take_logged(LogLevel::kError).empty()) std::abort();
  return 0;
}
