/*
 * Builds the roof rack and its loads, and what is carried on the trunk and tail. One roof slot is
 * either a piece of the rack, such as the crossbars or the platform, or a load, and a row of the
 * selector table switches on several of them together. The pieces know nothing of each other, so
 * they fit because they take their heights and sizes from the same few helpers and constants.
 * Loads are short strings that packed turns into models within a given width and length.
 */
#include <algorithm>
#include <map>

#include "content/accessories/cargo/goods.h"
#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"
#include "game/accessories/selector_table.h"

namespace content {
namespace {

// The slots that many items share.
constexpr int kPlatform = 144, kRailing = 145, kFrontTrestle = 146, kRearTrestle = 147, kClamps = 148, kPen = 149,
              kExpeditionTray = 150, kPads = 152, kCrossbars = 160;

// Width runs across the car and length along it. The crossbars, their feet and the clamps all use
// the same bar spacing, so changing it moves them together.
constexpr double kWidth = 2, kLength = 2.3, kBarSpacing = 1.2;

/// What each item carries, from the first of a run of items.
const std::map<int, std::vector<std::string_view>> kLoads{
    // Heaped inside the railing.
    {1,
     {"suitcase*2^2 suitcase*3", "melon*3 melon*3^2 melon*3", "carton*3 carton*3^2 carton*2^3", "hay*2^2 hay*3^2",
      "oranges*3 oranges*3^2 oranges*3", "bundle*2 bedroll^2 bundle+suitcase^3", "sack*3^2 sack*3^3",
      "gas*3 gas*3 gas*3", "gift*3 gift+gift^3+gift gift*2^2", "plant*3 plant*3 plant*3", "ball*3 ball*2^2 ball*3",
      "churn*3 churn*3", "tarpaulin", "logs", "pomegranates*3 pomegranates*2^3", "jar*3 jar*2 jar*3",
      "backpack*3 bedroll suitcase^2+icebox"}},
    // On the bare platform.
    {18,
     {"sofa",
      "fridge",
      "washer*2",
      "cooler",
      "mattress^3",
      "table",
      "television television*2",
      "loudspeaker*3",
      "tank",
      "wardrobe",
      "piano",
      "bathtub",
      "kennel",
      "stove+gas",
      "armchair*2",
      "chair*3 chair*3",
      "barrel*3 barrel*3",
      "crate*3 crate*2^2",
      "cask*2 cask*3",
      "bricks*3 bricks*3^2",
      "beehive*3 beehive*3",
      "cone*3 cone*3 cone*3",
      "samovar",
      "cauldron",
      "chest chest^2",
      "birdcage*2 birdcage*3",
      "carpet^4",
      "reel*2",
      "cake",
      "icecream",
      "burger",
      "duck",
      "bigteddy",
      "billboard",
      "wheelbarrow+shovel",
      "mixer",
      "motorbike",
      "fir",
      "dish",
      "tyre*2^3 tyre*2^2",
      "parasol+chair icebox+ball",
      "teddy+cat+rabbit gift*3",
      "sofa television+plant",
      "washer+stove fridge+carton^3",
      "samovar+jar cauldron+gas",
      "limes*3 oranges*3 pomegranates*3",
      "suitcase^5",
      "barrel+barrel^2+barrel",
      "armchair+lantern chest",
      "crate^3+crate^2+crate",
      "cooler+dish",
      "bricks*2 sack*2^2 toolbox+cone",
      "loudspeaker+television+loudspeaker generator",
      "hay*2 churn*3",
      "bundle+birdcage bedroll^3",
      "melon*3 cask+plant+cask",
      "bicycle+suitcase^3",
      "motorbike*2",
      "icecream*2",
      "gift^4+teddy",
      "tank+gas",
      "chair+samovar+chair",
      "wardrobe piano",
      "cone+reel+cone barrel*3"}},
    // Too long for the roof alone.
    {82, {"ladder*2^2", "pipe*4^2", "kayak*2", "planks*3", "rug*3^2", "girder*3"}},
    // Clamped to the bars.
    {88,
     {"slimbox", "widebox", "tallbox", "slimbox*2", "surfboard*2", "snowboard*3", "bicycle*3", "kayak", "boat",
      "dinghy", "slimbox+bicycle", "skis*2+slimbox", "sledge*2", "surfboard^3+kayak", "sailboat"}},
    // In the pen.
    {103, {"sheep*2 sheep*2", "goat*3", "hen*3 hen*3 hen*3", "cow", "camel"}},
    // For an expedition.
    {108,
     {"tyre",
      "tyre*2 jerrycan*5",
      "tent",
      "dometent",
      "wedgetent",
      "armybox*3 armybox*2^2",
      "searchlight*4 tyre+toolbox",
      "track*2^2+shovel",
      "solar solar",
      "jerrycan*6 jerrycan*6",
      "icebox*2 bedroll backpack*3",
      "generator+gas dish+jerrycan",
      "searchlight*2 tyre^2+armybox^2",
      "shovel+tyre^3+track",
      "lantern*2 bedroll^2 chest",
      "tank+jerrycan*2",
      "solar icebox+toolbox+gas",
      "searchlight*3 barrel*3",
      "dinghy",
      "backpack*3 backpack*3 tyre*2",
      "toolbox*3 armybox^3+tyre",
      "bicycle+tyre^2+bicycle",
      "searchlight*4 solar dish",
      "track+jerrycan*3+track",
      "lantern+dometent",
      "chair+icebox+chair lantern+parasol",
      "logs+shovel",
      "sack*3 cask+armybox+cask",
      "searchlight*4 tarpaulin"}},
    {137, {"frog+cake+rabbit"}},
    {138,
     {"limes*3^2 limes*3", "coal", "tyre*2^4", "teddy*2 rabbit+frog+cat", "bedroll^2 bedroll^3 bedroll^2",
      "lantern*4 jar+samovar+jar"}},
    {151, {"sand"}},
    {153, {"donkey+hay"}},
    {154, {"fridge*2 cooler", "mattress^6", "burger+icecream", "beehive^2+plant+beehive^2"}},
    // Straight on the bars.
    {158, {"skis*3", "bicycle"}}};

double bar_height() { return anchor(Anchor::kRoof).y + 0.2; }

Shape on_bars(const Shape& shape) { return shape.at(0, bar_height() + 0.04, anchor(Anchor::kRoof).z); }

// The callback gets a point on the roof's surface, so a foot meets the curved roof. It runs for
// the two on the right, 0.6 ahead of the middle and 0.6 behind, and the mirror makes four.
Shape at_each_foot(const std::function<Shape(Vec3)>& make) {
  const double middle = anchor(Anchor::kRoof).z;
  return (make(on_top(0.98, middle + kBarSpacing / 2)) + make(on_top(0.98, middle - kBarSpacing / 2))).mirror_x();
}

// There must be at least two posts along a side, because the spacing divides by one less. Taking a
// post's thickness off the length keeps the end posts flush with the frame: four posts are about
// 0.753 apart.
Shape posts(double height, int along) {
  return block(0.04, height, 0.04)
      .at(kWidth / 2 - 0.02, 0, 0)
      .spread(along, {0, 0, (kLength - 0.04) / (along - 1)})
      .mirror_x();
}

// The tube climbs from the foot to the bars' height, crosses the car and comes down at the
// mirrored foot, so one point is enough to place it.
Model trestle(Vec3 foot) {
  const double top = bar_height() + 0.02;
  return {bent_tube({foot, {1, top, foot.z}, {-1, top, foot.z}, foot * Vec3{-1, 1, 1}}, 0.04), plastic()};
}

Model rack_part(int slot) {
  switch (slot) {
    case kPads:
      return {at_each_foot([](Vec3 foot) { return box(0.06, 0.02, 0.16).turned(0, 0, -28).at(foot); }),
              plastic(0x4a4d54)};
    case kCrossbars:
      return Model(on_bars(box(kWidth + 0.2, 0.05, 0.09).at(0, -0.04, 0).spread(2, {0, 0, kBarSpacing})), metal())
          .add(at_each_foot([](Vec3 foot) { return beam(foot, {foot.x - 0.03, bar_height(), foot.z}, 0.12, 0.06); }),
               kCoal);
    case kPlatform:
      return {on_bars(level_frame(kWidth, kLength, 0.06) + block(0.14, 0.02, kLength).spread(5, {0.36, 0, 0})),
              plastic()};
    case kRailing:
      return {on_bars(level_frame(kWidth, kLength, 0.045).at(0, 0.32, 0) + posts(0.32, 4)), chrome(0xc9d0da)};
    case kFrontTrestle: return trestle(on_top(1.3, 2.05));
    case kRearTrestle: return trestle(on_top(1.25, -2.1));
    // The mirroring comes before on_bars, while the block is still about the origin. Done later,
    // mirror_z would reflect it about the car's origin instead of the rack's middle.
    case kClamps:
      return {on_bars(block(0.14, 0.08, 0.16).at(0.45, -0.02, kBarSpacing / 2).mirror_x().mirror_z()), paint(kRed)};
    case kPen:
      // The rails are at 0.22 and 0.44, and the posts reach a little over them, to 0.55.
      return {
          on_bars(block(kWidth, 0.04, kLength) +
                  rim(rectangle(kWidth, kLength), 0.04, 0.09).turned(90, 0, 0).at(0, 0.22, 0).repeat(2, {0, 0.22, 0}) +
                  posts(0.55, 3)),
          wood()};
    // The last piece of the tray is a panel tilted by 42 degrees ahead of its front edge, like a
    // wind deflector.
    case kExpeditionTray:
      return Model(
                 on_bars(block(kWidth, 0.03, kLength) + block(0.05, 0.2, kLength).at(kWidth / 2, -0.05, 0).mirror_x() +
                         box(kWidth, 0.03, 0.42).turned(42, 0, 0).at(0, -0.04, kLength / 2 + 0.12)),
                 0x2b2d32)
          .add(on_bars(box(0.06, 0.06, 0.3).at(kWidth / 2, 0.05, 0).spread(4, {0, 0, 0.52}).mirror_x()), kOrange);
    default: return {};
  }
}

Fitting roof_rack(int slot) {
  // The first key above the slot is found, and the entry before it is the run that the slot
  // belongs to. Slot 90 finds 103, steps back to 88 and takes that run's third load, "tallbox".
  // Slots must be at least 1, as there is no entry before the first key.
  const auto& [first, loads] = *std::prev(kLoads.upper_bound(slot));
  // A slot past the end of its run is a piece of the rack. The run at 138 has six loads, so 143 is
  // its last and 144, the platform, comes here. Lengthening a run can therefore swallow the piece
  // that follows it.
  if (slot - first >= std::ssize(loads)) {
    Fitting part(rack_part(slot), Mount::kRoof);
    return slot == kPads ? part.pictured_as({}) : part;
  }
  // The load must suit the rack shown beneath it, so its selector row is asked which other slots
  // are switched on with it.
  const std::vector<int> with = game::selector_row("Barhighe").slots_of(slot);
  const auto has = [&](int part) { return std::ranges::count(with, part) > 0; };
  // The front trestle is tested first, so it allows a length of 5 even with a platform as well. A
  // floor without it limits the load to 2.5, and bare bars allow 4.
  const double length = has(kFrontTrestle)                                    ? 5
                        : has(kPlatform) || has(kExpeditionTray) || has(kPen) ? kLength + 0.2
                                                                              : 4;
  // The load is 0.08 narrower than the rack, to stay inside the railing. Its height is 0.04 for
  // on_bars and 0.02 for the platform's slats, so goods rest on top of them.
  return {placed(packed(loads[slot - first], kWidth - 0.08, length, slot),
                 {0, bar_height() + 0.06, anchor(Anchor::kRoof).z}),
          Mount::kRoof};
}

/// Things lashed to the trunk lid.
Fitting trunk_load(int slot) {
  // The list starts at slot 2 and its last entry belongs to slot 23.
  const std::string_view rows = nth<std::string_view>(slot - 2, {"suitcase^2",
                                                                 "tyre",
                                                                 "toolbox+jerrycan*2",
                                                                 "chest",
                                                                 "gas*3",
                                                                 "bedroll^2",
                                                                 "loudspeaker*3",
                                                                 "icebox+ball",
                                                                 "melon*3",
                                                                 "plant*3",
                                                                 "samovar+lantern",
                                                                 "gift*3",
                                                                 "backpack*3",
                                                                 "generator",
                                                                 "cask*2",
                                                                 "cone*3",
                                                                 "armybox*2",
                                                                 "hen*3",
                                                                 "birdcage",
                                                                 "oranges+limes",
                                                                 "solar",
                                                                 "teddy+rabbit"});
  const Vec3 lid = anchor(Anchor::kTrunk) + Vec3{0, 0.06, 0.03};
  // The goods are turned by 180 degrees so that their fronts face backwards, to someone standing
  // behind the car.
  return {Model((level_frame(1.6, 0.6, 0.04) + box(0.05, 0.14, 0.56).at(0, -0.05, 0).spread(4, {0.5, 0, 0})).at(lid),
                chrome(0xc9d0da))
              // They rest on the frame's rails, above the lid, which falls away to its edges.
              .add(packed(rows, 1.55, 0.66, slot), lid + kUp * 0.08, 180),
          Mount::kTrunk};
}

Fitting trunk_bicycle(int) {
  const Vec3 edge = anchor(Anchor::kTrunkEdge);
  // The arm rises 0.2 and reaches 0.75 behind the edge, further than the bicycle at 0.62, so it
  // passes over the frame that hangs from it. Turning the bicycle by 90 degrees lays it across the
  // car.
  const Shape arm =
      bent_tube({edge + Vec3{0.3, 0, 0}, edge + Vec3{0.3, 0.2, -0.3}, edge + Vec3{0.3, 0.2, -0.75}}, 0.03);
  return {Model(arm.mirror_x(), plastic()).add(bicycle(kRed), edge + Vec3{0, -0.75, -0.62}, 90), Mount::kTrunk};
}

/// A soft toy that hangs from the tail on a cord.
Fitting tail_toy(int slot) {
  // The hook is on the left of the tail. The seat is 0.8 below it and 0.25 further back, which
  // holds the toy away from the bodywork.
  const Vec3 hook = on_rear(-0.8, 0.1), seat = hook + Vec3{0, -0.8, -0.25};
  // The cord stops 0.6 above the seat, where it meets the toy, not at the seat itself.
  return Model(rod(hook, seat + kUp * 0.6, 0.012, 3) + bead(0.04).at(hook), kCoal)
      .add(good(nth<std::string_view>(slot - 2, {"cat", "teddy", "rabbit", "frog"}), kWhite), seat, 180, 0.68);
}

}  // namespace

void register_racks() {
  // This name must match the one that roof_rack looks up in the selector table, or the loads would
  // be sized by another row.
  set_slot_builder("Barhighe", roof_rack);
  set_slot_builder("EquipmentSandoq", trunk_load);
  set_slot_builder("Bikesandogh", trunk_bicycle);
  set_slot_builder("Backcat", tail_toy);
}

}  // namespace content
