#pragma once

#include <array>

#include "engine/render/text_mesh.h"
#include "engine/ui/controls/text_field.h"
#include "game/game.h"

// A number plate is a "pelak".
namespace game {

/// Shows one of a car's sixteen plates.
class Plakw final : public Component {
 public:
  static constexpr std::string_view kKey = "Sper_fdgsgfgdgsgsg";
  static constexpr int kStyleCount = 16, kCustomStyle = 14;

  /// `SD1` to `SD16`.
  std::array<Ref<Object>, kStyleCount> styles;
  /// The style that was read or shown last, from 1; 0 before any.
  int SbeAr = 0;

  /// What the buttons `T1` to `T16` do. A number that is no style changes nothing.
  void pick(int style);
  void Save();
  /// Does the read now, if it is still waiting.
  void finish_reading();

 private:
  void on_start() override;
  void Start1();
  void Refrate(int style);
};

/// The name under the plate, on a `TextMesh`.
class GetSavePelakName final : public Component {
 public:
  static constexpr std::string_view kKey = "namepelakghgjg", kUsualName = "Velmora";
  static constexpr int kLongestName = 25;  ///< UTF-16 units

  void SetText();

 private:
  void on_enable() override;
};

/// The garage's panel for that name.
class SetUinamepelak final : public Component {
 public:
  Ref<ui::TextField> InputField_plakname;

  void SetPelakName_Click();
};

}  // namespace game
