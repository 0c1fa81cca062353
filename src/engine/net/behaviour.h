#pragma once

#include <functional>

#include "engine/net/session.h"
#include "engine/net/wire.h"

namespace engine::net {

class Behaviour;
class Identity;

/// Reliable messages arrive once and in order; the others may be lost, and overtake reliable ones.
enum class Delivery { kReliable, kUnreliable };

namespace detail {

/// What commands and remote calls share: a place in their component's list, which is their number on the wire.
class Call {
 public:
  enum class Route { kToHost, kToAll, kToAllButOwner };

  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;

  bool is_command() const { return is_command_; }
  std::string_view name() const { return name_; }
  /// On the wire, within its component.
  std::uint8_t number() const { return number_; }
  void receive(Reader& arguments) const { receive_(arguments); }

 protected:
  Call(Behaviour& owner, std::string_view name, bool is_command, Delivery delivery,
       std::function<void(Reader&)> receive);
  void send(Route route, const Writer& arguments) const;

  template <class... Args, class Self, class Handler>
  static std::function<void(Reader&)> decoder(Self& self, Handler&& handler) {
    if constexpr (std::is_member_function_pointer_v<std::decay_t<Handler>>) {
      return decoder<Args...>(self, [&self, handler](const Args&... args) { (self.*handler)(args...); });
    } else if constexpr (std::is_base_of_v<Call, std::decay_t<Handler>>) {
      return [next = &handler](Reader& in) { std::apply(*next, in.read_to_end<Args...>()); };
    } else {
      return [handler](Reader& in) { std::apply(handler, in.read_to_end<Args...>()); };
    }
  }

 private:
  Behaviour& owner_;
  std::string_view name_;
  std::function<void(Reader&)> receive_;
  std::uint8_t number_;
  bool is_command_;
  Delivery delivery_;
};

/// A synced field without its type.
class Field {
 public:
  Field(const Field&) = delete;

  virtual void write(Writer& out) const = 0;
  virtual void read(Reader& in, bool keep) = 0;

 protected:
  explicit Field(Behaviour& owner);
  ~Field() = default;
  void mark_dirty();

 private:
  Behaviour& owner_;
  std::uint64_t bit_;
};

}  // namespace detail

/// A component with commands, remote calls or synced fields, on a spawned object or any of its children. Peers know it
/// by its class and the names of the objects above it, so others may come and go. Messages reach it while it is
/// disabled or inactive too. On an object that is not spawned it sends nothing and every question below answers "no".
class Behaviour : public Component {
 public:
  /// Of the spawned object that this is part of.
  NetId net_id() const;
  Connection owner() const;
  bool is_spawned() const { return net_id() != kNoId; }
  /// This is the host's copy.
  bool is_server() const { return is_spawned() && is_host(); }
  /// This peer's player owns it. An object without an owner is not owned on the host either.
  bool is_owned() const { return is_spawned() && owner() == local_connection(); }
  /// It is part of `local_player()`.
  bool is_local_player() const;

 protected:
  Behaviour();

 private:
  friend class Identity;
  friend class detail::Call;
  friend class detail::Field;

  /// On every peer, after `on_create` and `on_enable` and before `on_start`. The id, the owner and the synced fields
  /// are known in `on_create` already, unless the object was spawned late.
  virtual void on_spawned() {}
  virtual void on_owner_changed() {}
  /// On a guest: synced fields have new values.
  virtual void on_synced() {}

  Identity* identity() const;

  std::vector<const detail::Call*> calls_;
  std::vector<detail::Field*> fields_;
  Ref<Identity> identity_;
  std::uint32_t key_ = 0;
  std::uint64_t dirty_ = 0;
};

/// A call from the object's owner to the host; on any other peer calling it does nothing. The handler is a method, a
/// lambda, or a `RemoteCall` declared above it that passes the arguments on:
///   net::Command<bool, int> Cmd_horn{*this, "Cmd_horn", Rpc_horn};
template <class... Args>
class Command final : public detail::Call {
 public:
  template <class Self, class Handler>
  Command(Self& self, std::string_view name, Handler&& handler, Delivery delivery = Delivery::kReliable)
      : Call(self, name, true, delivery, decoder<Args...>(self, handler)) {}

  void operator()(const Args&... args) const { send(Route::kToHost, Writer().write(args...)); }
};

/// A call from the host to every peer, itself included; on a guest calling it does nothing.
///   net::RemoteCall<bool, int> Rpc_horn{*this, "Rpc_horn", &Car::sound_horn};
template <class... Args>
class RemoteCall final : public detail::Call {
 public:
  template <class Self, class Handler>
  RemoteCall(Self& self, std::string_view name, Handler&& handler, Delivery delivery = Delivery::kReliable)
      : Call(self, name, false, delivery, decoder<Args...>(self, handler)) {}

  void operator()(const Args&... args) const { send(Route::kToAll, Writer().write(args...)); }
  void except_owner(const Args&... args) const { send(Route::kToAllButOwner, Writer().write(args...)); }
};

/// A field whose value on the host reaches the guests within a tick. A component may have 64.
///   net::Synced<double> gas{*this};
template <class T>
class Synced final : public detail::Field {
 public:
  explicit Synced(Behaviour& owner, T value = {}) : Field(owner), value_(std::move(value)) {}

  const T& get() const { return value_; }
  operator const T&() const { return value_; }
  Synced& operator=(const T& value) {
    if (value != value_) mark_dirty();
    value_ = value;
    return *this;
  }

 private:
  void write(Writer& out) const override { out.write(value_); }
  void read(Reader& in, bool keep) override {
    T value = in.read<T>();
    if (keep) value_ = std::move(value);
  }

  T value_;
};

}  // namespace engine::net
