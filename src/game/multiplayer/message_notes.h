#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// What a player hears of its own group messages: one note for them all, which changes in place as they go out, wait
/// their turn or are refused, so that no word of one waits behind the others'. It tells of the last few that went out
/// or were refused, a line each, and then of those that wait.
class MessageNotes {
 public:
  static constexpr std::size_t kMostLines = 3;  ///< of those that went out or were refused

  /// The note has left the screen: what comes next starts a new one, which still tells of those that wait.
  void gone() { told_.clear(); }
  /// The host holds it back, to go out in its turn; the host sends them on in order.
  void held(std::string_view message) { waiting_.emplace_back(message); }
  /// Two alike are two that went out.
  void sent(std::string_view message);
  void refused(std::string_view message);
  bool any_waiting() const { return !waiting_.empty(); }
  /// The player leaves the group: those that wait will not go out. How many they were.
  int unsent();

  /// The lines; empty for none.
  std::string text() const;

 private:
  void add(std::string line);

  std::vector<std::string> told_;
  std::deque<std::string> waiting_;  ///< in their order
};

}  // namespace game
