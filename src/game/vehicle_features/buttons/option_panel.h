#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace engine::ui {
class Dropdown;
}

// The settings of the driven car, which last as long as the car does.
namespace game {

class Mavik_CarControllerV3;

/// The panel and the button that opens it take turns on the screen.
class Pnl_Option_Car_Scripts final : public Component {
 public:
  Ref<Object> _btnOpen;

  void Close_Menu_OptionCar();
};

class Btn_Open_Pnl_Option_Car_Script final : public Component {
 public:
  Ref<Pnl_Option_Car_Scripts> _pnlOptionCarScripts;

  void Open_Pnl_Option_Car();
  /// Turns the driven car's parts of that id, or outside the city the scene's.
  static void Start_Work_Rotate_things_inCity_Id(std::string_view id);
};

/// A menu whose items each give way to a page.
class manage_ui_onsortalai final : public Component {
 public:
  Ref<Object> Panel_Sports;
  std::vector<Ref<Object>> _Objs;

  void Click_Open(int number);

 private:
  void on_enable() override;
};

/// On a dropdown that has the driven car perform an action with its index. It shows the car's value when it is shown.
class CarSettingDropdown : public Component {
 public:
  ui::Dropdown& Get_TMP_Dropdown() const;
  void On_value_Chaged();
  void get_chek_Ui_RuntimeSaved();

 protected:
  explicit CarSettingDropdown(std::string_view action) : action_(action) {}

 private:
  virtual int value_of(const Mavik_CarControllerV3& car) const = 0;
  void on_create() override;
  void on_enable() override { get_chek_Ui_RuntimeSaved(); }

  std::string_view action_;
};

/// The driven wheels: all, front, rear.
class DropDown_Dif final : public CarSettingDropdown {
 public:
  DropDown_Dif() : CarSettingDropdown("Set_Dif") {}

 private:
  int value_of(const Mavik_CarControllerV3& car) const override;
};

/// The suspension (`taliq`): usual, soft, very soft.
class DropDown_taliq final : public CarSettingDropdown {
 public:
  DropDown_taliq() : CarSettingDropdown("Set_Main_Taliq") {}

  /// Both dropdowns back to how the car was built.
  void Reset_DifAndtaliq();

 private:
  int value_of(const Mavik_CarControllerV3& car) const override;
};

/// On a button that flips one of the driven car's shared options: turbo, tyre smoke or the air sound of the gears. Its
/// icon is lit while that is on.
class CarFlagSwitch final : public Component {
 public:
  bool Mavik_CarControllerV3::* flag = nullptr;
  Color lit = kWhite;

  void Change_value_Toggle();

 private:
  void on_frame() override;
};

}  // namespace game
