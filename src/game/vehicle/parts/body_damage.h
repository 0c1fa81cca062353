#pragma once

#include <string>
#include <vector>

#include "engine/net/behaviour.h"
#include "game/game.h"

namespace game {

inline constexpr std::string_view kFrontBumperName = "Separ front  p";
inline constexpr std::string_view kAirbagDetectorName = "Air bage Detector";

/// Breaks parts off a car that has been hit often enough, and opens its airbag in a hard crash. In a shared game the
/// host alone decides.
class Destroy_car_body_maniger final : public net::Behaviour {
 public:
  /// A part that can break off.
  struct Objs {
    std::string Name_Obj;   ///< of the collider that takes its hits, and falls with it
    Ref<Object> looks;      ///< what is seen of it
    int Max_health = 3000;  ///< it breaks when the speeds of its hits (units/s) add up to this
    int Current_health____Dont_Change_this = 0;
    bool Destroyed___Dont_Change_this = false;
  };

  std::vector<Objs> Object_Destroy;
  Ref<Object> Airbag;
  std::vector<Ref<Object>> Obj_Airbage_action;  ///< may be thrown off when the airbag opens
  bool Is_Airbage_Lunche = false;

 private:
  void on_collision_enter(const Collision& collision) override;
  void Destory_With_Name_obj(std::string_view name);
  void Open_Airbage();
  void Add_Rigibody_To_Seppare();
  void take_request(const std::string& action, const std::string& name);

  net::RemoteCall<std::string, std::string> Rpc_Recive_Request{*this, "Rpc_Recive_Request",
                                                               &Destroy_car_body_maniger::take_request};
};

}  // namespace game
