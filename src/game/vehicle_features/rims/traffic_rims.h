#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// The rims that a boarded city car can be given.
class Change_Rim_TraficeCar_manage final : public Component {
 public:
  std::vector<MaterialPtr> _material;

  /// Puts that one on the driven car, on every screen, and plays its own audio source.
  void Change_Rim_TraficeCar_Click(int number);
  /// Null for a number that names none.
  MaterialPtr Get_Matrial_With_Nubmer(int N) const {
    return N >= 0 && N < std::ssize(_material) ? _material[N] : nullptr;
  }
};

/// Marks the button that opens that choice, which a city car shows while it is driven.
class script_btn_Change_Rim final : public Component {};

}  // namespace game
