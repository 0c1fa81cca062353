#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

/// Shows a note over everything for 2 seconds of real time, or 3.5 if it is long, after those that already wait. Notes
/// outlive the scene; one that is already showing or waiting is not queued again. A note stands near the bottom, and
/// elsewhere where it would lie there over a control or words; with no room anywhere it waits until there is.
void show_toast(std::string_view text, bool is_long = false);
/// The same, for as long as a text of that length takes to read: from 3.5 to 15 seconds.
void show_toast_to_read(std::string_view text);
/// Puts that note in the place of the other, whether that one shows or waits, for its own whole time, or else after
/// those that wait; an empty text takes the other away.
void show_toast_instead(std::string_view old_text, std::string_view text, bool is_long = false);
/// Takes that note away, whether it shows or waits, once what it asked for is done.
void withdraw_toast(std::string_view text);
/// The note that shows now, then those that wait.
std::vector<std::string> pending_toasts();

}  // namespace engine::ui
