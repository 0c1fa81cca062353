/*
 * Lays out the touch controls for driving: pedals, handbrake, booster, gear lever, and the arrows,
 * wheel and stick for steering. Each control fills a reference in one Mavik_MobileButtons on the
 * layer, which is how that component finds them. Keyboard roles are handed out last, through those
 * same references. The offsets are sums of the sizes below, so a changed size moves its neighbours
 * only where the sum names it.
 */
#include "content/screens/driving/pedals.h"

#include "content/kit/screen/choices.h"
#include "content/kit/screen/keys.h"
#include "game/vehicle/car.h"
#include "game/vehicle/controls/driving_buttons.h"
#include "game/vehicle/controls/pedal.h"
#include "game/vehicle/controls/steering_wheel.h"
#include "game/vehicle/dashboard/dashboard_button.h"
#include "game/vehicle/vehicle_manager.h"

namespace content {
namespace {

using namespace screen;
using theme::kMargin;

constexpr double kArrowSize = 128, kGasWidth = 116, kBrakeWidth = 136, kWheelSize = 232;

// The hold action is left empty, since the button's work is left to the Mavik_UIController added
// to it.
Node control(std::string_view name, std::string_view icon, std::string_view text, double size) {
  return hold_button(icon, text, {}, size).named(name).with<Mavik_UIController>();
}

/// It fills with its colour as it is pressed down.
Node pedal(std::string_view name, std::string_view icon, std::string_view text, Vec2 size, Color color) {
  // The 112 is replaced at once by the pedal's own width and height, 116 by 216 for the gas.
  const Node pedal = control(name, icon, text, 112).size(size.x, size.y).radius(26);
  const Node level = swatch(color.with_alpha(0.55), kFill, kFill).radius(26).at(kCenter).into(pedal.object());
  // The button has already made its icon and text, so the colour is moved to the front of the
  // children to lie behind them.
  level.object().set_sibling_index(0);
  ui::Image& image = level.get<ui::Image>();
  image.fill = ui::Image::Fill::kFromBottom;
  image.fill_amount = 0;
  pedal.get<Mavik_UIController>().level = image;
  return pedal;
}

/// Until it is first used, the car chooses reverse by itself.
Node gear_lever() {
  // The result is the index of a stop below: 0 for D, 1 for N, 2 for R, and -1 when there is no
  // car. Neutral is tested first, so a car in neutral whose direction is -1 still gives 1.
  const auto position = [] {
    const Car* car = Mavik_SceneManager::player_vehicle();
    return !car ? -1 : car->NGear ? 1 : car->direction == -1 ? 2 : 0;
  };
  Nodes stops;
  constexpr double kStop = 52, kGap = 4;
  // Three stops of 52 and two gaps of 4 take 164 beside the margin. The header repeats these
  // numbers for other screens, and the build stops if the two drift apart.
  static_assert(kMargin + 3 * kStop + 2 * kGap == kPedalColumn);
  for (const char* letter : {"D", "N", "R"}) stops.push_back(round_button("", letter, {}, kStop).font_size(22).bold());
  return choices("GearLever", 3, stops, Mavik_UIDashboardButton::move_gear_lever, position).gap(kGap);
}

Node steering_wheel() {
  const Node wheel = icon("steering", kWheelSize).alpha(0.85).at(kCenter, {0, 0});
  // Only the icon is handed to the controller, not the stack with its round backdrop.
  return stack({swatch(theme::kHud, kWheelSize - 30, kWheelSize - 30).radius(ui::kRound), wheel})
      .named("SteeringWheel")
      .size(kWheelSize, kWheelSize)
      .with<Mavik_UISteeringWheelController>(
          [&](Mavik_UISteeringWheelController& rules) { rules.steeringWheelTexture = wheel.object(); });
}

}  // namespace

Node pedals() {
  const Node all = layer("Pedals");
  auto& rules = all.object().add<Mavik_MobileButtons>();
  // The brake starts 16 to the left of the gas: the margin, 116 for the gas, then the gap. The
  // handbrake sits above the brake in the same way, 128 for its height and 16 between.
  const double brake_inset = kMargin + kGasWidth + 16;
  all.add({
      pedal(kGasPedalName, "speedometer", "گاز", {kGasWidth, 216}, theme::kGood)
          .at(kBottomRight)
          .ref(rules.gradualGasButton),
      pedal("Brake", "octagon-outline", "ترمز", {kBrakeWidth, 128}, theme::kDanger)
          .at(kBottomRight, {brake_inset, kMargin})
          .ref(rules.brakeButton),
      control(kHandbrakeName, "parking", "دستی", 88)
          .at(kBottomRight, {brake_inset, kMargin + 144})
          .ref(rules.handbrakeButton),
      control("NOS", "gas-cylinder", "بوستر", 88)
          .at(kBottomRight, {kMargin, kMargin + 304})
          .hidden()
          .ref(rules.NOSButton),
      gear_lever().at(kBottomRight, {kMargin, kMargin + 242}).ref(rules.gearButton),
      control("Left", "chevron-left", "چپ", kArrowSize).at(kBottomLeft).ref(rules.leftButton),
      control("Right", "chevron-right", "راست", kArrowSize)
          .at(kBottomLeft, {kMargin + kArrowSize + 16, kMargin})
          .ref(rules.rightButton),
      steering_wheel().at(kBottomLeft).hidden().ref(rules.steeringWheel),
      joystick("", "").named("SteeringStick").at(kBottomLeft).hidden().ref(rules.joystick),
  });
  // The references are filled while the list above is built, so they can't be followed any
  // earlier.
  rules.gradualGasButton->gradual = true;
  // This gives every control the empty role, so it has to run before the four lines that give out
  // real ones.
  for (Object* each : all.object().children()) held_by_keys(KeyRole::kNone, *each);
  held_by_keys(KeyRole::kGas, rules.gradualGasButton->object());
  held_by_keys(KeyRole::kBrake, rules.brakeButton->object());
  held_by_keys(KeyRole::kHandbrake, rules.handbrakeButton->object());
  held_by_keys(KeyRole::kOption2, rules.NOSButton->object());
  return all;
}

}  // namespace content
