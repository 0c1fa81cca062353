/*
 * Stores a composed plate as nine numbers, shows it on the car and lets the garage edit it. An
 * edit loads the stored plate, changes one number and goes to Update_ModelePelak, which saves it,
 * refreshes the editor's images and repaints the car. When enabled, GetPelak3D paints the stored
 * plate at once, but in a shared game it waits two seconds, then sends the plate from its owner's
 * device, and paints what plate_received brings. Pictures are looked up in the one map behind
 * plate_pictures, which must be filled before any of this.
 */
#include "game/vehicle_features/plates/custom_plate.h"

#include <fmt/format.h>

#include "engine/device/preferences.h"
#include "engine/scene/find.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/vehicle/car.h"
#include "game/vehicle_features/plates/plate_styles.h"

namespace game {
namespace {

constexpr std::string_view kBodyKey = "BodyPlakeesavedrgs", kLetterKey = "Wordpelakesavedrg";

std::string digit_key(int slot) { return fmt::format("Numberpelakesaved={}", slot); }

}  // namespace

PlateNumber PlateNumber::saved() {
  const auto read = [](std::string_view key, std::string_view kind, int& number) {
    // The current value serves as the fallback, so a missing key leaves the usual number. While
    // the picture map is empty, nothing stored is accepted.
    if (const int stored = prefs::get_int(key, number); GetResourceSprite1(kind, stored)) number = stored;
  };
  PlateNumber plate;
  read(kBodyKey, "b", plate.body);
  read(kLetterKey, "w", plate.letter);
  for (int slot = 0; slot < kDigitCount; ++slot) read(digit_key(slot), "n", plate.digits[slot]);
  return plate;
}

void PlateNumber::save() const {
  prefs::set_int(kBodyKey, body);
  prefs::set_int(kLetterKey, letter);
  // Digits must hold at least seven entries here, since they are indexed unchecked; paint accepts
  // fewer.
  for (int slot = 0; slot < kDigitCount; ++slot) prefs::set_int(digit_key(slot), digits[slot]);
}

std::map<std::string, std::shared_ptr<Texture>>& plate_pictures() {
  static std::map<std::string, std::shared_ptr<Texture>> pictures;
  return pictures;
}

std::shared_ptr<Texture> GetResourceSprite1(std::string_view kind, int number) {
  const char* folder = kind == "b" ? "Body/" : kind == "w" ? "Word/" : kind == "n" ? "Number/p " : "";
  const auto found = plate_pictures().find(fmt::format("SpritePelak/{}{}", folder, number));
  return found == plate_pictures().end() ? nullptr : found->second;
}

void GetPelak3D::on_create() {
  Local_Player_Scene::plate_received.connect(*this,
                                             [this](Car& car, int body, int letter, const std::vector<int>& digits) {
                                               // Each plate hears the message for any car, so it
                                               // takes only the one for the car it sits on.
                                               if (object().is_within(car.object())) paint({body, letter, digits});
                                             });
}

void GetPelak3D::on_enable() {
  SaveRuntTime::MultiPlayer_Is ? call_after("send_multiplayer", 2, &GetPelak3D::send_multiplayer) : SetLastSave();
  Tools_projects::Destroy_ScriptsAfterWork(*this, 60);
}

void GetPelak3D::send_multiplayer() {
  const Car& car = *Ref(object().get_in_parents<Car>());
  // The saved plate belongs to this device's player. Sent from another player's screen, it would
  // put the wrong plate on this car.
  if (!car.IsCar_Cereted_This_System()) return;
  const PlateNumber plate = PlateNumber::saved();
  Ref(Local_Player_Scene::local())
      ->CmdSend_LastSave_pelakcustome_With_Parametrs_in_Multiplayer(plate.body, plate.letter, plate.digits,
                                                                    std::to_string(car.net_id()));
}

void GetPelak3D::paint(const PlateNumber& plate) {
  const auto show = [](Material& material, std::string_view kind, int number) {
    // With no picture for the number, the material keeps the texture it has.
    if (auto picture = GetResourceSprite1(kind, number)) material.texture = std::move(picture);
  };
  show(*BodyPlake, "b", plate.body);
  show(*Word, "w", plate.letter);
  for (std::size_t slot = 0; slot < std::min(Number.size(), plate.digits.size()); ++slot)
    show(*Number[slot], "n", plate.digits[slot]);
  // The ink must suit the background on show, so when an unknown body leaves the old background in
  // place, the old ink stays too.
  if (GetResourceSprite1("b", plate.body)) {
    Word->emission = plate.ink();
    for (const MaterialPtr& digit : Number) digit->emission = plate.ink();
  }
  if (!Face || !compose) return;
  // This reads the materials, not the plate, so a sign that was left out above is composed with
  // its earlier picture.
  PlatePictures pictures{.body = BodyPlake->texture, .letter = Word->texture, .ink = Word->emission};
  for (std::size_t slot = 0; slot < Number.size(); ++slot) pictures.digits[slot] = Number[slot]->texture;
  // Both captures are copies, so the delayed painting needs neither this component nor materials
  // that may have changed since.
  Face->texture->paint_later([compose = compose, pictures] { return compose(pictures); });
}

void SelectPlakeCustom::SetLastSave() {
  const PlateNumber plate = PlateNumber::saved();
  Plake->texture = GetResourceSprite1("b", plate.body);
  Word->texture = GetResourceSprite1("w", plate.letter);
  Word->color = plate.ink();
  for (int slot = 0; slot < PlateNumber::kDigitCount; ++slot) {
    Number[slot]->texture = GetResourceSprite1("n", plate.digits[slot]);
    Number[slot]->color = plate.ink();
  }
}

void SelectPlakeCustom::Select_BodyPelake_Click(int body) {
  PlateNumber plate = PlateNumber::saved();
  plate.body = body;
  Update_ModelePelak(plate);
}

void SelectPlakeCustom::step_digit(int slot, int step) {
  PlateNumber plate = PlateNumber::saved();
  // Adding 10 keeps the sum from going negative: 0 down gives 9, and 9 up gives 20 % 10 = 0. A
  // slot outside 0 to 6 makes at() throw.
  plate.digits.at(slot) = (plate.digits.at(slot) + step + 10) % 10;
  Update_ModelePelak(plate);
}

void SelectPlakeCustom::step_letter(int step) {
  PlateNumber plate = PlateNumber::saved();
  // Letters count from 1, so they are shifted to 0 for the wrap and back: 1 down gives (0 - 1 +
  // 32) % 32 + 1 = 32, and 32 up gives 1.
  plate.letter = (plate.letter - 1 + step + PlateNumber::kLetterCount) % PlateNumber::kLetterCount + 1;
  Update_ModelePelak(plate);
}

void SelectPlakeCustom::Update_ModelePelak(PlateNumber plate) {
  Plakw& styles = *Ref(find<Plakw>());
  // A stored custom style may still be waiting to be shown. Without this, the search below would
  // miss its plate and the background would be reset.
  styles.finish_reading();
  if (!find<GetPelak3D>()) {
    styles.pick(Plakw::kCustomStyle);
    styles.Save();
    // Coming from another style, the composed plate starts on background 0, whichever one was
    // asked for.
    plate.body = 0;
  }
  // SetLastSave reads the stored plate, so saving has to come first.
  plate.save();
  SetLastSave();
  Ref(find<GetPelak3D>())->paint(plate);
}

}  // namespace game
