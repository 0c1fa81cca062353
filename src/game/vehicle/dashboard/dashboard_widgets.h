#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics.h"
#include "game/game.h"

namespace game {

/// Tints the dashboard's pictures by three sliders; each picture keeps its own opacity.
class Mavik_DashboardColors final : public Component {
 public:
  std::vector<Ref<ui::Image>> huds;
  Color hudColor = kWhite;
  Ref<ui::Slider> hudColor_R, hudColor_G, hudColor_B;

 private:
  void on_start() override;
  void on_frame() override;
};

/// Shows a notice for a moment in the `ui::Text` beside it.
class Mavik_InfoLabel final : public Component {
 public:
  void ShowInfo(std::string_view info, double duration = 1);

 private:
  void on_create() override { object().require<ui::Text>().set_enabled(false); }
};

/// Writes a slider's value into the `ui::Text` beside it.
class Mavik_UISliderTextReader final : public Component {
 public:
  Ref<ui::Slider> slider;

 private:
  void on_frame() override;
};

}  // namespace game
