#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine::ui {
class TextField;
}

namespace game {

/// The templates of what the codes create lie under this path.
inline constexpr std::string_view kDialledFolder = "Dialled/";

/// The phone's dialer for codes (`ramz`). Its object carries the sound of success.
class Ra_Maniger final : public Component {
 public:
  static constexpr int kHelpBox = 43;
  static constexpr std::string_view kClearKey = "c_all", kDeleteKey = "c";

  Ref<ui::TextField> InputField_Ramz;

  void Btn_info_ramz_clickui();
  void btn_number_Clickui(std::string_view charecter);
  void Btn_call_Clickui();
  void Test(std::string_view txt);
  /// Marks where that body is with a blinking cube, and then tells its coordinates.
  Routine SpawnAndAnimateCube(Ref<Object> Target);

 private:
  void on_enable() override;
  void on_disable() override;
  void P_S();

  std::vector<Ref<Object>> blinking_;
};

}  // namespace game
