#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

class Mavik_CarControllerV3;

/// Cruise control, on its button, whose icon is green while it holds a speed. Any pedal ends it.
class Crose_Controler final : public Component {
 public:
  void Set_Crose_Ui_Click() { Speed_Set ? Stop_Cruse() : Start_Cruse(); }

 private:
  void on_frame() override;
  void on_disable() override { Stop_Cruse(); }
  /// After the pedals and before the car.
  int order() const override { return -1; }
  void Start_Cruse();
  void Stop_Cruse();
  void Statuse_btnC(bool on);

  Ref<Mavik_CarControllerV3> _mavik;
  std::optional<int> Speed_Set;  ///< km/h
  double checkTimer = 0;
  bool Is_Gas = false;
};

}  // namespace game
