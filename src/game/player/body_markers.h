#pragma once

#include "engine/scene/component.h"
#include "game/player/player_type.h"

namespace game {

/// How the driving camera treats a car once it is boarded.
struct CarView {
  double HightCameera = 1, DistanceCameera = 11;  ///< units
  int Fixed__MaxDistanceCameera = 100;            ///< units
  bool use_CinematicCameraMode = true;
  int Sound_NumberAudioClip_StartCar = 0;
  double Sound_Pitch_StartCar = 1;
};

/// On the root of the walker and of every car: which mode it belongs to.
class playertypeobj final : public Component, public CarView {
 public:
  explicit playertypeobj(PlayerTypeSelected mode = PlayerTypeSelected::none, const CarView& view = {})
      : CarView(view), _PlayerTypeSelected(mode) {}

  PlayerTypeSelected _PlayerTypeSelected;
};

/// Marks the player's own car: its root and its solid colliders.
class tagplayerasli final : public Component {};

}  // namespace game
