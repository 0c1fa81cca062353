#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// On a child of a list: the first few times, it runs the list down and up again to show that it scrolls.
class Auto_ScrollView final : public Component {
 public:
  std::string Name_Save;                 ///< the key that counts the list's openings
  int Tedad_tekrar = 3;                  ///< how many of them get the hint
  double Latency_Start = 0.5;            ///< seconds
  double Time_lerpDuration_Scroll = 1;   ///< seconds each way
  double Latency_Wait_Scroll_End = 0.3;  ///< seconds
  double Scrool_To_hight = 0.1;          ///< 1 is the list's top and 0 its end

 private:
  void on_start() override;
  /// Any touch stops it.
  void on_frame() override;
  Routine Lerp();
  void End_Work_AutoScroll_Click();
  void scroll_to(double height);
};

}  // namespace game
