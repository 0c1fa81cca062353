/*
 * Shapes lines of text into glyphs and draws single glyphs as coverage pictures. Fontconfig finds
 * the font files, FreeType opens them, and raqm lays the characters out once `face_for` has chosen
 * a face for them. `shape_line` gives positions as fractions of the font size, and `draw_glyph`
 * scales the outline to the size asked for. Icons are looked up by glyph name in a face of their
 * own and drawn the same way. One `Fonts` object, made on first use, serves all of these.
 */
#include "engine/ui/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <raqm.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine::ui {
namespace {

struct FaceName {
  const char* family;
  int weight = FC_WEIGHT_REGULAR;
};

// The order matters: each bold face follows its regular one, so that adding `bold` to the regular
// value selects it, and `kFaceNames` is indexed by these values.
enum Face : std::uint16_t { kArabic, kArabicBold, kLatin, kLatinBold, kSymbols, kEastAsian, kIcons, kFaceCount };

constexpr std::array<FaceName, kFaceCount> kFaceNames{{{"Noto Sans Arabic UI"},
                                                       {"Noto Sans Arabic UI", FC_WEIGHT_BOLD},
                                                       {"Noto Sans"},
                                                       {"Noto Sans", FC_WEIGHT_BOLD},
                                                       {"Symbola"},
                                                       {"Droid Sans Fallback"},
                                                       {"Material Design Icons"}}};

/// Faces are kept at this size and their outlines scaled, so that a shaped line serves for every size.
constexpr int kEm = 1024;              ///< pixels
constexpr double kEmUnits = kEm * 64;  ///< in FreeType's 64ths
// Hinting would fit the shapes to the pixels of the large size and spoil them once scaled; a
// bitmap would have no outline to scale. Shaping and drawing share the flags so that advances
// match the pictures.
constexpr int kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

template <auto kFree>
struct Freer {
  void operator()(auto* handle) const { kFree(handle); }
};
template <class T, auto kFree>
using Owned = std::unique_ptr<T, Freer<kFree>>;

/// The installed fonts, each opened when it is first needed.
class Fonts {
 public:
  Fonts() : config_(FcInitLoadConfigAndFonts()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    library_.reset(library);
  }

  FT_Face face(int which) {
    if (!faces_[which]) faces_[which].reset(open(kFaceNames[which]));
    return faces_[which].get();
  }

  const std::map<std::string, std::uint16_t, std::less<>>& icons() {
    if (!icons_.empty()) return icons_;
    for (FT_Long index = 1; index < face(kIcons)->num_glyphs; ++index) {
      std::array<char, 64> name{};
      if (FT_Get_Glyph_Name(face(kIcons), index, name.data(), name.size()) == 0) icons_.emplace(name.data(), index);
    }
    return icons_;
  }

 private:
  FT_Face open(const FaceName& name) {
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.family,
                                                                   FC_WEIGHT, FcTypeInteger, name.weight, FC_FONTFORMAT,
                                                                   FcTypeString, "TrueType", nullptr));
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Owned<FcPattern, FcPatternDestroy> found(FcFontMatch(config_.get(), wanted.get(), &result));
    // The string belongs to `found`, which must therefore outlive the call that opens the file.
    FcChar8* file = nullptr;
    FT_Face opened = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch ||
        FT_New_Face(library_.get(), reinterpret_cast<const char*>(file), 0, &opened) != 0) {
      throw std::runtime_error(fmt::format("the font \"{}\" is not installed", name.family));
    }
    FT_Set_Pixel_Sizes(opened, 0, kEm);
    return opened;
  }

  Owned<FcConfig, FcConfigDestroy> config_;
  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  // Declared after `library_` so that the faces are destroyed first: closing the library frees its
  // faces as well, and they must not be closed again after that.
  std::array<Owned<FT_FaceRec, FT_Done_Face>, kFaceCount> faces_;
  std::map<std::string, std::uint16_t, std::less<>> icons_;
};

Fonts& fonts() {
  static Fonts loaded;
  return loaded;
}

/// Joiners, direction marks and isolates, and variation selectors, which belong to the letter before them.
bool is_invisible(char32_t c) {
  return (c >= 0x200b && c <= 0x200f) || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) ||
         (c >= 0xfe00 && c <= 0xfe0f);
}

int face_for(char32_t character, bool bold) {
  const int arabic = kArabic + bold, latin = kLatin + bold;
  // ASCII takes the Latin face without a look-up, even where the Arabic one has the character too.
  // For the rest the first face with a glyph wins, and later faces are not opened until the
  // earlier ones fail. If none has it, the Latin face draws its missing glyph.
  if (character < 0x80) return latin;
  for (const int face : {arabic, latin, int{kSymbols}, int{kEastAsian}}) {
    if (FT_Get_Char_Index(fonts().face(face), character) != 0) return face;
  }
  return latin;
}

std::vector<ShapedGlyph> shape_anew(std::u32string_view line, bool bold, bool right_to_left) {
  const Owned<raqm_t, raqm_destroy> shaper(raqm_create());
  const std::vector<std::uint32_t> characters(line.begin(), line.end());
  raqm_set_text(shaper.get(), characters.data(), characters.size());
  raqm_set_par_direction(shaper.get(), right_to_left ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  raqm_set_language(shaper.get(), "fa", 0, line.size());
  std::vector<int> faces(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    // raqm splits a line where the face changes. An invisible character keeps the face before it,
    // so that a joiner or variation selector does not cut its word in two.
    faces[i] = i > 0 && is_invisible(line[i]) ? faces[i - 1] : face_for(line[i], bold);
    raqm_set_freetype_face_range(shaper.get(), fonts().face(faces[i]), i, 1);
  }
  raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);
  if (!raqm_layout(shaper.get())) return {};

  std::size_t count = 0;
  const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
  std::vector<ShapedGlyph> shaped;
  double pen = 0;
  for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
    // The text went in as UTF-32, so `cluster` is an index into `line` and finds the glyph's face.
    // Dividing by 65536 turns 64ths of a pixel at 1024 pixels into fractions of the font size: an
    // advance of 32768 becomes 0.5, or 10 pixels at size 20. The y offset changes sign because y
    // runs down.
    shaped.push_back(
        {.glyph = {static_cast<std::uint16_t>(faces[glyph.cluster]), static_cast<std::uint16_t>(glyph.index)},
         .position = {pen + glyph.x_offset / kEmUnits, -glyph.y_offset / kEmUnits},
         .advance = glyph.x_advance / kEmUnits,
         .character = static_cast<int>(glyph.cluster)});
    pen += shaped.back().advance;
  }
  return shaped;
}

}  // namespace

/// Shaping costs far more than a look-up, and the same lines come back frame after frame: a board written again, a
/// count that ticks back and forth. What is remembered is forgotten whole when it grows large.
std::vector<ShapedGlyph> shape_line(std::u32string_view line, bool bold, bool right_to_left) {
  constexpr std::size_t kRemembered = 2048;  ///< lines of each kind
  if (line.empty()) return {};
  // Digits neither join nor kern, so a figure is its digits side by side: a gauge that runs through thousands of
  // values is not shaped anew for each, nor crowds out the lines that come back.
  if (line.size() > 1 && std::ranges::all_of(line, [](char32_t c) { return c >= U'0' && c <= U'9'; })) {
    std::vector<ShapedGlyph> figure;
    double pen = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      // A single digit fails the length test above and goes to the table below, so this recursion
      // is one level deep.
      ShapedGlyph digit = shape_line(line.substr(i, 1), bold, right_to_left).at(0);
      digit.position.x += pen;
      digit.character = static_cast<int>(i);
      pen += digit.advance;
      figure.push_back(digit);
    }
    return figure;
  }
  static std::array<std::unordered_map<std::u32string, std::vector<ShapedGlyph>>, 4> shaped;
  auto& known = shaped[bold * 2 + right_to_left];
  std::u32string key(line);
  if (const auto found = known.find(key); found != known.end()) return found->second;
  if (known.size() >= kRemembered) known.clear();
  // `line` views the caller's text and not `key`, so `key` can be moved from in the same call.
  // Callers get copies, which clearing the table does not touch.
  return known.emplace(std::move(key), shape_anew(line, bold, right_to_left)).first->second;
}

std::optional<Glyph> find_icon(std::string_view name) {
  const auto found = fonts().icons().find(name);
  if (found != fonts().icons().end()) return Glyph{kIcons, found->second};
  log_error("there is no icon \"{}\"", name);
  return std::nullopt;
}

double icon_ascent() {
  const FT_Face face = fonts().face(kIcons);
  // FreeType gives the descender as a negative number, so the difference is the full height: 448
  // and -64 give 448 / 512 = 0.875.
  return static_cast<double>(face->ascender) / (face->ascender - face->descender);
}

GlyphPicture draw_glyph(Glyph glyph, double size, double shift) {
  const FT_Face face = fonts().face(glyph.face);
  if (FT_Load_Glyph(face, glyph.index, kLoadFlags) != 0) return {};
  FT_Outline& outline = face->glyph->outline;
  // The matrix is in 16.16 fixed point and the shift in 64ths of a pixel: a size of 32 gives 32 /
  // 1024 * 65536 = 2048, and a shift of 0.25 gives 16. Each load fills the glyph slot anew, so
  // these changes do not add up.
  const FT_Fixed scale = std::lround(size / kEm * 0x10000);
  const FT_Matrix shrink{scale, 0, 0, scale};
  FT_Outline_Transform(&outline, &shrink);
  FT_Outline_Translate(&outline, std::lround(shift * 64), 0);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

  const FT_Bitmap& bitmap = face->glyph->bitmap;
  GlyphPicture picture{.coverage = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)},
                       .corner = {face->glyph->bitmap_left, -face->glyph->bitmap_top}};
  // Rows are copied one by one because `pitch`, the step between them, may be more than the width.
  for (int y = 0; y < picture.coverage.height; ++y) {
    const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
    picture.coverage.pixels.insert(picture.coverage.pixels.end(), row, row + bitmap.width);
  }
  return picture;
}

}  // namespace engine::ui
