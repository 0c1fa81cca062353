/*
 * Finds goods by name and packs them into a load. packed() splits the text into rows and words,
 * builds a pile for each repeat, lines the piles up across the row, lines the rows up backwards
 * and shrinks the result to the floor.
 */
#include "content/accessories/cargo/goods.h"

#include <algorithm>
#include <stdexcept>

#include "content/accessories/families/motifs.h"
#include "engine/core/text.h"

namespace content {
namespace {

constexpr double kGap = 0.04;

/// Takes a closing mark and number off a word; 1 if it has none.
int take_count(std::string& word, char mark) {
  const std::size_t at = word.find(mark);
  if (at == std::string::npos) return 1;
  const int count = parse_int(word.substr(at + 1)).value();
  word.resize(at);
  return count;
}

/// Things in a line along an axis, centred on the origin.
Model lined_up(const std::vector<Model>& things, Vec3 way) {
  Model line;
  double reached = 0;
  for (const Model& thing : things) {
    // The direction may be negative, hence the absolute value. Sizes 1 and 0.5 put the centres at
    // 0.5 and 1.29.
    const double size = std::abs(dot(thing.bounds().size(), way));
    line.add(thing, way * (reached + size / 2) - flat(thing.bounds().center()));
    reached += size + kGap;
  }
  return Model().add(line, -flat(line.bounds().center()));
}

}  // namespace

Model good(std::string_view name, Color color) {
  for (const auto goods : {luggage_and_wares(), furniture_and_machines(), sports_gear_and_animals()}) {
    if (const auto found = std::ranges::find(goods, name, &Good::name); found != goods.end()) return found->make(color);
  }
  throw std::invalid_argument("nothing to carry is named " + std::string(name));
}

Model packed(std::string_view rows, double width, double length, int first_color) {
  int color = first_color;
  std::vector<Model> lines;
  for (const std::string& row : split(rows, " ")) {
    std::vector<Model> piles;
    for (std::string word : split(row, "+")) {
      // The "^" must come off first: "carton*2^2" gives 2 and leaves "carton*2", which then gives
      // 2 and "carton".
      const int high = take_count(word, '^'), across = take_count(word, '*');
      for (int i = 0; i < across; ++i) {
        Model& pile = piles.emplace_back(good(word, bright(color++ % 8)));
        // Only short things lie askew.
        const double skew = pile.bounds().size().z < 2.3 ? 1 : 0;
        // Each level rests on the height reached so far, and every thing takes the next colour.
        for (int level = 1; level < high; ++level) {
          pile.add(good(word, bright(color++ % 8)), kUp * pile.bounds().max.y, skew * (level % 2 ? 7 : -4));
        }
      }
    }
    lines.push_back(lined_up(piles, kRight));
  }
  const Model load = lined_up(lines, -kForward);
  const Vec3 size = load.bounds().size();
  // One scale serves all axes and never enlarges; height is not limited.
  return Model().add(load, {}, 0, std::min({1.0, width / size.x, length / size.z}));
}

}  // namespace content
