#pragma once

#include <array>
#include <memory>

#include "engine/scene/object.h"
#include "game/tuning/menu_states.h"

namespace engine {
struct Material;
}

namespace game {

/// What the two small menus that share the hub's states and its first seven buttons have in common.
class SmallMenu : public Component {
 public:
  MenuState CurrentMenuState = MenuState::SoootMo;

  virtual void RefreshState() = 0;
  void CallRefreshState(MenuState state) {
    CurrentMenuState = state;
    RefreshState();
  }

  void Bth_StartMenu() { CallRefreshState(MenuState::SoootMo); }
  virtual void Bth_Panel() { CallRefreshState(MenuState::Panel); }
  void hj() { CallRefreshState(MenuState::Slop); }
  void Bth_Over() { CallRefreshState(MenuState::Over); }
  void Bth_Caler() { CallRefreshState(MenuState::Colar); }
  void ffff() { CallRefreshState(MenuState::Wheel); }
  void Sat() { CallRefreshState(MenuState::Bargasb); }
};

/// A garage menu of nine panels, with two buttons that leave the garage.
class Sa final : public SmallMenu {
 public:
  std::shared_ptr<Material> Car;  ///< the body's paint
  Ref<Object> Gm_SoootMo, Gm_Panel, Swa, Osf, Da, Gta, Eas, W1, W2;
  Ref<Object> Pnl_Loading;

  void RefreshState() override;
  void Bth_Panel() override;
  void P1() { CallRefreshState(MenuState::E1); }
  void P2() { CallRefreshState(MenuState::E2); }
  void Day();
  void Nigt();

 private:
  void on_start() override;
  void leave_for(int scene);
};

/// Switches groups of controls, and the rim and spoiler cameras, for the first seven states.
class Sa9 final : public SmallMenu {
 public:
  Ref<Object> Gm_SoootMo, Gm_Panel, Slood, Poin, Oecaler, Ohewheel, Rpt, RimCamea, Spoiler, SpoilerCamera;

  void RefreshState() override;

 private:
  void on_start() override { RefreshState(); }
};

/// The first nineteen menu states.
using Menfgate = MenuState;

/// Shows one of nineteen panels.
class Sa2 final : public Component {
 public:
  static constexpr int kStateCount = 19;

  Menfgate CuenuState = Menfgate::SoootMo;
  /// The same as the hub's first: `Gm_SoootMo` to `R19`.
  std::array<Ref<Object>, kStateCount> panels;

  void CallRefrehState(Menfgate state);
  /// The buttons `N1` to `N19`.
  void N(int button);
  void ReshState();

 private:
  void on_start() override { ReshState(); }
};

}  // namespace game
