#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// The main car's jet engines, which burn whenever the gas is pressed.
class jetcontroler final : public Component {
 public:
  bool Is_Active_Jet = false;      ///< they are fitted
  std::vector<Ref<Object>> Nitro;  ///< the flames

 private:
  void on_enable() override;
  void on_step() override;
  void chek_active_jeet();
};

}  // namespace game
