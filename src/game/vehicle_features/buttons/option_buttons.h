#pragma once

#include "game/vehicle_features/openings/opening.h"

namespace game {

class Mavik_CarControllerV3;

// What a car's `This_Car_Tag_btn_Option` may be.
inline constexpr std::string_view kPopUpLampsOption = "Re7", kAmbulanceOption = "Ambolance",
                                  kFireEngineOption = "firecar", kExtraLightsOption = "Lights_Car_Option_btn",
                                  kAnimationsOption = "Ani1_2btnactive",
                                  kShownAnimationsOption = "Ani1_2btnactive_No_Inclods_Deactive_Script";

/// The panel of a car's own one or two option buttons, which the car shows while it is driven.
class btn_Trafic_caroption final : public Component {
 public:
  Ref<Object> Btn1, Btn2;
  /// With the driven car's tag, whenever the panel is shown.
  Signal<std::string_view> shown_for;

  static void Click_Btn1() { click(1); }
  static void Click_Btn2() { click(2); }

 private:
  void on_enable() override { call_after("Turnon_Btns", 0, &btn_Trafic_caroption::Turnon_Btns); }
  void Turnon_Btns();
  static void click(int button);
};

/// Does what option button 1 or 2 means for that car, on this screen.
void perform_option(Mavik_CarControllerV3& car, int button);

/// Switches the sound and the `Mavik_PoliceSiren` beside it.
class Siren : public Component {
 public:
  bool is_on() const { return on_; }
  void set_on(bool on);

 private:
  bool on_ = false;
};
class Ambolance_maniger final : public Siren {};
class FireCar final : public Siren {};

/// On a car's extra lamps, which are lit while their object is shown.
class Light_Btn_Option final : public Component {
 public:
  void Statuse_Lights() { object().set_active(!object().active_self()); }
};

/// Two things on a car or a trailer that open at one press and shut at the next.
class ani_1_play_car final : public Component {
 public:
  Ref<Opening> _ani_1, _ani_2;

  void Play_ani(int animation);
};

/// Marks the panel of lamp buttons, which a car shows if it has indicators.
class Pnl_Light_Buttons_Script final : public Component {};

}  // namespace game
