#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// One player's play in a game, from the end of the countdown to the result. It takes no input outside that time.
class Round : public Component {
 public:
  Signal<> lost;
  Signal<> finished;           ///< the player has reached the goal
  Ref<Object> Audio_PlayBack;  ///< its music

  bool is_on() const { return on_; }

  /// For the countdown.
  void prepare() {
    end();
    on_prepare();
  }
  void begin() {
    set_on(true);
    on_begin();
  }
  void end() {
    set_on(false);
    stop_routines();
    on_end();
  }

  /// A line for the result panel.
  virtual std::string remark(bool /*won*/) const { return {}; }

 protected:
  /// Ends it, and says why.
  void end_with(Signal<>& outcome) {
    end();
    outcome();
  }

 private:
  virtual void on_prepare() {}
  virtual void on_begin() {}
  virtual void on_end() {}

  void set_on(bool on) {
    on_ = on;
    set_active(Audio_PlayBack, on);
  }

  bool on_ = false;
};

}  // namespace game
