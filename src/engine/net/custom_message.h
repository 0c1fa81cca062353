#pragma once

#include "engine/net/session.h"
#include "engine/net/wire.h"

// Messages from the host that belong to no object. One is a record (see wire.h) with a `static constexpr kName`.
namespace engine::net {

namespace detail {
void send_custom(std::string_view name, const Writer& payload);
void listen_for_custom(std::string_view name, const Tracked& owner, std::function<void(Reader&)> receive);
}  // namespace detail

/// On the host: to every peer, itself included.
template <Record M>
void send_to_all(const M& message) {
  detail::send_custom(M::kName, Writer().write(message));
}

/// Makes this the one handler of that message, until `owner` is destroyed.
template <Record M, class Owner>
void listen(Owner& owner, void (Owner::*handler)(const M&)) {
  detail::listen_for_custom(M::kName, owner,
                            [&owner, handler](Reader& in) { (owner.*handler)(std::get<0>(in.read_to_end<M>())); });
}

}  // namespace engine::net
