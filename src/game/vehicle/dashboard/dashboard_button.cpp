/*
 * Each dashboard button turns a click into one action on the player's car, the picture's quality,
 * the time scale, the recorder or the camera. A click goes through `OnClicked`, which picks the
 * action by `_buttonType`. The icon is not touched there: `on_frame` asks `is_on` for the real
 * state, so it also follows changes made elsewhere. The car is looked up afresh on every use, and
 * without one clicks do nothing and the icon keeps its last colour.
 */
#include "game/vehicle/dashboard/dashboard_button.h"

#include "engine/render/renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics.h"
#include "engine/ui/text/unicode.h"
#include "game/foundation/tools.h"
#include "game/vehicle/camera/driving_camera.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_calls.h"
#include "game/vehicle/vehicle_manager.h"

namespace game {
namespace {

constexpr double kSlowMotion = 0.2;

/// Off, low beam, low and high beam, off.
void cycle_headlights(Car& car) {
  // Both flags are read before either is written, since each new value depends on the old pair.
  // From (low, high): off gives (on, off), then (on, on), then (off, off). High beam alone also
  // goes to off.
  const bool low = car.lowBeamHeadLightsOn, high = car.highBeamHeadLightsOn;
  car.lowBeamHeadLightsOn = !high;
  car.highBeamHeadLightsOn = low && !high;
}

/// The flag that a button simply flips, or null.
bool* flag_of(ButtonType type, Car& car) {
  switch (type) {
    case ButtonType::ABS: return &car.ABS;
    case ButtonType::ESP: return &car.ESP;
    case ButtonType::TCS: return &car.TCS;
    case ButtonType::SH: return &car.steeringHelper;
    default: return nullptr;
  }
}

int quality_of(ButtonType type) { return type == ButtonType::Low ? 1 : type == ButtonType::Med ? 3 : kBestQuality; }

const Mavik_Recorder& recorder() { return *Mavik_SceneManager::Instance().recorder; }

// Ending a recording adds its drive to the list, so the list is checked after the call and the
// message appears only if there is still nothing to play.
void replay_or_say_why_not() {
  Mavik::StartStopReplay();
  if (recorder().records.empty()) Tools_projects::Show_ToastMessage("اول با دکمه ضبط حرکت کمی رانندگی کنید.");
}

// Buttons that act once, such as the gear shifts or the camera, have no flag: `flag_of` gives null
// and their icon stays unlit.
bool is_on(ButtonType type, Car& car) {
  switch (type) {
    case ButtonType::Start: return car.engineRunning;
    case ButtonType::Headlights: return car.lowBeamHeadLightsOn || car.highBeamHeadLightsOn;
    case ButtonType::LeftIndicator: return car.indicatorsOn == IndicatorsOn::Left;
    case ButtonType::RightIndicator: return car.indicatorsOn == IndicatorsOn::Right;
    case ButtonType::HazardLights: return car.indicatorsOn == IndicatorsOn::All;
    case ButtonType::Low:
    case ButtonType::Med:
    case ButtonType::High: return quality_level() == quality_of(type);
    case ButtonType::SlowMo: return time_scale() == kSlowMotion;
    case ButtonType::Record: return recorder().mode() == RecordMode::Record;
    case ButtonType::Replay: return recorder().mode() == RecordMode::Play;
    default: return flag_of(type, car) && *flag_of(type, car);
  }
}

}  // namespace

void Mavik_UIDashboardButton::on_create() {
  icon_ = object().get_in_children<ui::Icon>();
  object().require<ui::Button>().clicked.connect(*this, &Mavik_UIDashboardButton::OnClicked);
}

void Mavik_UIDashboardButton::OnClicked() {
  Car* car = Mavik_SceneManager::player_vehicle();
  if (!car) return;
  switch (_buttonType) {
    case ButtonType::Start: return car->KillOrStartEngine();
    case ButtonType::Headlights: return cycle_headlights(*car);
    case ButtonType::LeftIndicator: return car->toggle_indicators(IndicatorsOn::Left);
    case ButtonType::RightIndicator: return car->toggle_indicators(IndicatorsOn::Right);
    case ButtonType::HazardLights: return car->toggle_indicators(IndicatorsOn::All);
    case ButtonType::Low:
    case ButtonType::Med:
    case ButtonType::High: return set_quality_level(quality_of(_buttonType));
    case ButtonType::Record: return Mavik::StartStopRecord();
    case ButtonType::Replay: return replay_or_say_why_not();
    case ButtonType::Neutral: return Mavik::StopRecordReplay();
    case ButtonType::GearUp: return car->GearShiftUp();
    case ButtonType::GearDown: return car->GearShiftDown();
    // Any scale other than exactly 0.2 counts as not slowed, so a click then slows the game, and
    // the next one sets 1, not the scale from before.
    case ButtonType::SlowMo: return set_time_scale(time_scale() == kSlowMotion ? 1 : kSlowMotion);
    case ButtonType::ChangeCamera: return Mavik_SceneManager::ChangeCamera();
    // The cases above leave ABS, ESP, TCS and SH, for which `flag_of` never gives null. A new
    // button type needs a case here or in `flag_of`.
    default: *flag_of(_buttonType, *car) ^= true;
  }
}

// Neutral only raises `NGear` and changes no gear. Drive and reverse lower it and then call
// `ChangeGear`, with 0 for drive.
void Mavik_UIDashboardButton::move_gear_lever(int gearDirection) {
  Car* car = Mavik_SceneManager::player_vehicle();
  if (!car) return;
  car->semiAutomaticGear = true;
  car->NGear = gearDirection == 1;
  if (!car->NGear) car->ChangeGear(gearDirection == 0 ? 0 : Car::kReverseGear);
}

void Mavik_UIDashboardButton::on_frame() {
  Car* car = Mavik_SceneManager::player_vehicle();
  if (!car) return;
  // The alpha is left to whoever fades the controls.
  if (icon_) icon_->color = (is_on(_buttonType, *car) ? lit : unlit).with_alpha(icon_->color.a);
  if (!_text_numberCam) return;
  const Ref<Mavik_Camera> camera = Mavik_SceneManager::Instance().activePlayerCamera;
  if (camera) _text_numberCam->text = persian_digits(camera->cameraSwitchCount + 1);
}

}  // namespace game
