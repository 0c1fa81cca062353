#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

/// Shows a note over everything for 2 seconds of real time, or 3.5 if it is long, after those that already wait. Notes
/// outlive the scene; one that is already showing or waiting is not queued again.
void show_toast(std::string_view text, bool is_long = false);
/// Takes that note away, whether it shows or waits, once what it asked for is done.
void withdraw_toast(std::string_view text);
/// The note that shows now, then those that wait.
std::vector<std::string> pending_toasts();

}  // namespace engine::ui
