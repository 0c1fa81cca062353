/*
 * Answers questions about single characters from ICU's property tables, and reduces whole texts to
 * a skeleton by which look-alikes can be compared. ICU's text functions work on UTF-16, so
 * `skeleton` converts on the way in and out. An ICU call that fails there ends in an exception
 * through `check`.
 */
#include "engine/ui/text/characters.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

std::u16string to_utf16(std::u32string_view text) {
  std::u16string units;
  for (const char32_t c : text) {
    if (c > 0xffff) {
      // 0xd7c0 is 0xd800 less 0x40, which takes off the 0x10000 that surrogates leave out. U+1F600
      // gives 0xd7c0 + 0x7d = 0xd83d here, and 0xdc00 | 0x200 = 0xde00 below.
      units += static_cast<char16_t>(0xd7c0 + (c >> 10));
      units += static_cast<char16_t>(0xdc00 | (c & 0x3ff));
    } else {
      units += static_cast<char16_t>(c);
    }
  }
  return units;
}

std::u32string to_utf32(std::u16string_view units) {
  std::u32string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    // A surrogate without its partner is passed on as it stands.
    if (U16_IS_LEAD(c) && i + 1 < units.size() && U16_IS_TRAIL(units[i + 1])) c = U16_GET_SUPPLEMENTARY(c, units[++i]);
    text += c;
  }
  return text;
}

void check(UErrorCode status, const char* what) {
  if (U_FAILURE(status)) throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

/// Runs an ICU call that writes into a buffer, once more with room if the first was too small.
template <class Call>
std::u16string written(Call call, const char* what) {
  std::u16string out(64, u'\0');
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = call(out.data(), static_cast<int32_t>(out.size()), status);
  // On overflow ICU still returns the full length, so the second call has exactly the room it
  // needs. The status must be cleared first, since ICU functions do nothing when handed a failure.
  // A result that just fills the buffer brings only a warning about the missing terminator, which
  // `check` lets pass.
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    out.resize(length);
    status = U_ZERO_ERROR;
    length = call(out.data(), length, status);
  }
  check(status, what);
  out.resize(length);
  return out;
}

std::u16string normalized(const UNormalizer2* form, const std::u16string& text) {
  return written(
      [&](UChar* out, int32_t room, UErrorCode& error) {
        return unorm2_normalize(form, text.data(), static_cast<int32_t>(text.size()), out, room, &error);
      },
      "normalising");
}

std::u16string folded(const std::u16string& text) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* fold = unorm2_getNFKCCasefoldInstance(&status);
  check(status, "case folding");
  return normalized(fold, text);
}

std::u16string decomposed(const std::u16string& text) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* parts = unorm2_getNFDInstance(&status);
  check(status, "decomposing");
  return normalized(parts, text);
}

const USpoofChecker& checker() {
  static const std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> opened = [] {
    UErrorCode status = U_ZERO_ERROR;
    USpoofChecker* made = uspoof_open(&status);
    check(status, "look-alike checker");
    return std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)>(made, uspoof_close);
  }();
  return *opened;
}

}  // namespace

bool draws_nothing(char32_t c) {
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_UNASSIGNED:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE: return true;
    default: break;
  }
  // The categories above miss some characters: a variation selector counts as a mark, and the
  // Hangul filler U+3164 as a letter. That is also why `is_letter_or_digit` asks this function as
  // well.
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
         u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_NONCHARACTER_CODE_POINT);
}

bool is_white_space(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE); }

bool is_letter_or_digit(char32_t c) { return u_isalnum(static_cast<UChar32>(c)) && !draws_nothing(c); }

int digit_value(char32_t c) {
  return u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER ? u_charDigitValue(static_cast<UChar32>(c)) : -1;
}

Joining joining(char32_t c) {
  switch (u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_JOINING_TYPE)) {
    case U_JT_DUAL_JOINING:
    case U_JT_LEFT_JOINING:
    case U_JT_RIGHT_JOINING: return Joining::kJoins;
    case U_JT_JOIN_CAUSING: return Joining::kCauses;
    case U_JT_TRANSPARENT: return Joining::kTransparent;
    default: return Joining::kNone;
  }
}

std::u32string skeleton(std::u32string_view text) {
  const auto drawn_as = [](const std::u16string& text) {
    return written(
        [&](UChar* out, int32_t room, UErrorCode& error) {
          return uspoof_getSkeleton(&checker(), 0, text.data(), static_cast<int32_t>(text.size()), out, room, &error);
        },
        "skeleton");
  };
  // Before folding, a capital I is drawn as an l; after it, a sign of another script may be drawn as a capital.
  return to_utf32(decomposed(folded(drawn_as(folded(drawn_as(to_utf16(text)))))));
}

}  // namespace engine
