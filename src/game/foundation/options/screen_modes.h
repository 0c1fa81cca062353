#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine::ui {
class Element;
}

namespace game {

inline constexpr std::string_view kSlowMotionTag = "slow_btn";
/// On a canvas that stays in view while the others are invisible.
inline constexpr std::string_view kAlwaysVisibleTag = "No_Changeable_Ui";

/// The slow-motion button.
class Click_Ui_1 final : public Component {
 public:
  void Slow();
  void off();

 private:
  void on_destroy() override;

  bool s = false;  ///< time runs slowly
};

/// Swaps the main car's screen for a bare one. The pedals stay where they are, and work unseen.
class Full_screen_Ui final : public Component {
 public:
  Ref<Object> Canvas_FullScren, MavikCanvas;

  void Active_FullScren();
  /// Slow motion ends with it.
  void Active_Ui();
};

/// Hides one list of objects and shows another, and back.
class Fullscreenscript final : public Component {
 public:
  std::vector<Ref<Object>> ObjDisable, ObjEnable;

  void ShowFullScren_Click() { set_full_screen(true); }
  void HideFullScren_Click() { set_full_screen(false); }

 private:
  void set_full_screen(bool on);

  bool ISChekRemoved = false;  ///< what was hidden at the first use has been dropped from the list
};

/// Makes the controls of every mode invisible; they keep working.
class Visable_AllUi_Script final : public Component {
 public:
  int highest_order = 0;      ///< canvases above it, such as dialogs, stay in view
  Ref<Object> Btn_CloseHide;  ///< brings them back

  void Visable_All_Ui_Click();

 private:
  struct Hidden {
    Ref<ui::Element> screen;
    double alpha;
  };

  bool IS_Visable_Statuse = true;
  std::vector<Hidden> hidden_;
};

}  // namespace game
