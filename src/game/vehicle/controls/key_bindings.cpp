/*
 * Keeps one constant table of bindings for each way of driving and hands out the one that the
 * vehicle settings name at the moment of the call. The tables last as long as the program, so the
 * reference stays valid, but a caller that holds on to it misses a later change of controller. A
 * binding left out of a table has an empty name, so its key reads as not held and its axis as 0.
 */
#include "game/vehicle/controls/key_bindings.h"

#include "game/vehicle/vehicle_settings.h"

namespace game {
namespace {

// Gas and brake read the same axis with opposite signs: at −0.6 the brake gives 0.6 and the gas
// −0.6, so a reader has to expect negative values. Entries must keep the order in which
// `KeyBindings` declares its fields, or the table does not compile.
constexpr KeyBindings kKeyboard{.gas{"Vertical"},
                                .brake{"Vertical", -1},
                                .horizontalInput{"Horizontal"},
                                .handbrakeKB{"Space"},
                                .boostKB{"F"},
                                .startEngineKB{"I"},
                                .lowBeamHeadlightsKB{"L"},
                                .highBeamHeadlightsKB{"K"},
                                .shiftGearUp{"Left Shift"},
                                .shiftGearDown{"Left Ctrl"},
                                .NGear{"N"},
                                .rightIndicatorKB{"E"},
                                .leftIndicatorKB{"Q"},
                                .hazardIndicatorKB{"Z"},
                                .changeCameraKB{"C"},
                                .lookBackKB{"B"},
                                .trailerAttachDetach{"T"}};

// Each shoulder button serves two bindings, a headlight and a gear shift, so one press answers to
// both. The indicators are axes here, which leaves their key fields unbound, as is `NGear`.
constexpr KeyBindings kPad{.gas{"Xbox_TriggerRight"},
                           .brake{"Xbox_TriggerLeft"},
                           .horizontalInput{"Xbox_Horizontal"},
                           .handbrakeKB{"Xbox_B"},
                           .boostKB{"Xbox_A"},
                           .startEngineKB{"Xbox_Y"},
                           .lowBeamHeadlightsKB{"Xbox_LB"},
                           .highBeamHeadlightsKB{"Xbox_RB"},
                           .shiftGearUp{"Xbox_RB"},
                           .shiftGearDown{"Xbox_LB"},
                           .Xbox_indicatorKB{"Xbox_DPadHorizontal"},
                           .Xbox_hazardIndicatorKB{"Xbox_DPadVertical"},
                           .changeCameraKB{"Xbox_Back"},
                           .lookBackKB{"Xbox_ClickRight"},
                           .trailerAttachDetach{"Xbox_ClickLeft"},
                           .mouseXInput{"Xbox_MouseX"},
                           .mouseYInput{"Xbox_MouseY"}};

// Taken from the keyboard table, so that a new key there holds here too.
constexpr KeyBindings kOnScreen{.changeCameraKB = kKeyboard.changeCameraKB};

}  // namespace

const KeyBindings& key_bindings() {
  const ControllerType type = vehicle_settings().controllerType;
  // A type that is neither of the two named gets the on-screen table.
  return type == ControllerType::Keyboard ? kKeyboard : type == ControllerType::XBox360One ? kPad : kOnScreen;
}

}  // namespace game
