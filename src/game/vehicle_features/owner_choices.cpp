/*
 * Reads saved values on behalf of the player who created a car, found by climbing from the given
 * component to its Car. The getters pass that id on with the key and a fallback; the lookup itself
 * is left to SaveRuntTime.
 */
#include "game/vehicle_features/owner_choices.h"

#include "game/foundation/saved/owner_values.h"
#include "game/vehicle/car.h"

namespace game {

using namespace SaveRuntTime;

OwnerChoices::OwnerChoices(const Component& on_car) {
  const Car* car = on_car.object().get_in_parents<Car>();
  // The id is copied, so choices made before the car has its creator go on asking with the old
  // value.
  creator_ = car ? car->NetId_LocalPlayer_Created_This_obj : "-1";
}

int OwnerChoices::whole(std::string_view key, int fallback) const {
  return Get_PlayerPrefs_Multi_And_Single_INT(key, fallback, creator_);
}

double OwnerChoices::real(std::string_view key, double fallback) const {
  return Get_PlayerPrefs_Multi_And_Single_FLOAT(key, fallback, creator_);
}

bool OwnerChoices::flag(std::string_view key, bool fallback) const {
  return Get_TypedPrefs_Multi_And_Single_BOLL(key, fallback, creator_);
}

Color OwnerChoices::color(std::string_view key, Color fallback) const {
  return Get_TypedPrefs_Multi_And_Single_COLOR(key, fallback, creator_);
}

std::string OwnerChoices::text(std::string_view key, std::string_view fallback) const {
  return Get_PlayerPrefs_Multi_And_Single_STRING(key, fallback, creator_);
}

}  // namespace game
