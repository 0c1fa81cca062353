#include "game/vehicle/controls/key_bindings.h"

#include "game/vehicle/vehicle_settings.h"

namespace game {
namespace {

constexpr KeyBindings kKeyboard{.gas{"Vertical"},
                                .brake{"Vertical", -1},
                                .steer{"Horizontal"},
                                .handbrake{"Space"},
                                .boost{"F"},
                                .start_engine{"I"},
                                .low_beam{"L"},
                                .high_beam{"K"},
                                .shift_up{"Left Shift"},
                                .shift_down{"Left Ctrl"},
                                .neutral{"N"},
                                .right_indicator{"E"},
                                .left_indicator{"Q"},
                                .hazard_lights{"Z"},
                                .change_camera{"C"},
                                .look_back{"B"}};

constexpr KeyBindings kPad{.gas{"Xbox_TriggerRight"},
                           .brake{"Xbox_TriggerLeft"},
                           .steer{"Xbox_Horizontal"},
                           .handbrake{"Xbox_B"},
                           .boost{"Xbox_A"},
                           .start_engine{"Xbox_Y"},
                           .low_beam{"Xbox_LB"},
                           .high_beam{"Xbox_RB"},
                           .shift_up{"Xbox_RB"},
                           .shift_down{"Xbox_LB"},
                           .indicator_axis{"Xbox_DPadHorizontal"},
                           .hazard_axis{"Xbox_DPadVertical"},
                           .change_camera{"Xbox_Back"},
                           .look_back{"Xbox_ClickRight"},
                           .look_right{"Xbox_MouseX"},
                           .look_up{"Xbox_MouseY"}};

constexpr KeyBindings kOnScreen{.change_camera = kKeyboard.change_camera};

}  // namespace

const KeyBindings& key_bindings() {
  const ControllerType type = vehicle_settings().controllerType;
  return type == ControllerType::Keyboard ? kKeyboard : type == ControllerType::XBox360One ? kPad : kOnScreen;
}

}  // namespace game
