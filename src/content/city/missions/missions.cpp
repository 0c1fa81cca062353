/*
 * Sets up what missions run on: templates registered by name, and objects placed in the city for
 * the mission at hand. One table ties an entry to the function that builds it, and both the
 * building and the question whether an entry can be built go by that table. What gets built is
 * stored in Level_objs under its entry.
 */
#include "content/city/missions/missions.h"

#include "content/city/guide.h"
#include "content/city/missions/props.h"
#include "content/city/missions/test_lanes.h"
#include "content/world/plan/routes.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "game/city/missions/cut_scene.h"
#include "game/city/missions/level_objects.h"
#include "game/city/missions/mission_list.h"
#include "game/city/missions/mission_runner.h"
#include "game/city/missions/mission_targets.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/saved/run_time.h"
#include "game/player/mode_controller.h"

namespace content {
namespace {

/// What builds an entry that a mission may ask for.
struct Builder {
  LevelObject entry;
  Object& (*add)();
};

// One row makes an entry both buildable and known to builds_for_missions. kLoudspeaker has no row,
// as add_missions places it without asking the mission, so the query answers false for it.
constexpr Builder kBuilders[] = {
    {kShowroomCar, add_showroom_car},
    {kAirShow, add_air_show},
    {kPoliceCar, add_police_car},
    {kStolenCar, add_stolen_car},
    {kVillageCar, add_village_car},
    {kBrokenCar, add_broken_car},
    {kCaveHelicopter, add_cave_helicopter},
    {kFireEngine, add_fire_engine},
    {kEmergencyLanding, add_emergency_landing},
    {kCargo, add_cargo},
    {kFallenRocks, add_fallen_rocks},
    {kTownshipCar, add_township_car},
    {kAmbulance, add_ambulance},
    {kOldAirplane, add_old_airplane},
    {kBalloonTargets, add_balloon_targets},
    {kStuntAirplane, add_stunt_airplane},
    {kSatelliteLaunch, add_satellite_launch},
};

/// It points down, turning and bobbing.
Object& add_boarding_arrow(Object& runner) {
  Object& flash = runner.add_child("Flash").set_active(false);
  const Shape pointer = extrude(arrow(3, 0.9, 2.2, 1.4), 0.5, 0.1).turned(0, 0, 180).gradient(kWhite, 0xb8b8b8);
  Object& looks = Model(pointer, lamp(0xffd21f, 0.7)).attach_child(flash, "Arrow");
  // The motion is written to the child, so Flash itself can be placed anywhere without being
  // overwritten. The arrow bobs between 0.5 and 1.5 above it and makes a full turn in 4 seconds.
  flash.add<Choreography>().arrange = [&looks](double time) {
    looks.set_local_position(kUp * (1 + 0.5 * std::sin(time * 4))).set_local_euler({0, time * 90, 0});
  };
  return flash;
}

void build_runner(Object& root) {
  root.set_layer(kPassedLayer).add<AudioSource>(waypoint_tone()).volume = 0.4;
  auto& runner = root.add<Level_Maniger>();
  for (const MissionRoute& route : mission_routes()) runner.routes.emplace(route.name, route.points);
  runner.Flash = add_boarding_arrow(root);
  runner.beacon = beacon_model().attach_child(root, "Beacon").set_active(false);
  runner.detector = root.add_child("Detector-level").set_active(false);
  runner.detector->add<BoxCollider>(Vec3(30)).set_trigger();
  runner.detector->add<Detector_Level>();
}

}  // namespace

void register_missions() {
  register_template("Level_Maniger", build_runner);
  register_mission_vehicles();
  register_award_cars();
}

void add_missions(ManagePlayercontroler& modes) {
  add_test_lanes();
  add_wreck();
  add_launch_pad();
  add_awards(modes);
  modes.Level_objs[kLoudspeaker] = add_loudspeaker();
  // Outside a mission only the things above are added, and the entries of the table are left as
  // they were.
  if (!SaveRuntTime::Is_Level_Run) return;
  const Mission* mission = find_mission(Level_Maniger::Get_Main_L());
  if (!mission) return;
  for (const auto& each : kBuilders) {
    // A builder runs only if the mission lists its entry, so nothing is created here for other
    // missions.
    if (mission->objects.contains(each.entry)) modes.Level_objs[each.entry] = each.add();
  }
}

bool builds_for_missions(LevelObject entry) { return std::ranges::count(kBuilders, entry, &Builder::entry) > 0; }

}  // namespace content
