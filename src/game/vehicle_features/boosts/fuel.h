#pragma once

#include "engine/device/preferences.h"
#include "engine/ui/pointer.h"
#include "game/game.h"

namespace game {

/// The fuel (`benzin`) counter, on the gas pedal: a unit goes for each second that it is held. An empty tank stops
/// nothing.
class Benzin final : public ui::PointerHandler {
 public:
  static constexpr int Full_benzin = 600;

  static int left() { return prefs::get_int(kKey, Full_benzin); }
  static void Click_Fullsharjebenzin() { prefs::set_int(kKey, Full_benzin); }

 private:
  static constexpr std::string_view kKey = "mq_be";

  void on_pointer_down(const ui::Pointer&) override {
    cancel_calls();
    call_every("Masraf", 1, 1, [] { prefs::set_int(kKey, std::max(left(), 1) - 1); });
  }
  void on_pointer_up(const ui::Pointer&) override { cancel_calls(); }
  void on_disable() override { cancel_calls(); }
};

}  // namespace game
