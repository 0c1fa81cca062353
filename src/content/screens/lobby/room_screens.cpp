/*
 * Builds what a group sees between meeting and driving: the room panel with its status and start
 * button, the options for the ride, the waiting screen and the name tag. `room_panel` returns a
 * node that the lobby puts on its canvas. The players, the waiting screen and the tag are handed
 * over as builders in `register_group`, under the template names that their game classes define,
 * so those names are what links the two sides.
 */
#include "content/screens/lobby/lobby_screens.h"
#include "content/screens/ride/ride_screens.h"
#include "content/screens/shell/shell.h"
#include "engine/render/text_mesh.h"
#include "game/city/ride/ride_setup.h"
#include "game/multiplayer/lobby/lobby.h"
#include "game/multiplayer/lobby/room.h"
#include "game/multiplayer/lobby/room_player.h"
#include "game/multiplayer/lobby/wait_screen.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/multiplayer/name_tag.h"

namespace content {
namespace {

using namespace screen;

// All three switches call the same `Set_Statuse_NDM`, with no argument here to tell which one
// moved, so the fields bound by `ref` are what tells them apart. A new switch needs a field of its
// own as well.
Node group_options() {
  const Node options = row();
  auto& rules = options.object().add<Pnl_option_ui_multiplayer_NCM>();
  // Each switch sits on a card with its own words, so that none seems to belong to the words beside it.
  const auto option = [&](std::string_view name, std::string_view text, Ref<ui::Toggle>& field) {
    return card({toggle("", text, true, calls(rules, &Pnl_option_ui_multiplayer_NCM::Set_Statuse_NDM))
                     .named(name)
                     .font_size(19)
                     .ref(field)})
        .padding(14, 6)
        .grow();
  };
  return options.gap(10).add({option("ShowNames", "نمایش نام بازیکن‌ها", rules.Tgl_Is_name),
                              option("PlayerColors", "رنگ لباس هر بازیکن", rules.Tgl_is_change_color),
                              option("MainCars", "آوردن ماشین اصلی در شهر", rules.Tgl_Is_MainCar_Active)});
}

Node joined_count() {
  const Node count = card();
  auto& rules = count.object().add<ReGame_shownumbergrup>();
  return count.add({row({icon("account-multiple-plus", 44).ink(theme::kAccent).ref(rules.Text_toz),
                         label("").font_size(26).bold().ref(rules.Text_Shownumber_group), spacer()})});
}

// The canvas sits one step above the loading order, so that it covers an ordinary loading screen.
void build_wait_screen(Object& root) {
  auto& rules = root.add<Wait_for_all_scen_load>();
  const Node status =
      panel({row({icon("lightbulb", 48).ink(theme::kAccent), paragraph("").grow().ref(rules.Number_text)}).gap(18),
             divider(), label("").text_align(ui::TextAlign::kRight).ref(rules.Text_loading),
             progress_bar(0.05).ref(rules.Progres_bar_imag)});
  // At the top: the toasts that say a guest should wait come up from the bottom, and the car stays in view.
  canvas("Waiting for the group", theme::kLoadingOrder + 1, {backdrop(1), status.width(820).at(kTop, {0, 32})})
      .into(root);
}

void build_name_tag(Object& tag) {
  tag.add<Vhicle_Player_Text_Name>();
  tag.add<TextMesh>("", TextMeshStyle{.size = 1, .color = theme::kAccent});
  tag.add<FacesCamera>();
}

}  // namespace

Node room_panel(Node dialogs) {
  const Node room = panel().width(720).named("Room").hidden();
  auto& rules = room.object().add<roommsg>();
  // The ride setup goes into the dialog layer and not into the room, and gets the group's switches
  // as a part of it. `rules.ride_setup` is bound here so that `open_ride_setup` has a panel to
  // open.
  ride_setup_panel({}, {group_options()}).into(dialogs.object()).ref(rules.ride_setup);
  const Node start = button("play", "آماده ایم شروع بازی", calls(rules, &roommsg::open_ride_setup))
                         .primary()
                         .height(76)
                         .named("StartRide");
  // Two things are hidden separately here. Showing the room reveals the status and the lower
  // buttons, while the count and the start button wait until `canovas_Panel_Day` is shown too.
  return room.add({header("account-multiple", "گروه"),
                   paragraph("").text_align(ui::TextAlign::kCenter).ref(rules.Text_Statuse),
                   column({joined_count(), start}).hidden().ref(rules.canovas_Panel_Day),
                   row({button("help-circle", "چرا نمیاره ؟", calls(rules, &roommsg::Show_msg_NotWork_UIclick))
                            .grow()
                            .named("RoomHelp"),
                        button("exit-to-app", "خروج از گروه", NetworkDiscoveryHUD::Back_To_Multiplayer_Click)
                            .grow()
                            .named("LeaveGroup")})});
}

void register_group() {
  register_template(NetworkRoomPlayerExt::kTemplate, [](Object& player) { player.add<NetworkRoomPlayerExt>(); });
  register_template(Local_Player_Scene::kTemplate, [](Object& player) { player.add<Local_Player_Scene>(); });
  register_template(Wait_for_all_scen_load::kTemplate, build_wait_screen);
  register_template(Vhicle_Player_Text_Name::kTemplate, build_name_tag);
}

}  // namespace content
