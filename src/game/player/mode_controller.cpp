/*
 * Switches the city between the bodies a player can control. `SetPlyertypeSelected` stores the
 * mode, hides the objects of the other modes, shows those of the new one, and hangs the map guide
 * and the traffic focus on its camera. Several lookups index an array with the mode's value, so
 * their order must follow `PlayerTypeSelected`. `on_create` may first switch off the own car's
 * group; `on_start` then applies the starting mode, prepares missions and rewards, and decides
 * about traffic last. The game-over box reports back as a message that carries its id.
 */
#include "game/player/mode_controller.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics.h"
#include "game/city/ride/ride_setup.h"
#include "game/city/weather/fog_zone.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/foundation/tools.h"
#include "game/foundation/vibration.h"
#include "game/player/boarding/craft.h"
#include "game/player/walker/walking_camera.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"

namespace game {
namespace {

using enum PlayerTypeSelected;

constexpr int kRestartBox = 123, kGarageBox = 124, kMissionFade = 456;
constexpr Color kBlockedColor{0.85, 0.1, 0.1, 0.9};

/// The entries of `Level_objs` that appear once that mission has been reached.
struct Reward {
  double mission;
  std::vector<int> objects;
};
// Must stay in ascending order of `mission`, since `show_rewards` stops at the first row that is
// not reached. At 13.1 the first two rows appear: 19, 31, 32, 20, 21, 29 and 30.
const Reward kRewards[] = {
    {4.1, {19, 31, 32}}, {13.1, {20, 21, 29, 30}}, {22.1, {22, 28}}, {30, {23, 24, 25, 26, 27, 33, 34}}};

/// On a blocked button: what it looked like before.
struct Blocked final : Component {
  Color free_color;
};

}  // namespace

void ManagePlayercontroler::on_start() {
  if (!SaveRuntTime::MultiPlayer_Is) SetPlyertypeSelected(_PlayerTypeSelected);
  Cerate_Level_Maniger();
  Chek_start_TrafficSystem();
}

void ManagePlayercontroler::on_destroy() { Tools_projects::on_force_null(); }

void ManagePlayercontroler::SetPlyertypeSelected(PlayerTypeSelected mode) {
  _PlayerTypeSelected = mode;
  Set_Map_Loc_typeplayer();
  // All of these go off before the new mode's objects go on, as both car modes use `MavikCamera`.
  // Changing from one car mode to the other therefore switches that camera off and straight on
  // again.
  for (const Ref<Object>& each : {Charecter, MavikCamera, MavikCanvas, Canvas_Motore, Camera_Motor, MavikCanvas_Driving,
                                  HelicopterCanovas, Canvas_Charecter, Airplane_Parent}) {
    set_active(each, false);
  }
  // Indexed by the mode's value, so a new mode needs a row here and a larger array size; `at`
  // throws for a value beyond the last row. The first row is `none`, which shows nothing.
  const std::array<std::vector<Ref<Object>>, 7> shown_by_mode{{{},
                                                               {Charecter, Canvas_Charecter},
                                                               {MavikCanvas, MavikCamera},
                                                               {MavikCanvas_Driving, MavikCamera},
                                                               {HelicopterCanovas},
                                                               {Airplane_Parent},
                                                               {Canvas_Motore, Camera_Motor}}};
  for (const Ref<Object>& each : shown_by_mode.at(static_cast<int>(mode))) set_active(each, true);
  Set_TargetPlayerPos_TrafficSystem();
}

Object* ManagePlayercontroler::controlled_body() const {
  if (_PlayerTypeSelected == human) return ThirdPersonControllerPlayer.get();
  // The helicopter, airplane and motorcycle modes end here, with null when their holder has no
  // craft. The car modes have no holder and go on to the driven car.
  if (const CraftHolder* holder = holder_of(_PlayerTypeSelected))
    return holder->craft ? &holder->craft->object() : nullptr;
  const Mavik_CarControllerV3* car = Tools_projects::Is_Cars_Active() ? driven_car() : nullptr;
  return car ? &car->object() : nullptr;
}

Object* ManagePlayercontroler::camera_of(PlayerTypeSelected mode) const {
  const Ref<Object> walking = Camera_person ? &Camera_person->object() : nullptr;
  // One entry for each mode in enum order: `none` has no camera, and both car modes share one.
  const std::array<Ref<Object>, 7> cameras{nullptr,         walking,         MavikCamera, MavikCamera,
                                           FolowCameraHeli, Camera_Airplane, Camera_Motor};
  return cameras.at(static_cast<int>(mode)).get();
}

Object* ManagePlayercontroler::boarding_button(PlayerTypeSelected mode) const {
  const std::array<Ref<Object>, 7> buttons{nullptr,
                                           nullptr,
                                           BtnGettingcar_Human,
                                           BtnGettingcar_Human,
                                           GettingonHeli_Human,
                                           Btn_Getat_Airplane,
                                           GettingonMotor_Human};
  return buttons.at(static_cast<int>(mode)).get();
}

CraftHolder* ManagePlayercontroler::holder_of(PlayerTypeSelected mode) const {
  if (mode == helecopter) return helicopter_holder.get();
  if (mode == airplane) return airplane_holder.get();
  return mode == motorcycle ? bike_holder.get() : nullptr;
}

// Works from `_PlayerTypeSelected`, so the new mode must be stored before this is called.
void ManagePlayercontroler::Set_Map_Loc_typeplayer() {
  Object* camera = camera_of(_PlayerTypeSelected);
  if (!_mapManiger || !camera) return;
  _mapManiger->set_parent(camera);
  // A camera marks the guide's place with this child, whose local position is copied once the
  // guide hangs under the same camera. Without the child the guide still changes parent, and the
  // error is logged.
  if (const Object* place = camera->find_child("Map_pos_Loc")) {
    _mapManiger->set_local_position(place->local_position());
  } else {
    log_error("error in scripts manageplayercontroler in func: Set_Map_Loc_typeplayer");
  }
}

void ManagePlayercontroler::Set_TargetPlayerPos_TrafficSystem() {
  Object* camera = camera_of(_PlayerTypeSelected);
  if (!SaveRuntTime::Is_Traffic_Active || SaveRuntTime::MultiPlayer_Is || !traffic_focus || !camera) return;
  traffic_focus->set_parent(camera);
  traffic_focus->set_local_position({});
}

void ManagePlayercontroler::Chek_start_TrafficSystem() {
  const bool wanted = Mavik_TypedPrefs::GetBool("Traffic_Statuse", false);
  if (wanted && _Move_Car_Trafic) _Move_Car_Trafic->destroy();
  // Traffic runs only if the setting is on and neither multiplayer nor a mission is running.
  // Otherwise the system's object is destroyed, not just left inactive, so it cannot be switched
  // on later in this scene.
  SaveRuntTime::Is_Traffic_Active = wanted && !SaveRuntTime::MultiPlayer_Is && !SaveRuntTime::Is_Level_Run;
  if (!_trafficComponent) return;
  if (!SaveRuntTime::Is_Traffic_Active) return _trafficComponent->destroy(10);
  // `SetPlyertypeSelected` runs earlier in `on_start`, when the flag may still have been false and
  // the focus left where it was, so it is hung on the camera again here.
  Set_TargetPlayerPos_TrafficSystem();
  _trafficComponent->set_active(true);
}

void ManagePlayercontroler::Cerate_Level_Maniger() {
  call_after("show_rewards", 2, &ManagePlayercontroler::show_rewards);
  if (!SaveRuntTime::Is_Level_Run) return;
  MSGBOX_TAZO::Show_Fade_Ani_Text(kBlack, kMissionFade, nullptr, 2.5, kFadeOut, "-1", false, 8);
  call_after("load_levels", 0.7, [this] {
    // A manager that is already in the scene, even an inactive one, stops this, so that there are
    // not two of them loading missions.
    if (!has_template(Level_Maniger_Prefab) || find_named(Level_Maniger_Prefab, Inactive::kInclude)) return;
    instantiate(Level_Maniger_Prefab).send({.name = "load_levels", .number = 1});
  });
}

void ManagePlayercontroler::show_rewards() {
  const double reached = WhatherSetUI::Get_1_L().decimal();
  for (const Reward& reward : kRewards) {
    // The small margin allows for rounding: a progress of 13.09999 still counts as 13.1, because
    // it is not below 13.0999.
    if (reached < reward.mission - 1e-4) return;
    for (const int entry : reward.objects) set_active(Level_objs[entry], true);
  }
}

void ManagePlayercontroler::Latency_Load_things() {
  const int lateness = SaveRuntTime::Statuse_Latency_LoadThings;
  if (SaveRuntTime::Is_Level_Run || SaveRuntTime::MultiPlayer_Is || lateness == 0) return;
  if (!Level_objs[kOwnCar]) return log_error("مقدار ماشین اصلی خالی است در فرایند تاخیر لود خطا پیش می آید");
  const Ref<Object> group = Level_objs[kOwnCar]->parent();
  set_active(group, false);
  // Only a setting of 1 brings the group back; with any other value but 0 it stays off. The group
  // is captured by the call, so the car need not be looked up again.
  if (lateness == 1) call_after("timer_latency_th", 10, [group] { set_active(group, true); });
}

void ManagePlayercontroler::Set_Blocked_GetoffCar(bool Statuse, std::string_view txt) {
  Is_Blocked_GetOff = Statuse;
  txt_Blocked_GetOff = txt;
}

void ManagePlayercontroler::block(const Ref<Object>& button, bool blocked) {
  if (!button) return;
  auto& control = button->require<ui::Button>();
  // Returns if the button already is in the wanted state. Otherwise blocking it twice in a row
  // would save the red as its `free_color`, and it would stay red once freed.
  if (std::exchange(control.interactable, !blocked) == !blocked) return;
  Color& color = Ref(button->get_in_children<ui::Image>())->color;
  Color& free_color = button->get_or_add<Blocked>().free_color;
  if (blocked) free_color = color;
  color = blocked ? kBlockedColor : free_color;
}

void ManagePlayercontroler::show_in_car(const Ref<Object>& in_own_car, const Ref<Object>& in_other_car,
                                        bool shown) const {
  // In modes other than the two car modes neither button is touched, whatever `shown` says.
  if (_PlayerTypeSelected == carasli) set_active(in_own_car, shown);
  if (_PlayerTypeSelected == cartrafic) set_active(in_other_car, shown);
}

void ManagePlayercontroler::Game_over_1(std::string_view title, std::string_view txt, std::string_view Txt_btn,
                                        bool Is_active_RedFog, bool Is_Just_RestartGame) {
  if (Is_active_RedFog) Chenge_sky_boxcolor::Set_Statuse_Wheteher("fog_sky_land_red");
  // The id chosen here is the only record of what should follow: `OnDisabel_Msg_1` gets it back
  // and picks the restart or the garage by it.
  MSGBOX_TAZO::Show_Msg_1(&object(), title, txt, Is_Just_RestartGame ? kRestartBox : kGarageBox, Txt_btn, true, true);
  Vibration::Vibrate(1000);
}

void ManagePlayercontroler::on_message(const Message& message) {
  if (message.name == kBoxClosed) OnDisabel_Msg_1(message.number);
}

void ManagePlayercontroler::OnDisabel_Msg_1(int id) {
  log_info("OnDisabel_Msg_1 Recived id: {}", id);
  Tools_projects::Show_ToastMessage("لطفا صبر کنید.", kLongToast);
  Tools_projects::Show_ToastMessage("لطفا صبر کنید..", kLongToast);
  // An id that is neither of these two gets the toasts above and nothing more.
  if (id == kGarageBox) Tools_projects::Get_Garaje();
  if (id == kRestartBox) Tools_projects::Get_Reatsrt_Game();
}

}  // namespace game
