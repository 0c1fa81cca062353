#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <numeric>

#include "engine/ui/text/unicode.h"

namespace engine::ui {
namespace {

constexpr double kBaselineBelowMiddle = 0.3;  ///< ems
constexpr double kShrinkStep = 0.95;
constexpr double kSmallestShare = 0.1;    ///< of the style's size
constexpr double kSplitWordsBelow = 0.6;  ///< share of the style's size under which a long word is split instead
constexpr double kSlack = 1e-6;
constexpr double kCaretGap = 0.12;  ///< ems: a final letter's ink may reach past its advance

struct Paragraph {
  std::u32string text;
  bool right_to_left = false;
  std::vector<ShapedGlyph> glyphs;
  std::vector<double> width_before;  ///< ems, for each character and for the end
  std::vector<bool> breaks;          ///< for each character: a line may end at this space
};

struct Line {
  const Paragraph* paragraph;
  std::size_t begin, end;

  double width() const { return paragraph->width_before[end] - paragraph->width_before[begin]; }
};

bool is_right_to_left(char32_t c) {
  const bool digit = (c >= U'٠' && c <= U'٩') || (c >= U'۰' && c <= U'۹');
  return !digit && ((c >= 0x590 && c <= 0x8ff) || (c >= 0xfb1d && c <= 0xfdff) || (c >= 0xfe70 && c <= 0xfefc));
}

constexpr char32_t kIsolate = U'\u2066', kPop = U'\u2069';  // left-to-right isolate, pop directional isolate

bool is_one_of(char32_t c, std::u32string_view set) { return set.find(c) != set.npos; }
bool is_digit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'۰' && c <= U'۹') || (c >= U'٠' && c <= U'٩'); }
bool is_sign(char32_t c) { return c == U'+' || c == U'-' || c == U'−' || c == U'±'; }
bool is_operator(char32_t c) { return is_sign(c) || is_one_of(c, U"×÷=*<>≤≥≈"); }
bool is_word_part(char32_t c) {
  return is_digit(c) || (is_right_to_left(c) && !is_one_of(c, U"،؛؟٪")) || (c >= U'a' && c <= U'z') ||
         (c >= U'A' && c <= U'Z') || is_one_of(c, U")]}");
}
bool opens_isolate(char32_t c) { return c >= 0x2066 && c <= 0x2068; }

/// Marks that close what stands before them: a line never starts with one, even after a space.
bool closes(char32_t c) { return is_one_of(c, U",.;:!?،؛؟)]}»"); }

/// The end of the number that starts at `at`, with its decimal and thousands marks.
std::size_t number_end(std::u32string_view text, std::size_t at) {
  while (at < text.size() && (is_digit(text[at]) || (at + 1 < text.size() && is_one_of(text[at], U".,٫٬:/") &&
                                                     is_digit(text[at + 1]) && at > 0 && is_digit(text[at - 1])))) {
    ++at;
  }
  return at;
}

/// The end of the sum, the signed number or the pair of coordinates that starts at `at`, or `at` where none does. A
/// number alone reads rightly in a Persian sentence; one with a sign or an operator reads backwards unless it is kept
/// apart as a run from the left.
std::size_t expression_end(std::u32string_view text, std::size_t at) {
  const auto signed_number = [&](std::size_t from) {
    const bool sign = from + 1 < text.size() && is_sign(text[from]) && is_digit(text[from + 1]);
    return sign                                         ? number_end(text, from + 1)
           : from < text.size() && is_digit(text[from]) ? number_end(text, from)
                                                        : from;
  };
  // A sign leads a number unless it joins a word or a number to it, as in "A-4".
  const bool led_by_sign = is_sign(text[at]) && (at == 0 || !is_word_part(text[at - 1]));
  std::size_t end = led_by_sign || is_digit(text[at]) ? signed_number(at) : at;
  if (end == at) return at;
  bool joined = led_by_sign;
  for (;;) {
    std::size_t next = text.find_first_not_of(U' ', end);
    const bool pair = next == end && next < text.size() && is_one_of(text[next], U",،");  // coordinates: "12, -34"
    if (next >= text.size() || !(is_operator(text[next]) || pair)) break;
    next = text.find_first_not_of(U' ', next + 1);
    if (next >= text.size() || signed_number(next) == next) break;
    end = signed_number(next);
    joined = true;
  }
  return joined ? end : at;
}

/// A Persian paragraph's sums, signed numbers and coordinates read in the order in which they were written.
std::u32string with_expressions_isolated(std::u32string_view text) {
  std::u32string isolated;
  int depth = 0;  // inside isolates that the text brings
  for (std::size_t at = 0; at < text.size();) {
    depth += opens_isolate(text[at]) - (text[at] == kPop && depth > 0);
    const bool starts_word = at == 0 || !is_digit(text[at - 1]);
    const std::size_t end = depth == 0 && starts_word ? expression_end(text, at) : at;
    if (end > at) {
      isolated.append(1, kIsolate).append(text.substr(at, end - at)).append(1, kPop);
      at = end;
    } else {
      isolated += text[at++];
    }
  }
  return isolated;
}

/// Where a line may end: at a space outside an isolated run, and not before a mark that closes the word before it.
std::vector<bool> break_places(std::u32string_view text) {
  std::vector<bool> breaks(text.size());
  int depth = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    depth = std::max(0, depth + opens_isolate(text[at]) - (text[at] == kPop));
    if (text[at] != U' ' || depth > 0) continue;
    const std::size_t next = text.find_first_not_of(U' ', at);
    breaks[at] = next == text.npos || !closes(text[next]);
  }
  return breaks;
}

std::vector<Paragraph> shape_paragraphs(std::string_view text, bool bold) {
  std::vector<Paragraph> paragraphs(1);
  for (const char32_t character : decode_utf8(text)) {
    if (character == U'\n') {
      paragraphs.emplace_back();
    } else if (character != U'\r') {
      paragraphs.back().text += std::max(character, U' ');
    }
  }
  for (Paragraph& each : paragraphs) {
    each.right_to_left = std::ranges::any_of(each.text, is_right_to_left);
    if (each.right_to_left) each.text = with_expressions_isolated(each.text);
    each.breaks = break_places(each.text);
    each.glyphs = shape_line(each.text, bold, each.right_to_left);
    each.width_before.resize(each.text.size() + 1);
    for (const ShapedGlyph& glyph : each.glyphs) each.width_before[glyph.character + 1] += glyph.advance;
    std::partial_sum(each.width_before.begin(), each.width_before.end(), each.width_before.begin());
  }
  return paragraphs;
}

void break_paragraph(const Paragraph& paragraph, double width, bool split_words, std::vector<Line>& lines) {
  const std::u32string& text = paragraph.text;
  std::size_t begin = 0;
  do {
    std::size_t end = std::min(begin + 1, text.size());
    while (end < text.size() && Line{&paragraph, begin, end + 1}.width() <= width + kSlack) ++end;
    if (end < text.size()) {
      std::size_t space = end;
      while (space > begin && !paragraph.breaks[space]) --space;
      if (space > begin) {
        end = space;
      } else if (!split_words) {
        while (end < text.size() && !paragraph.breaks[end]) ++end;
      }
    }
    lines.push_back({&paragraph, begin, end});
    begin = text.find_first_not_of(U' ', end);
  } while (begin != text.npos);
}

double widest(const std::vector<Line>& lines) { return std::ranges::max(lines, {}, &Line::width).width(); }

/// Adds a glyph's ink to a picture.
void stamp(Coverage& onto, Glyph glyph, double size, Vec2 pen) {
  const double left = std::floor(pen.x);
  const auto [ink, corner] = draw_glyph(glyph, size, pen.x - left);
  const glm::ivec2 start = corner + glm::ivec2(left, std::round(pen.y));
  for (int y = std::max(0, -start.y); y < std::min(ink.height, onto.height - start.y); ++y) {
    for (int x = std::max(0, -start.x); x < std::min(ink.width, onto.width - start.x); ++x) {
      std::uint8_t& pixel = onto.pixels[static_cast<std::size_t>(start.y + y) * onto.width + start.x + x];
      pixel = static_cast<std::uint8_t>(std::min(255, pixel + ink.at(x, y)));
    }
  }
}

Coverage blank(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
}

}  // namespace

TextBlock lay_out_text(std::string_view text, const TextStyle& style, Vec2 box) {
  const std::vector<Paragraph> paragraphs = shape_paragraphs(text, style.bold);
  std::vector<Line> lines;
  TextBlock block;
  for (double share = 1; share > kSmallestShare; share *= kShrinkStep) {
    block.font_size = style.size * share;
    lines.clear();
    for (const Paragraph& paragraph : paragraphs) {
      break_paragraph(paragraph, style.wrap ? box.x / block.font_size : kUnlimited, share < kSplitWordsBelow, lines);
    }
    block.size = Vec2(widest(lines), lines.size() * style.line_height) * block.font_size;
    if (block.size.x <= box.x + kSlack * style.size && block.size.y <= box.y + kSlack) break;
  }

  for (const Line& line : lines) {
    const Paragraph& paragraph = *line.paragraph;
    const std::u32string_view part = std::u32string_view(paragraph.text).substr(line.begin, line.end - line.begin);
    const double width = line.width() * block.font_size;
    const Vec2 left{(block.size.x - width) * left_share(style.align),
                    (block.line_count++ + 0.5) * style.line_height * block.font_size};
    const bool whole = part.size() == paragraph.text.size();
    for (const ShapedGlyph& shaped : whole ? paragraph.glyphs : shape_line(part, style.bold, paragraph.right_to_left)) {
      block.glyphs.push_back(
          {shaped.glyph, left + (shaped.position + Vec2(0, kBaselineBelowMiddle)) * block.font_size});
    }
    const double gap = kCaretGap * block.font_size;
    block.end = left + Vec2(paragraph.right_to_left ? -gap : width + gap, 0);
  }
  return block;
}

Coverage rasterise_text(std::string_view text, const TextStyle& style, Vec2 box) {
  const TextBlock block = lay_out_text(text, style, box);
  const glm::ivec2 size = glm::max(glm::ceil(block.size), 1.0);
  Coverage picture = blank(size.x, size.y);
  for (const auto& [glyph, pen] : block.glyphs) stamp(picture, glyph, block.font_size, pen);
  return picture;
}

Coverage rasterise_icon(std::string_view name, int size) {
  Coverage picture = blank(size, size);
  if (const auto glyph = find_icon(name)) stamp(picture, *glyph, size, {0, icon_ascent() * size});
  return picture;
}

}  // namespace engine::ui
