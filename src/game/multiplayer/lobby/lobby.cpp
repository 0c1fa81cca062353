/*
 * Takes a player from the lobby's buttons into a group, as its host or as a guest. The click
 * handlers of `Ui_network_maniger` look at Wi-Fi and hotspot first, then hand over to the
 * `NetworkDiscoveryHUD` on the same object; where a question is asked first, the answer comes back
 * through `on_message` and may start the search from there. The search runs in timed rounds while
 * its panel is open: answers gather in `found_`, and each listing copies them into
 * `_ServerResponse`, whose order the buttons follow. The static warnings can be shown without a
 * lobby object at hand, as the room manager does when a group ends.
 */
#include "game/multiplayer/lobby/lobby.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/ui/graphics.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/scenes/scene_switch.h"
#include "game/foundation/settings.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/lobby/lobby_boxes.h"
#include "game/multiplayer/lobby/room_manager.h"
#include "game/multiplayer/lobby/room_player.h"

namespace game {
namespace {

using Tools_projects::Show_ToastMessage;

// `on_message` tells the questions apart by these ids alone, so they must differ from each other
// and from `kHelpBox`, whose answers arrive there too.
constexpr int kHotspotBox = 33, kWifiBox = 65, kOfflineBox = 100, kOtherGameBox = 675, kOtherVersionBox = 7457;
constexpr std::string_view kReadTheTutorial =
    "در صورتی که نتوانستید در بخش چند نفره به هم وصل بشید حتما بخش آموزش استفاده از چند نفره را با دقت بخوانید.";

// Any answer but "f" counts as on, so a state that can't be read as off brings no warning.
bool wifi_is_off() { return Tools_projects::is_Wifi_Enabled() == "f"; }

}  // namespace

void NetworkDiscoveryHUD::on_create() {
  discovery_ = object().require<net::Discovery>();
  // Keyed by server id: a host that answers twice replaces its address and doesn't get a second
  // button.
  discovery_->found.connect(*this, [this](const net::FoundHost& host) { found_[host.server_id] = host.address; });
}

// The panels follow the network's state each frame, so whatever starts or ends a group need not
// switch them.
void NetworkDiscoveryHUD::on_frame() {
  Panel_Multiplayer->set_active(!net::is_active());
  room->set_active(net::is_active());
}

void NetworkDiscoveryHUD::Start_Host() {
  if (!net::start_host(room_plan()))
    return Show_ToastMessage("گروه ساخته نشد: روی این دستگاه گروه دیگری باز است.", kLongToast);
  // Reached only once the host runs; a group that failed to start is not advertised.
  Ref(find<NetworkRoomManagerExt>())->advertise();
}

// Pending calls are cancelled first, or a second click would leave two search loops running side
// by side. The panel must be active before the first round, which otherwise returns at once.
void NetworkDiscoveryHUD::Find_Servers() {
  Cansel_invoks_serch();
  PNL_Conect->set_active(true);
  Chek_Servers_1();
  list_hosts("لطفا صبر کنید...");
}

// One round: forget the earlier hosts, ask again, and list the answers 0.3 seconds later. Clearing
// `found_` lets a host that no longer answers drop out, while the buttons keep the previous list
// until `Chek_Servers_2` redraws them. With the panel closed neither step books the next, which
// ends the loop.
void NetworkDiscoveryHUD::Chek_Servers_1() {
  if (!PNL_Conect->active()) return;
  found_.clear();
  discovery_->search();
  call_after("Chek_Servers_2", 0.3, &NetworkDiscoveryHUD::Chek_Servers_2);
}

void NetworkDiscoveryHUD::Chek_Servers_2() {
  if (!PNL_Conect->active()) return;
  list_hosts(
      "در حال جستجوی گروه ها لطفا در گوشی های دیگر یک گوشی گزینه ایجاد گروه را انتخاب کند و دیگر گوشی ها گزینه جستجوی "
      "گروه ها را انتخاب کنند تا در این صفحه دکمه پیوستن به گروه روشن شود. اگر نیاز به راهنمای دارید در صفحه قبل حتما "
      "متن راهنما را بخوانید");
  call_after("Chek_Servers_1", 2, &NetworkDiscoveryHUD::Chek_Servers_1);
}

// The order is that of the server ids, not of arrival, so the buttons keep their places while the
// same hosts answer. With two hosts and four buttons, buttons 0 and 1 are shown with the numbers 1
// and 2, and the other two are hidden. Hosts beyond the last button stay in the list but can't be
// picked. `while_none` is visible only when nothing was found.
void NetworkDiscoveryHUD::list_hosts(std::string_view while_none) {
  _ServerResponse.clear();
  for (const auto& [server_id, address] : found_) _ServerResponse.push_back(address);
  Txt_Loading_pnl_Conect->text = while_none;
  Txt_Loading_pnl_Conect->object().set_active(found_.empty());
  for (std::size_t i = 0; i < BTN_Conects.size(); ++i) {
    if (!BTN_Conects[i]->set_active(i < _ServerResponse.size()).active_self()) continue;
    BTN_Conects[i]->get_in_children<ui::Text>()->text =
        fmt::format("پیوستن به گروه {} ({})", _ServerResponse[i].host, i + 1);
  }
}

// `N` counts from 0, as `_ServerResponse` does; `at` throws if the list has no such entry. False
// from `start_client` means that the attempt did not even begin. A refusal or timeout later on
// arrives at `NetworkRoomManagerExt::on_ended`, which shows the same box.
void NetworkDiscoveryHUD::Conect_Group_Clickui(int N) {
  const net::Address host = _ServerResponse.at(N);
  discovery_->stop_discovery();
  PNL_Conect->set_active(false);
  Cansel_invoks_serch();
  if (!net::start_client(host, room_plan())) return Ui_network_maniger::Show_msg_Noaccesconnect_msgali();
  log_info("Conecet to {}", host.host);
  Ui_network_maniger::Show_msg_plasewait();
}

// Warns only if both Wi-Fi and hotspot are off, since either can carry the group. The warning
// doesn't hold anything up: the group is started in any case.
void Ui_network_maniger::Start_Host_ClickUi() {
  if (wifi_is_off() && Tools_projects::is_Hotspot_Enabled() == "f") {
    show_warning("هشدار",
                 "به نظر میرسد هم وایفای خاموش است هم هات اسپات با این شرایط ارتباط برقرار نمی شود , حتما ابتدا بخش "
                 "آموزش چند نفره را در صفحه قبل بخوانید تا بتوانید بدون مشکل گوشی ها را به یک دیگر وصل کنید.",
                 kOfflineBox);
  }
  object().require<NetworkDiscoveryHUD>().Start_Host();
}

// The hotspot comes first, so a phone with its hotspot on and Wi-Fi off gets the hotspot question.
// Neither question searches by itself; that waits for the answer.
void Ui_network_maniger::Find_Servers_ClickUi() {
  if (Tools_projects::is_Hotspot_Enabled() == "t") {
    ask_in_lobby(
        object(), "توجه",
        fmt::format("به نظر میرسد هات اسپات گوشی یا همان نقطه اتصال همراه روشن است در این حالت فقط میتوانید روی گزینه "
                    "ایجاد گروه کلیک کنید و در گوشی های دیگر روی جستجوی گروه کلیک کنید تا به هم وصل شوید لطفا روی دکمه "
                    "بازگشت پایین کلیک کنید و در صفحه باز شده روی گزینه ایجاد گروه کلیک کنید. {}",
                    kReadTheTutorial),
        kHotspotBox, "بازگشت", "جستجو گروه با احتمال پیدا نشدن گروهی", true);
  } else if (wifi_is_off()) {
    ask_in_lobby(object(), "توجه",
                 fmt::format("به نظر میرسد وای فای گوشی خاموش است و شما به وای فای وصل نیستید لطفا وای فای را روشن "
                             "کرده و وصل شوید سپس روی دکمه جستجو گروه در زیر کلیک کنید. {}",
                             kReadTheTutorial),
                 kWifiBox, "جستجو گروه", "بازگشت", true);
  } else {
    findserver();
  }
}

// The two questions put the search on opposite buttons: for `kHotspotBox` yes means going back and
// no means searching anyway, while for `kWifiBox` yes searches and no does nothing more.
void Ui_network_maniger::on_message(const Message& message) {
  if (message.name != kBoxAnswered) return;
  log_info("OnAction_Msg_2 Recived id: {}  action: {}", message.texts.at(0), message.texts.at(1));
  answer_connection_help(message);
  if (answer_of(message, kHotspotBox) == MSGBOX_TAZO::YES) Show_ToastMessage("روی گزینه ایجاد گروه کلیک کنید.");
  if (answer_of(message, kHotspotBox) == MSGBOX_TAZO::NO) {
    Show_ToastMessage(
        "اگر چیزی براتون نیاورد برگردید و روی گزینه ایجاد گروه کلیک کنید.حتما بخش اموزش چند نفره رو با دقت بخون",
        kLongToast);
    findserver();
  }
  if (answer_of(message, kWifiBox) == MSGBOX_TAZO::YES) {
    // Wi-Fi is read again, as the player may have turned it on while the box was up. If it is
    // still off, the toast says so and the search starts all the same.
    if (wifi_is_off()) Show_ToastMessage("وای فای روشن نشده !!! حتما بخش اموزش چند نفره رو با دقت بخون", kLongToast);
    findserver();
  }
}

void Ui_network_maniger::Show_msg_NotWork_UIclick() { show_connection_help(object(), true); }

void Ui_network_maniger::Turnoff_multi_player_and_loadscen() {
  SaveRuntTime::MultiPlayer_Is = false;
  Ref(find<scenemanigerbest>())->LoadSceneWithNumber(kGarageScene);
}

// The numbered placeholders let this game's name, {1}, appear twice though it is passed once; {0}
// is the host's game.
void Ui_network_maniger::Show_msg_NoGamestrue(std::string_view name_server_game) {
  show_warning(
      "خطا",
      fmt::format(
          "ایجاد کننده گروه با بازی {0} گروه را ایجاد کرده است و شما با {1} به گروه عضو شده اید متاسفانه به این شکل "
          "ممکن نیست همه اعضای گروه باید با بازی یکسانی به یک دیگر وصل شوند به طور مثال همه گوشی های که میخواهند به هم "
          "وصل شوند باید {1} رو نصب کنند اگر یکی از گوشی ها {2} یا سایر بازی ها رو نصب کنند نمی شود.",
          name_server_game, kProductName, kOtherCarGame),
      kOtherGameBox);
}

void Ui_network_maniger::Show_msg_NotVersion(std::string_view Version_server) {
  show_warning("خطا",
               fmt::format("{}\n ایجاد کننده گروه نسخه {} را نصب کرده و شما نسخه {} را نصب کردید.", kOtherVersion,
                           Version_server, game_version()),
               kOtherVersionBox);
}

void Ui_network_maniger::Show_msg_plasewait() {
  for (const char* text : {"لطفا صبر کنید.", "لطفا صبر کنید..", "لطفا صبر کنید..."})
    Show_ToastMessage(text, kLongToast);
}

// Serves both an attempt that can't start and a connection that is refused or times out. It keeps
// the default `kAcrossScenes`, and its id is one that `group_end_is_told` looks for, which holds
// back the newcomer's panels in `Ui_Btn_change_name`.
void Ui_network_maniger::Show_msg_Noaccesconnect_msgali() {
  show_warning(
      "خطا",
      "وصل نشد خطای پیش آمده ممکن است به چند دلیل باشد: - ممکن است ایجاد کننده گروه بازی را اجرا کرده و شما در تلاشید "
      "به بازی اجرا شده او وصل شوید که این کار اشتباه است از ایجاد کننده گروه بخواهید یکبار دیگر بازی را باز و بسته "
      "کند و گروه را ایجاد کند و شما قبل از این که ایجاد کننده گروه آب و هوا را انتخاب کند به او وصل شوید اگر باز هم "
      "نتوانستید به یک دیگر وصل بشوید حتما قسمت آموزش چند نفره را بخوانید.یا ممکن است در هنگام بازی یکی از گوشی ها "
      "بازی را موقتی ترک کرده باشد.یا ممکن است در هنگام بازی اتصال ضعیف یا قطع شده باشد.",
      kNotConnectedBox);
}

void Ui_network_maniger::Show_msg_GroupEnded() {
  show_warning(
      "توجه",
      "ایجاد کننده گروه از بازی خارج شد و گروه به پایان رسید. اگر می‌خواهید دوباره با هم بازی کنید، یکی "
      "از گوشی‌ها گروه جدیدی بسازد و بقیه به آن بپیوندند.",
      kGroupEndedBox);
}

}  // namespace game
