/*
 * Keeps a grid of buttons in step with a value held elsewhere: a click only reports its number
 * through `choose`, and the marks are set from what `current` returns, again after each frame.
 */
#include "content/kit/screen/choices.h"

#include <fmt/format.h>

namespace content::screen {
namespace {

class Upkeep final : public Component {
 public:
  explicit Upkeep(Action update) : update_(std::move(update)) {}

 private:
  void on_enable() override { update_(); }
  void after_frame() override { update_(); }

  Action update_;
};

}  // namespace

Node choices(std::string_view name, int columns, const Nodes& buttons, std::function<void(int)> choose,
             std::function<int()> current) {
  for (int i = 0; i < std::ssize(buttons); ++i)
    buttons[i].named(fmt::format("{} {}", name, i)).on_click([choose, i] { choose(i); });
  return kept_up(grid(columns, buttons).gap(8), [buttons, current] {
    const int marked = current();
    // Every button is set, not just the new one, which clears the old mark; a number outside the
    // grid leaves none marked.
    for (int i = 0; i < std::ssize(buttons); ++i) set_marked(buttons[i].object(), i == marked);
  });
}

Node kept_up(Node node, Action update) {
  node.object().add<Upkeep>(std::move(update));
  return node;
}

}  // namespace content::screen
