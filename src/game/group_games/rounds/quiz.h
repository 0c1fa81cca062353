#pragma once

#include <vector>

#include "engine/ui/graphics.h"
#include "game/group_games/rounds/round.h"

namespace game {

/// Questions that are answered with yes or no, until the first wrong answer. Its object holds the sound of a right one.
class Quiz : public Round {
 public:
  static constexpr int MAX_ASK = 20;  ///< in a group
  static constexpr Color kRestingTint{0.5, 0.5, 0.5};

  bool endless = false;  ///< alone, it is the clock that ends it
  Ref<ui::Text> Text_Statuse;
  Ref<ui::Image> Backgrand_imgandaudio;
  int Sum_Asked = 0;  ///< the open question included

  void Enter_Response_Ui_click(bool Uer_Response);

 protected:
  void on_prepare() override;

 private:
  void on_begin() override { Next_Ask(); }
  /// Shows a new question, and says whether its answer is yes.
  virtual bool ask() = 0;
  virtual bool takes_answers() const { return true; }
  /// Between the questions asked and all of a group's.
  virtual std::string_view progress_separator() const { return " / "; }
  virtual void on_wrong_answer(bool /*response*/) {}

  void Next_Ask();
  void Refresh_response();
  void Play_Audio_Corect_Response();

  bool is_true_ask_result = false;
};

/// Does the word name the colour behind it?
class ColorQuiz final : public Quiz {
 public:
  struct GD_obj {
    Color _Color;
    std::string_view _Color_Name;
    bool ItsTure;
  };

  std::vector<GD_obj> Items_Color;
  Ref<ui::Image> Image_GameColor_Ditector;
  Ref<ui::Text> Text_Game_Color_Ditector_TextColorName;

 private:
  void on_prepare() override;
  void on_end() override;
  bool ask() override;
  std::string_view progress_separator() const override { return "/"; }
};

/// A sum and a result that is shown with it.
struct Equation {
  std::string text;
  double Corect_Result = 0;
  bool holds = false;

  static Equation draw();
};

/// Is the result right?
class ArithmeticQuiz final : public Quiz {
 public:
  Ref<ui::Text> Text_Game_Sum_And_Subtraction;

  std::string remark(bool won) const override { return won ? "" : reason_; }

 private:
  void on_prepare() override;
  bool ask() override;
  bool takes_answers() const override { return !Is_Runing_animition_Txt; }
  void on_wrong_answer(bool response) override;

  Routine type_question();

  Equation equation_;
  std::string reason_;
  bool Is_Runing_animition_Txt = false;
};

}  // namespace game
