/*
 * Runs the waiting room, from showing the group's state to starting the ride. Signals from the
 * ride setup make the host send its run-time flags to all as a `WhetherMessage` and change the
 * scene; a receiver copies the flags into its own and goes to the loading scene. The options panel
 * writes some of those same flags, so its choices travel with the message.
 */
#include "game/multiplayer/lobby/room.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/desktop.h"
#include "engine/net/custom_message.h"
#include "engine/scene/find.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics.h"
#include "engine/ui/text/unicode.h"
#include "game/city/ride/ride_setup.h"
#include "game/foundation/scenes/scene_switch.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/lobby/lobby_boxes.h"
#include "game/multiplayer/lobby/room_player.h"

namespace game {
namespace {

/// In the order of the message's fields.
auto ride_flags() {
  using namespace SaveRuntTime;
  // A tuple of references, so it can be read from and assigned to. The order must match
  // `WhetherMessage::fields`: two swapped bools would still compile and silently trade values.
  return std::tie(IsChangeMatrialandColorInRainandSnow, IsChangeReflictionToNight, IsNight, IsOnLightNight,
                  Adadskybox_RunTime, _TypeWhaTher, Is_Show_Nameplayer_Multiplayer, Is_Change_Dress_Multiplayer,
                  Is_Begine_MainCar_Multiplayer);
}

std::string GetLocalIPv4() {
  const std::vector<std::string> addresses = desktop::own_addresses();
  return addresses.empty() ? "" : addresses.front();
}

}  // namespace

void roommsg::on_create() {
  net::listen(*this, &roommsg::OnScore);
  net::events().everyone_ready.connect(*this, &roommsg::on_everyone_ready);
  ride_setup->room_starting.connect(
      [] { Ref(net::local_player())->require<NetworkRoomPlayerExt>().CmdCrate_Prefab_Wait_for_all_scen_load(); });
  ride_setup->Send_request_to_server.connect(Send_Statuse_Whather);
  ride_setup->Start_Multi_player_scene.connect([] { net::change_scene(kCityScene); });
}

// Also after a newcomer's ready: a host who has closed the ride setup to wait for more players is shown it again.
void roommsg::on_everyone_ready() {
  canovas_Panel_Day->set_active(true);
  if (ride_setup_opened_) ride_setup->object().set_active(true);
}

void roommsg::open_ride_setup() {
  // Never reset here, so every later `everyone_ready` brings the setup back.
  ride_setup_opened_ = true;
  ride_setup->object().set_active(true);
}

void roommsg::Refresh_Text() {
  Text_Statuse->text = net::is_host()
                           ? GetLocalIPv4() +
                                 "\n \nگروه ساخته شد. در گوشی های دیگر گزینه جستجوی گروه را انتخاب کنید و بر "
                                 "روی دکمه پیوستن به گروه کلیک کنید."
                           : "لطفا صبر کنید تا دیگر اعضا به گروه ملحق بشوند و ایجاد کننده گروه هم آب و هوا "
                             "را انتخاب کند تا بازی به طور خودکار برای شما شروع شود.";
}

void roommsg::Send_Statuse_Whather() {
  WhetherMessage msg;
  // `fields` returns references into `msg`, so this assignment fills the message itself.
  WhetherMessage::fields(msg) = ride_flags();
  net::send_to_all(msg);
}

void roommsg::OnScore(const WhetherMessage& msg) {
  // The sky travels as a plain int, so its range is checked before any flag is written: -1, for
  // instance, throws and leaves the flags as they were.
  if (msg.Adadskybox_RunTime < 0 || msg.Adadskybox_RunTime > static_cast<int>(TimeOfDay::Play_Abrey_1))
    throw net::BadMessage("no such sky");
  ride_flags() = WhetherMessage::fields(msg);
  Ref(find<scenemanigerbest>())->LoadSceneWithNumber(kOnlyShowLoading);
  log_info("Recive Msg Whether and Start Game");
}

void roommsg::Show_msg_NotWork_UIclick() { show_connection_help(object(), false); }

void roommsg::on_message(const Message& message) { answer_connection_help(message); }

void ReGame_shownumbergrup::on_enable() {
  call_every("chek_number", 0.1, 1, &ReGame_shownumbergrup::chek_number);
  start(shake());
}

// One connection is left out of the count, so four connections read as three members. The random
// dots vary the text even while the number stays the same.
void ReGame_shownumbergrup::chek_number() {
  Text_Shownumber_group->text =
      fmt::format("تعداد افراد عضو شده {} نفر {}", persian_digits(static_cast<int>(net::connections().size()) - 1),
                  std::string(rng().whole(0, 5), '.'));
}

Routine ReGame_shownumbergrup::shake() {
  co_await seconds(1);
  // Even moves go 7 to the right and odd ones 7 back, so ten moves end where they began; an odd
  // count would leave the text shifted.
  for (int move = 0; move < 10; ++move) {
    Text_toz->translate(kRight * (move % 2 ? -7 : 7));
    co_await seconds(0.1);
  }
}

// Also runs when the panel is enabled, so the flags match the toggles even if the host touches
// none.
void Pnl_option_ui_multiplayer_NCM::Set_Statuse_NDM() {
  SaveRuntTime::Is_Show_Nameplayer_Multiplayer = Tgl_Is_name->is_on();
  SaveRuntTime::Is_Change_Dress_Multiplayer = Tgl_is_change_color->is_on();
  SaveRuntTime::Is_Begine_MainCar_Multiplayer = Tgl_Is_MainCar_Active->is_on();
}

}  // namespace game
