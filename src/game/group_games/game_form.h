#pragma once

#include "game/group_games/result_panel.h"
#include "game/group_games/rounds/round.h"
#include "game/player/player_type.h"

namespace game {

/// What surrounds a round, in a group or in the phone: the countdown before it and the result after it.
class GameForm : public Component {
 public:
  Ref<Round> round;
  ResultPanel result;
  bool covers_city = true;  ///< the city's camera and controls are off while it shows

 protected:
  /// Hides the result, and begins the round anew after a countdown from that number.
  void count_down(int from);

  void on_enable() override;
  void on_disable() override;
  void on_message(const Message& message) override;

 private:
  virtual void on_round_begun() {}

  void Set_Camera_Active(bool Statuse);
  void Set_Canvas_Active(bool Statuse);
  void remove_countdown();

  Ref<Object> countdown_;
  Ref<Component> _camera_Active_in_Scene;
  std::vector<Ref<Object>> _Canvas_Active_in_Scene;
  PlayerTypeSelected mode_before_ = PlayerTypeSelected::none;
};

}  // namespace game
