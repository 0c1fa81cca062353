/*
 * Finds out whether touching a collider ends a mission, by scanning a small constant table of
 * level, step and name fragment for the first row that fits.
 */
#include "game/vehicle/car/mission_contacts.h"

namespace game {
namespace {

struct ForbiddenContact {
  int level, step;
  std::string_view name_contains;
  int game_over_id;
};

constexpr std::string_view kAnything, kObstacle = "detector_e1", kDoors = "DetectorDoors";

constexpr ForbiddenContact kForbiddenContacts[] = {
    {3, 2, kObstacle, 1},   {5, 2, kObstacle, 2}, {6, 2, kAnything, 6},   {10, 2, kObstacle, 10},
    {11, 2, kAnything, 11}, {17, 3, kDoors, 17},  {18, 2, kAnything, 18}, {21, 3, kObstacle, 21},
    {24, 3, kObstacle, 24}, {28, 3, kDoors, 28},
};

}  // namespace

std::optional<int> game_over_by_contact(int level, int step, std::string_view collider_name) {
  for (const ForbiddenContact& rule : kForbiddenContacts) {
    // The fragment may stand anywhere in the name, so "detector_e1 (2)" on level 3, step 2 gives
    // id 1.
    if (rule.level == level && rule.step == step && collider_name.find(rule.name_contains) != std::string_view::npos) {
      return rule.game_over_id;
    }
  }
  return {};
}

}  // namespace game
