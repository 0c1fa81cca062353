/*
 * Lets the driver pick a target and fire a missile at it. A short search animation puts a marker
 * at the car and opens three coordinate fields; editing them moves the marker, whose position is
 * what gets fired at. Firing asks for confirmation and then, if few cameras are drawing, whether
 * to watch, with the answers coming back as messages. The chosen missile is held between those
 * steps and checked again before the shot.
 */
#include "game/vehicle_features/weapons/missile_panel.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/tools.h"
#include "game/foundation/vibration.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle_features/weapons/missile.h"

namespace game {
namespace {

// Tell the answers of the two questions apart in `on_message`.
constexpr int kFireBox = 110, kWatchBox = 111;

// The clamp keeps the rounded number within an int; 1234.6 becomes "1235".
std::string whole_text(double number) { return std::to_string(round_to_int(clamp(number, -1e6, 1e6))); }

int cameras_on_screen() {
  return static_cast<int>(std::ranges::count_if(cameras_in_order(), [](const Camera* each) { return !each->target; }));
}

}  // namespace

void Ui_Moshak::on_enable() {
  Panel_Shelik->set_active(false);
  Shelik_Locate_in_Map->set_active(false);
}

void Ui_Moshak::Start_Locate_Find() {
  // A second press ends the search under way, so two routines never move the marker at once.
  stop_routines();
  Panel_Shelik->set_active(false);
  if (const Car* car = driven_car()) start(search(car->object().position()));
}

Routine Ui_Moshak::search(Vec3 from) {
  Object& marker = Shelik_Locate_in_Map->set_position(from).set_active(true);
  // Six jumps of up to 2 units on each flat axis take 1.2 seconds, and the marker then returns to
  // exactly where the search began.
  for (int i = 0; i < 6; ++i) {
    co_await seconds(0.2);
    const double x = rng().real(-2, 2), z = rng().real(-2, 2);
    marker.set_position(marker.position() + Vec3{x, 0, z});
  }
  marker.set_position(from);
  Set_to_InputField();
}

void Ui_Moshak::Set_to_InputField() {
  Panel_Shelik->set_active(true);
  // The fields show whole numbers while the marker keeps its exact place, which is used if nothing
  // is edited.
  for (int axis = 0; axis < 3; ++axis)
    fields[axis]->set_text_silently(whole_text(Shelik_Locate_in_Map->position()[axis]));
  readable_ = true;
}

void Ui_Moshak::On_Value_Changed() {
  Vec3 target;
  readable_ = true;
  for (int axis = 0; axis < 3; ++axis) {
    const std::optional<double> number = parse_decimal(fields[axis]->text());
    // One unreadable field is enough to hide the marker and block firing; its axis counts as 0
    // meanwhile.
    readable_ = readable_ && number;
    target[axis] = number.value_or(0);
  }
  Shelik_Locate_in_Map->set_position(target).set_active(readable_);
}

void Ui_Moshak::Btn_InputField_inde(std::string_view step) {
  // The step is an axis and a sign: "y-" gives index 1 and takes 2 off, so "10" becomes "8".
  // Unreadable text counts as 0.
  ui::TextField& field = *fields.at(step[0] - 'x');
  field.set_text_silently(whole_text(parse_decimal(field.text()).value_or(0) + (step[1] == '+' ? 2 : -2)));
  // The text was set silently, so the marker has to be moved from here.
  On_Value_Changed();
}

void Ui_Moshak::Shelik_Click_Ui() {
  if (!readable_) return Tools_projects::Show_ToastMessage("مختصات هدف را با عدد بنویسید.");
  Shelik_Locate_in_Map->set_active(false);
  _shelikMisle = driven_car() ? shelik_misle::ready_on(*driven_car()) : nullptr;
  if (!_shelikMisle) return shelik_misle::say_none_is_left();
  MSGBOX_TAZO::Show_Msg_2(
      &object(), "شلیک شود؟",
      "آیا میخواهید شلیک شود؟\r\n\r\nتوجه :\r\n در شلیک موشک های کروز یا پهپاد ها دقت کنید در مسیر پرتاب ساختمان و "
      "اشیا بلند وجود نداشته باشد تا پرتابه در مسیر منفجر نشود و به هدف نهایی بخورد.",
      kFireBox, "شروع پرتاب", "انصراف", true, true, true);
}

void Ui_Moshak::on_message(const Message& message) {
  if (const std::string_view watch = answer_of(message, kWatchBox);
      watch == MSGBOX_TAZO::YES || watch == MSGBOX_TAZO::NO) {
    fire(watch == MSGBOX_TAZO::YES);
  }
  if (answer_of(message, kFireBox) != MSGBOX_TAZO::YES) return;
  // With three cameras already drawing to the screen, the missile's view is not offered and it
  // fires at once.
  if (cameras_on_screen() >= 3) return fire(false);
  MSGBOX_TAZO::Show_Msg_2(&object(), "نمایش", "\r\nلحظه شلیک و برخورد نمایش داده شود؟\r\n", kWatchBox, "بله", "خیر",
                          false, true, false);
}

void Ui_Moshak::fire(bool watch) {
  // The missile or the car may have gone while the questions were open.
  if (!_shelikMisle || !driven_car()) return;
  Vibration::Vibrate(100);
  // Must be set before the action, because the launch already switches cameras.
  _shelikMisle->Is_Show_Camera = watch;
  const Vec3 target = Shelik_Locate_in_Map->position();
  // Written as "12,0,-7.5", the form that `parse_point` reads. The action looks for the first
  // ready missile again instead of being handed this one.
  driven_car()->act("Shelik_Moshak", fmt::format("{},{},{}", target.x, target.y, target.z));
  object().set_active(false);
}

}  // namespace game
