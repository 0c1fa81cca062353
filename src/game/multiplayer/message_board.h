#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// What a peer sent, to be laid out beside its sender's name: breaks of line and paragraph become spaces, and the
/// text's own direction controls are closed within it and kept apart from the name, so that none reaches past what it
/// came with.
std::string one_line(std::string_view sent);

/// The other players' messages on one phone. They share one box, so that however many come they take one place beside
/// the controls: one sender's under its name in the title, several senders' each under its own. Each message joins
/// those in the box, the newest first, and the box scrolls as a long list does. Closing the box quiets each sender in
/// it for a while; what they send meanwhile waits, and joins the box when their quiet ends, or once the player writes
/// to the group.
class MessageBoard {
 public:
  static constexpr double kQuietAfterClosing = 30;  ///< seconds
  static constexpr std::size_t kMostInBox = 50;     ///< messages; past that the oldest leave it

  /// A message from the player of that id, who goes by that name.
  void receive(const std::string& sender, std::string_view name, std::string_view text) {
    auto found = std::ranges::find(senders_, sender, &Sender::id);
    if (found == senders_.end()) found = senders_.insert(senders_.end(), {.id = sender});
    found->name = one_line(name);
    found->waiting.push_back({++received_, one_line(text)});
  }

  /// Whether the box has more to show: a message from a sender who is not quiet, or one that waited out its sender's
  /// quiet; the time in seconds. Then `title` and `said` show it, with whatever else is in the box.
  bool update(double now) {
    const std::size_t shown = in_box_.size();
    for (Sender& sender : senders_) {
      if (now < sender.quiet_until) continue;
      for (auto& [order, text] : std::exchange(sender.waiting, {}))
        in_box_.push_back({sender.id, std::move(text), order});
    }
    const bool news = in_box_.size() > shown;
    std::sort(in_box_.begin() + shown, in_box_.end(),
              [](const Line& one, const Line& other) { return one.order < other.order; });
    if (in_box_.size() > kMostInBox) in_box_.erase(in_box_.begin(), in_box_.end() - kMostInBox);
    return news;
  }

  /// The player has closed the box: nobody in it interrupts again for a while.
  void closed(double now) {
    for (const Line& line : std::exchange(in_box_, {})) sender(line.sender).quiet_until = now + kQuietAfterClosing;
  }

  /// The player writes to the group, and so reads what comes: nobody is kept quiet.
  void writing() {
    for (Sender& sender : senders_) sender.quiet_until = 0;
  }

  /// "Name میگه:" for one sender; nothing for several, whose names head their lines.
  std::string title() const { return !in_box_.empty() && one_sender() ? said_by(in_box_.front()) : std::string(); }

  /// A message as the box shows it, in a block of its own: "Name میگه:" above the text, but for one sender's, whom the
  /// title names.
  struct Said {
    std::string name, text;
  };
  /// The newest first.
  std::vector<Said> said() const {
    std::vector<Said> said;
    for (auto line = in_box_.rbegin(); line != in_box_.rend(); ++line)
      said.push_back({one_sender() ? std::string() : said_by(*line), line->text});
    return said;
  }

 private:
  struct Sender {
    std::string id, name;
    std::vector<std::pair<long, std::string>> waiting;  ///< in the order that they came, and when
    double quiet_until = 0;                             ///< seconds
  };
  struct Line {
    std::string sender, text;
    long order;  ///< of all that came
  };

  Sender& sender(const std::string& id) { return *std::ranges::find(senders_, id, &Sender::id); }
  const Sender& sender(const std::string& id) const { return *std::ranges::find(senders_, id, &Sender::id); }
  std::string said_by(const Line& line) const { return sender(line.sender).name + " میگه:"; }
  bool one_sender() const {
    return std::ranges::all_of(in_box_, [&](const Line& line) { return line.sender == in_box_.front().sender; });
  }

  std::vector<Sender> senders_;
  std::vector<Line> in_box_;  ///< in the order that they came
  long received_ = 0;
};

}  // namespace game
