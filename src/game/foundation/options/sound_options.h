#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// The switch that silences the whole game.
class Sound_Car final : public Component {
 public:
  Ref<Object> On, Off;  ///< its two buttons: `On` shows while the game is silent

  void Status_Icon_Sound(bool silent);

 private:
  void on_enable() override;
};

/// The garage's saved choice between its music and none.
class Mudsic final : public Component {
 public:
  enum class Menu { Spoiler1, Spoiler2 };

  static inline int Spoilernuber = 0;  ///< 1 or 2, once chosen

  Menu CurrentMenuState = Menu::Spoiler1;
  Ref<Object> Spoiler1_Obj, Spoiler2_Obj;

  /// Either choice ends the silence of `Sound_Car`.
  void CallRefreshState(Menu choice);
  static void Save();

 private:
  void on_start() override;
};

}  // namespace game
