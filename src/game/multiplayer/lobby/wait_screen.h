#pragma once

#include "engine/net/behaviour.h"
#include "game/game.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

/// Covers every screen with a tip until all have loaded the city, or the host's patience ends; then the players start.
class Wait_for_all_scen_load final : public net::Behaviour {
  using Self = Wait_for_all_scen_load;

 public:
  static constexpr std::string_view kTemplate = "Wait_for_all_scen_load";

  Ref<ui::Text> Text_loading, Number_text;
  Ref<ui::Image> Progres_bar_imag;

  /// On the host, once its own player is in the city.
  void Start_Chek_Loadallscene();

 private:
  void on_create() override { object().keep_across_scenes(); }
  void on_start() override;
  void incrase_progresbar();
  void Chek_All_Clinet_Load_Scene_1();
  void Start_game();
  void start_players();

  net::RemoteCall<> RpcSend_all_LocalPlayer_Isload_Scene{*this, "RpcSend_all_LocalPlayer_Isload_Scene",
                                                         &Self::start_players};
  int dots_ = 0;
};

}  // namespace game
