/*
 * Leads the player to a destination and notices the arrival. A yes to the question copies the
 * chosen route and starts at its nearest waypoint, while a mission passes its target in directly;
 * both end in Start_Show_Locate(), whose repeating Refresh_Timer() turns the guide and measures
 * the distance. A waypoint counts as reached through that distance or through the trigger, and the
 * next leg then begins. GuideArrow draws the result each frame, taking is_guiding(), the target
 * and the distance text from the guide.
 */
#include "game/city/guide/route_guide.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/ui/graphics.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/phone_media/phone.h"
#include "game/player/mode_controller.h"

namespace game {
namespace {

constexpr int kQuestionBox = 5235;
constexpr double kArrivalDistance = 15;  // units
constexpr Vec3 kFullSize{3};
constexpr Vec3 kLastPointSize{0.44652027, 0.19999997, 0.39477718};
constexpr double kDialLean = 62;                         // degrees
constexpr double kDialDistance = 1.5;                    // units ahead of the camera
constexpr double kDialHeight = 0.58, kArrowSize = 0.19;  // of half the view's height

void Show_pm_recived() {
  Tools_projects::Show_ToastMessage("به مقصد رسیدی.");
  if (Show_Mobile_Btn* phone_button = find<Show_Mobile_Btn>(Inactive::kInclude)) phone_button->Hide_Mobile();
}

}  // namespace

std::size_t Calucate_Minum_Root(const std::vector<Vec3>& points, Vec3 from) {
  // An empty list gives 0, which is no valid index, so every route needs at least one point.
  return std::ranges::min_element(points, {}, [&](Vec3 point) { return distance(point, from); }) - points.begin();
}

void Map_Maniger::Set_Locate_and_Start_Q(int id) {
  MSGBOX_TAZO::Show_Msg_2(
      &object(), "", "آیا میخواهید به " + Name_Locate + " بروید؟\n\nبعد از تایید به سمتی بروید که فلش اشاره میکند.",
      kQuestionBox, "بله میروم", "خیر", true, true, true);
  object().set_active(true);
  // Kept because the answer arrives later as a message, and Get_Loc() then looks the route up by
  // this id.
  Id_Target_Mobile = id;
}

void Map_Maniger::on_message(const Message& message) {
  const std::string_view answer = answer_of(message, kQuestionBox);
  if (answer.empty()) return;
  log_info("OnAction_Msg_2 Recived id: {}  action: {}", kQuestionBox, answer);
  answer == MSGBOX_TAZO::YES ? Get_Loc() : Cancel_Show_Locate();
}

void Map_Maniger::Get_Loc() {
  const auto route = routes.find(Id_Target_Mobile);
  const Camera* view = main_camera();
  if (route == routes.end() || !view) return;
  route_ = route->second;
  // Waypoints before the nearest one are skipped: if the third of four is nearest, the route
  // starts at index 2.
  head_for_waypoint(Calucate_Minum_Root(route_, view->object().position()), true);
}

void Map_Maniger::head_for_waypoint(std::size_t index, bool full_size) {
  waypoint_ = index;
  Object& trigger = *Detector_mobile_map_maniger;
  trigger.set_position(route_[index]).set_local_scale(full_size ? kFullSize : kLastPointSize).set_active(true);
  Start_Show_Locate(trigger);
}

void Map_Maniger::Start_Show_Locate(Object& target) {
  object().set_active(true);
  Target_Loc = target;
  // Drops a refresh left from an earlier target, so that only one runs.
  cancel_call(kRefresh);
  call_every(kRefresh, 0.5, 0.7, &Map_Maniger::Refresh_Timer);
  if (SaveRuntTime::Is_Level_Run) return;
  if (Mobile_Maniger* phone = find<Mobile_Maniger>(Inactive::kInclude)) phone->Open_List_Locate_UiClick();
}

void Map_Maniger::Refresh_Timer() {
  if (!Target_Loc) return Cancel_Show_Locate();
  object().look_at(Target_Loc->position());
  const double remaining = distance(Target_Loc->position(), object().position());
  Main_text_distance->text = fmt::format("{} m", std::ceil(remaining));
  // The text rounds up: at 15.2 units it reads "16 m" and guiding goes on, and at 15 the target
  // counts as reached.
  if (remaining > kArrivalDistance) return;
  SaveRuntTime::Is_Level_Run ? Send_BroadCast_Level() : Recived_Target_mapmobilemaniger();
}

void Map_Maniger::Recived_Target_mapmobilemaniger() {
  // Must come before the next leg, since it cancels every pending call and hides both guide and
  // trigger; afterwards it would undo the new start and drop the delayed sound.
  Cancel_Show_Locate();
  if (waypoint_ + 1 >= route_.size()) return Show_pm_recived();
  // With three points, index 1 gets the full-size trigger and index 2, the last, the small one.
  head_for_waypoint(waypoint_ + 1, waypoint_ + 2 < route_.size());
  call_after("Play_Latency_sound", 0.1, [this] { Play_S(2); });
}

void Map_Maniger::Cancel_Show_Locate() {
  cancel_calls();
  Main_text_distance->text.clear();
  object().set_active(false);
  Detector_mobile_map_maniger->set_active(false);
}

void Map_Maniger::Set_Locate_and_Start_Level(Object* receiver, Object& target, int id) {
  Name_Locate = "Y";
  if (receiver) {
    OBJ_BROADCAST_level = receiver;
    id_level = id;
  }
  Start_Show_Locate(target);
}

void Map_Maniger::Send_BroadCast_Level() {
  // Comes first, so that a new target set by the receiver in reply is not cancelled.
  Cancel_Show_Locate();
  if (OBJ_BROADCAST_level) OBJ_BROADCAST_level->broadcast({.name = kArrived, .number = id_level});
}

void Map_Maniger::Play_S(double pitch) {
  AudioSource& tone = object().require<AudioSource>();
  tone.pitch = pitch;
  tone.play();
}

void Detector_mobilemapmaniger::on_trigger_enter(Collider& other) {
  if (!Is_Acces_Continue || !is_player(other)) return;
  Map_Maniger* guide = find<Map_Maniger>();
  if (!guide || !guide->is_guiding()) return;
  // Ignores further contacts for 0.2 seconds, so that one arrival touching several colliders does
  // not skip waypoints.
  Is_Acces_Continue = false;
  call_after("Timer_Reset", 0.2, [this] { Is_Acces_Continue = true; });
  guide->Recived_Target_mapmobilemaniger();
}

void GuideArrow::after_frame() {
  const Camera* camera = main_camera();
  const bool shown = camera && guide->is_guiding() && guide->Target_Loc;
  arrow->set_active(shown);
  distance_plate->set_active(shown && !guide->Main_text_distance->text.empty());
  if (!shown) return;

  const Object& eye = camera->object();
  // The turn is relative to the view: a target at yaw 90 seen by a camera at yaw 30 gives 60.
  const double bearing = yaw_of(guide->Target_Loc->position() - guide->object().position()) - yaw_of(eye.forward());
  // Stays beyond the near plane, which would otherwise cut the arrow off: a near clip of 2 puts it
  // 3 units ahead.
  const double ahead = std::max(kDialDistance, camera->near_clip * 1.5);
  // Height and size scale with this, so a wider lens does not shrink the arrow on screen.
  const double half_view = ahead * std::tan(radians(camera->field_of_view / 2));
  arrow->set_pose({eye.to_world({0, kDialHeight * half_view, ahead}),
                   eye.rotation() * euler(-kDialLean, 0, 0) * euler(0, bearing, 0)});
  arrow->set_local_scale(kArrowSize * half_view);
}

}  // namespace game
