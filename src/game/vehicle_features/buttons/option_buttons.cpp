/*
 * Gives the driven car's two option buttons the meaning that the car's tag names. Turnon_Btns
 * shows the buttons that the tag uses, and click sends a press to the other players and performs
 * it here at once. perform_option is the common end of both paths, since presses signalled by
 * Local_Player_Scene arrive there too. A press carries no target state: each screen flips what it
 * has.
 */
#include "game/vehicle_features/buttons/option_buttons.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/vehicle/car.h"
#include "game/vehicle/parts/fittings.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle_features/openings/pop_up_lamps.h"

namespace game {
namespace {

void toggle(Siren* siren) {
  if (siren) siren->set_on(!siren->is_on());
}

void work(Re7_Manage* lamps, int button) {
  if (lamps && button == 1) lamps->Statuse_OpenOrClose(!lamps->Statuse_Open_Or_Close());
  if (lamps && button == 2) lamps->Statuse_light(!lamps->Is_Statuse_light());
}

/// A car that has backed up to a trailer works the trailer's instead of its own.
void Play_ani_car(int animation, const Car& car, Inactive inactive) {
  const Object& body = car.Rb_yadakkesh ? car.Rb_yadakkesh->object() : car.object();
  // With kSkip, parts on inactive objects are not found, which is the only difference between the
  // two animation tags.
  if (auto* parts = body.get_in_children<ani_1_play_car>(inactive)) return parts->Play_ani(animation);
  log_warning("error option btn nulll.");
}

}  // namespace

void btn_Trafic_caroption::Turnon_Btns() {
  const Car* car = driven_car();
  // The view points into the car's own string, so a listener of shown_for that keeps the tag must
  // copy it. Without a car the tag is empty and both buttons are hidden.
  const std::string_view tag = car ? std::string_view(car->This_Car_Tag_btn_Option) : "";
  Btn1->set_active(!tag.empty());
  Btn2->set_active(tag == kPopUpLampsOption || tag == kAnimationsOption || tag == kShownAnimationsOption);
  shown_for(tag);
}

void btn_Trafic_caroption::click(int button) {
  Car* car = driven_car();
  if (!car) return;
  // Only the car's owner sends the press; without ownership or a local player it is performed on
  // this screen alone.
  if (auto* player = car->is_owned() ? Local_Player_Scene::local() : nullptr) {
    player->Cmd_Click_Btn_Synce_MultiPlayer(static_cast<std::uint8_t>(button), car->This_Car_Tag_btn_Option,
                                            std::to_string(car->net_id()));
  }
  perform_option(*car, button);
}

void perform_option(Car& car, int button) {
  const Object& body = car.object();
  const std::string& tag = car.This_Car_Tag_btn_Option;
  if (tag == kPopUpLampsOption) work(body.get_in_children<Re7_Manage>(), button);
  if (tag == kAnimationsOption) Play_ani_car(button, car, Inactive::kInclude);
  if (tag == kShownAnimationsOption) Play_ani_car(button, car, Inactive::kSkip);
  // The options below have a single button, matching the tags for which Turnon_Btns hides the
  // second.
  if (button != 1) return;
  if (tag == kAmbulanceOption) toggle(body.get_in_children<Ambolance_maniger>());
  if (tag == kFireEngineOption) toggle(body.get_in_children<FireCar>());
  // Inactive objects are included because Statuse_Lights switches off the very object it sits on;
  // otherwise lamps once put out could not be found to light them again.
  auto* lights = tag == kExtraLightsOption ? body.get_in_children<Light_Btn_Option>(Inactive::kInclude) : nullptr;
  if (lights) lights->Statuse_Lights();
}

void Siren::set_on(bool on) {
  on_ = on;
  object().require<Mavik_PoliceSiren>().SetSiren(on);
  AudioSource& wail = object().require<AudioSource>();
  on ? wail.play() : wail.stop();
}

void ani_1_play_car::Play_ani(int animation) {
  // Any number other than 1 or 2 gives null, as does a part that was not assigned, and then
  // nothing moves.
  const Ref<Opening> part = animation == 1 ? _ani_1 : animation == 2 ? _ani_2 : nullptr;
  if (!part) return log_warning("empty aniiiiii errror");
  part->move(!part->is_open());
}

}  // namespace game
