#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine::ui {
class TextField;
}

namespace game {

class shelik_misle;

/// The panel from which a missile is aimed and fired.
class Ui_Moshak final : public Component {
 public:
  Ref<Object> Shelik_Locate_in_Map;          ///< marks the target in the world
  Ref<Object> Panel_Shelik;                  ///< the coordinates and the fire button
  std::array<Ref<ui::TextField>, 3> fields;  ///< x, y and z

  /// Begins from where the car stands.
  void Start_Locate_Find();
  /// "x+", "x-", "y+" and so on.
  void Btn_InputField_inde(std::string_view step);
  void On_Value_Changed();
  void Shelik_Click_Ui();

 private:
  void on_enable() override;
  void on_disable() override { set_active(Shelik_Locate_in_Map, false); }
  void on_message(const Message& message) override;

  Routine search(Vec3 from);
  void Set_to_InputField();
  void fire(bool watch);

  Ref<shelik_misle> _shelikMisle;
  bool readable_ = false;  ///< all three fields hold numbers
};

}  // namespace game
