/*
 * Gives testers a greeting, sample message boxes and live tuning of a car. A box is opened with an
 * id, and its answer comes back through on_message, where the id tells which box was meant. The
 * tuning lists name the car's fields by member pointers, so that plain loops can copy them on
 * enabling and write them back each frame.
 */
#include "game/foundation/debug/tester_aids.h"

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/settings.h"
#include "game/foundation/tools.h"
#include "game/foundation/vibration.h"
#include "game/phone_media/links/links.h"
#include "game/vehicle/car.h"

namespace game {
namespace {

// The box id is used both to open the greeting and to recognise its answer, so the two must stay
// the same.
constexpr int kTesterBox = 120, kMostGreetings = 119;

}  // namespace

void Test_V_Users_Pm::show() {
  log_info("Show Pm In obj Show Pm Test Version");
  // Once the greeting has been shown, the first test ends the check and adad_use is not called
  // again in this run. Its key contains the game version, so versions are counted apart.
  if (Is_Show_Pm || Tools_projects::adad_use(fmt::format("tedadvt{}", game_version()), true) > kMostGreetings) return;
  const Ref box = MSGBOX_TAZO::Show_Msg_2(
      &object(), "توجه",
      "سلام دوست عزیز \r\n\r\nاین نسخه جهت تست بازی توسط شما در کانالهای رسمی Velmora منتشر شده است.\r\n"
      "لطفاً با کلیک روی دکمه زیر، عضو کانالهای رسمی Velmora شوید تا از آخرین اخبار، اطلاعیهها و زمان انتشار نسخههای "
      "جدید مطلع باشید.\r\n\r\nبا تشکر",
      kTesterBox, "مشاهده کانال های Velmora", "بازگشت", false, true, true);
  box->Set_Title_Color_Red();
  box->Shake_Btn_Yes();
  Is_Show_Pm = true;
  Vibration::Vibrate(500);
}

void Test_V_Users_Pm::on_message(const Message& message) {
  // For a message from another box answer_of returns an empty view, so that box's Yes does not
  // open the page.
  if (answer_of(message, kTesterBox) == MSGBOX_TAZO::YES) open_broser::Get_Rubika();
}

void Exampleusescript::Show_Simple_1_click() {
  MSGBOX_TAZO::Show_Msg_1(&object(), "عنوان 1", "این یک پیام نمونه با یک دکمه است.", 23, "برویم", false, true);
}

void Exampleusescript::Show_Simple_2_click() {
  MSGBOX_TAZO::Show_Msg_2(&object(), "عنوان 2", "این متن تست توضیحات هست در MSG2", 55, "بله", "خیر", true, true, true);
}

void Exampleusescript::on_message(const Message& message) {
  // The two kinds carry the id differently: a closed box in number, an answered one as text beside
  // the answer.
  if (message.name == kBoxClosed) log_info("OnDisabel_Msg_1 Recived id: {}", message.number);
  if (message.name == kBoxAnswered)
    log_info("OnAction_Msg_2 Recived id: {}  action: {}", message.texts.at(0), message.texts.at(1));
}

void Test_chenge_Behvire::on_enable() {
  // The lists are rebuilt on each enabling, so values tuned earlier give way to what the car holds
  // at that moment.
  switches = {{"Steering helper", &Car::steeringHelper},
              {"Traction helper", &Car::tractionHelper},
              {"Spin damper", &Car::angularDragHelper},
              {"ABS", &Car::ABS},
              {"ESP", &Car::ESP},
              {"TCS", &Car::TCS}};
  dials = {{"Lock at speed", &Car::highspeedsteerAngle, 45},
           {"That speed", &Car::highspeedsteerAngleAtspeed, 300},
           {"Counter-steer", &Car::counterSteeringFactor, 1},
           {"Helper, path", &Car::steerHelperLinearVelStrength, 1},
           {"Helper, turn", &Car::steerHelperAngularVelStrength, 1},
           {"Traction", &Car::tractionHelperStrength, 1},
           {"Front anti-roll", &Car::antiRollFrontHorizontal, 20000},
           {"Rear anti-roll", &Car::antiRollRearHorizontal, 20000},
           {"Spin damping", &Car::angularDragHelperStrength, 1},
           {"Angular drag", nullptr, 3}};
  const Car& car = object().require<Car>();
  for (Switch& each : switches) each.value = car.*each.field;
  // The dial without a field stands for the angular drag, which lives on the body, so the car's
  // rigid must be set by now.
  for (Dial& each : dials) each.value = each.field ? car.*each.field : car.rigid->angular_drag();
}

void Test_chenge_Behvire::on_frame() {
  Car& car = object().require<Car>();
  // A change made to these fields elsewhere lasts only until this loop next runs; tuning has to go
  // through the lists.
  for (const Switch& each : switches) car.*each.field = each.value;
  for (const Dial& each : dials) {
    if (each.field) {
      car.*each.field = each.value;
    } else {
      car.rigid->set_angular_drag(each.value);
    }
  }
}

}  // namespace game
