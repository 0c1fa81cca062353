/*
 * Builds two families of trailers. In the first, a slot is either a chassis or a load with its
 * tyres, and the selector row tells which chassis belongs to a load; both take their axle count
 * from axles_of, so the tyres land on the chassis axles. In the second, one slot makes the whole
 * trailer, running gear included. Bodies and axles are set out from kDeck, the middle of the
 * floor, and loads are built standing on y = 0 and moved there afterwards.
 */
#include <fmt/format.h>

#include <map>

#include "content/accessories/cargo/goods.h"
#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"
#include "content/accessories/kits/trailers.h"
#include "content/accessories/kits/weapons.h"
#include "game/accessories/selector_table.h"

namespace content {
namespace {

// The slots of the five chassis.
constexpr int kFlatbed = 76, kLivestock = 77, kLowLoader = 78, kTanker = 79, kBoatCradle = 80;

constexpr double kWidth = 2.5, kLength = 4.4, kWheelRadius = 0.5;
constexpr Vec3 kDeck = kTrailerDeck;

void add_axles(Fitting& trailer, int count, const Model& wheel) {
  const Model pair = placed(wheel, kRight * (kWidth / 2 + 0.2)).mirror_x();
  for (int i = 0; i < count; ++i) {
    // The axles are 1.1 apart and centred 0.2 behind the middle of the deck, the first one
    // foremost. Two of them stand at 0.35 and -0.75 from kDeck.z. The 2.0 matters: whole-number
    // division would turn the half into 0 and shift an even count. Wheels touch the road only if
    // their radius is about kWheelRadius.
    trailer.part(fmt::format("Axle {}", i + 1),
                 {{0, kRoadLevel + kWheelRadius, kDeck.z - 0.2 - (i - (count - 1) / 2.0) * 1.1}}, pair);
  }
}

/// The drawbar, frame, mudguards and lamps that all trailers have.
Model running_gear(int axles, Tint color) {
  const Vec3 hitch = anchor(Anchor::kHitch), front = kDeck + Vec3{0, -0.14, kLength / 2};
  // Half the length of a mudguard. It grows with the axles at the spacing add_axles uses: for
  // three, the outer wheels end at 1.1 + 0.5 = 1.6 and the guard at 1.73. Change the spacing there
  // and this must follow.
  const double half_guard = axles * 0.55 + 0.08;
  const Outline guard{{-half_guard, -0.45}, {0.25 - half_guard, 0.04},  {half_guard - 0.25, 0.04},
                      {half_guard, -0.45},  {half_guard - 0.28, -0.01}, {0.28 - half_guard, -0.01}};
  // The frame's top lies 0.01 below kDeck, so a floor laid exactly at kDeck does not flicker
  // against it.
  return Model(beam(hitch, front + kRight * 0.8, 0.1, 0.1).mirror_x() +
                   box(0.14, 0.12, 0.5).at(hitch + kForward * 0.1) +
                   box(kWidth, 0.1, 0.1).at(kDeck + Vec3{0, -0.5, -0.2}),
               kCoal)
      .add(box(kWidth, 0.2, kLength).at(kDeck - kUp * 0.11) +
               extrude_x(guard, 0.46).at(kDeck + Vec3{kWidth / 2 + 0.22, 0.05, -0.2}).mirror_x(),
           plastic(color))
      .add(box(0.36, 0.13, 0.05).at(kDeck + Vec3{0.95, -0.11, -kLength / 2}).mirror_x(), lamp(kRed));
}

Shape boards(double height, double y) {
  // The rim is made upright and laid flat by the turn. Adding half the height makes y the lower
  // edge above the deck.
  return rim(rectangle(kWidth, kLength), 0.06, height).turned(90, 0, 0).at(kDeck + kUp * (y + height / 2));
}

// The first and last stake are 4.3 apart, so the outer ones end flush with the deck. The count
// must be at least 2, as the gap is divided by count - 1.
Shape stakes(double height, int count) {
  return block(0.1, height, 0.1)
      .at(kDeck + kRight * kWidth / 2)
      .spread(count, {0, 0, (kLength - 0.1) / (count - 1)})
      .mirror_x();
}

int axles_of(int chassis) { return chassis == kFlatbed || chassis == kBoatCradle ? 1 : chassis == kLowLoader ? 3 : 2; }

// The colours stand in the order of the chassis constants, which must stay consecutive.
Fitting chassis(int slot) {
  Model model =
      running_gear(axles_of(slot), nth(slot - kFlatbed, {0x2563a8u, 0x6b4526u, kYellow, 0x4a4d54u, 0xb9bec6u}));
  switch (slot) {
    case kFlatbed:
      model.add(boards(0.28, 0), plastic(0x2f7fd8))
          .add(stakes(0.32, 4), kIvory)
          .add(plane(kWidth, kLength).at(kDeck), wood());
      break;
    case kLivestock:
      model.add(boards(0.12, 0.2).repeat(3, {0, 0.34, 0}) + stakes(1.1, 5), wood())
          .add(plane(kWidth, kLength).at(kDeck), 0xdfbb4c);
      break;
    case kLowLoader:
      model.add(box(0.55, 1.1, 0.07).turned(-12, 0, 0).at(kDeck + Vec3{0.8, 0.5, -kLength / 2 - 0.1}).mirror_x(),
                metal());
      break;
    case kTanker: model.add(block(1.9, 0.45, 0.2).at(kDeck).spread(3, {0, 0, 1.4}), kCoal); break;
    default:
      model.add(
          block(0.14, 0.3, 3).at(kDeck + kRight * 0.6).mirror_x() + block(0.14, 1, 0.14).at(kDeck + kForward * 2.1),
          kCoal);
  }
  Fitting trailer(model, Mount::kTrailer);
  // These wheels are slightly smaller and much narrower than those of trailer_tyre, 0.5 by 0.36,
  // so a set of tyres on the same axles covers them.
  add_axles(trailer, axles_of(slot), spare_wheel(kWheelRadius - 0.01, 0.2));
  return trailer;
}

/// Wide tyres: road or knobbly, with one of several hubs.
Model trailer_tyre(int slot) {
  Model wheel = spare_wheel(kWheelRadius, 0.36, paint(bright(slot)));
  // The slot sets the look by remainders: % 5 gives a star of 3 to 7 points, % 3 gives knobs, a
  // pale ring or neither. Slot 10 has 3 points and the ring. The star sits at 0.19, just outside
  // the tyre's half width of 0.18.
  wheel.add(sheet(star(3 + slot % 5, 0.28, 0.1)).facing(kRight).at(0.19, 0, 0), ink_on(bright(slot)));
  if (slot % 3 == 0) wheel.add(wedge(0.38, 0.08, 0.16).at(0, kWheelRadius - 0.03, 0).ring(8, kRight), rubber());
  if (slot % 3 == 1) wheel.add(lathe({{0.33, 0.185}, {0.4, 0.185}}, 10).two_sided().along_x(), kIvory);
  return wheel;
}

Model with_name(Model body, std::string_view name, double x, double y, Tint ink) {
  // The same words go on both sides, turned outwards. x must be a little more than the body's half
  // width, or they would sink into it.
  const Model words = lettering(name, 2.6, 0.8, ink);
  return body.add(words, {x, y, 0}, -90).add(words, {-x, y, 0}, 90);
}

Model tanker(int sides, double height, std::string_view name, Color color) {
  const Shape barrel = extrude(squircle(2.2, height, 3, sides), 4.1, 0.2).standing().smooth(50);
  // The number of lids comes from whole-number division: 8 sides give one, 10 give two, 16 give
  // three.
  return with_name(
      Model(barrel, paint(color)).add(cylinder(0.28, 0.2, 8).at(0, height, 0).spread(sides / 5, {0, 0, 1.2}), kCoal),
      name, 1.115, height / 2, ink_on(color));
}

Model box_body(std::string_view name, Color color, bool ribbed) {
  Model body(block(2.36, 2.1, 4.25), color);
  // The ribs stand out 0.02 at each side, to 1.2, which is why the name below is set at 1.21.
  if (ribbed) body.add(block(2.4, 2.12, 0.1).spread(9, {0, 0, 0.5}), color.shaded(0.75));
  return with_name(body, name, 1.21, 1.2, ink_on(color));
}

Model caravan() {
  // The stripe, windows and door are boxes through the whole body, each a little wider than the
  // last: 2.36, 2.38, 2.39, 2.4. Where they overlap, the later one is seen.
  return Model(extrude_x(rounded({{-2.1, 0}, {2.1, 0}, {1.8, 2.1}, {-2, 2.1}}, 0.6, 3), 2.36), plastic(kIvory))
      .add(box(2.38, 0.2, 3.9).at(0, 0.7, 0), kTeal)
      .add(box(2.39, 0.55, 0.9).at(0, 1.35, 0.8) + box(2.39, 0.55, 0.6).at(0, 1.35, -1.3), dark_glass())
      .add(box(2.4, 1.5, 0.65).at(0, 0.9, -0.3), kOrange);
}

Model trailer_load(int slot) {
  static const std::map<int, CarKind> vehicles{{37, CarKind::kCoupe},     {38, CarKind::kTaxi},
                                               {39, CarKind::kPolice},    {43, CarKind::kPickup},
                                               {45, CarKind::kHatchback}, {57, CarKind::kAmbulance}};
  // The key is the slot of the first string and the others follow on from it. A string put in the
  // middle moves all loads after it to other slots, and a run must end before the next key or a
  // slot handled elsewhere.
  static const std::map<int, std::vector<std::string_view>> loads{
      {1,
       {"hay*3^2 hay*3^3 hay*3^2",
        "logs logs",
        "sand sand",
        "barrel*3 barrel*3 barrel*3",
        "crate*3 crate*3^2 crate*2^3",
        "melon*3 melon*3^2 melon*3",
        "bricks*3^2 bricks*3^2 bricks*3",
        "sofa armchair*2 wardrobe",
        "fridge*2 washer*2 stove*2",
        "pipe*4^3",
        "tyre*2^4 tyre*2^2 tyre*2^3",
        "motorbike*2",
        "cooler cooler",
        "gas*4 gas*4 gas*4",
        "carton*3^2 carton*3^3 carton*3",
        "oranges*3 limes*3^2 oranges*3^3",
        "reel*2 reel*2",
        "planks*4^2",
        "coal coal",
        "beehive*3 beehive*3^2 beehive*3",
        "tarpaulin tarpaulin",
        "loudspeaker*3^2 generator loudspeaker*3^2",
        "mixer wheelbarrow+sack^3",
        "fir*2",
        "rug*4^3",
        "gift*3 bigteddy gift*3^2",
        "cauldron samovar*2 cauldron",
        "bicycle*3",
        "piano chair*2",
        "sack*3^3 sack*3^4 sack*3^2",
        "cake cake",
        "plant*3 jar*3 plant*3",
        "solar solar solar",
        "cone*4 barrel*3 cone*4",
        "duck duck"}},
      {36, {"sheep*2 sheep*2 sheep*2"}},
      {40, {"cow*2"}},
      {41, {"girder*4^2", "mattress^5 television*2"}},
      {46, {"boat", "sailboat", "tent dometent", "cask*3 cask*3^2 cask*3", "camel*2", "burger icecream*2"}},
      {53, {"suitcase*3^3 chest suitcase*3^4", "kayak*2^2", "churn*4 churn*4 churn*4"}},
      {58,
       {"bathtub*2 washer*2", "kennel kennel", "tank*2 generator*2", "pomegranates*3^3 pomegranates*3^2 pomegranates*3",
        "dish*2 dish*2", "horse*2", "billboard*2", "parasol chair*2 parasol", "ladder*2^4",
        "teddy+cat+frog rabbit*3 ball*3", "wardrobe wardrobe table", "searchlight*3 generator searchlight*3",
        "birdcage*3 hen*3 birdcage*3", "dinghy^3", "carpet^8 chest"}}};
  if (vehicles.contains(slot)) {
    const Model& car = simple_car_model(vehicles.at(slot), usual_color(vehicles.at(slot)));
    // Vehicles are scaled to a length of 4.6, a little over the deck's.
    const double scale = (kLength + 0.2) / car.bounds().size().z;
    // The offset is multiplied by the scale because it moves the car after it has been resized;
    // this centres it on the deck.
    return placed(car, -flat(car.bounds().center()) * scale, {}, scale);
  }
  switch (slot) {
    case 44: return tanker(10, 1.6, "آب", rgb(kBlue));
    case 52: return tanker(16, 2.1, "بنزین", rgb(kRed));
    case 56: return tanker(8, 1.3, "شیر", rgb(kIvory));
    case 73: return box_body("باربری", rgb(kRed), true);
    case 74: return box_body("بستنی", rgb(kPink), false).add(good("icecream", rgb(kYellow)), kUp * 2.1, 0, 0.6);
    case 75: return box_body("پست", rgb(kYellow), false);
    case 81: return caravan();
    case 82: return placed(good("kennel", rgb(kRed)), {}, {}, 2.2);
    default: break;
  }
  constexpr double kEnlarged = 1.3;
  // Finds the last run that starts at or before the slot. For 49 upper_bound gives 53, the step
  // back gives 46, and row 3 is the casks. The slot must be at least 1, as there is nothing before
  // the first run, and `at` throws for a slot that falls between runs.
  const auto& [first, rows] = *std::prev(loads.upper_bound(slot));
  // Goods are packed into an area smaller by 1.3 and then enlarged by it, so they end up 2.35 by
  // 4.25 at most on the deck. The boats of slots 46 and 47 keep their direction; the rest are
  // turned round.
  return placed(packed(rows.at(slot - first), (kWidth - 0.15) / kEnlarged, (kLength - 0.15) / kEnlarged, slot), {},
                {0, slot == 46 || slot == 47 ? 0 : 180, 0}, kEnlarged);
}

/// Each item is a set of tyres and a load, on one of the chassis.
Fitting trailer(int slot) {
  if (slot >= kFlatbed && slot <= kBoatCradle) return chassis(slot);
  const std::vector<int> with = game::selector_row("Tiretrilrme").slots_of(slot);
  Fitting fitting(placed(trailer_load(slot), kDeck), Mount::kTrailer);
  // The chassis is taken from the end of the list that is not this slot: the last entry if the
  // slot comes first, else the first. It decides how many axles get tyres, so the list must not be
  // empty and must have the chassis at one end.
  add_axles(fitting, axles_of(with.front() == slot ? with.back() : with.front()), trailer_tyre(slot));
  return fitting;
}

Model army_load(int design) {
  const Model cabin(block(2.2, 1.3, 2.4), kOlive);
  switch (design) {
    case 0: return Model(cabin).add(good("dish", kWhite), kUp * 1.3, 150, 1.9);
    case 1:
      // The grid is laid out before it is turned, so it tilts with the board as one. At 0.24
      // against 0.2 thick, the panels stand out on both faces.
      return Model(block(0.3, 1.4, 0.3), kCoal)
          .add(box(2.6, 1.8, 0.2).turned(15, 0, 0).at(0, 2.1, 0), kSand)
          .add(box(0.4, 0.4, 0.24).spread(5, {0.5, 0, 0}).spread(3, {0, 0.54, 0}).turned(15, 0, 0).at(0, 2.1, 0),
               kOlive);
    case 2: return tanker(10, 1.7, "سوخت", rgb(kOlive));
    case 3: return placed(packed("armybox*3^2 armybox*3^3 armybox*3", 2, 3.3, 0), {}, {}, 1.25);
    case 4:
      // The cross is 4.27 long in a body of 4.25, so it shows by 0.01 at the front and back.
      return box_body("بهداری", rgb(kSand), false)
          .add(box(0.9, 0.3, 4.27).at(0, 1.2, 0) + box(0.3, 0.9, 4.27).at(0, 1.2, 0), kRed);
    case 5:
      return Model(cabin).add(
          frustum(0.12, 0.03, 3, 4).at(0, 2.8, 0) + box(1.2, 0.04, 0.04).at(0, 3.2, 0).repeat(3, {0, 0.4, 0}), metal());
    case 6:
      return good("tarpaulin", rgb(0x7f8c52))
          .add(placed(good("searchlight", rgb(kOlive)), {0, 0, -1.6}, {0, 150, 0}, 3));
    default:
      return Model(cylinder(0.9, 0.5, 8).standing() + block(1, 0.9, 1).at(0, 0.5, 0), kOlive)
          .add(rod({0.62, 0.9, 0.3}, {0.62, 2.3, -2.2}, 0.07, 5).repeat(2, {0, 0.3, 0.1}).mirror_x() +
                   block(0.3, 0.55, 0.8).at(0.66, 0.75, 0.1).mirror_x(),
               kCoal);
  }
}

/// Missiles, rocket racks, two guns, and the army's other gear.
Fitting army_trailer(int slot) {
  if (slot == 1) return {};
  // Each number counts on from the end of the previous group and is negative while the slot is
  // still in an earlier one. The tests below must keep this order, since a missile slot makes
  // `gun` negative too.
  const int design = slot - 2, rack = design - kMissileDesigns, gun = rack - kRocketRackDesigns;
  Fitting fitting(running_gear(2, slot % 2 ? kSand : kOlive).add(boards(0.12, 0), kCoal), Mount::kArmyTrailer);
  add_axles(fitting, 2, spare_wheel(kWheelRadius, 0.36, matte(kOlive)));
  if (rack < 0) {
    add_missile(fitting, kDeck, design, 1.45);
  } else if (gun < 0) {
    add_rocket_rack(fitting, kDeck, rack, 1.5);
  } else if (gun < 2) {
    const Shape tracks = extrude_x(rounded_rect(3.6, 0.7, 0.33, 2), 0.5).at(kDeck + Vec3{0.9, 0.35, 0}).mirror_x();
    // Only the first gun has a hull, so its turret is raised by 1 to stand on it; the second sits
    // almost on the deck.
    if (gun == 0)
      fitting.add(Model(tracks, kCoal).add(block(2.2, 0.45, 3.4).tapered(0.9, 0.75).at(kDeck + kUp * 0.55), kOlive),
                  Mount::kArmyTrailer);
    add_turret(fitting, kDeck + Vec3{0, gun == 0 ? 1 : 0.08, -0.5}, gun == 0 ? 0.9 : 1.15, gun == 0 ? kOlive : kSand);
  } else {
    // The first two guns are taken off, so the other gear starts at design 0.
    fitting.add(placed(army_load(gun - 2), kDeck), Mount::kArmyTrailer);
  }
  return fitting;
}

}  // namespace

void register_trailers() {
  // The name must be the one trailer passes to selector_row, as the slots it looks up there are
  // those built here.
  set_slot_builder("Tiretrilrme", trailer);
  set_slot_builder("Armytrilers", army_trailer);
}

}  // namespace content
