#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// A grey bar of text on the scene's first canvas.
class Pm_Show final : public Component {
 public:
  /// For `duration` seconds, or for good with −1. `append` adds a line to a bar that is open.
  static void Show_Toast_Ingame(std::string_view text, double duration, bool append);
  void Destroy_mesage(double delay) { object().destroy(delay); }
};

/// The popup at the end of a small game. Each panel's children are its backdrop, its words, the hint that a touch
/// closes it, and its badge.
class Canvas_WinAndGameover final : public Component {
 public:
  static constexpr std::string_view kTemplate = "Canvas_WinAndGameover";
  /// Sent to the owner, with the id as its number, when the popup closes.
  static constexpr std::string_view kEnded = "On_EndShow_Toast_WG";

  Ref<Object> Win_Gameover;  ///< shown when the game is lost
  Ref<Object> Win_msg;
  Ref<Object> _Target;
  int ID_t = 0;

  void Set_Active_Statuse(Object* owner, bool Is_Win, int id);
  /// For a game that the player drives on from: only the words show, below the game's own result box at the top, and
  /// every touch goes through to the controls.
  void stand_aside();
  /// Over a game's own result box in the middle of the screen: only the badge shows, small in the band at the top, over
  /// a faint tint of its colour, and a touch still closes it.
  void keep_to_badge();
  void Destroy_This();
};

}  // namespace game
