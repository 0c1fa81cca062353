/*
 * Builds the camera and the touch screen shared by bikes and horses. Almost all the controls call
 * one `Camera_Motor`, which in turn gets references to the gauges and buttons it has to update or
 * switch. `add_riding_screen` creates that component first, builds the controls around it, and
 * hands the results to the mode controller. Both the camera object and the canvas start switched
 * off.
 */
#include "content/screens/riding/riding_screen.h"

#include "content/kit/screen/keys.h"
#include "content/screens/driving/dials.h"
#include "content/vehicles/bikes/bike_build.h"
#include "engine/render/camera.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/widgets/switches.h"
#include "game/player/bikes/riding_camera.h"
#include "game/player/mode_controller.h"

namespace content {
namespace {

using namespace screen;
using game::Camera_Motor;
using Paint = game::BikeControl::Paint;

// Makes a button that sends `action` with the text `down` while held and `up` on release. Gas, for
// example, sends `BikeAccelForward_Iner` with "1" and then "0". Names and values are plain
// strings, so a misspelt one still compiles.
Node action_hold(Camera_Motor& camera, KeyRole role, const char* icon, const char* text, const char* action,
                 const char* down, const char* up, double size = theme::kRoundSize) {
  return held_by_keys(role, hold_button(icon, text, calls(camera, &Camera_Motor::hold, action, down, up), size));
}

// Lists a control as belonging to bikes only and returns it unchanged, so it can wrap a control in
// the middle of a layout. Leave controls that horses also use unwrapped.
Node for_bikes(Camera_Motor& camera, Node control) {
  camera.Ui_Bike_ActiveOrDeactive.emplace_back(control.object());
  return control;
}

Node riding_controls(Camera_Motor& camera) {
  // The sign of `way` picks the key role, and the number itself goes to `BikeSteer`: -1 is left
  // and 1 is right.
  const auto steer = [&](const char* icon, const char* text, int way) {
    return held_by_keys(way < 0 ? KeyRole::kLeft : KeyRole::kRight,
                        hold_button(icon, text, calls(camera, &Camera_Motor::BikeSteer, way), 124));
  };
  // The slow button uses the same action as gas but sends 0.013 instead of 1, which is 1.3% of the
  // full value. Braking has an action of its own and sends -1.
  return layer("Riding controls",
               {steer("chevron-left", "چپ", -1).named("Left").at(kBottomLeft),
                steer("chevron-right", "راست", 1).named("Right").at(kBottomLeft, {156, 20}),
                action_hold(camera, KeyRole::kGas, "chevron-double-up", "گاز", "BikeAccelForward_Iner", "1", "0", 136)
                    .named("Gas")
                    .at(kBottomRight),
                action_hold(camera, KeyRole::kBrake, "chevron-down", "ترمز", "BikeAccelBack_Iner", "-1", "0", 110)
                    .named("Brake")
                    .at(kBottomRight, {170, 20}),
                row({action_hold(camera, KeyRole::kNone, "walk", "آرام", "BikeAccelForward_Iner", "0.013", "0")
                         .named("Slow")
                         .ref(camera.Ui_Speed_Low),
                     for_bikes(camera, action_hold(camera, KeyRole::kOption2, "fire", "تک‌چرخ", "BikeShift_Iner",
                                                   "True", "False")
                                           .named("Boost")),
                     for_bikes(camera, action_hold(camera, KeyRole::kHandbrake, "parking", "دستی", "BikeHandBrake_Iner",
                                                   "True", "False")
                                           .named("Handbrake"))})
                    .at(kBottomRight, {20, 170})});
}

Node tachometer(Camera_Motor::BikeUIClass& display) {
  // The needle points up at 3,500 rpm, and the scale starts half a turn before that.
  const Node face = dial({.sweep = 300, .steps = 6, .step_value = 1, .red_from = 5}, 164, display.tachometerNeedle);
  // Six steps over 300 degrees are 50 each, so 3,500 rpm lies 3.5 × 50 = 175 degrees along the
  // scale. With the sweep centred on the top, the scale starts 150 degrees before it, which puts
  // that mark 25 degrees past the top. Turning the needle's parent by -25 lines the two up and
  // leaves the needle's own rotation free for the reading. `dial` must run first, because it fills
  // in `tachometerNeedle`.
  display.tachometerNeedle->parent()->set_local_euler({0, 0, -25});
  // `pass_through` keeps the gauge from catching touches meant for the drag area.
  return face
      .add({label("0").font_size(36).bold().named("Speed").ref(display.speedText),
            label("N").bold().named("Gear").at(kBottom, {0, 10}).ref(display.GearText)})
      .ref(display.tachometer)
      .pass_through()
      .at(kBottomRight, {300, 12});
}

/// A picker that colours that part when it is let go.
Node paint_picker(Camera_Motor& camera, const char* text, Paint part) {
  const Node picker =
      color_picker(rgb(0x2f9fd0)).size(180, 170).named(fmt::format("Bike colour {}", static_cast<int>(part) + 1));
  auto& control = picker.get<ui::ColorPicker>();
  // The colour is read from the control at the moment of release, so the bike is not recoloured
  // during the drag.
  control.released.connect(camera, [&camera, &control, part] { camera.set_color(part, control.color()); });
  return column({label(text), picker});
}

Nodes helmet_buttons(Camera_Motor& camera) {
  // The choice travels as text, the group name followed by the number: helmet 2 is sent as
  // `kHelmetGroup` plus "=2".
  const auto choice = [&](const char* icon, const char* text, int number) {
    return button(icon, text,
                  calls(camera, &Camera_Motor::Select_Option_ClickUi, fmt::format("{}={}", kHelmetGroup, number)));
  };
  // Riding without a helmet is -1 and comes first. The others send their index in `kHelmetLabels`,
  // so reordering the labels changes which helmet each button asks for.
  Nodes buttons{choice("close", "بدون کلاه", -1)};
  for (int i = 0; i < std::ssize(kHelmetLabels); ++i) buttons.push_back(choice("account", kHelmetLabels[i], i));
  return buttons;
}

Node top_buttons(Camera_Motor& camera) {
  // Number 1 gets the first option key and any other number the second, so a third option would
  // need a role of its own.
  const auto option = [&](const char* icon, const char* text, int number) {
    const Node button = round_button(icon, text, calls(camera, &Camera_Motor::Click_Option_Btns_ClickUi, number));
    return clicked_by_keys(number == 1 ? KeyRole::kOption1 : KeyRole::kOption2, button)
        .with<game::Auto_HideAndShow_Brn>();
  };
  // The horn and the first option button share `kOption1`, just as the boost and the second option
  // button share `kOption2`. The horn is listed for bikes only, while the option buttons are
  // handed to the camera separately.
  return row({round_button("video-switch", "دوربین", calls(camera, &Camera_Motor::CameraSwitch)).key("C"),
              round_button("autorenew", "پرش", calls(camera, &Camera_Motor::RestBike)).named("Reset"),
              tray("account", "کلاه", kBottomRight, 1, helmet_buttons(camera)).named("Helmets"),
              for_bikes(camera, tray("palette", "رنگ", kBottom, 3,
                                     {paint_picker(camera, "بدنه", Paint::kBody),
                                      paint_picker(camera, "چرخ جلو", Paint::kFrontWheel),
                                      paint_picker(camera, "چرخ عقب", Paint::kBackWheel)})
                                    .named("Colours")),
              for_bikes(camera,
                        action_hold(camera, KeyRole::kOption1, "bullhorn", "بوق", "Play_Booq", "1", "0").named("Horn")),
              for_bikes(camera,
                        action_hold(camera, KeyRole::kNone, "weather-windy", "دود", "Start_Dodza_1", "down", "up")
                            .named("Smoke trail")),
              option("volume-high", "شیهه", 1).ref(camera.Btn_1_Option),
              option("flash", "لگد", 2).ref(camera.Btn_2_Option)})
      .left_to_right()
      .gap(8)
      .at(kTopLeft);
}

}  // namespace

void add_riding_screen(game::ManagePlayercontroler& modes) {
  Object& view = create_object("Riding camera").set_tag(game::kMainCameraTag).set_active(false);
  view.add<Camera>(Lens{.near_clip = 0.5});
  view.add_child("Map_pos_Loc", {0, 2.4, 8});
  auto& camera = view.add<Camera_Motor>();

  // The drag area comes first on the canvas so that the buttons lie over it. It reports as
  // `motorcycle` for horses too, since they share this screen.
  const Node drag = touch_area();
  drag.object().add<game::Ui_Drag_Reporter>(game::PlayerTypeSelected::motorcycle);
  // Despite its name, this handler is the way off a bike or a horse here.
  const Node leave = round_button("exit-to-app", "پیاده شو", calls(camera, &Camera_Motor::Get_Off_Helicopter_ClickUi));
  modes.Canvas_Motore =
      canvas("Riding screen", theme::kHudOrder,
             {drag, tachometer(camera.BikeUI), riding_controls(camera),
              clicked_by_keys(KeyRole::kGetOnOrOff, leave).named("Leave").at(kTopRight, {theme::kMargin, 112}),
              top_buttons(camera)})
          .hidden()
          .object();
  // With the canvas set above, the controller now has the three parts it needs for boarding:
  // screen, camera object and `Camera_Motor`.
  modes.Camera_Motor = view;
  modes.bike_holder = camera;
}

}  // namespace content
