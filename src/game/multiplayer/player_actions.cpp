#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/text/unicode.h"
#include "game/city/weather/fog_zone.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/vibration.h"
#include "game/multiplayer/lobby/player_name.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/vehicle/car.h"

// What a player does by name on every phone, and what the player's object relays for its cars.
namespace game {
namespace {

using Player = Local_Player_Scene;

constexpr int kLongestMessage = 500;  ///< UTF-16 units, as in the phone's field

void check_plate(int body, int letter, const std::vector<int>& digits) {
  const auto is_digit = [](int digit) { return digit >= 0 && digit <= 9; };
  if (body < 0 || body >= Player::kPlateBodies || letter < 1 || letter > Player::kPlateLetters ||
      digits.size() != Player::kPlateDigits || !std::ranges::all_of(digits, is_digit)) {
    throw net::BadMessage("no such plate");
  }
}

}  // namespace

bool Player::relayed(const Text& action, const Text& value, bool forced_Just_act) {
  if (!SaveRuntTime::MultiPlayer_Is || forced_Just_act) return false;
  Cmd_Send_request_Action_With_value(action, value);
  return true;
}

void Player::pass_on_action(const Text& action, const Text& value) {
  if (action == "Cut_yadak_kesh" && !is_owned()) throw net::BadMessage("only the host cuts another's trailer loose");
  if (action == "Send_Pm_all_Group") return pass_on_message(value);
  RpcRecive_request_Action_With_value(action, value);
}

void Player::pass_on_message(const Text& value) {
  const std::size_t split = value.find(kMessageSeparator);
  if (split == Text::npos) throw net::BadMessage("a message without its sender");
  switch (messages_.take(real_now())) {
    case MessageAllowance::Verdict::kPass: break;
    case MessageAllowance::Verdict::kHold: return;
    case MessageAllowance::Verdict::kFlood:
      log_warning("network: dropped {}, who floods the group with messages", known_name());
      return net::drop(owner());
  }
  RpcRecive_request_Action_With_value("Send_Pm_all_Group", known_name() + value.substr(split));
}

void Player::perform(const Text& action, const Text& value) {
  if (action == "active_fog") active_fog(value, true);
  if (action == "Ramz_Rotate") Ramz_Rotate(value, true);
  if (action == "Send_Pm_all_Group") Send_Pm_all_Group(value, true);
  if (action == "Cut_yadak_kesh") Cut_yadak_kesh(value, true);
}

void Player::active_fog(const std::string& value, bool forced_Just_act) {
  if (!relayed("active_fog", value, forced_Just_act)) Chenge_sky_boxcolor::Set_Statuse_Wheteher(value);
}

void Player::Ramz_Rotate(const std::string& value, bool forced_Just_act) {
  if (!relayed("Ramz_Rotate", value, forced_Just_act)) gates_toggled(value);
}

void Player::Cut_yadak_kesh(const std::string& value, bool forced_Just_act) {
  if (relayed("Cut_yadak_kesh", value, forced_Just_act)) return;
  if (Car* car = find_with_net_id<Car>(value)) car->act("Click1_btn_Cut_yadakkesh");
}

void Player::Send_Pm_all_Group(const std::string& value, bool forced_Just_act) {
  const std::size_t split = value.find(kMessageSeparator);
  if (split == Text::npos || relayed("Send_Pm_all_Group", value, forced_Just_act) || is_owned()) return;
  const std::string_view whole = value;
  // One box for each sender: a newer message takes the place of one still open.
  if (message_box_) message_box_->require<Control_canovas_Msgbox>().Destroy_Dialogs();
  const auto* box =
      MSGBOX_TAZO::Show_Msg_1(nullptr, fmt::format("{} میگه:", utf16_prefix(whole.substr(0, split), kLongestName)),
                              utf16_prefix(whole.substr(split + kMessageSeparator.size()), kLongestMessage),
                              rng().whole(10, 99'999'999), "باشه", false, true);
  message_box_ = box ? &box->object() : nullptr;
  Vibration::Vibrate(50);
}

void Player::pass_on_plate(int body, int letter, const std::vector<int>& digits, const Text& car_id) {
  const Car* car = find_with_net_id<Car>(car_id);
  if (!car || car->NetId_LocalPlayer_Created_This_obj != id_text()) throw net::BadMessage("a plate for another's car");
  check_plate(body, letter, digits);
  Rpc_ReciveAllclient_pelakcustome(body, letter, digits, car_id);
}

void Player::show_plate(int body, int letter, const std::vector<int>& digits, const Text& car_id) {
  check_plate(body, letter, digits);
  if (Car* car = find_with_net_id<Car>(car_id)) plate_received(*car, body, letter, digits);
}

void Player::pass_on_option(std::uint8_t button, const Text& tag, const Text& car_id) {
  const Car* car = find_with_net_id<Car>(car_id);
  if (!car || vehicle_ != &car->object()) throw net::BadMessage("a button of a car that the sender does not drive");
  Rpc_Click_Btn_Synce_MultiPlayer(button, tag, car_id);
}

// The driver has done it already.
void Player::press_option(std::uint8_t button, const Text& tag, const Text& car_id) {
  Car* car = find_with_net_id<Car>(car_id);
  if (is_owned() || !car || !car->enabled() || tag.empty() || car->This_Car_Tag_btn_Option != tag) return;
  if (button == 1 || button == 2) option_pressed(*car, button);
}

void Player::pass_on_trailer(const Thing& holder, const Thing& car) {
  if (!is_owned()) throw net::BadMessage("only the host assigns trailers");
  tt3(holder, car);
}

void Player::assign_trailer(const Thing& holder, const Thing& car) {
  if (holder && car && car->get<Car>()) trailer_assigned(*holder, car->require<Car>());
}

}  // namespace game
