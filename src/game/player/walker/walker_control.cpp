/*
 * Moves the walker and carries out requests about his size, place and animation. Each step turns
 * the joystick into a move relative to the camera and hands it to `ThirdPersonCharacter`. Requests
 * arrive as strings: in multiplayer `relayed` sends them off as a command and the method stops
 * there, while `perform` calls the same method with `forced_Just_act` set, so that it acts and
 * does not send again. Copies that belong to other players take no input and start no salute.
 */
#include "game/player/walker/walker_control.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/device/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/find.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/saved/run_time.h"
#include "game/player/set_down.h"
#include "game/player/walker/salute.h"
#include "game/player/walker/walker_motor.h"
#include "game/player/walker/walking_buttons.h"
#include "game/player/walker/walking_camera.h"
#include "game/player/walker/wearables.h"

namespace game {
namespace {

constexpr double kStrollingPace = 0.45;  ///< of a run
constexpr Vec3 kAzadiTower{2286, 59, -4205};
constexpr int kAnimationFade = 15;
constexpr std::string_view kSnowman = "snowman_ramz";

struct Size {
  std::string_view name;
  double scale;
  std::optional<Freeze> freeze;
};
// A size without a `freeze` leaves the body's constraints as they are. "Zero_size" freezes it
// wholly, and "Normal_size" lets it move again but not tip over.
constexpr Size kSizes[] = {{"Normal_size", ThirdPersonUserControl::kNormalSize, kFreezeRotation},
                           {"Zero_size", 0.01, kFreezeAll},
                           {"Big_size", 6.1642027},
                           {"Small_size", 0.56420267}};

constexpr std::string_view kIdle = "Force_Get_Idel_ani", kIdleAtOnce = "Force_Get_Idel_ani_without_fadeani";
// `kIdle` is not among these, so ending an animation with it shows the fade, while `kIdleAtOnce`
// does the same without.
constexpr std::array<std::string_view, 4> kWithoutFade{"Mma Kick", "Drop Kick", "Backflip", kIdleAtOnce};

}  // namespace

ThirdPersonUserControl* ThirdPersonUserControl::local() {
  for (ThirdPersonUserControl* walker : find_all<ThirdPersonUserControl>()) {
    if (walker->is_mine()) return walker;
  }
  return nullptr;
}

bool ThirdPersonUserControl::is_mine() const { return !SaveRuntTime::MultiPlayer_Is || is_owned(); }

void ThirdPersonUserControl::on_enable() {
  try_paresh_number = 0;
  call_after("Chek_paresh", 4, &ThirdPersonUserControl::Chek_paresh);
}

// It gets out of a vehicle standing, as its camera expects.
void ThirdPersonUserControl::on_disable() {
  cancel_calls();
  standup();
}

void ThirdPersonUserControl::on_start() {
  home_ = object().position();
  m_Character = object().require<ThirdPersonCharacter>();
  if (!is_mine()) {
    // This copy only follows its owner's, so it would stop a lorry dead. The owner's copy is the one that gets pushed.
    object().set_tag(kOtherPlayerTag).set_layer(kOtherWalkerLayer);
    ignore_layer_collision(kOtherWalkerLayer, kVehicleLayer);
  }
  // The camera may be inactive when the walker starts, so inactive ones are searched too.
  if (const auto* camera = find<PlayerCamera>(Inactive::kInclude)) m_Cam = camera->object();
}

void ThirdPersonUserControl::on_step() {
  if (!is_mine()) return;
  // The limit holds for each axis: a stick pushed to 0.8 gives 0.45 when strolling, 0.8 otherwise,
  // and 0 while `is_move` is off.
  const double most = !is_move ? 0 : Is_PiadehRavi ? kStrollingPace : 1;
  const double h = clamp(input::axis("HorizontalJoystick"), -most, most);
  const double v = clamp(input::axis("VerticalJoystick"), -most, most);
  // The camera's forward is flattened and normalised so that looking down does not slow the
  // walker. Without a camera the stick moves him along the world's axes.
  const Vec3 move = m_Cam ? v * normalized(flat(m_Cam->forward())) + h * m_Cam->right() : Vec3(h, 0, v);
  // The exchange uses the jump request up, so one press reaches a single step.
  m_Character->Move(move, crouch, std::exchange(m_Jump, false));
}

void ThirdPersonUserControl::on_trigger_enter(Collider& other) {
  if (other.object().tag() != Detect_Tag::kSpotTag || !is_mine()) return;
  // Holds the walker still during the salute, whose last step calls `TurnOn_Ismove`.
  is_move = false;
  object().require<Detect_Tag>().begin_at(other.object());
}

// Frees a walker who hangs without ground under him. Each check makes him jump, and every third
// also lifts him by 4: the checks come 4, 9 and 14 after he is enabled, so the first lift is at
// 14. Once he is found on the ground the checks end until he is enabled again.
void ThirdPersonUserControl::Chek_paresh() {
  if (!is_mine() || m_Character->m_IsGrounded) return;
  log_info("jump auto..");
  if (auto* buttons = find<Person_Ui_click>()) buttons->Paresh_Click_ui();
  if (++try_paresh_number == 3) {
    object().translate(kUp * 4);
    try_paresh_number = 0;
  }
  call_after("Chek_paresh", 5, &ThirdPersonUserControl::Chek_paresh);
}

void ThirdPersonUserControl::ChageSit_click() {
  crouch = !crouch;
  auto* camera = find<PlayerCamera>();
  if (!camera) return;
  // The two factors cancel out, so the camera returns to its old height: 1.8 becomes 1.2 on
  // crouching and 1.8 again on standing up.
  const double factor = crouch ? 1 / 1.5 : 1.5;
  camera->targetOffset.y *= factor;
  camera->yMinLimit *= factor;
}

void ThirdPersonUserControl::Get_LocalPlayer_Locate() {
  const Object* player = net::local_player();
  // Without a local player he goes back to where he stood in `on_start`.
  set_down_walker(object(), player ? player->position() : home_);
}

void ThirdPersonUserControl::Set_name_player(bool Set_Statuse, std::string_view Player_Name, bool is_destroy) {
  if (!Player_Text_Name) return;
  if (is_destroy || !SaveRuntTime::Is_Show_Nameplayer_Multiplayer) return Player_Text_Name->destroy();
  Player_Text_Name->set_active(Set_Statuse).require<TextMesh>().set_text(Player_Name);
}

// True means that the request was sent off and the caller must stop; false means that it should
// act on this copy now.
bool ThirdPersonUserControl::relayed(const std::string& action, const std::string& value, bool forced_Just_act) {
  if (!SaveRuntTime::MultiPlayer_Is || forced_Just_act) return false;
  Cmd_Send_request_Action_With_value(action, value);
  return true;
}

void ThirdPersonUserControl::perform(const std::string& action, const std::string& value) {
  if (action == "Set_Size_Person") Set_Size_Person(value, true);
  if (action == "Set_pos_Person") Set_pos_Person(value, true);
  if (action == "Play_other_ani_1") Play_other_ani_1(value, true);
}

void ThirdPersonUserControl::wear(const std::string& savename, int shomareh) {
  object().require<option_customize_withSave>().Select_item(savename, shomareh, false);
}

void ThirdPersonUserControl::Set_Size_Person(const std::string& value, bool forced_Just_act) {
  if (relayed("Set_Size_Person", value, forced_Just_act)) return;
  if (const Size* size = std::ranges::find(kSizes, value, &Size::name); size != std::end(kSizes)) {
    if (size->freeze) object().require<Rigidbody>().set_freeze(*size->freeze);
    object().set_local_scale(size->scale);
  } else if (value == "Active_Rooh" || value == "Disable_Rooh") {
    for (auto* renderer : object().all_in_children<MeshRenderer>(Inactive::kInclude)) {
      // "Active_Rooh" makes the walker invisible and "Disable_Rooh" shows him again. Inactive
      // children are included, so that a part switched on later matches the rest.
      renderer->set_enabled(value == "Disable_Rooh");
    }
  } else if (value == "Active_snowman") {
    toggle_snowman();
  }
}

void ThirdPersonUserControl::toggle_snowman() {
  // Clearing the name keeps the next toggle from finding the old costume, should it still exist
  // for a moment after `destroy`.
  if (Object* costume = object().find_child(kSnowman)) return costume->set_name("").destroy();
  instantiate(snowman_ramz_prefab, object()).set_name(kSnowman);
}

void ThirdPersonUserControl::Set_pos_Person(const std::string& value, bool forced_Just_act) {
  if (relayed("Set_pos_Person", value, forced_Just_act)) return;
  if (value == "Get_start_loc") set_down_walker(object(), kStartPoint);
  if (value == "Get_azady_tower") set_down_walker(object(), kAzadiTower);
}

void ThirdPersonUserControl::Play_other_ani_1(const std::string& value, bool forced_Just_act) {
  // Checked before relaying, so an empty name is never sent to the others.
  if (value.empty()) return log_warning("emty string dont allow");
  if (relayed("Play_other_ani_1", value, forced_Just_act)) return;
  auto& animator = object().require<Animator>();
  // Asking for the animation that is already playing ends it, so the same button can start and
  // stop it. Ending means going back to the grounded state.
  const bool ends = value == kIdle || value == kIdleAtOnce || value == animator.state_name();
  if (!animator.play(ends ? ThirdPersonCharacter::kGrounded : std::string_view(value), 0.15)) return;
  if (is_mine() && !std::ranges::count(kWithoutFade, value)) {
    MSGBOX_TAZO::Show_Fade_Ani_Text(kBlack, kAnimationFade, nullptr, 1.5, kFadeOut, "-1", false, 8);
  }
}

}  // namespace game
