#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// On the main car's root: knows which pipes are fitted, and moves them to where the owner has placed them.
class SetGet_Locate_Eqzoze final : public Component {
 public:
  static constexpr std::string_view kPlaceKey = "Locate_Eqzoze_save_idsdd5rhe";
  static constexpr std::string_view kTurnKey = "Locate_Eqzoze_save_idsdd5rhe_rotate";

  Ref<Object> stock_pipe;
  Ref<Object> idle_smoke;  ///< follows the first mouth

  /// The ends of the fitted exhaust, each blowing along its z. None if the saved number is no exhaust.
  std::vector<Object*> mouths() const;
  int exhaust_number() const;

  /// Saves that pose, in the car's space, and moves the pipes there.
  void Set_Locate_CLICK(const Pose& marker);
  /// Nothing while they have never been placed.
  std::optional<Pose> saved_place() const;

 private:
  void on_start() override;
  Object* fitted_pipes() const;
  void Refresh_locate();
};

}  // namespace game
