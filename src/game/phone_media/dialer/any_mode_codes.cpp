/*
 * Builds the table of dial codes that work in single-player and multiplayer alike, each row
 * joining digits, needs and an effect. Small factories make the rows that differ only in an
 * argument, and gather() puts everything into one vector that is built once. Effects that may fail
 * return their own result, while the rest are wrapped by confirmed or unconfirmed. Many effects
 * use the controlled body or car unchecked, so they depend on the needs in their row, which the
 * dialer tests first.
 */
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "game/city/weather/fog_zone.h"
#include "game/city/weather/weather.h"
#include "game/foundation/controls/key_controls.h"
#include "game/foundation/debug/frame_rate_panel.h"
#include "game/foundation/debug/free_move.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/phone_media/dialer/codes.h"
#include "game/phone_media/dialer/dialer.h"
#include "game/player/mode_controller.h"
#include "game/player/walker/walker_control.h"
#include "game/player/walker/walking_camera.h"
#include "game/vehicle/camera/driving_camera.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle_features/aids/view_aids.h"
#include "game/vehicle_features/rotating/rotators.h"
#include "game/vehicle_features/towing/tow_hitch.h"
#include "game/vehicle_features/weapons/bombs.h"

namespace game {
namespace {

using enum Need;
using SaveRuntTime::MultiPlayer_Is;
using Tools_projects::Show_ToastMessage;

// Dereferences the body unchecked, so a row that uses it has to list kOnFoot.
ThirdPersonUserControl& walker() { return dialling_body()->require<ThirdPersonUserControl>(); }

// The digits and the look are kept as a view and a pointer, not as copies, so pass string literals
// or something else that outlives the table.
DialCode changes_walker(std::string_view digits, const char* look) {
  return {digits, {kOnFoot}, confirmed([look] { walker().Set_Size_Person(look); })};
}

// Single-player changes the sky directly; multiplayer goes through the local player. With no local
// player nothing changes, yet the dialer still confirms, because confirmed gives true in any case.
DialCode sets_sky(std::string_view digits, const char* preset) {
  return {digits, {}, confirmed([preset] {
            if (!MultiPlayer_Is) return Chenge_sky_boxcolor::Set_Statuse_Wheteher(preset);
            if (auto* player = Local_Player_Scene::local()) player->active_fog(preset, false);
          })};
}

DialCode toggles_doors(std::string_view digits, const char* id) {
  return {digits, {}, confirmed([id] {
            if (!MultiPlayer_Is) return Rotate_things_inCity_Id::toggle_all(id);
            if (auto* player = Local_Player_Scene::local()) player->Ramz_Rotate(id, false);
          })};
}

// The car need must stand before kCarOn, which reads driven_car() unchecked. For a player on foot
// the first need refuses and the second is never asked.
DialCode car_trick(std::string_view digits, Need car, const char* action) {
  return {digits, {car, kCarOn}, confirmed([action] { driven_car()->act(action); })};
}

void toggle_zoom() {
  constexpr double kZoomed = 13, kWide = 37;  // degrees
  auto& lens = Tools_projects::_Get_ManagePlayercontroler()->Camera_person->object().require<Camera>();
  // Any angle but 13 counts as wide, so the first dial zooms in whatever the lens was set to, and
  // the next gives 37. The exact comparison holds because the value compared is the one assigned
  // here.
  lens.field_of_view = lens.field_of_view == kZoomed ? kWide : kZoomed;
}

void return_to_start() {
  MultiPlayer_Is ? walker().Get_LocalPlayer_Locate() : walker().Set_pos_Person("Get_start_loc");
}

void toggle_gamepad_mode() {
  // Once switched off, the object is found again only because inactive ones are included.
  if (auto* mode = find<Controler_GamePad>(Inactive::kInclude))
    mode->object().set_active(!mode->object().active_self());
}

/// The haze ends the view long before the cameras do, so it moves out as far as the sky allows.
void see_far() {
  constexpr double kSight = 200'000;  // units
  // Inactive cameras are changed too, so that one switched on later sees just as far.
  for (Camera* camera : find_all<Camera>(Inactive::kInclude)) camera->far_clip = kSight;
  if (auto* weather = find<WhatherManiger>()) weather->limit_sight(kSight);
}

void cut_tow_link() {
  // This row lists no needs, so there may be no car.
  if (Car* car = driven_car()) car->act(TowHitch::kCut);
}

void toggle_free_move() {
  Object* body = dialling_body();
  // The row has no needs that would guarantee a body, so a missing one is caught here.
  if (!body) return;
  if (auto* tool = body->get<FreeMoveController>()) {
    Show_ToastMessage("حذف شد کنترلر");
    tool->destroy();
  } else {
    body->add<FreeMoveController>();
  }
}

bool tell_coordinates(Ra_Maniger& dialer) {
  // The routine is started on the dialer, which keeps track of the cube and removes it if it is
  // disabled midway. The result is false because the box at the end is the answer, without buzz or
  // chime.
  if (Object* body = dialling_body()) dialer.start(dialer.SpawnAndAnimateCube(body));
  return false;
}

bool toggle_reverse_camera(Ra_Maniger&) {
  auto* monitor = dialling_body()->get_in_children<ReversCamera>();
  if (!monitor) {
    Show_ToastMessage(" شخصی سازی دوربین دنده عقب باید فعال باشد تا این رمز کار کند.", kLongToast);
    return false;
  }
  // The flag is flipped and its new value picks the message: from false it becomes true, and the
  // camera then works in forward gears too.
  const bool always = monitor->Force_Work_Without_RevesrGear ^= true;
  Show_ToastMessage(always ? "دوربین دنده عقب در حالت دنده جلو هم فعال شد."
                           : "دوربین دنده عقب فقط در حالت دنده عقب کار میکند.");
  return true;
}

// Includes inactive mirrors, since toggle_mirrors switches them off and has to find them again.
std::vector<MirrorAinehBaqal*> side_mirrors() {
  return dialling_body()->all_in_children<MirrorAinehBaqal>(Inactive::kInclude);
}

bool toggle_mirrors(Ra_Maniger&) {
  constexpr int kNoMirrorsBox = 24, kViewFromTheSeat = 3;
  const auto mirrors = side_mirrors();
  if (mirrors.empty()) return false;
  // The first mirror decides for all of them, so a mixed set ends up alike: if the first is on and
  // the second off, both go off.
  const bool were_on = mirrors.front()->object().active_self();
  for (MirrorAinehBaqal* mirror : mirrors) mirror->object().set_active(!were_on);

  if (were_on) {
    // A mirror that was just switched on can still be inactive through a parent that is off. That
    // is why active() is tested here and not active_self(), and the box then tells the player what
    // to choose.
    Show_ToastMessage("آینه هاغیرفعال شدند.");
  } else if (std::ranges::any_of(mirrors, [](const auto* mirror) { return !mirror->object().active(); })) {
    MSGBOX_TAZO::Show_Msg_1(nullptr, "توجه:",
                            "اگر آینه بغل های ماشین فعال نشد و میخواهید فعال بشوند باید برید شخصی سازی و اینه فابریک "
                            "ماشین یا آینه هم رنگ بدنه یا آینه قرمز را انتخاب کنید.",
                            kNoMirrorsBox, "باشه", false, true);
  } else {
    Show_ToastMessage("آینه ها فعال شدند.");
    Mavik_Camera& camera = *Tools_projects::_Get_MavikCamera();
    // The view changes only if it is not this one already.
    if (camera.cameraSwitchCount != kViewFromTheSeat) camera.ChangeCamera(kViewFromTheSeat);
  }
  return true;
}

bool toggle_mirror_range(Ra_Maniger&) {
  constexpr double kNear = 150, kFar = 500;  // units
  const auto lens_of = [](const MirrorAinehBaqal* mirror) {
    return mirror->_Camera->get_in_children<Camera>(Inactive::kInclude);
  };
  const auto mirrors = side_mirrors();
  if (mirrors.empty()) return false;
  // Any range but 500 counts as near, so the first dial gives 500 and the next 150. As with the
  // switch above, the first mirror decides for the rest.
  const bool were_far = lens_of(mirrors.front())->far_clip == kFar;
  for (const MirrorAinehBaqal* mirror : mirrors) lens_of(mirror)->far_clip = were_far ? kNear : kFar;
  Show_ToastMessage(were_far ? "آینه ها با دید کمتر." : "آینه ها با دید دورتر شدند.");
  return true;
}

bool fire_air_defence(Ra_Maniger&) {
  Car& car = *driven_car();
  // Tested before acting, so that a car without the weapon gives a sad face and no chime.
  if (!fire_source(car).get_in_children<Padafand_Ramz>()) {
    Show_ToastMessage(":(");
    return false;
  }
  car.act("ramz_Shelick_Padafand");
  return true;
}

// The dialer looks here only for numbers that begin with 2, so a new row needs that first digit.
// The whole number must match: 2583 does not run the row for 20. If two rows share their digits,
// the earlier one wins.
std::vector<DialCode> gather() {
  std::vector<DialCode> codes{
      {"251907364", {kOnFoot}, confirmed(toggle_zoom)},
      changes_walker("221603857", "Active_snowman"),
      changes_walker("238460195", "Big_size"),
      changes_walker("274195830", "Small_size"),
      changes_walker("263081547", "Normal_size"),
      changes_walker("219586473", "Active_Rooh"),
      changes_walker("245930716", "Disable_Rooh"),
      {"285193746", {kOnFoot}, confirmed(return_to_start)},
      {"268413590", {kOnFoot}, confirmed([] { walker().Set_pos_Person("Get_azady_tower"); })},
      {"20", {}, confirmed(toggle_gamepad_mode)},
      {"2583", {}, confirmed([] { instantiate(testbtn::kTemplate); })},

      sets_sky("237918561", "fog_sky_land_Black_lowlow"),
      sets_sky("237918562", "fog_sky_land_Black_low"),
      sets_sky("237918563", "fog_sky_land_Black_hi"),
      sets_sky("237918564", "fog_sky_land_Black_hihi"),
      sets_sky("231978641", "fog_sky_land_Light_lowlow"),
      sets_sky("231978642", "fog_sky_land_Light_low"),
      sets_sky("231978643", "fog_sky_land_Light_hi"),
      sets_sky("231978644", "fog_sky_land_Light_hihi"),
      sets_sky("258036917", "fog_sky_land_red"),
      sets_sky("204719583", "fog_sky_land_blue"),
      sets_sky("269852740", "fog_sky_land_plank"),
      sets_sky("247160391", "fog_sky_land_dode_lowlow"),
      sets_sky("247160392", "fog_sky_land_dode_low"),
      sets_sky("247160393", "fog_sky_land_dode_hi"),
      sets_sky("247160394", "fog_sky_land_dode_hihi"),
      sets_sky("291856473", "fog_sky_land_Normal"),
      toggles_doors("212857064", "rotate_Door"),
      toggles_doors("276401935", "rotate_Door_Home"),
      toggles_doors("234598170", "rotate_sayeh_Home"),

      {"259374802", {}, confirmed(see_far)},
      {"224", {}, confirmed(cut_tow_link)},
      {"284730619527", {}, unconfirmed(toggle_free_move)},
      {"266", {}, tell_coordinates},

      {"246193", {kInCar}, toggle_reverse_camera},
      {"273805", {kInMainCar}, toggle_mirrors},
      {"219460", {kInCar}, toggle_mirror_range},
      car_trick("258917", kInCar, "ramz_lastickbiron_kaam"),
      car_trick("230746", kInMainCar, "ramz_AqabLastick_Bala"),
      car_trick("295038", kInCar, "ramz_lastickbiron_1"),
      car_trick("261574", kInCar, "ramz_bedoneLastic"),
      car_trick("263958", kInCar, "ramz_addColider_rigibody"),
      car_trick("284619", kInMainCar, "ramz_Tak_Mehvar"),
      {"241957", {kInCar}, fire_air_defence},
  };
  // Added last, so a row above takes precedence over a saying with the same digits.
  std::ranges::move(saying_codes(), std::back_inserter(codes));
  return codes;
}

}  // namespace

const std::vector<DialCode>& any_mode_codes() {
  // Built on the first call and unchanged afterwards, so pointers to its rows stay valid.
  static const std::vector<DialCode> codes = gather();
  return codes;
}

}  // namespace game
