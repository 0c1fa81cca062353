/*
 * Lays out the controls for a player on foot, on two canvases: one that catches drags for looking
 * around and one with the sticks, buttons and boarding offers. The builders connect their nodes to
 * `Person_Ui_click`, `PlayerCamera` and `ManageAd`, and leave references in
 * `ManagePlayercontroler` through which the game can show and hide them. `modes.Camera_person`
 * must be set beforehand, because it is dereferenced while the screen is built.
 */
#include "content/screens/walking/walking_screen.h"

#include "content/figures/person_clips.h"
#include "content/kit/screen/keys.h"
#include "game/player/boarding/boarding_buttons.h"
#include "game/player/linked_objects.h"
#include "game/player/walker/walking_buttons.h"
#include "game/player/walker/walking_camera.h"

namespace content {
namespace {

using namespace screen;

/// Shows the number of the camera's preset, which goes back to the first whenever the walker gets out.
class PresetNumber final : public Component {
  void on_enable() override { object().require<ui::Text>().text = "۱"; }
};

// The arrow keys, the letter keys and the gamepad's axes are all bound to this one stick, so
// walking has a single source of input.
Node walk_stick() {
  return joystick("HorizontalJoystick", "VerticalJoystick", 220)
      .named("WalkStick")
      .with<JoystickKeys>([](JoystickKeys& keys) {
        keys.left = {"A", "Left"};
        keys.right = {"D", "Right"};
        keys.down = {"S", "Down"};
        keys.up = {"W", "Up"};
        keys.pad_x = "Xbox_Horizontal";
        keys.pad_y = "Xbox_Vertical";
      });
}

// Has gamepad axes but no keys. The eye icon lets touches through, so it does not block the stick
// beneath it.
Node look_stick() {
  return joystick("Camera X", "Camera Y", 150)
      .named("LookStick")
      .with<JoystickKeys>([](JoystickKeys& keys) {
        keys.pad_x = "Xbox_MouseX";
        keys.pad_y = "Xbox_MouseY";
      })
      .add({icon("eye", 26).ink(theme::kOnAccent.with_alpha(0.7)).at(kCenter).pass_through()});
}

Node camera_button(PlayerCamera& camera) {
  // The label is made empty: `PresetNumber` writes the first number whenever it is enabled, and
  // the camera's click handler gets a reference to the same text.
  const Node number = label("").font_size(16).bold().ink(theme::kAccent).at(kTopRight, {9, 4}).with<PresetNumber>();
  return round_button("video", "دوربین",
                      calls(camera, &PlayerCamera::Set_Statuse_Cam_Click, Ref(number.get<ui::Text>())))
      .named("WalkView")
      .key("C")
      .add({number});
}

Node trick_tray(Person_Ui_click& buttons) {
  const auto plays = [&](std::string_view name) {
    // The view is copied into a string of its own, because the action is called long after the
    // argument may be gone.
    return calls(buttons, &Person_Ui_click::play_other_ani_click_ui, std::string(name));
  };
  Nodes choices;
  for (const Trick& trick : tricks())
    choices.push_back(round_button(trick.icon, trick.label, plays(trick.name), 88).named(trick.name));
  // Standing up is not in `tricks()`; it is added last and goes through the same handler under its
  // own animation name.
  choices.push_back(round_button("human-male", "ایستادن", plays("Force_Get_Idel_ani"), 88).named("Stand"));
  return tray("human-handsup", "حرکت‌ها", kBottomRight, 4, choices).named("Tricks");
}

/// What is on offer near the walker; each shows only while it is.
Node offers(ManagePlayercontroler& modes, ManageAd& boarding) {
  using enum PlayerTypeSelected;
  // Each offer starts hidden and shares one key role for getting on or off, so a new offer made
  // here answers to the same keys. The `ref` calls below store each button in `modes`, which is
  // how it can be revealed later.
  const auto offer = [](std::string_view name, std::string_view sign, std::string_view text, Action action) {
    return clicked_by_keys(KeyRole::kGetOnOrOff, button(sign, text, std::move(action)))
        .primary()
        .height(68)
        .named(name)
        .hidden();
  };
  PlayerCamera& camera = *modes.Camera_person;
  return column(
             {offer("BoardCar", "car", "سوار ماشین شو", calls(boarding, &ManageAd::Test_Cars_Click))
                  .ref(modes.BtnGettingcar_Human),
              offer("BoardHelicopter", "fan", "سوار شو", calls(boarding, &ManageAd::Test_Helicopter_Click))
                  .ref(modes.GettingonHeli_Human),
              offer("BoardBike", "motorbike", "سوار شو", calls(boarding, &ManageAd::board_craft, motorcycle))
                  .ref(modes.GettingonMotor_Human),
              offer("BoardAirplane", "airplane", "سوار هواپیما شو", calls(boarding, &ManageAd::board_craft, airplane))
                  .ref(modes.Btn_Getat_Airplane),
              offer("RideAlong", "seat-recline-normal", "مسافر شو", calls(camera, &PlayerCamera::Get_To_PVH_Click_ui))
                  .ref(modes.PVH_Btn),
              offer("StopRidingAlong", "exit-to-app", "پیاده شو",
                    calls(camera, &PlayerCamera::PVH_Get_Off_Btn_Click_ui))
                  .ref(modes.PVH_Get_Off_Btn)})
      .width(270);
}

}  // namespace

void add_walking_screen(ManagePlayercontroler& modes) {
  const Node looking = canvas("Walking touches", theme::kTouchOrder, {touch_area().named("LookAround")});
  // The last child is the touch area just placed on this canvas; drags on it are reported for the
  // walking player.
  looking.object().children().back()->add<Ui_Drag_Reporter>(PlayerTypeSelected::human);

  const Node root = canvas("Walking screen", theme::kHudOrder).ref(modes.Canvas_Charecter).hidden();
  // The touch canvas is not a child of this root, so hiding the root would not hide it. It is
  // therefore handed to a component on the root, and both start hidden.
  root.object().add<truefalse_otherobj>().OBJECTS = {looking.hidden().object()};
  auto& buttons = root.object().add<Person_Ui_click>();
  // Built early because the wardrobe button needs its object, but added to the root last, so that
  // it lies over the other controls.
  const Node wardrobe = wardrobe_panel();
  // What is at the right stays low, under the phone when it is open. A passenger keeps only the look stick and the
  // way out.
  const Nodes walker_controls = {
      walk_stick().at(kBottomLeft, {44, 40}),
      round_button("run", "جهش", calls(buttons, &Person_Ui_click::hop), 100)
          .named("Jump")
          .key("Space")
          .at(kBottomRight, {206, 30}),
      clicked_by_keys(KeyRole::kOption1,
                      round_button("chevron-double-up", "پرش", calls(buttons, &Person_Ui_click::Paresh_Click_ui)))
          .named("Leap")
          .at(kBottomRight, {190, 160}),
      round_button("chevron-double-down", "خم شدن", calls(buttons, &Person_Ui_click::Sit_Down_ClickUi))
          .named("Crouch")
          .key("Left Ctrl")
          .at(kBottomRight, {296, 150}),
      row({trick_tray(buttons), round_button("tshirt-crew", "لباس").named("Wardrobe").shows(wardrobe.object()),
           camera_button(*modes.Camera_person),
           round_button("map-marker", "بازگشت", calls(buttons, &Person_Ui_click::Get_LocalPlayer_Locate_Clickui))
               .named("BackToStart")})
          .left_to_right()
          .at(kTopLeft)};
  root.add(walker_controls);
  // The look stick and the offers are left out of this list, so whatever the camera does to the
  // walker's controls does not touch them.
  for (const Node& control : walker_controls) modes.Camera_person->walker_controls.emplace_back(control.object());
  // `offers` fills the button references in `modes`, so it must run before they are copied into
  // `Btns_getoff` below.
  root.add({look_stick().at(kBottomRight, {36, 36}), offers(modes, modes.object().add<ManageAd>()).at(kBottom, {0, 36}),
            wardrobe.at(kTopLeft)});
  // Five of the six offers are listed. `PVH_Get_Off_Btn` is left out, as it is a passenger's way
  // out and not a way in.
  root.object().add<Off_geton_Btns>().Btns_getoff = {modes.BtnGettingcar_Human, modes.GettingonHeli_Human,
                                                     modes.GettingonMotor_Human, modes.Btn_Getat_Airplane,
                                                     modes.PVH_Btn};
}

}  // namespace content
