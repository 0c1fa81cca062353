/*
 * Builds the cameras, panels and screens for flying an airplane and a helicopter, and stores them
 * in the mode controller, which switches them on later. Both screens share one canvas layout with
 * a drag area, a read-out, a leave button and a row of extras, and add their own flying buttons to
 * it. Presses go to the panel component of each aircraft, and the camera buttons to its camera.
 * The panel and the camera are made before the screen, because the buttons bind to them and fill
 * their references. Everything visible starts inactive or hidden.
 */
#include "content/screens/flight/flight_screens.h"

#include "content/kit/screen/keys.h"
#include "engine/render/camera.h"
#include "game/foundation/layers_and_tags.h"
#include "game/player/aircraft/airplane_panel.h"
#include "game/player/aircraft/flight_cameras.h"
#include "game/player/aircraft/helicopter_panel.h"
#include "game/player/mode_controller.h"

namespace content {
namespace {

using namespace screen;
using game::ControlAirplane, game::ControlPanel, game::PlayerTypeSelected;

// Nothing nearer than 2 units is drawn. With the far plane at 200,000 a smaller near distance
// would cost depth precision far away, where the ground is seen from the air.
constexpr Lens kFlightLens{.near_clip = 2, .far_clip = 200'000};

/// Four buttons set like arrow keys, at the left thumb.
Node cross_pad(Node up, Node down, Node left, Node right) {
  // The size fits buttons of 100: three in the bottom row with gaps of 10 make 320, and two rows
  // with one gap make 210. A larger button would overlap its neighbours. The place at the bottom
  // left is only the default, and a caller can set another afterwards.
  return stack({up.at(kTop, {}), down.at(kBottom, {}), left.at(kBottomLeft, {}), right.at(kBottomRight, {})})
      .size(320, 210)
      .at(kBottomLeft);
}

/// What both screens have round their flying buttons.
Node flight_canvas(std::string_view name, PlayerTypeSelected mode, game::FlightCamera& camera, Node read_out,
                   Node leave, Nodes extras) {
  // The camera button goes in front of the extras, so it is the first in the row on both screens.
  extras.insert(
      extras.begin(),
      round_button("video-switch", "دوربین", calls(camera, &game::FlightCamera::CameraSwitch_Clickui)).key("C"));
  // The drag area comes first in the canvas, so the buttons lie over it and not under it. The mode
  // tells the reporter which aircraft the drag is for.
  Node drag = touch_area();
  drag.object().add<game::Ui_Drag_Reporter>(mode);
  return canvas(name, theme::kHudOrder,
                {drag, read_out.at(kTop),
                 clicked_by_keys(KeyRole::kGetOnOrOff, leave).named("Leave").at(kTopRight, {theme::kMargin, 112}),
                 row(extras).left_to_right().at(kTopLeft)});
}

// Both aircraft use this, so the fire key is the same in each; only the action differs.
Node fire_button(Action fire) {
  return clicked_by_keys(KeyRole::kOption1, round_button("crosshairs", "شلیک", std::move(fire)).named("Fire"));
}

// The function is called with true or false as the button is held or let go, unlike the single
// call of the fire button.
Node smoke_button(std::function<void(bool)> hold) {
  return held_by_keys(KeyRole::kOption2,
                      hold_button("weather-windy", "دود", std::move(hold), theme::kRoundSize).named("Smoke trail"));
}

void add_airplane_screen(game::ManagePlayercontroler& modes) {
  auto& panel = create_object("Airplane panel").add<ControlAirplane>();
  // The helicopter's camera carries the same main camera tag, so each is made inactive and should
  // be on only while its aircraft is flown.
  Object& view = create_object("Airplane camera").set_tag(game::kMainCameraTag).set_active(false);
  view.add<Camera>(kFlightLens);
  view.add_child("Map_pos_Loc", {0, 2.2, 8});
  auto& camera = view.add<game::FollowCam_Simple>();

  // A button is tied to two named commands, one for the press and one for the release. Up and down
  // share their release command, while left and right each have their own.
  const auto control = [&](KeyRole role, const char* icon, const char* text, const char* name, const char* down,
                           const char* up, double size = 100) {
    return held_by_keys(role,
                        hold_button(icon, text, calls(panel, &ControlAirplane::hold, down, up), size).named(name));
  };
  const Node leave = round_button("exit-to-app", "پیاده شو", calls(panel, &ControlAirplane::Btn_GetOff_AirPlane_Click));
  const Node read_out = chip({paragraph("").width(230).text_align(ui::TextAlign::kCenter).ref(panel.displayText)});
  // Building the canvas also fills the panel's reference to the fire button. The leave button is
  // kept in a variable because the mode controller needs it at the end.
  const Node screen = flight_canvas(
      "Airplane screen", PlayerTypeSelected::airplane, camera, read_out, leave,
      {smoke_button(calls(panel, &ControlAirplane::hold_smoke)),
       fire_button(calls(panel, &ControlAirplane::Shelic_AirPlane_Click)).ref(panel.Btn_Shelik_airplane)});
  screen.add(
      {cross_pad(
           control(KeyRole::kUp, "airplane-takeoff", "بالا", "Up", "Top_Down_click", "TopAndBottom_up_click"),
           control(KeyRole::kDown, "airplane-landing", "پایین", "Down", "Bottom_Down_click", "TopAndBottom_up_click"),
           control(KeyRole::kLeft, "chevron-left", "چپ", "Left", "Left_Down_click", "Left_up_click"),
           control(KeyRole::kRight, "chevron-right", "راست", "Right", "Right_Down_click", "Right_up_click")),
       control(KeyRole::kGas, "speedometer", "گاز", "Throttle", "Gas_Down_Click", "Gas_Up_Click", 140).at(kBottomRight),
       control(KeyRole::kBrake, "alert-octagon", "ترمز", "Wheel brake", "Break_Down_Click", "Break_Up_Click")
           .at(kBottomRight, {180, 20}),
       chip({slider("engine", "قدرت", 0, 1, 0, calls(panel, &ControlAirplane::Value_Change_Power_Engine_slider))
                 .width(440)
                 .ref(panel.power)})
           .at(kBottom, {0, 20})});

  // The rig holds both the camera and the screen, so switching it off hides the two together. The
  // camera was also made inactive by itself, so it has to be switched on as well as the rig, and
  // the mode controller is given both.
  Object& parent = create_object("Airplane rig").set_active(false);
  view.set_parent(&parent);
  screen.into(parent);
  modes.airplane_holder = panel;
  modes.Camera_Airplane = view;
  modes.Airplane_Parent = parent;
  modes.BtnGetoff_Airplane = leave.object();
}

// Makes a rig with one real camera and two pairs of empty points, a view and a guide for far and
// for near. The near view stands 3 units ahead of the far one, and its guide at 11 is 8 ahead of
// it, the same distance as in the far pair. Here the rig is inactive and the camera inside it is
// not, so the rig alone switches it.
game::FollowTargetCamera& add_helicopter_camera() {
  Object& rig = create_object("Helicopter camera").set_active(false);
  auto& camera = rig.add<game::FollowTargetCamera>();
  camera.Self_Cam = rig.add_child("Camera").set_tag(game::kMainCameraTag);
  camera.Self_Cam->add<Camera>(kFlightLens);
  camera.Self_Map_pos_Loc = rig.add_child("Map_pos_Loc");
  camera.Cam_Dor = rig.add_child("Far view", {}, {-5, 0, 0});
  camera.map_Dor = rig.add_child("Far guide", {0, 3, 8});
  camera.Cam_Nazdik = rig.add_child("Near view", {0, 0, 3}, {-8, 0, 0});
  camera.map_nazdik = rig.add_child("Near guide", {0, 3.4, 11});
  return camera;
}

void add_helicopter_screen(game::ManagePlayercontroler& modes) {
  using game::FollowTargetCamera;
  auto& panel = create_object("Helicopter panel").add<ControlPanel>();
  FollowTargetCamera& camera = add_helicopter_camera();
  // The panel needs the camera too, besides the buttons that call the camera directly.
  panel.camera = camera;

  const Node leave = round_button("exit-to-app", "پیاده شو", calls(panel, &ControlPanel::Get_Off_Helicopter_ClickUi));
  const Node read_out =
      chip({icon("engine"), label("قدرت موتور"), label("۰").width(50).ref(panel.EngineText_needcanovas)});
  const Node screen = flight_canvas(
      "Helicopter screen", PlayerTypeSelected::helecopter, camera, read_out, leave,
      {smoke_button(calls(panel, &ControlPanel::hold_smoke)).ref(camera.Dodeza_Btn),
       fire_button(calls(panel, &ControlPanel::Shelic_Helicopter_Click)).ref(panel.Btn_Shelik_Helicopter),
       clicked_by_keys(KeyRole::kOption1,
                       round_button("bullhorn", "صدا", calls(camera, &FollowTargetCamera::Btn_Option1_ClickUi)))
           .ref(camera.BtnOption_1),
       clicked_by_keys(KeyRole::kOption2,
                       round_button("owl", "نمایش", calls(camera, &FollowTargetCamera::Btn_Option2_ClickUi)))
           .ref(camera.BtnOption_2)});
  // This canvas is not a child of the camera's rig, so it is hidden by itself and handed to the
  // mode controller separately. The airplane's screen needs no such step, as it sits in an
  // inactive rig.
  screen.add({rotor_buttons(calls(panel, &ControlPanel::hold))}).hidden();

  modes.helicopter_holder = panel;
  modes.FolowCameraHeli = camera.object();
  modes.HelicopterCanovas = screen.object();
  modes.BtnGetoff_Heli = leave.object();
}

}  // namespace

// Takes a function and not a panel, so that anything with a rotor can use the same eight buttons.
// The buttons come from three enums, which all pass as a RotorButton.
Node rotor_buttons(const std::function<void(game::RotorButton, bool held)>& hold) {
  using game::DoorHeli, game::MoveTargetHeli, game::SpeedHeli;
  const auto control = [&](const char* icon, const char* text, const char* name, game::RotorButton button,
                           KeyRole role) {
    // bind_front fixes the button and leaves only the held flag open: pressing "Forward" calls
    // hold(ForwardPressed, true), and letting go passes false. It keeps a copy of the function, so
    // the caller's may go away.
    return held_by_keys(role, hold_button(icon, text, std::bind_front(hold, button), 100).named(name));
  };
  return layer(
      "Rotor buttons",
      {cross_pad(control("chevron-up", "جلو", "Forward", MoveTargetHeli::ForwardPressed, KeyRole::kGas),
                 control("chevron-down", "عقب", "Back", MoveTargetHeli::BackPressed, KeyRole::kBrake),
                 control("chevron-left", "چپ", "Lean left", MoveTargetHeli::LeftPressed, KeyRole::kNone),
                 control("chevron-right", "راست", "Lean right", MoveTargetHeli::RightPressed, KeyRole::kNone)),
       cross_pad(control("arrow-up-bold", "بالا", "Up", SpeedHeli::SpeedUpPressed, KeyRole::kUp),
                 control("arrow-down-bold", "پایین", "Down", SpeedHeli::SpeedDownPressed, KeyRole::kDown),
                 control("rotate-left", "چرخش چپ", "Turn left", DoorHeli::TurnLeftPressed, KeyRole::kLeft),
                 control("rotate-right", "چرخش راست", "Turn right", DoorHeli::TurnRightPressed, KeyRole::kRight))
           .at(kBottomRight)});
}

void add_flight_screens(game::ManagePlayercontroler& modes) {
  // Neither screen uses what the other stores in modes, so their order is free.
  add_airplane_screen(modes);
  add_helicopter_screen(modes);
}

}  // namespace content
