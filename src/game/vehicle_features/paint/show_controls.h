#pragma once

#include "engine/ui/controls/button.h"
#include "game/vehicle_features/paint/color_show.h"

// The garage's controls of the body's colour show and of the two lamp shows. Each sits on its control's object.
namespace game {

/// Stores every value of its slider, and restarts its show half a second after the first of a drag.
class ShowSpeedSlider : public Component {
 protected:
  ShowSpeedSlider(std::string_view key, double fallback) : key_(key), fallback_(fallback) {}

 private:
  virtual void timer_ref() = 0;
  void on_create() override;
  void on_enable() override;

  std::string_view key_;
  double fallback_;
};

class Slider_Speed_Change_DanceColor final : public ShowSpeedSlider {
 public:
  Slider_Speed_Change_DanceColor() : ShowSpeedSlider(kBodyShow.speed, 1) {}

 private:
  void timer_ref() override;
};

class SliderSpeed_LightDanceColor final : public ShowSpeedSlider {
 public:
  SliderSpeed_LightDanceColor() : ShowSpeedSlider(kLampShow.speed, 1) {}

 private:
  void timer_ref() override;
};

class Slider_Speed_offoron_Dancelight final : public ShowSpeedSlider {
 public:
  Slider_Speed_offoron_Dancelight();

 private:
  void timer_ref() override;
};

class ChekBox_soft_change_dancecolor final : public Component {
  void on_create() override;
  void on_enable() override;
};

/// On the lamp show's box for soft fades; it stores the one for the fog lamps too.
class chekbox_LightDanceColor final : public Component {
 public:
  Ref<ui::Toggle> ChekBox_antifog_dancecolor;

 private:
  void on_create() override;
  void on_enable() override;
  void valuechanged(bool);
};

/// What a button with two colours does, for the body and for the lamps.
void Btn_SetDanceColorToColor(Color first, Color second);
void Btn_LightDance_Click(Color first, Color second);

}  // namespace game
