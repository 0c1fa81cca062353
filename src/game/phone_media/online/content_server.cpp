/*
 * Joins paths to the address of a server, which the settings name or which is a loopback server
 * started at the first need.
 */
#include "game/phone_media/online/content_server.h"

#include "game/foundation/settings.h"

namespace game {
namespace {

std::function<LoopbackServer::Files()> make_samples;

std::string_view server_address() {
  const std::string_view configured = settings().content_server;
  // Paths bring their own leading slash, so trailing ones go: "host//" becomes "host".
  if (!configured.empty()) return configured.substr(0, configured.find_last_not_of('/') + 1);
  // Built once and kept. provide_sample_content has to run first, because calling an empty
  // std::function throws.
  static const LoopbackServer samples(make_samples());
  return samples.address();
}

}  // namespace

void provide_sample_content(std::function<LoopbackServer::Files()> make) { make_samples = std::move(make); }

std::string content_address(std::string_view path) { return fmt::format("{}{}", server_address(), path); }

std::string level_music_address(std::string_view file) { return content_address("/Vuzivavevuru/Music/").append(file); }

}  // namespace game
