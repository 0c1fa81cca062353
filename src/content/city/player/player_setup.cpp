/*
 * Sets up the player: one object holds the mode switch, and helpers create the walker, the
 * screens, the cameras and the own car and store them in its fields. register_player has to run
 * before add_player, which makes the walker and the own car from templates. In a shared game both
 * of these are left out, because the host makes them for each player, but the cameras and the
 * screens are still created.
 */
#include "content/city/player/player_setup.h"

#include "content/city/player/parked_cars.h"
#include "content/city/player/salute_spot.h"
#include "content/figures/walker.h"
#include "content/screens/driving/driving_rig.h"
#include "content/screens/driving/work_buttons.h"
#include "content/screens/walking/walking_screen.h"
#include "content/sounds/engines.h"
#include "content/world/plan/places.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/saved/run_time.h"
#include "game/player/boarding/car_boarding.h"
#include "game/player/walker/walker_control.h"
#include "game/player/walker/walking_camera.h"

namespace content {
namespace {

constexpr Vec3 kStart = ThirdPersonUserControl::kStartPoint;
// Relative to a camera, 8 ahead and 2.6 up; the walking and the driving camera each get a guide
// here under the same name.
constexpr Vec3 kGuidePlace{0, 2.6, 8};
// At road level: add_own_car raises it to the car's origin.
constexpr Pose kOwnCarPlace{{-1683, 59.2, 40}};

void add_walker_with_camera(ManagePlayercontroler& modes) {
  Object& group = create_object("On foot");
  modes.Charecter = group;
  Object& view = group.add_child("Walking camera", kStart + Vec3(0, 4, -10), {9, 0, 0}).set_tag(kMainCameraTag);
  view.add<Camera>();
  view.add_child("Map_pos_Loc", kGuidePlace);
  modes.Camera_person = view.add<PlayerCamera>();
  // Only the world layer can block the view, so things on other layers do not disturb the camera.
  modes.Camera_person->lineOfSightMask = mask_of(kWorldLayer);
  // In a shared game the host makes the walkers.
  if (SaveRuntTime::MultiPlayer_Is) return;
  // The walker is both the one the switch controls and the one the camera follows. In a shared
  // game the return above leaves both unset here, to be filled when a walker is made.
  modes.ThirdPersonControllerPlayer = modes.Camera_person->target =
      instantiate(ThirdPersonUserControl::kTemplate, group, {kStart});
}

void add_driving(ManagePlayercontroler& modes) {
  const DrivingRig rig = add_driving_rig();
  modes.MavikCamera = rig.camera;
  modes.MavikCanvas = rig.main_car_screen;
  modes.MavikCanvas_Driving = rig.city_car_screen;
  // Both screens use the same names for their buttons, so each pair is looked up below its own
  // screen.
  modes.Btn_MainCar_YadakKesh_Conect = rig.main_car_screen.descendant(kHitchButton);
  modes.Btn_MainCar_YadakKesh_Cut = rig.main_car_screen.descendant(kUnhitchButton);
  modes.Btn_TrafficCar_YadakKesh_Conect = rig.city_car_screen.descendant(kHitchButton);
  modes.Btn_TrafficCar_YadakKesh_Cut = rig.city_car_screen.descendant(kUnhitchButton);
  rig.camera.add_child("Map_pos_Loc", kGuidePlace);
  rig.camera.add<AudioSource>().volume = 0.8;
  rig.camera.add<NumberAudioClip_StartCar>().NumberAudioClip_StarSound = {sounds::engine_start()};
}

/// Its group is what a late or skipped loading hides. In a shared game the host makes each player's.
void add_own_car_group(ManagePlayercontroler& modes) {
  if (SaveRuntTime::MultiPlayer_Is) return;
  Object& car = add_own_car(kOwnCarPlace);
  // The car is made on its own and then moved under the group. The slot below holds the car, not
  // the group, and add_cargo relies on that to find the body.
  car.set_parent(&create_object("Own car"));
  modes.Level_objs[ManagePlayercontroler::kOwnCar] = car;
}

}  // namespace

void register_player() {
  register_walker();
  register_town_cars();
}

ManagePlayercontroler& add_player() {
  auto& modes = create_object("Player modes").add<ManagePlayercontroler>();
  add_walker_with_camera(modes);
  add_walking_screen(modes);
  add_driving(modes);
  add_own_car_group(modes);
  // These are placeholders that stand apart from the switch and build their cars later from the
  // registered templates.
  add_town_cars();
  add_salute_spot(place("start square").point({-24, 0, 66}), 0);
  return modes;
}

}  // namespace content
