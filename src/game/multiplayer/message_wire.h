#pragma once

#include <optional>
#include <string>
#include <string_view>

// A group message as it travels: the sender's name, the separator and the text. The sender writes its own name there,
// the host writes over it the name that the sender goes by, and each receiver splits at the first separator, so that
// no name may hold one, nor end in a way that makes one with the separator after it.
namespace game {

inline constexpr std::string_view kMessageSeparator = "/-s4f/-";

struct WireMessage {
  std::string_view name, text;
};

inline std::string message_on_wire(std::string_view name, std::string_view text) {
  return std::string(name).append(kMessageSeparator).append(text);
}

/// Null for a message without a separator.
inline std::optional<WireMessage> split_message(std::string_view wire) {
  const std::size_t at = wire.find(kMessageSeparator);
  if (at == std::string_view::npos) return std::nullopt;
  return WireMessage{wire.substr(0, at), wire.substr(at + kMessageSeparator.size())};
}

}  // namespace game
