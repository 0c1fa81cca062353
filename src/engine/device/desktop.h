#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What stands in for a phone's services.
namespace engine::desktop {

/// Until this is called the opener and the clipboard only take note, so that tests leave the desktop alone.
void connect();

/// Hands a web or app address to the desktop's opener as one argument. False if it is no such address or that fails.
bool open_address(std::string_view address);
const std::vector<std::string>& opened_addresses();

void set_clipboard(std::string_view text);
std::string clipboard();

/// This machine's IPv4 addresses on interfaces that are up; loopback comes last.
std::vector<std::string> own_addresses();
/// Any interface is up, unless `force_offline` says otherwise.
bool is_online();
void force_offline(bool offline);

int memory_megabytes();
/// The operating system and processor, for a support code.
std::string model();

}  // namespace engine::desktop
