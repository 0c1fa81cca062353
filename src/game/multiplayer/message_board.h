#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// Between the sender's name and the text of a group message, on the wire.
inline constexpr std::string_view kMessageSeparator = "/-s4f/-";

/// The other players' messages on one phone. They share one box, so that however many come at once they take one
/// place beside the controls: one sender's under its name in the title, several senders' a line each. A sender's newer
/// message takes the place of the one that was shown. Closing the box quiets each sender in it for a while; what they
/// send meanwhile waits, and shows when their quiet ends.
class MessageBoard {
 public:
  static constexpr double kQuietAfterClosing = 30;  ///< seconds

  /// A message from the player of that id, who goes by that name.
  void receive(const std::string& sender, const std::string& name, std::string text) {
    auto found = std::ranges::find(senders_, sender, &Sender::id);
    if (found == senders_.end()) found = senders_.insert(senders_.end(), {.id = sender});
    found->name = name;
    found->waiting.push_back(std::move(text));
    found->order = ++received_;
  }

  /// Whether the box has to show something new: a message from a sender who is not quiet, or one that waited out its
  /// sender's quiet; the time in seconds. Then `title` and `text` show it, with whatever else is in the box.
  bool update(double now) {
    bool news = false;
    for (Sender& sender : senders_) {
      if (sender.waiting.empty() || now < sender.quiet_until) continue;
      sender.shown = std::exchange(sender.waiting, {});
      news = true;
    }
    return news;
  }

  /// The player has closed the box: nobody in it interrupts again for a while.
  void closed(double now) {
    for (Sender& sender : senders_) {
      if (sender.shown.empty()) continue;
      sender.shown.clear();
      sender.quiet_until = now + kQuietAfterClosing;
    }
  }

  /// "Name میگه:" for one sender; nothing for several, whose names head their lines.
  std::string title() const {
    const std::vector<const Sender*> in_box = shown();
    return in_box.size() == 1 ? said_by(*in_box[0]) : std::string();
  }

  /// The newest first.
  std::string text() const {
    const std::vector<const Sender*> in_box = shown();
    std::string text;
    for (const Sender* sender : in_box) {
      for (const std::string& line : sender->shown) {
        if (!text.empty()) text += '\n';
        if (in_box.size() > 1) text += said_by(*sender) + ' ';
        text += line;
      }
    }
    return text;
  }

 private:
  struct Sender {
    std::string id, name;
    std::vector<std::string> shown, waiting;  ///< in the box, and not yet; each in the order that they came
    double quiet_until = 0;                   ///< seconds
    long order = 0;                           ///< of its last message
  };

  static std::string said_by(const Sender& sender) { return sender.name + " میگه:"; }

  std::vector<const Sender*> shown() const {
    std::vector<const Sender*> in_box;
    for (const Sender& sender : senders_) {
      if (!sender.shown.empty()) in_box.push_back(&sender);
    }
    std::ranges::sort(in_box, std::greater(), &Sender::order);
    return in_box;
  }

  std::vector<Sender> senders_;
  long received_ = 0;
};

}  // namespace game
