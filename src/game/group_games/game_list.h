#pragma once

#include <span>
#include <string_view>

#include "game/game.h"

namespace game {

// The ids that travel between the phones.
inline constexpr std::string_view DITECT_COLOR_GAME = "DETECT_COLOR_GAME";
inline constexpr std::string_view SUM_AND_SUBTRACTION_GAME = "SUM_AND_SUBTRACTION_GAME";
inline constexpr std::string_view RACE2CAR_GAME = "RACE2CAR_GAME";
inline constexpr std::string_view Koshti_Car_GAME = "Koshti_Car_GAME";
inline constexpr std::string_view ROAD_CHALLENGE_Car_GAME = "ROAD_CHALLENGE_Car_GAME";
inline constexpr std::string_view RACING_Car_GAME = "RACING_Car_GAME";

/// One of the games that a group plays against each other.
struct GroupGame {
  std::string_view id;
  std::string_view canvas;  ///< its template
  bool with_cars = false;   ///< played in the players' own cars, not on the screen
  bool has_goal = false;    ///< the first to reach it wins; otherwise only the last one left does
  std::string_view title;
  std::string_view question;  ///< what the host is asked before it opens
  std::string_view aim;
  std::string_view benefits;  ///< follows the aim in both boxes
  std::string_view hint;      ///< follows it only in the rules
  bool red_title = false;
};

std::span<const GroupGame> group_games();
/// Null for an id that names none.
const GroupGame* find_group_game(std::string_view id);

}  // namespace game
