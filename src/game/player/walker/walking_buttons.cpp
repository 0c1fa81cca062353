/*
 * Passes presses on the walking canvas to this player's walker, which each handler looks up anew.
 * A colour released on the picker goes the same way, through the canvas's component. Apart from
 * these, held keys and pad axes are merged every frame into one push on the axes that a joystick
 * names.
 */
#include "game/player/walker/walking_buttons.h"

#include "engine/core/random.h"
#include "engine/device/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "engine/ui/controls/color_picker.h"
#include "engine/ui/controls/joystick.h"
#include "game/foundation/saved/run_time.h"
#include "game/player/walker/walker_control.h"

namespace game {

void Person_Ui_click::Paresh_Click_ui() {
  const ThirdPersonUserControl* walker = ThirdPersonUserControl::local();
  if (!access || !walker) return;
  const int a = rng().whole(-2, 4), b = rng().whole(-2, 4);
  walker->object().require<Rigidbody>().add_force({100 * a, 800, 100 * b});
  access = false;
  // Enabling the canvas again also makes the jump ready, even before the two seconds are up.
  call_after("access", 2, [this] { access = true; });
}

void Person_Ui_click::hop() {
  if (auto* walker = ThirdPersonUserControl::local()) walker->Jumping();
}

void Person_Ui_click::Sit_Down_ClickUi() {
  if (auto* walker = ThirdPersonUserControl::local()) walker->ChageSit_click();
}

void Person_Ui_click::play_other_ani_click_ui(const std::string& nameani) {
  if (auto* walker = ThirdPersonUserControl::local()) walker->Play_other_ani_1(nameani);
}

void Person_Ui_click::Set_color_colah(Color color) {
  auto* walker = ThirdPersonUserControl::local();
  if (!walker) return;
  SaveRuntTime::MultiPlayer_Is ? walker->Cmd_Change_color_colah_1(color) : walker->set_hat_color(color);
}

void Person_Ui_click::Get_LocalPlayer_Locate_Clickui() {
  if (auto* walker = ThirdPersonUserControl::local()) walker->Get_LocalPlayer_Locate();
}

void Detector_Color_With_Matrial::on_create() {
  auto& picker = object().require<ui::ColorPicker>();
  picker.released.connect(*this, [&picker] {
    if (auto* buttons = find<Person_Ui_click>()) buttons->Set_color_colah(picker.color());
  });
}

void JoystickKeys::on_frame() {
  const auto held = [](const Keys& keys) { return std::ranges::any_of(keys, input::key_held) ? 1.0 : 0.0; };
  const Vec2 wish{held(right) - held(left) + input::axis(pad_x), held(up) - held(down) + input::axis(pad_y)};
  // Keys and pad add up, so a diagonal or both together could exceed a full push: (1, 1) becomes
  // about (0.71, 0.71).
  push(length(wish) > 1 ? normalized(wish) : wish);
}

void JoystickKeys::push(Vec2 value) {
  const auto& stick = object().require<ui::Joystick>();
  if (!stick.interactable) value = {};
  // After a push one zero is written to let go, then nothing, so idle keys leave the axes alone. A
  // held stick returns before the exchange: `pushed_` keeps its old value, and the zero still
  // follows once the finger lifts.
  if (stick.held() || (std::exchange(pushed_, value) == Vec2() && value == Vec2())) return;
  input::set_axis(stick.horizontal_axis, value.x);
  input::set_axis(stick.vertical_axis, value.y);
}

}  // namespace game
