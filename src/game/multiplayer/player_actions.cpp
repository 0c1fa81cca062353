#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text/unicode.h"
#include "engine/ui/toast.h"
#include "game/city/weather/fog_zone.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/foundation/vibration.h"
#include "game/multiplayer/lobby/player_name.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/multiplayer/said_message.h"
#include "game/phone_media/phone.h"
#include "game/vehicle/car.h"

// What a player does by name on every phone, and what the player's object relays for its cars.
namespace game {
namespace {

using Player = Local_Player_Scene;

constexpr int kLongestMessage = 500;  ///< UTF-16 units, as in the phone's field
// Where another player's message may stand, best first: the first that lies over no control that is in use. The first
// is clear of the controls of every body, and of the open phone.
struct Place {
  Vec2 anchor, offset;  ///< units
};
constexpr Place kMessagePlaces[] = {
    {ui::kTopLeft, {200, 104}}, {ui::kTopRight, {-200, 104}}, {ui::kTop, {0, 104}}, {ui::kCenter, {0, 0}}};
constexpr double kBackdropShare = 0.4;      ///< of the screen: a control that large is one to look around with
constexpr double kMessageTextHeight = 150;  ///< units; a longer text scrolls
constexpr double kTitleHeight = 75;         ///< units, with its rule: the lines of several senders take its room

// The host's word to a sender about its message, when it has not gone out at once: the word, the separator and the
// message.
const std::string kMessageAnswer = "Message_Answer", kHeld = "held", kRefused = "refused";

/// The controls that are in use, on the screens of the game, the mission or the vehicle, in pixels: those that a touch
/// would reach, outside that box, and not as large as a backdrop that is dragged to look around.
std::vector<ui::Rect> controls_in_use(const Control_canovas_Msgbox& box, const ui::Rect& screen) {
  std::vector<ui::Rect> in_use;
  for (const ui::SeenControl& control : ui::visible_controls()) {
    const Vec2 extent = control.rect.size();
    const bool is_backdrop = extent.x * extent.y > kBackdropShare * screen.size().x * screen.size().y;
    if (!control.covered && !is_backdrop && control.object->get_in_parents<Control_canovas_Msgbox>() != &box)
      in_use.push_back(control.rect);
  }
  return in_use;
}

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
  if (action == kMessageAnswer) throw net::BadMessage("only the host answers for messages");
  if (action == "Send_Pm_all_Group") return pass_on_message(value);
  RpcRecive_request_Action_With_value(action, value);
}

void Player::pass_on_message(const Text& value) {
  const auto sent = split_message(value);
  if (!sent) throw net::BadMessage("a message without its sender");
  const Text text(sent->text);
  switch (messages_.offer(real_now(), text)) {
    case MessageAllowance::Verdict::kPass: return relay_message(text);
    case MessageAllowance::Verdict::kHold:
      return RpcRecive_request_Action_With_value(kMessageAnswer, message_on_wire(kHeld, text));
    case MessageAllowance::Verdict::kRefuse:
      return RpcRecive_request_Action_With_value(kMessageAnswer, message_on_wire(kRefused, text));
    case MessageAllowance::Verdict::kFlood:
      log_warning("network: dropped {}, who floods the group with messages", known_name());
      return net::drop(owner());
  }
}

void Player::relay_message(const Text& text) {
  RpcRecive_request_Action_With_value("Send_Pm_all_Group", message_on_wire(known_name(), text));
}

void Player::on_frame() {
  if (Player* me = local(); me && !early_messages_.empty()) {
    for (auto& [name, text] : std::exchange(early_messages_, {})) me->messages_seen_.receive(id_text(), name, text);
  }
  if (const auto* phone = is_owned() ? find<Mobile_Maniger>() : nullptr; phone && phone->writing_message())
    messages_seen_.writing();
  if (is_owned() && messages_seen_.update(real_now())) show_messages();
  if (message_box_ && !message_placed_) place_message();
  if (message_box_) close_on_touch_outside();
  if (!is_server()) return;
  while (const auto due = messages_.next_due(real_now())) relay_message(*due);
}

void Player::perform(const Text& action, const Text& value) {
  if (action == "active_fog") active_fog(value, true);
  if (action == "Ramz_Rotate") Ramz_Rotate(value, true);
  if (action == "Send_Pm_all_Group") Send_Pm_all_Group(value, true);
  if (action == "Cut_yadak_kesh") Cut_yadak_kesh(value, true);
  if (action == kMessageAnswer && is_owned()) hear_of_message(value);
}

void Player::hear_of_message(const Text& answer) {
  const auto heard = split_message(answer);
  if (!heard) return;
  if (heard->name == kHeld) return tell([&](MessageNotes& notes) { notes.held(heard->text); });
  tell([&](MessageNotes& notes) { notes.refused(heard->text); });
}

void Player::tell(const std::function<void(MessageNotes&)>& change) {
  const std::string shown = message_notes_.text();
  if (std::ranges::count(ui::pending_toasts(), shown) == 0) message_notes_.gone();
  change(message_notes_);
  ui::show_toast_instead(shown, message_notes_.text(), true);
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
  const auto said = split_message(value);
  if (!said || relayed("Send_Pm_all_Group", value, forced_Just_act)) return;
  // The sender hears of its message only when the host has passed it on; the host passes them on in order.
  if (is_owned()) {
    return tell([&](MessageNotes& notes) { notes.sent(said->text); });
  }
  Text name = utf16_prefix(said->name, kLongestName);
  Text text = utf16_prefix(said->text, kLongestMessage);
  if (Player* me = local()) return me->messages_seen_.receive(id_text(), name, std::move(text));
  early_messages_.emplace_back(std::move(name), std::move(text));
}

// The others' messages share one box beside the controls rather than over them; each joins those in it.
void Player::show_messages() {
  auto* box = message_box_ ? message_box_->get<Control_canovas_Msgbox>() : nullptr;
  if (!box) {
    box = MSGBOX_TAZO::Show_Msg_1(&object(), "", "", rng().whole(10, 99'999'999), "باشه", false, true);
    message_box_ = box ? &box->object() : nullptr;
    if (!box) return;
    box->pnlbackground_Msg_1->object().set_active(false);
    auto& panel = box->Msg_1->require<ui::Element>();
    panel.anchor = kMessagePlaces[0].anchor;
    panel.offset = kMessagePlaces[0].offset;
    panel.size.x = kMessageBoxWidth;
  }
  show_said(messages_seen_, *box);
  message_placed_ = false;
  auto& list = Ref(box->Txt_text_Msg_1->object().parent())->require<ui::ScrollView>();
  list.element().max_size.y = kMessageTextHeight + (box->Title_text_Msg_1->text.empty() ? kTitleHeight : 0);
  list.set_scroll(0);
  Vibration::Vibrate(50);
}

void Player::tell_unsent() {
  if (!message_notes_.any_waiting()) return;  // only the owned one keeps them
  int unsent = 0;
  tell([&](MessageNotes& notes) { unsent = notes.unsent(); });
  ui::show_toast_to_read(fmt::format("{} پیام شما که در نوبت ارسال بود، ارسال نشد.", persian_digits(unsent)));
}

// Once the box has its size: the screens of the games, missions and vehicles put their controls in other places.
void Player::place_message() {
  const auto& box = message_box_->require<Control_canovas_Msgbox>();
  auto& panel = box.Msg_1->require<ui::Element>();
  const auto& screen = Ref(panel.object().parent())->require<ui::Element>();
  const double scale = screen.placement().scale();
  const ui::Rect whole = screen.screen_rect();
  const Vec2 size = panel.laid_out_size() * scale;
  if (size.x <= 0) return;
  message_placed_ = true;
  const std::vector<ui::Rect> in_use = controls_in_use(box, whole);
  const auto covers_one = [&](const Place& place) {
    const Vec2 corner = whole.min + place.anchor * (whole.size() - size) + place.offset * scale;
    const ui::Rect there{corner, corner + size};
    return std::ranges::any_of(in_use, [&](const ui::Rect& rect) { return !there.cut_to(rect).empty(); });
  };
  const auto free = std::ranges::find_if_not(kMessagePlaces, covers_one);
  const Place& chosen = free == std::end(kMessagePlaces) ? kMessagePlaces[0] : *free;
  panel.anchor = chosen.anchor;
  panel.offset = chosen.offset;
}

// A touch outside the box closes it, as a touch on the veil behind a box does; there is no veil, so that the game goes
// on around the box, and a touch on one of the game's controls is the game's alone. The controls are those that the
// player saw on touching, as well as those there now: by now the touch has worked, and a tap that opened a page of the
// phone, or closed it, has put other things where it landed.
void Player::close_on_touch_outside() {
  auto& box = message_box_->require<Control_canovas_Msgbox>();
  const ui::Element& panel = box.Msg_1->require<ui::Element>();
  std::vector<ui::Rect> in_use =
      controls_in_use(box, Ref(panel.object().parent())->require<ui::Element>().screen_rect());
  const auto on_one = [](const std::vector<ui::Rect>& controls, Vec2 at) {
    return std::ranges::any_of(controls, [&](const ui::Rect& rect) { return rect.contains(at); });
  };
  // A touch in the frame in which the box comes up was not aimed at it: the player had not seen it yet.
  for (const input::PointerEvent& touch : input::pointer_events()) {
    if (!controls_seen_ || touch.kind != input::PointerEvent::Kind::kDown ||
        panel.screen_rect().contains(touch.position))
      continue;
    if (!on_one(in_use, touch.position) && !on_one(*controls_seen_, touch.position)) return box.Destroy_Dialogs();
  }
  controls_seen_ = std::move(in_use);
}

void Player::on_message(const Message& message) {
  if (message.name == kBoxClosed && message_box_ &&
      message.number == message_box_->require<Control_canovas_Msgbox>().id_pm) {
    messages_seen_.closed(real_now());
    message_box_ = nullptr;
    controls_seen_.reset();
  }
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
