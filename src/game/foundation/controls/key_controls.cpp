/*
 * Translates keys, pad buttons and the stick into clicks, presses and releases of on-screen
 * buttons. Chek_Input collects the wanted roles, and follow_wanted then brings the buttons really
 * pressed, in held_, into line with them and with what can be reached. Car steering skips the
 * buttons and is written to the driven car. The gamepad mode is a separate component that fades
 * the buttons and makes that steering constant.
 */
#include "game/foundation/controls/key_controls.h"

#include "engine/core/log.h"
#include "engine/device/input.h"
#include "engine/scene/find.h"
#include "engine/ui/pointer.h"
#include "engine/ui/screens.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/tools.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"

namespace game {
namespace {

using enum KeyRole;

struct Binding {
  KeyRole role;
  std::vector<std::string_view> keys;
};

const Binding kBindings[] = {
    {kGas, {"Pad 0", "Up", "W"}},
    {kBrake, {"Pad 2", "Down", "S", "X"}},
    {kHandbrake, {"Pad 1", "Space"}},
    {kGetOnOrOff, {"Pad 5", "Pad 4", "E", "F"}},
    {kOption1, {"Pad 7", "H", "R"}},
    {kOption2, {"Pad 6", "Left Shift", "G"}},
    {kUp, {"P"}},
    {kDown, {"L"}},
};

constexpr double kDeadZone = 0.4;
// The hidden value is also a mark: Set_Ui_Alpha compares it exactly, so a button whose alpha was
// changed by something else in between is left as it is.
constexpr double kHiddenAlpha = 0.00001239, kShownAlpha = 0.6;
constexpr double kSelectionTime = 3;  // real seconds

/// Forward dives, as in an aircraft. The keys for gas and brake are no part of the upright axis.
KeyRole stick_direction() {
  const double across = input::axis("Horizontal"), along = input::axis("Xbox_Vertical");
  // Across is tested first, so a diagonal push of 0.5 both ways yields only right or left. Exactly
  // 0.4 still counts as rest.
  if (std::abs(across) > kDeadZone) return across > 0 ? kRight : kLeft;
  if (std::abs(along) > kDeadZone) return along > 0 ? kDown : kUp;
  return kNone;
}

KeyRole opposite_of(KeyRole direction) {
  return direction == kRight ? kLeft : direction == kLeft ? kRight : direction == kUp ? kDown : kUp;
}

const KeyedButton* shown_for(KeyRole role) {
  const std::vector<KeyedButton*> shown = find_all<KeyedButton>();
  // If several shown buttons share a role, the first one found takes the key.
  const auto found = std::ranges::find(shown, role, &KeyedButton::role);
  return found == shown.end() ? nullptr : *found;
}

/// The shown button that works that role, if a finger could reach it now.
Object* reachable(KeyRole role) {
  const KeyedButton* button = shown_for(role);
  return button && system<ui::Screens>().touch_point(button->object()) ? &button->object() : nullptr;
}

bool is_clicked(KeyRole role) {
  const KeyedButton* button = shown_for(role);
  return button && button->clicks;
}

}  // namespace

void KeyControls::on_frame() {
  Chek_Input();
  steer_car();
}

void KeyControls::on_disable() {
  wanted_.clear();
  while (!held_.empty()) release(held_.begin()->first);
}

void KeyControls::Chek_Input() {
  for (const auto& [role, keys] : kBindings) {
    if (std::ranges::any_of(keys, input::over_boxes::key_pressed) && input::keys_held_back()) {
      // It acts once the box has gone, if it is still held.
      if (!is_clicked(role)) wanted_.insert(role);
    } else if (std::ranges::any_of(keys, input::key_pressed)) {
      // One that goes down on nothing, or on something that covers its button, holds nothing later either.
      ui::update_layout();
      if (is_clicked(role)) {
        click(role);
      } else if (reachable(role)) {
        wanted_.insert(role);
      }
    }
    // Held back behind a box, a key that is still down keeps its wish for when the box has gone.
    if (std::ranges::none_of(keys, input::over_boxes::key_held)) wanted_.erase(role);
  }
  const KeyRole direction = stick_direction();
  // The exchange stores the new direction while comparing it with the old one, so this block runs
  // only on a frame where the direction changes.
  if (direction != std::exchange(Ho, direction)) {
    if (direction == kNone) {
      for (const KeyRole each : {kRight, kLeft, kUp, kDown}) wanted_.erase(each);
    } else {
      // The stick can swing from right to left without a frame at rest between them, and right
      // would then stay wanted beside left.
      wanted_.erase(opposite_of(direction));
      wanted_.insert(direction);
    }
  }
  follow_wanted();
}

void KeyControls::follow_wanted() {
  // Gathered first, because release erases from held_ and would invalidate the iterator of a loop
  // over it.
  std::vector<KeyRole> unwanted;
  for (const auto& [role, button] : held_) {
    if (!wanted_.contains(role)) unwanted.push_back(role);
  }
  for (const KeyRole role : unwanted) release(role);
  if (wanted_.empty()) return;
  ui::update_layout();
  for (const KeyRole role : wanted_) {
    // While a box holds the keys back nothing counts as reachable, so pressed buttons are let go
    // below, but wanted_ keeps the wish.
    Object* button = input::keys_held_back() ? nullptr : reachable(role);
    const auto holding = held_.find(role);
    // The same button stays pressed without a new event. If another button now serves the role,
    // the old one is released before the new one is pressed.
    if (holding != held_.end() && holding->second.get() == button) continue;
    release(role);
    if (button) press(role, *button);
  }
}

void KeyControls::steer_car() const {
  const double wanted = input::axis("Horizontal");
  Car* car = Tools_projects::Is_Cars_Active() ? driven_car() : nullptr;
  // The raw axis is used without the dead zone, so 0.1 already steers. A 0 is written only with
  // always_steers, as it would otherwise wipe out the on-screen steering each frame.
  if (car && car->canControl && !car->externalController && (wanted != 0 || always_steers)) car->steerInput = wanted;
}

void KeyControls::click(KeyRole role) {
  Object* button = reachable(role);
  if (!button) return;
  log_info("Clicke_Just");
  ui::send_click(*button);
}

void KeyControls::press(KeyRole role, Object& button) {
  log_info("Clicked is Down");
  held_[role] = button;
  ui::send_press(button);
}

void KeyControls::release(KeyRole role) {
  // The entry leaves the map before the release is sent. A role that is not held ends here, which
  // lets follow_wanted call this without checking, and a button destroyed meanwhile is forgotten
  // without an event.
  const auto entry = held_.extract(role);
  if (!entry || !entry.mapped()) return;
  log_info("Clicked is UP");
  ui::send_release(*entry.mapped());
}

void Controler_GamePad::on_enable() {
  keys->always_steers = true;
  Set_Ui_Alpha(false);
  MSGBOX_TAZO::Show_Msg_1(
      nullptr, "حالت کنترل با دسته فعال شد.",
      "\r\nحالت کنترل با دسته و کیبورد فعال شد:\r\n\r\n"
      "1. دکمه های بازی همچنان فعال هستند اما دیده نمی شوند.\r\n"
      "2. با شماره گیری دوباره کد 20 این حالت خاموش می‌شود.\r\n"
      "3. دسته PS4 یا کیبورد خود را با کابل یو اس بی یا بلوتوث به دستگاه وصل کنید و از بازی لذت ببرید.\r\n"
      "اگر نمی دانید چگونه دسته را به موبایل وصل کنید کافی است در اینترنت جستجو کنید آموزش وصل کردن دسته بازی به "
      "موبایل \r\n",
      56, "باشه", false, true);
}

void Controler_GamePad::on_disable() {
  if (keys) keys->always_steers = false;
  Tools_projects::Show_ToastMessage("حالت کنترل با دسته و کیبورد غیر فعال شد.");
  Set_Ui_Alpha(true);
}

void Controler_GamePad::on_frame() {
  timer += real_frame_time();
  if (timer < kSelectionTime) return;
  timer = 0;
  ui::select(nullptr);
}

void Controler_GamePad::Set_Ui_Alpha(bool Is_Show) {
  // Hiding is skipped while the player is on foot, but showing goes through in either case.
  if (!Is_Show && Tools_projects::Is_Person_Active()) return;
  // Showing reaches the buttons of a vehicle that was left meanwhile too, which would otherwise stay unseen for good.
  for (const KeyedButton* button : find_all<KeyedButton>(Is_Show ? Inactive::kInclude : Inactive::kSkip)) {
    double& alpha = button->object().require<ui::Element>().alpha;
    if (!Is_Show) {
      alpha = kHiddenAlpha;
    } else if (alpha == kHiddenAlpha) {
      // Restores one fixed alpha and not the button's earlier one, which is not kept.
      alpha = kShownAlpha;
    }
  }
}

}  // namespace game
