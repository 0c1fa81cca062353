#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class Texture;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

/// Asks for a rating every two days, until it gets one or has been put off three times. Its first child is the panel.
class Auto_Rate_Script final : public Component {
 public:
  bool Is_Gold_pnl = true;  ///< otherwise it never asks

  /// "Later" (`badan`).
  void Badan_Click();
  /// "Give an opinion".
  void Sabte_Nazar_click();

 private:
  void on_start() override { call_after("Show", 0.5, &Auto_Rate_Script::Show); }
  void Show();
  void Set_Statuse_pnl(bool statuse) { object().children().front()->set_active(statuse); }
};

/// Three of the maker's other games, drawn anew whenever it is shown.
class Pnl_Other_Game final : public Component {
 public:
  struct Other_Game {
    std::shared_ptr<Texture> _Sprite;
    std::string title, PkageName;
  };
  struct Slot {
    Ref<ui::Image> image;
    Ref<ui::Text> title;
    std::string pkg;
  };

  std::vector<Other_Game> Items_p;  ///< at least as many as there are slots
  std::array<Slot, 3> slots;

  void click(int slot);

 private:
  void on_enable() override;
};

}  // namespace game
