/*
 * Paints number plates in two ways. Ready styles are painted whole by paint_style() and cached by
 * plate_face(), while the custom plate is put together by composed_plate() from a body and single
 * signs that register_plate_pictures() files by name. Both take their layout from
 * place_on_plate(), so a sign sits in the same spot either way.
 */
#include "content/vehicles/looks/plate_art.h"

#include <fmt/format.h>

#include "engine/ui/text/unicode.h"
#include "game/vehicle_features/plates/plate_styles.h"

namespace content {
namespace {

constexpr int kWidth = 256, kHeight = 64;  ///< pixels
constexpr double kBand = 24, kRegion = 54;
constexpr std::uint32_t kInk = 0x15161a, kPaper = 0xf4f4ee, kRed = 0xc82428, kGreen = 0x14703c, kYellow = 0xf6c620;

// A letter's number in the picture names is its place here plus one, so reordering would change
// which letter a number shows.
constexpr const char* kLetters[PlateNumber::kLetterCount] = {"الف", "ب", "پ", "ت", "ث", "ج", "چ", "ح", "خ",  "د", "ذ",
                                                             "ر",   "ز", "ژ", "س", "ش", "ص", "ض", "ط", "ظ",  "ع", "غ",
                                                             "ف",   "ق", "ک", "گ", "ل", "م", "ن", "و", "هـ", "ی"};

struct Style {
  const char* label;
  std::uint32_t paper, ink;
  /// With a letter it is a national plate, with the flag and the region; otherwise it shows `words`.
  const char* letter = nullptr;
  // Must be set when `letter` is null, since paint_style() then draws it without a check.
  const char* words = nullptr;
  const char* icon = nullptr;
};

// Style numbers are places in this table plus one. plates.cpp counts on 12 being the race plate
// and 16 the neon one.
constexpr Style kStyles[Plakw::kStyleCount] = {{"شخصی", kPaper, kInk, "ب"},
                                               {"تاکسی", kYellow, kInk, "ت"},
                                               {"دولتی", kRed, kPaper, "الف"},
                                               {"پلیس", kGreen, kPaper, "پ"},
                                               {"ارتش", 0xc8b078, kInk, "ش"},
                                               {"سیاسی", 0x58b8ec, kInk, "D"},
                                               {"منطقه آزاد", kPaper, 0x1846b0, nullptr, "کیش ۲۲۴۶۸", "beach"},
                                               {"تاریخی", 0x6a3c1c, 0xf6e6c4, nullptr, "تاریخی ۱۳۴۸", "castle"},
                                               {"قدیمی", kInk, kPaper, nullptr, "تهران ـ ب ۷۴۲۱"},
                                               {"گذر موقت", kPaper, kRed, nullptr, "گذر موقت ۹۰۳"},
                                               {"لاتین", kPaper, kInk, nullptr, "VL 2468 MR", "earth"},
                                               {"مسابقه", kInk, kYellow, nullptr, "RACE 01", "flag-checkered"},
                                               {"ماشین عروس", 0xffe0ec, 0xd42c6c, nullptr, "پیوندتان مبارک", "heart"},
                                               {"دست ساز", kPaper, kInk, "ش"},
                                               {"سلطنتی", 0xe8bc48, 0x3a2408, nullptr, "V I P", "crown"},
                                               {"نئون", 0x0c1024, 0x50f0ff, nullptr, "VELMORA", "flash"}};

void paint_national_body(Painter& plate, Tint paper, Tint ink) {
  plate.fill(paper).rect({0, 0, kBand, kHeight}, 0x1846b0);
  plate.rect({5, 9, 15, 4}, 0x239f40).rect({5, 13, 15, 4}, kWhite).rect({5, 17, 15, 4}, 0xda0000);
  plate.text("I.R.", {3, 34, 20, 12}, kWhite).text("IRAN", {3, 45, 20, 12}, kWhite);
  plate.rect({kWidth - kRegion, 0, 2, kHeight}, ink).text("ایران", {kWidth - kRegion, 1, kRegion, 19}, ink);
  plate.frame(plate.whole(), 2, ink, 4);
}

/// Larger than its line would allow, for a plate is all but filled by its signs.
void paint_sign(Painter& plate, std::string_view sign, Patch patch, Tint ink, bool is_letter) {
  // A digit takes the patch's full height, a letter about half, and the three-character one less
  // still. On a patch 57.6 high that is 57.6, 32.3 and 25.3.
  const double size = patch.height * (!is_letter ? 1 : sign == "الف" ? 0.44 : 0.56);
  // Grows the box by 60 on each side about the same centre, so the box does not limit the sign's
  // size. Letters are also raised by a tenth of their size.
  const Patch roomy{patch.x - 60, patch.y - 60 - (is_letter ? size * 0.1 : 0), patch.width + 120, patch.height + 120};
  plate.text(sign, roomy, ink, {.size = size, .bold = true, .wrap = false});
}

void paint_style(Painter& plate, const Style& style) {
  if (!style.letter) {
    plate.fill(style.paper).frame(plate.whole().shrunk(3), 2.5, style.ink, 6);
    if (style.icon) plate.icon(style.icon, {32, kHeight / 2}, 40, style.ink);
    // Text starts at 58 to clear the icon centred on 32, or at 12 without one, and keeps 12 free
    // on the right: 186 or 232 pixels remain.
    const double left = style.icon ? 58 : 12;
    plate.text(style.words, {left, 2, kWidth - left - 12, kHeight - 4}, style.ink);
    return;
  }
  paint_national_body(plate, style.paper, style.ink);
  constexpr int kDigits[] = {1, 8, 2, 4, 6, 1, 1};
  // Runs one step past the digits. That last step is the letter and does not read kDigits, which
  // needs one entry for each place before it.
  for (int place = 0; place <= kLetterPlace; ++place) {
    const Patch share = place_on_plate(place);
    const Patch patch{share.x * kWidth, share.y * kHeight, share.width * kWidth, share.height * kHeight};
    paint_sign(plate, place == kLetterPlace ? style.letter : persian_digits(kDigits[place]), patch, style.ink,
               place == kLetterPlace);
  }
}

TexturePtr sign_picture(std::string sign, bool is_letter) {
  return make_texture([=] {
    // White on clear, because composed_plate() colours the sign with the plate's ink.
    Painter picture(is_letter ? 64 : 32, 64, kWhite.with_alpha(0));
    paint_sign(picture, sign, picture.whole().shrunk(is_letter ? 0 : 5), kWhite, is_letter);
    return picture.image();
  });
}

}  // namespace

void register_plate_pictures() {
  constexpr std::uint32_t kPapers[kPlateBodyCount] = {kPaper, kRed, kGreen, kYellow};
  auto& pictures = plate_pictures();
  for (int body = 0; body < kPlateBodyCount; ++body) {
    pictures[fmt::format("SpritePelak/Body/{}", body)] = painted_texture(
        kWidth, kHeight,
        [body, paper = kPapers[body]](Painter& plate) { paint_national_body(plate, paper, PlateNumber{body}.ink()); });
  }
  // Letters are numbered from 1 but digits from 0, so letter 1 is the first in kLetters while
  // digit 0 is a real zero.
  for (int letter = 1; letter <= PlateNumber::kLetterCount; ++letter)
    pictures[fmt::format("SpritePelak/Word/{}", letter)] = sign_picture(kLetters[letter - 1], true);
  for (int digit = 0; digit <= 9; ++digit)
    pictures[fmt::format("SpritePelak/Number/p {}", digit)] = sign_picture(persian_digits(digit), false);
}

Patch place_on_plate(int place) {
  if (place == kLetterPlace) return {0.315, 0.05, 0.17, 0.9};
  // The two region digits are smaller and lie right of the dividing line, which is at 202 / 256 =
  // 0.79. They start at 0.805 and 0.895.
  if (place >= 5) return {0.805 + (place - 5) * 0.09, 0.28, 0.09, 0.7};
  // Two digits stand before the letter, at 0.105 and 0.205, and three after it, at 0.48, 0.58 and
  // 0.68. The jump from 0.105 to 0.28 makes room for the letter.
  return {(place < 2 ? 0.105 : 0.28) + place * 0.1, 0.05, 0.105, 0.9};
}

Image composed_plate(const PlatePictures& pictures) {
  Painter plate(kWidth, kHeight);
  // The body goes first, as the signs are laid over it. A null picture is left out, so a
  // half-filled plate can still be composed.
  if (pictures.body) plate.picture(pictures.body->image(), plate.whole());
  for (int place = 0; place <= kLetterPlace; ++place) {
    const TexturePtr& sign = place == kLetterPlace ? pictures.letter : pictures.digits.at(place);
    if (!sign) continue;
    const Patch share = place_on_plate(place);
    plate.picture(sign->image(), {share.x * kWidth, share.y * kHeight, share.width * kWidth, share.height * kHeight},
                  pictures.ink);
  }
  return plate.image();
}

TexturePtr plate_face(int style) {
  static std::array<TexturePtr, Plakw::kStyleCount> faces;
  // at() throws for a style outside 1 to kStyleCount, before kStyles is read. The array is static,
  // so each face is made once and shared by the cars.
  TexturePtr& face = faces.at(style - 1);
  if (!face)
    face = painted_texture(kWidth, kHeight, [style](Painter& plate) { paint_style(plate, kStyles[style - 1]); });
  return face;
}

// Does no range check of its own, so `style` must be from 1 to kStyleCount.
std::string_view plate_label(int style) { return kStyles[style - 1].label; }

}  // namespace content
