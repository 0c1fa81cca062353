/*
 * Sets up the looks in two stages: register_looks() shares the saved keys with their types and
 * registers what does not belong to one car, and add_looks() then fits a given car. The two
 * helpers at the end give the other steps their child objects.
 */
#include "content/vehicles/looks/looks.h"

#include "content/vehicles/looks/lists.h"
#include "content/vehicles/looks/plate_art.h"
#include "engine/scene/templates.h"
#include "game/foundation/saved/owner_values.h"
#include "game/vehicle_features/lamps/lamp_colors.h"
#include "game/vehicle_features/lamps/lamp_switches.h"
#include "game/vehicle_features/paint/body_paint.h"
#include "game/vehicle_features/paint/glass_and_shadow.h"
#include "game/vehicle_features/plates/plate_styles.h"

namespace content {

void register_looks() {
  using Lamps = Set_AsliLightChangeColore;
  for (const std::string_view key :
       {kFinishKey, kShadowKey, Plakw::kKey, kHoodMaterialKey, kBumperMaterialKey, kShadowPatternKey})
    share_key(key);
  for (const std::string_view key : {kBodyColorKey, kGlassKey, kSecondGlassKey, kPlateLightKey})
    share_key(key, GetType::Get_Color_TypedPrefs);
  for (const std::string_view key : {Lamps::kBlinkKey, GetSavePelakName::kKey, kRimKey, kFrontWordsKey, kRearWordsKey})
    share_key(key, GetType::Get_String);
  share_key(kGlossSwitchKey, GetType::Get_Boll_TypedPrefs);
  share_key(Lamps::kBlinkSpeedKey, GetType::Get_Float);
  btn_save_light_colorui{kMainLookPrefix}.share_keys();
  btn_save_light_colorui{kFogLookPrefix}.share_keys();
  add_lamp_actions();
  register_plate_pictures();
}

void add_looks(CarBuild& car) {
  // Has to come before add_plates(), which requires the DanceColor that this step puts on the
  // car's root.
  add_paintwork(car);
  add_plates(car);
  add_lamp_groups(car);
  add_rims(car);
  add_own_pictures_and_words(car);
}

Object& in_car_space(CarBuild& car, std::string_view part, std::string_view name) {
  Object& carrier = car.part(part);
  // Cancels the part's own offset, so shapes given in car coordinates fit and still move with the
  // part. The part must be shut at this moment, as its present pose is what gets cancelled.
  return carrier.add_child(name, carrier.to_local(car.root.position()));
}

Object& add_hidden_model(Object& parent, std::string name, std::function<Model()> model) {
  Object& object = parent.add_child(name).set_active(false);
  // The captures are copies because this runs long after the call. Two different models must not
  // use one name, or they would share a mesh.
  object.add<BuildWhenShown>([name, model](Object& shown) { shared_model(name, model).attach(shown); });
  return object;
}

}  // namespace content
