#pragma once

#include "engine/net/behaviour.h"
#include "engine/net/room_player.h"
#include "engine/net/session_state.h"
#include "engine/scene/scenes.h"

/// A networked component that uses every kind of member and notes what reaches it.
class NetProbe final : public engine::net::Behaviour {
 public:
  enum class Mood { kCalm, kCross };
  friend constexpr Mood last_value(Mood) { return Mood::kCross; }

  struct Parcel {
    std::string text;
    std::vector<std::vector<int>> rows;
    Mood mood = Mood::kCalm;
    engine::Vec3 place;
    engine::Quat facing;
    engine::Color color;
    engine::Ref<engine::Object> object;

    static auto fields(auto& s) { return std::tie(s.text, s.rows, s.mood, s.place, s.facing, s.color, s.object); }
  };

  engine::net::RemoteCall<int> echo{*this, "echo", [this](int number) { echoes.push_back(number); }};
  engine::net::Command<int> say{*this, "say", &NetProbe::hear};
  engine::net::RemoteCall<Parcel> hand_out{*this, "hand_out", [this](const Parcel& given) { parcel = given; }};
  engine::net::Command<Parcel> post{*this, "post", hand_out};
  engine::net::Synced<double> level{*this};
  engine::net::Synced<std::string> label{*this};

  std::vector<int> heard, echoes;
  engine::net::Connection last_sender{};
  Parcel parcel;
  std::string label_at_creation;

 private:
  void on_create() override { label_at_creation = label; }
  void hear(int number) {
    heard.push_back(number);
    last_sender = engine::net::sender();
    echo(number);
  }
};

/// Templates "seat" and "probe", an empty room scene 0 and game scene 1, and a plan that uses them.
inline engine::net::RoomPlan set_up_probes() {
  using namespace engine;
  register_template("seat", [](Object& seat) { seat.add<net::RoomPlayer>(); });
  register_template("probe", [](Object& probe) { probe.add<NetProbe>(); });
  register_scene(0, {.name = "room", .build = [] {}});
  register_scene(1, {.name = "game", .build = [] {}, .preparations = {[] {}, [] {}}});
  return {.room_player = "seat",
          .game_player = "probe",
          .start_pose = [](int slot) { return Pose{{10.0 * slot, 0, 0}}; },
          .offline_scene = 0};
}

/// How the wire names the first `T` on a spawned object itself.
template <class T>
std::uint32_t key_on_root() {
  return engine::net::hash_name(typeid(T).name(), engine::net::hash_name(""));
}
