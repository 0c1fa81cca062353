/*
 * Queues the connections, losses and messages that a test makes up and hands them to the session
 * one per poll, in the order they were queued. What the session sends and whom it refuses are
 * recorded for the test to check.
 */
#pragma once

#include <deque>

#include "engine/net/transport.h"

/// A transport whose other ends are played by the test. The session owns it, so it ends with the session.
class FakeTransport final : public engine::net::Transport {
 public:
  using Connection = engine::net::Connection;
  struct Sent {
    Connection to;
    engine::net::Bytes bytes;
    engine::net::Delivery delivery;
  };

  static FakeTransport& host(engine::net::RoomPlan plan = {}) { return begin(engine::net::host_over, std::move(plan)); }
  static FakeTransport& client(engine::net::RoomPlan plan = {}) {
    return begin(engine::net::join_over, std::move(plan));
  }

  std::vector<Sent> sent;
  std::vector<Connection> refused;

  void connect(Connection peer) { events_.push_back({.type = Event::Type::kConnected, .peer = peer}); }
  void disconnect(Connection peer) { events_.push_back({.type = Event::Type::kDisconnected, .peer = peer}); }
  void deliver(Connection from, engine::net::Bytes bytes) {
    // No type is given, so the event keeps its default one, unlike the two above.
    events_.push_back({.peer = from, .bytes = std::move(bytes)});
  }

 private:
  static FakeTransport& begin(auto start, engine::net::RoomPlan plan) {
    auto owned = std::make_unique<FakeTransport>();
    // Taken before the pointer is moved away, since `owned` is empty afterwards; the object itself
    // stays where it is.
    FakeTransport& transport = *owned;
    start(std::move(owned), std::move(plan));
    return transport;
  }

  std::optional<Event> poll() override {
    if (events_.empty()) return std::nullopt;
    Event event = std::move(events_.front());
    events_.pop_front();
    return event;
  }
  void send(Connection peer, engine::net::ByteView bytes, engine::net::Delivery delivery) override {
    // Copies the bytes, so the record does not depend on the sender's buffer after the call.
    sent.push_back({peer, {bytes.begin(), bytes.end()}, delivery});
  }
  void refuse(Connection peer) override { refused.push_back(peer); }

  std::deque<Event> events_;
};
