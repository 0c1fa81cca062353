#pragma once

#include "game/group_games/game_form.h"

namespace game {

/// A game played alone, over the whole screen of the phone. It starts when the phone tells it to.
class SoloForm : public GameForm {
 public:
  virtual void Start_Game_Main() = 0;
  virtual void Close_Game_Mainui_clickui() = 0;

 protected:
  void on_message(const Message& message) override;

 private:
  void on_create() override { round->lost.connect(*this, &SoloForm::Show_Pnl_Result_Race); }
  virtual void Show_Pnl_Result_Race() = 0;
};

/// As many right answers as the time allows, for a record.
class SoloQuiz final : public SoloForm {
 public:
  struct Rules {
    std::string_view record_key;
    int seconds;
    int great_from, good_from;  ///< the scores at which these two ratings begin
    std::string_view time_up;   ///< the remark when the clock has ended it
  };

  static constexpr Rules Color_Detector_GameSP{"RecoredGame_DC", 30, 23, 15};
  static constexpr Rules Game_Sum_And_Subtraction_SP{"RecoredGame_SS", 60, 19, 13, "علت باخت: پایان زمان"};

  explicit SoloQuiz(const Rules& rules) : rules_(rules) {}

  Ref<ui::Text> Text_Timer;

  void Start_Game_Main() override;
  void Close_Game_Mainui_clickui() override { object().parent()->set_active(false); }

 private:
  void on_round_begun() override { call_every("timer_recored", 1, 1, &SoloQuiz::timer_recored); }
  void Show_Pnl_Result_Race() override;
  void timer_recored();

  Rules rules_;
  int sh = 0;  ///< seconds left
};

/// The two-cars game until the crash. The phone closes with it.
class Race2car_Game_SP final : public SoloForm {
 public:
  void Start_Game_Main() override { count_down(1); }
  void Close_Game_Mainui_clickui() override;

 private:
  void Show_Pnl_Result_Race() override;
};

}  // namespace game
