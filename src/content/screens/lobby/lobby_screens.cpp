/*
 * Builds the multiplayer lobby as one canvas that starts hidden: a panel to host or search for a
 * group, the room panel, and a layer of dialogs. The behaviour sits in components on the canvas's
 * root, which are added first. The builders then bind widgets into those components' fields with
 * `ref`, and bind clicks back to their methods with `calls`.
 */
#include "content/screens/lobby/lobby_screens.h"

#include "content/screens/shell/shell.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/lobby/lobby.h"
#include "game/multiplayer/lobby/player_name.h"
#include "game/multiplayer/lobby/room_manager.h"

namespace content {
namespace {

using namespace screen;

// The buttons are made up front and not per group found, so this is how many groups the search can
// offer at once.
constexpr int kJoinButtons = 4;

struct Step {
  std::string_view icon, text;
};

constexpr Step kTutorial[] = {
    {"wifi",
     "همه دستگاه‌ها را به یک وای فای یا شبکه وصل کنید. اینترنت لازم نیست و فیلترشکن باید خاموش باشد."},
    {"access-point-network", "یک نفر «ایجاد گروه» را می‌زند و منتظر می‌ماند."},
    {"magnify",
     "بقیه «جستجوی گروه‌ها» و بعد «پیوستن به گروه» را می‌زنند. هر گروه تا ۶ نفر جا دارد."},
    {"weather-partlycloudy",
     "وقتی همه آمدند، سازنده گروه آب و هوا را انتخاب می‌کند. بعد از شروع بازی کسی نمی‌تواند وارد شود."},
};

// The dialog is made while `steps` holds just the cards, and the row of buttons is added
// afterwards, because the closing button needs the dialog it hides. A Node is a handle, so what is
// added to `steps` later still lands inside the dialog.
Node tutorial_dialog() {
  const Node steps = column();
  for (const Step& step : kTutorial)
    steps.add({card({row({icon(step.icon, 44).ink(theme::kAccent), paragraph(step.text).grow()}).gap(18)})});
  const Node shown = dialog("help-circle", "آموزش چند نفره", {steps}, {}, 820).named("Tutorial").hidden();
  steps.add({row({button("check", "متوجه شدم").primary().grow().named("TutorialDone").hides(shown.object()),
                  button("video", "ویدیو آموزشی", Tools_projects::Video_Amozesh_MultiPlayer),
                  button("movie", "تیزر", Tools_projects::Video_Tizer_MultiPlayer)})});
  return shown;
}

// The save button passes no text along. `names` can get at the typed name through
// `objInput_changename`, so the field must stay bound to it.
Node name_dialog(Ui_Btn_change_name& names) {
  return dialog(
             "account", "نام شما",
             {note(
                  "این نام بالای سر شما و ماشینتان به دیگران نشان داده می‌شود."),
              text_field("", "", "نام خود را بنویسید").named("NameField").ref(names.objInput_changename),
              button("check", "ثبت نام", calls(names, &Ui_Btn_change_name::Set_name_new_clickui))
                  .primary()
                  .named("SaveName")})
      .named("NamePanel")
      .hidden()
      .ref(names.Pnl_ChangeName);
}

Node search_dialog(NetworkDiscoveryHUD& groups, Ui_network_maniger& buttons) {
  Nodes lines{paragraph("").ref(groups.Txt_Loading_pnl_Conect)};
  // Button i passes i to `Conect_Group_Clickui` but is named from 1: the first is "Join 1" and
  // passes 0. They start hidden and are listed in `BTN_Conects` in the same order, so a position
  // in that list and the index a click passes mean the same button.
  for (int i = 0; i < kJoinButtons; ++i) {
    lines.push_back(
        button("lan-connect", "پیوستن به گروه", calls(groups, &NetworkDiscoveryHUD::Conect_Group_Clickui, i))
            .primary()
            .named(fmt::format("Join {}", i + 1))
            .hidden());
    groups.BTN_Conects.emplace_back(lines.back().object());
  }
  lines.push_back(button("help-circle", "چرا نمیاره ؟", calls(buttons, &Ui_network_maniger::Show_msg_NotWork_UIclick))
                      .named("SearchHelp"));
  return dialog("magnify", "جستجوی گروه‌ها", lines, {}, 700)
      .named("Search")
      .hidden()
      .ref(groups.PNL_Conect);
}

Node choice(std::string_view sign, std::string_view name, std::string_view about, Action action) {
  return tile("", "", std::move(action))
      .add({icon(sign, 76).ink(theme::kAccent), label(name).font_size(28).bold(),
            note(about).text_align(ui::TextAlign::kCenter)})
      .height(210)
      .grow();
}

Node lobby_panel(Ui_network_maniger& buttons, Ui_Btn_change_name& names) {
  return panel({header("account-multiple", "بازی چند نفره"),
                card({row(
                    {icon("account-circle", 44), label("نام شما:").ink(theme::kMutedText),
                     label("").bold().ref(names.Text_showname), spacer(),
                     button("pencil", "تغییر نام", calls(names, &Ui_Btn_change_name::Show_Pnl_ChangeName_clickui, true))
                         .named("ChangeName")})}),
                row({choice("access-point-network", "ایجاد گروه", "دوستان به شما می‌پیوندند",
                            calls(buttons, &Ui_network_maniger::Start_Host_ClickUi))
                         .named("HostGroup"),
                     choice("magnify", "جستجوی گروه‌ها", "به گروه دوستتان بپیوندید",
                            calls(buttons, &Ui_network_maniger::Find_Servers_ClickUi))
                         .named("FindGroups")}),
                row({button("help-circle", "آموزش چند نفره").grow().named("ShowTutorial").shows(*names.PNL_Amozesh),
                     button("home", "بازگشت به گاراژ", Ui_network_maniger::Turnoff_multi_player_and_loadscen)
                         .grow()
                         .named("LobbyToGarage")})})
      .width(720);
}

}  // namespace

void add_lobby() {
  const Node root = canvas("Lobby", theme::kMenuOrder).hidden();
  // It sits on an object of its own, outside the canvas, so it is not hidden along with the lobby
  // it refers to.
  create_object("Room start").add<Load_Force_Scen_City>().lobby = root.object();
  root.object().add<net::Discovery>();
  auto& groups = root.object().add<NetworkDiscoveryHUD>();
  auto& buttons = root.object().add<Ui_network_maniger>();
  auto& names = root.object().add<Ui_Btn_change_name>();
  // Must come before the panels: binding the tutorial here fills `PNL_Amozesh`, which
  // `lobby_panel` dereferences, and `room_panel` adds its ride setup to this layer.
  const Node dialogs =
      layer("Dialogs", {search_dialog(groups, buttons), name_dialog(names), tutorial_dialog().ref(names.PNL_Amozesh)});
  root.add({backdrop(2), lobby_panel(buttons, names).ref(groups.Panel_Multiplayer),
            room_panel(dialogs).ref(groups.room), dialogs});
}

}  // namespace content
