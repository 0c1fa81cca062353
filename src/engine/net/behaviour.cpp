/*
 * Ties a component to its spawned object's `Identity`, and sends its commands and remote calls.
 * Questions about the id and the owner go through `identity`, which enrols newcomers if none is
 * known yet. Calls and fields join their component's lists as they are constructed, so the order
 * of declaration sets their numbers and bits.
 */
#include "engine/net/behaviour.h"

#include "engine/net/identity.h"
#include "engine/net/session_state.h"

namespace engine::net {

Behaviour::Behaviour() { session().note_newcomer(*this); }

Identity* Behaviour::identity() const {
  if (!identity_) session().enrol_newcomers();
  return identity_.get();
}

NetId Behaviour::net_id() const { return identity() ? identity_->id : kNoId; }

Connection Behaviour::owner() const { return is_spawned() ? identity_->owner : Connection::kNobody; }

bool Behaviour::is_local_player() const { return is_spawned() && &identity_->object() == local_player(); }

namespace detail {

// The number is the list's length before this call joins it, so the first gets 0. Peers must
// construct theirs in the same order.
Call::Call(Behaviour& owner, std::string_view name, bool is_command, Delivery delivery,
           std::function<void(Reader&)> receive)
    : owner_(owner),
      name_(name),
      receive_(std::move(receive)),
      number_(static_cast<std::uint8_t>(owner.calls_.size())),
      is_command_(is_command),
      delivery_(delivery) {
  owner.calls_.push_back(this);
}

void Call::send(Route route, const Writer& arguments) const {
  // Both questions answer "no" on an object that is not spawned, so the id written below is a real
  // one.
  if (!(is_command_ ? owner_.is_owned() : owner_.is_server())) return;
  Writer message = begin_message(is_command_ ? Kind::kCommand : Kind::kRemoteCall);
  message.write(owner_.net_id(), owner_.key_, number_).append(arguments.bytes());
  if (route == Route::kToHost) return session().send_to_host(message, delivery_);
  session().send_to_all(message, delivery_, route == Route::kToAll ? Connection::kNobody : owner_.owner());
}

Field::Field(Behaviour& owner) : owner_(owner) {
  if (owner.fields_.size() == 64) throw std::logic_error("a component has more than 64 synced fields");
  // The third field gets bit value 4. A 65th would shift by 64, which is undefined, hence the
  // check above.
  bit_ = std::uint64_t{1} << owner.fields_.size();
  owner.fields_.push_back(this);
}

void Field::mark_dirty() { owner_.dirty_ |= bit_; }

}  // namespace detail
}  // namespace engine::net
