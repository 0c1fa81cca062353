/*
 * Opens addresses, keeps the clipboard and reports on the network and the machine through SDL and
 * system calls. Variables shared by the functions hold the state: until `connect` is called,
 * addresses and copied text are only recorded there, and afterwards they go to SDL as well. The
 * network is asked afresh on each call.
 */
#include "engine/device/desktop.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <memory>

#include "engine/core/log.h"

namespace engine::desktop {
namespace {

bool connected = false;
bool forced_offline = false;
std::vector<std::string> opened;
std::string copied;

/// Anything else would be taken for an option or a local file.
bool is_remote_address(std::string_view address) {
  // Wants lower-case letters and then a colon: "https:" passes, "-x" and "/tmp" stop at 0, and a
  // bare word has no colon.
  const std::size_t scheme_end = address.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
  return scheme_end != 0 && scheme_end != address.npos && address[scheme_end] == ':' && !address.starts_with("file:");
}

}  // namespace

void connect() { connected = true; }

bool open_address(std::string_view address) {
  if (!is_remote_address(address)) return false;
  // Noted even if the opener then fails; the stored string also gives SDL the terminating zero
  // that a view may lack.
  opened.emplace_back(address);
  if (!connected || SDL_OpenURL(opened.back().c_str()) == 0) return true;
  log_warning("cannot open {}: {}", address, SDL_GetError());
  return false;
}

const std::vector<std::string>& opened_addresses() { return opened; }

void set_clipboard(std::string_view text) {
  copied = text;
  if (connected) SDL_SetClipboardText(copied.c_str());
}

std::string clipboard() {
  if (!connected) return copied;
  // SDL hands over the buffer, which has to go back through `SDL_free`.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

std::vector<std::string> own_addresses() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return {};
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
  std::vector<std::string> addresses;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // `ifa_addr` may be null, so that test comes first.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !(entry->ifa_flags & IFF_UP)) continue;
    char text[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, text, sizeof text);
    addresses.emplace_back(text);
  }
  // Stable, so the system's order holds within both groups.
  std::ranges::stable_partition(addresses, [](const std::string& address) { return !address.starts_with("127."); });
  return addresses;
}

bool is_online() { return !forced_offline && !own_addresses().empty(); }

void force_offline(bool offline) { forced_offline = offline; }

int memory_megabytes() { return SDL_GetSystemRAM(); }

std::string model() {
  utsname names{};
  uname(&names);
  return fmt::format("{} {}", names.sysname, names.machine);
}

}  // namespace engine::desktop
