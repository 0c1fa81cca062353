#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics.h"
#include "game/game.h"

namespace game {

/// What the player has composed: a background, one letter and seven digits.
struct PlateNumber {
  static constexpr int kDigitCount = 7, kLetterCount = 32;

  int body = 0;
  int letter = 16;  ///< from 1
  std::vector<int> digits = std::vector(kDigitCount, 5);

  /// A stored number that has no picture reads as the usual one.
  static PlateNumber saved();
  void save() const;
  /// Black on the white and the yellow plate.
  Color ink() const { return body == 0 || body == 3 ? kBlack : kWhite; }
};

/// The artwork, by path: "SpritePelak/Body/0", "SpritePelak/Word/1" and "SpritePelak/Number/p 0". Letters and digits
/// are white on clear.
std::map<std::string, std::shared_ptr<Texture>>& plate_pictures();
/// Of kind "b", "w" or "n"; null if there is none.
std::shared_ptr<Texture> GetResourceSprite1(std::string_view kind, int number);

/// The pictures that a composed plate shows, and the colour of its signs.
struct PlatePictures {
  TexturePtr body, letter;
  std::array<TexturePtr, PlateNumber::kDigitCount> digits;
  Color ink;
};

/// The composed plate on a car. In a shared game its owner sends it to everybody.
class GetPelak3D final : public Component {
 public:
  MaterialPtr BodyPlake, Word;  ///< this car's own, as are the digits'; they hold what is chosen
  std::array<MaterialPtr, PlateNumber::kDigitCount> Number;
  /// What the plate shows: those pictures composed into one, so that a plate is a single draw. `compose` paints it when
  /// it is next drawn.
  MaterialPtr Face;
  std::function<Image(const PlatePictures&)> compose;

  /// Leaves out whatever has no picture.
  void paint(const PlateNumber& plate);
  void SetLastSave() { paint(PlateNumber::saved()); }
  void send_multiplayer();

 private:
  void on_create() override;
  void on_enable() override;
};

/// The garage's plate editor. Every change is stored at once.
class SelectPlakeCustom final : public Component {
 public:
  Ref<ui::Image> Plake, Word;
  std::array<Ref<ui::Image>, PlateNumber::kDigitCount> Number;

  void Select_BodyPelake_Click(int body);
  void Up_PelakNumber_Click(int slot) { step_digit(slot, 1); }
  void Down_PelakNumber_Click(int slot) { step_digit(slot, -1); }
  void WordUp_Click() { step_letter(-1); }
  void WordDown_Click() { step_letter(1); }

 private:
  void on_enable() override { SetLastSave(); }
  void SetLastSave();
  void step_digit(int slot, int step);
  void step_letter(int step);
  void Update_ModelePelak(PlateNumber plate);
};

}  // namespace game
