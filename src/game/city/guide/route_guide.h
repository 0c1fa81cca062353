#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine::ui {
class Text;
}

namespace game {

/// The index of the nearest point; the earlier one wins a tie.
std::size_t Calucate_Minum_Root(const std::vector<Vec3>& points, Vec3 from);

/// The arrow that leads to a destination of the phone, point by point, or to a mission's target. Its object is active
/// only while it guides or asks, and hangs under the camera in use.
class Map_Maniger final : public Component {
 public:
  /// Broadcast to a mission on arrival, with its id as the number.
  static constexpr std::string_view kArrived = "Recived";

  /// The waypoints of each destination, by id. A fixed point has only one.
  std::map<int, std::vector<Vec3>> routes;
  std::string Name_Locate;
  Ref<Object> Target_Loc;
  Ref<ui::Text> Main_text_distance;
  int Id_Target_Mobile = 0;  ///< the destination that was asked about last
  Ref<Object> Detector_mobile_map_maniger;
  int id_level = 0;
  Ref<Object> OBJ_BROADCAST_level;

  bool is_guiding() const { return is_calling(kRefresh); }

  /// Asks the player, and starts that route on a yes.
  void Set_Locate_and_Start_Q(int id);
  void Cancel_Show_Locate();
  /// Without a `receiver` the last one and its id stay.
  void Set_Locate_and_Start_Level(Object* receiver, Object& target, int id);
  void Send_BroadCast_Level();
  void Recived_Target_mapmobilemaniger();
  void Play_S(double pitch);

 private:
  static constexpr std::string_view kRefresh = "Refresh_Timer";

  void on_message(const Message& message) override;
  void Get_Loc();
  void head_for_waypoint(std::size_t index, bool full_size);
  void Start_Show_Locate(Object& target);
  void Refresh_Timer();

  std::vector<Vec3> route_;
  std::size_t waypoint_ = 0;
};

/// The trigger that the guide moves from waypoint to waypoint.
class Detector_mobilemapmaniger final : public Component {
 private:
  void on_trigger_enter(Collider& other) override;

  bool Is_Acces_Continue = true;
};

/// Keeps the guide's arrow aimed between two refreshes, and at one place and size in the view, whatever the lens. It
/// lies on a dial that leans towards the camera, because an arrow that points straight ahead would be seen end on.
class GuideArrow final : public Component {
 public:
  Ref<Map_Maniger> guide;
  Ref<Object> arrow;
  Ref<Object> distance_plate;

 private:
  void after_frame() override;
  int order() const override { return 1000; }
};

}  // namespace game
