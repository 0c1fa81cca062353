/*
 * Builds the buttons shared by the city's modes and two ways of clearing the screen: hiding the
 * controls and going full screen. Rule components are created before the nodes that use them,
 * because click actions and `ref` slots need an existing component. `add_city_hud` joins the parts
 * and puts the route guide into the mode controller. `MavikCanvas` must be set before that call
 * and must contain "Trays" and "FullScreen".
 */
#include "content/screens/ride/city_hud.h"

#include "content/city/guide.h"
#include "content/screens/phone/media_apps.h"
#include "content/screens/photo/camera_roll.h"
#include "content/screens/settings/settings_screens.h"
#include "engine/scene/find.h"
#include "game/foundation/controls/key_controls.h"
#include "game/foundation/options/city_options.h"
#include "game/foundation/options/screen_modes.h"
#include "game/foundation/scenes/exit_panels.h"
#include "game/phone_media/phone.h"
#include "game/player/mode_controller.h"

namespace content {
namespace {

using namespace screen;

constexpr int kOverlayOrder = theme::kHudOrder + 2;

Node phone_button() {
  const Node button = round_button("cellphone", "گوشی").named("Phone").key("M");
  return button.on_click(calls(button.object().add<Show_Mobile_Btn>(), &Show_Mobile_Btn::Show_Mobile_Clickui));
}

Node slow_motion_button() {
  const Node button = round_button("timer-sand", "آهسته").named("SlowMotion");
  return button.on_click(calls(button.object().set_tag(kSlowMotionTag).add<Click_Ui_1>(), &Click_Ui_1::Slow));
}

/// Gives the settings' tile that hides the controls.
Node add_invisible_mode() {
  auto& rules = create_object("Invisible controls").add<Visable_AllUi_Script>();
  rules.highest_order = kOverlayOrder;
  const Action flip = calls(rules, &Visable_AllUi_Script::Visable_All_Ui_Click);
  // The eye button shares the tile's flip action, so it can undo what the tile did. It starts
  // hidden, and its canvas carries the always-visible tag to set it apart from the canvases being
  // hidden.
  const Node back = round_button("eye", "", flip, 52).named("ShowControls").alpha(0.5).at(kTop, {0, 8});
  canvas("Show controls", kOverlayOrder, {back.hidden().ref(rules.Btn_CloseHide)}).object().set_tag(kAlwaysVisibleTag);
  return tile("eye-off", "دکمه‌های نامرئی", flip).named("HideControls");
}

/// `hidden` goes out of the way with the car's own buttons.
void add_full_screen_mode(Object& car_screen, std::vector<Ref<Object>> hidden) {
  Object& root = create_object("Full-screen mode");
  auto& screens = root.add<Full_screen_Ui>();
  auto& lists = root.add<Fullscreenscript>();
  screens.MavikCanvas = car_screen;
  lists.ObjDisable = std::move(hidden);
  // The list is the caller's objects followed by the direct children of "Trays" as they are now. A
  // tray added after this call would not be in it.
  const std::vector<Object*>& buttons = car_screen.descendant("Trays").children();
  lists.ObjDisable.insert(lists.ObjDisable.end(), buttons.begin(), buttons.end());
  const Node back =
      round_button("fullscreen-exit", "", calls(screens, &Full_screen_Ui::Active_Ui), 56).named("LeaveFullScreen");
  canvas("Full screen", kOverlayOrder,
         {back.on_click(calls(lists, &Fullscreenscript::HideFullScren_Click)).at(kTopLeft)})
      .alpha(0.6)
      .hidden()
      .ref(screens.Canvas_FullScren);
  // Two components share the work, so entering needs both actions, just as leaving does: one for
  // the canvases, one for the listed objects.
  Node(car_screen.descendant("FullScreen"))
      .hidden(false)
      .on_click(calls(screens, &Full_screen_Ui::Active_FullScren))
      .on_click(calls(lists, &Fullscreenscript::ShowFullScren_Click));
}

void add_keys() {
  Object& root = create_object("Keys");
  auto& keys = root.add<KeyControls>();
  root.add_child("Gamepad mode").set_active(false).add<Controler_GamePad>().keys = keys;
}

}  // namespace

void add_city_hud(ManagePlayercontroler& modes) {
  modes._mapManiger = add_route_guide();
  add_keys();
  add_screenshots();
  add_stereo();
  create_object("View distance").add<manage_far>();

  const Node settings = city_settings_panel({add_invisible_mode()});
  canvas("City settings", theme::kDialogOrder, {settings});
  const Node open_settings = round_button("settings", "تنظیمات").named("Settings");
  auto& opener = open_settings.object().add<btn_Settings_city_script>();
  settings.ref(opener.panel);
  // These three buttons get a row of their own so that full-screen mode can take them as one
  // object; the slow-motion button is not in that list. `Exit_Home` is looked up at each click, so
  // it need not exist yet.
  const Node menus =
      row({phone_button(), open_settings.on_click(calls(opener, &btn_Settings_city_script::Open_Pnl_Setting)),
           round_button("home", "گاراژ", [] { Ref(find<Exit_Home>())->Show(); }).named("Garage")});
  canvas("City buttons", kOverlayOrder, {row({menus.gap(8), slow_motion_button()}).gap(8).at(kTopRight)});
  add_full_screen_mode(*modes.MavikCanvas, {menus.object()});
}

}  // namespace content
