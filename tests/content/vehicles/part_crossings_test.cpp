#include <fmt/format.h>

#include <optional>
#include <ranges>
#include <set>

#include "content/accessories/accessory_list.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "game/accessories/accessory_slots.h"
#include "game/player/bikes/bike.h"
#include "game/player/bikes/horse.h"
#include "game/player/boarding/boarding_trigger.h"
#include "game/vehicle/car.h"
#include "support/driving_test.h"
#include "support/part_crossings.h"
#include "support/vehicle_kinds.h"

namespace {

using namespace engine;

/// Deeper than this, a part that shows through another is a fault, in units.
constexpr double kDeepest = 0.05;

/// Every template that a player can board, each built away from the own car and left to come to rest on the ground.
class PartCrossings : public DrivingTest {
 protected:
  /// The drawn model of each kind that `chosen` takes, by the template's path.
  void each_model(const std::function<bool(const Object&)>& chosen,
                  const std::function<void(const std::string&, const crossings::Model&)>& visit) {
    take_the_wheel();
    car->object().set_position({-200, content::kCarOriginHeight, 0});
    for (const std::string& path : template_paths() | std::views::filter(is_vehicle_template)) {
      Object& vehicle = instantiate(path, {{0, 4, 300}});
      if (vehicle.get_in_children<game::BoardingTrigger>() && chosen(vehicle)) {
        // At rest on the ground, where the wheels stand up in their arches.
        player.wait(1.5);
        visit(path, crossings::drawn_model(vehicle));
      }
      vehicle.destroy();
      player.frame();
    }
  }

  /// The seen crossings of each kind that `chosen` takes, by the template's path.
  std::map<std::string, std::vector<crossings::Crossing>> sweep(
      const std::function<bool(const Object&)>& chosen, crossings::SunkSide sunk_side,
      std::function<bool(const crossings::Part&, const crossings::Part&)> pairs = {}) {
    std::map<std::string, std::vector<crossings::Crossing>> found;
    each_model(chosen, [&](const std::string& path, const crossings::Model& model) {
      found[path] = crossings::seen_crossings(model, {.sunk_side = sunk_side, .pairs = pairs});
    });
    return found;
  }

  static void expect_none_deep(const std::map<std::string, std::vector<crossings::Crossing>>& found) {
    for (const auto& [path, crossings] : found) {
      std::vector<crossings::Crossing> deep;
      std::ranges::copy_if(crossings, std::back_inserter(deep), [](const auto& one) { return one.depth > kDeepest; });
      EXPECT_TRUE(deep.empty()) << path << ":\n" << crossings::describe(deep);
    }
  }
};

/// A box of `size` round `center` whose faces look out, as a part of a hand-made model or another piece of the part of
/// that name, its faces cut into squares of about `cell` units as a model's skin is.
void add_box(crossings::Model& model, std::string name, Vec3 center, Vec3 size, bool see_through = false,
             double cell = 1e3) {
  const auto named = std::ranges::find(model.parts, name, &crossings::Part::name);
  const int part = static_cast<int>(named - model.parts.begin());
  if (named == model.parts.end()) model.parts.push_back({std::move(name)});
  const Vec3 half = size / 2.0;
  for (int axis = 0; axis < 3; ++axis) {
    for (const double side : {-1.0, 1.0}) {
      Vec3 across{}, along{}, out{};
      out[axis] = side * half[axis];
      across[(axis + 1) % 3] = size[(axis + 1) % 3];
      along[(axis + 2) % 3] = size[(axis + 2) % 3];
      const Vec3 first = center + out - (across + along) / 2.0;
      const int columns = static_cast<int>(std::ceil(length(across) / cell)),
                rows = static_cast<int>(std::ceil(length(along) / cell));
      const auto at = [&](int column, int row) {
        return first + across * (double(column) / columns) + along * (double(row) / rows);
      };
      for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
          const std::array corners{at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)};
          for (const auto& [a, b, c] : {std::tuple{0, 1, 2}, std::tuple{0, 2, 3}}) {
            crossings::Triangle triangle{corners[a], corners[b], corners[c], part, see_through};
            if (dot(cross(triangle.b - triangle.a, triangle.c - triangle.a), out) < 0)
              std::swap(triangle.b, triangle.c);
            model.triangles.push_back(triangle);
          }
        }
      }
    }
  }
}

/// A closed hull of 2 × 0.9 × 4 units under a roof 0.1 thick from y = 0.4 to 0.5, or the roof alone, and a rod, a limb
/// or a pod that stands through one of them.
struct RodCase {
  const char* what;
  Vec3 middle;  ///< units from the hull's middle
  Vec3 size;
  bool roof_of_glass = false;
  bool seen;
  /// The one way that tells this shape, where the other does not: only the walk along the guest tells a limb's root
  /// from a rod that pokes out, and only the heights see a piece that comes a little out of a thin panel.
  std::optional<crossings::SunkSide> only = {};
  bool hull = true;
  /// Another piece of the rod's part, apart from it, as a box round a middle with a size.
  std::optional<std::pair<Vec3, Vec3>> piece = {};
};

constexpr Vec3 kRod{0.1, 1, 0.1}, kLimb{0.3, 1.2, 0.3}, kPod{1, 0.5, 1};
constexpr auto kHeights = crossings::SunkSide::kHeights, kWalk = crossings::SunkSide::kWalk;

class HandMadeCrossings : public testing::TestWithParam<RodCase> {};

TEST_P(HandMadeCrossings, AreSeenOnlyWhereTheSunkPieceShows) {
  const RodCase& shape = GetParam();
  crossings::Model model;
  if (shape.hull) add_box(model, "Hull", {0, -0.04, 0}, {2, 0.92, 4}, false, 0.1);
  add_box(model, "Roof", {0, 0.45, 0}, {2, 0.1, 4}, shape.roof_of_glass);
  add_box(model, "Rod", shape.middle, shape.size);
  if (shape.piece) add_box(model, "Rod", shape.piece->first, shape.piece->second);
  for (const crossings::SunkSide way : {kHeights, kWalk}) {
    if (shape.only && way != *shape.only) continue;
    const auto found = crossings::seen_crossings(model, {.sunk_side = way});
    // Either way round: the hull's skin beside a limb's root is no more a fault than the root.
    const bool rod_seen =
        std::ranges::any_of(found, [](const auto& one) { return one.guest == "Rod" || one.host == "Rod"; });
    EXPECT_EQ(rod_seen, shape.seen) << (way == kWalk ? "walked" : "by heights") << "\n" << crossings::describe(found);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rods, HandMadeCrossings,
    testing::Values(
        RodCase{"its foot sunk into a closed roof", {0.3, 0.95, 0.2}, kRod, false, false},
        RodCase{"its foot out of the bottom of a closed hull", {0.3, -0.1, 0.2}, kRod, false, true},
        RodCase{"its foot in a glass roof", {0.3, 0.95, 0.2}, kRod, true, true},
        RodCase{"its foot through the roof, into the hull below", {0.3, 0.75, 0.2}, kRod, false, false},
        RodCase{"its foot through a glass roof, into the hull", {0.3, 0.75, 0.2}, kRod, true, true},
        RodCase{"a limb's root sunk into the hull's underside", {0.3, -0.9, 0.2}, kLimb, false, false, kWalk},
        RodCase{"a limb's root sunk at the flank, its top out of it", {0.97, -0.9, 0.2}, kLimb, false, false, kWalk},
        RodCase{"a pod a little out of a lone roof's underside", {0.3, 0.59, 0.2}, kPod, false, true, kHeights, false},
        RodCase{"it pokes out of the hull's far side", {0.45, 0, 0.2}, {3.1, 0.1, 0.1}, false, true},
        // As teeth that hang from a snout set into a car's nose, in front of the grille, lie below the nose's face.
        RodCase{"its foot in the roof's front, another piece of it hanging in front of the hull",
                {0.3, 0.6, 1.9},
                {0.1, 0.3, 0.1},
                false,
                false,
                {},
                true,
                std::pair{Vec3{0.3, 0.1, 2.1}, Vec3{0.1, 0.5, 0.05}}}),
    [](const auto& info) {
      std::string name = info.param.what;
      std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
      return name;
    });

bool is_car(const Object& vehicle) { return vehicle.get<game::Car>() != nullptr; }

/// Whether a car's part is one of the panels of its body, or the glass or cabin lining they close round.
bool is_body_panel(const crossings::Part& part) {
  static const std::set<std::string, std::less<>> kPanels{
      "Shell",       "Interior",   "Windscreen",  "Front bumper", "Rear bumper",   "Hood",
      "Trunk",       "Front Left", "Front Right", "Back Left",    "Back Right",    "Saloon rear",
      "Saloon roof", "Rear glass", "Pickup body", "Pickup glass", "Pickup canopy", "Roll hoop"};
  std::string_view name = part.name;
  name = name.substr(0, name.find(" #"));
  name = name.substr(name.rfind('/') + 1);
  if (name.ends_with(" Glass")) name.remove_suffix(6);
  return kPanels.contains(name);
}

TEST_F(PartCrossings, NoCarShowsOnePartThroughAnother) {
  // Two panels of the body meet edge to edge at their seams, and the rule does not yet tell a seam from a fault, so
  // those pairs are passed over; tyres, lamps, exhausts, fittings and kits are looked at against everything.
  // A car's parts are bolted onto thin panels, through which a piece comes out only a little: the heights tell it.
  const auto found = sweep(is_car, crossings::SunkSide::kHeights, [](const auto& guest, const auto& host) {
    return !(is_body_panel(guest) && is_body_panel(host));
  });
  EXPECT_GE(found.size(), 40u);
  expect_none_deep(found);
}

/// Aircraft, bikes, horses and the rest.
TEST_F(PartCrossings, NoOtherVehicleShowsOnePartThroughAnother) {
  // Wings, legs, necks and forks are limbs, whose roots the heights would take for pieces that poke out.
  const auto found = sweep([](const Object& vehicle) { return !is_car(vehicle); }, crossings::SunkSide::kWalk);
  EXPECT_GE(found.size(), 25u);
  expect_none_deep(found);
}

/// The nearest that a point comes to a triangle, in units.
double distance_to(const crossings::Triangle& triangle, Vec3 point) {
  return distance(crossings::closest_point(triangle, point), point);
}

/// The surface of some parts of a model, looked up by place: to tell what lies flat on it.
class Skin {
 public:
  /// A sticker or a wrapped patch lies a hundredth of a unit off its panel.
  static constexpr double kLyingOn = 0.03;  ///< units

  Skin(const crossings::Model& model, const std::function<bool(int part)>& taken) {
    for (const crossings::Triangle& triangle : model.triangles) {
      if (!taken(triangle.part)) continue;
      Bounds box;
      for (const Vec3& corner : {triangle.a, triangle.b, triangle.c}) box.add(corner);
      const glm::ivec3 low = cell(box.min - Vec3(kLyingOn)), high = cell(box.max + Vec3(kLyingOn));
      for (int x = low.x; x <= high.x; ++x) {
        for (int y = low.y; y <= high.y; ++y) {
          for (int z = low.z; z <= high.z; ++z) cells_[{x, y, z}].push_back(&triangle);
        }
      }
    }
  }

  bool lies_on(Vec3 point) const {
    const glm::ivec3 at = cell(point);
    const auto found = cells_.find({at.x, at.y, at.z});
    return found != cells_.end() && std::ranges::any_of(found->second, [&](const crossings::Triangle* triangle) {
             return distance_to(*triangle, point) <= kLyingOn;
           });
  }

 private:
  static constexpr double kCell = 0.25;  ///< units
  static glm::ivec3 cell(Vec3 point) { return glm::ivec3(glm::floor(point / kCell)); }

  std::map<std::tuple<int, int, int>, std::vector<const crossings::Triangle*>> cells_;
};

/// The paths below the car of the parts that it draws now.
std::set<std::string> drawn_paths(const Object& car) {
  std::set<std::string> paths;
  for_each_renderer(car,
                    [&](const MeshRenderer& renderer) { paths.insert(crossings::path_below(renderer.object(), car)); });
  return paths;
}

/// Whether a part of the model is named so, below anything.
bool named(const crossings::Part& part, std::string_view name) {
  return part.name == name || part.name.ends_with("/" + std::string(name));
}

// Where nothing passes through anything, a part may still stand where it has no business: the reins of a horse that
// nobody rides lie along it, rather than standing up from its withers to where a rider's hands would be.
TEST_F(PartCrossings, ARiderlessHorsesReinsLieAlongIt) {
  constexpr double kFarthest = 0.2;  ///< units from the horse's skin, its saddle or its tack
  int horses = 0;
  each_model([](const Object& vehicle) { return vehicle.get_in_children<game::Horse_Controler>() != nullptr; },
             [&](const std::string& path, const crossings::Model& model) {
               ++horses;
               double farthest = 0;
               for (const crossings::Triangle& rein : model.triangles) {
                 if (!named(model.parts[rein.part], "Rein")) continue;
                 for (const Vec3& corner : {rein.a, rein.b, rein.c}) {
                   double nearest = 1e9;
                   for (const crossings::Triangle& other : model.triangles) {
                     if (!named(model.parts[other.part], "Rein"))
                       nearest = std::min(nearest, distance(crossings::closest_point(other, corner), corner));
                   }
                   farthest = std::max(farthest, nearest);
                 }
               }
               EXPECT_LT(farthest, kFarthest) << path << ": units between a rein and the horse";
             });
  EXPECT_GE(horses, 2);
}

// A bike's brake light sits on its body: seen from behind, the body backs every part of it closely, as it does not a
// lamp that stands in the air behind the mudguard.
TEST_F(PartCrossings, EveryBikesBrakeLightSitsOnItsBody) {
  constexpr double kBehind = 0.5;  ///< units that the body may lie ahead of the light's back
  int bikes = 0;
  each_model([](const Object& vehicle) { return vehicle.get_in_children<game::BikeControl>() != nullptr; },
             [&](const std::string& path, const crossings::Model& model) {
               const auto light =
                   std::ranges::find_if(model.parts, [](const auto& part) { return named(part, "Brake light"); });
               if (light == model.parts.end()) return;
               ++bikes;
               const int lamp = static_cast<int>(light - model.parts.begin());
               Bounds box;
               for (const crossings::Triangle& triangle : model.triangles) {
                 if (triangle.part == lamp) box.add(triangle.a), box.add(triangle.b), box.add(triangle.c);
               }
               int looked = 0, beside = 0;
               constexpr int kAcross = 12;
               for (int column = 0; column <= kAcross; ++column) {
                 for (int row = 0; row <= kAcross; ++row) {
                   const Vec3 from{lerp(box.min.x, box.max.x, column / double(kAcross)),
                                   lerp(box.min.y, box.max.y, row / double(kAcross)), box.min.z - 1};
                   double on_lamp = 1e30, on_body = 1e30;
                   for (const crossings::Triangle& triangle : model.triangles) {
                     const double along = crossings::distance_along(triangle, from, kForward);
                     if (triangle.part == lamp)
                       on_lamp = std::min(on_lamp, along);
                     else if (model.parts[triangle.part].name == "MainBody")
                       on_body = std::min(on_body, along);
                   }
                   if (on_lamp > 1e29) continue;
                   ++looked;
                   beside += on_body > on_lamp + kBehind;
                 }
               }
               EXPECT_GT(looked, 20) << path;
               EXPECT_EQ(beside, 0) << path << ": of " << looked << " lines from behind through the brake light";
             });
  EXPECT_GE(bikes, 4);
}

/// What the garage can fit, on the car that carries the selectors, against the car and what it carries as it comes: a
/// few slots of each selector at once, drawn at random where it has more, each slot seen against the car alone.
///
/// Two kinds of fitted piece meet the body's panels as the panels meet each other, at seams that the sweep of the car
/// passes over: one that stands in for a panel while it is shown, as a bumper does, and one that lies flat on the
/// panels, as a sticker, a film or a patch of rust does, which follows its panel's every edge, handle and badge. Such a
/// piece is still looked at against everything else: lamps, glass of its own, wipers, tyres and the other fittings.
TEST_F(PartCrossings, NoGarageItemShowsThroughTheCar) {
  constexpr int kSlotsAtOnce = 4;
  take_the_wheel();
  Object& own = car->object();
  const std::set<std::string> stock = drawn_paths(own);
  Random random(45);
  int fitted_slots = 0, fitted_parts = 0, flat_parts = 0, panel_parts = 0;
  std::map<std::string, std::vector<crossings::Crossing>> found;
  for (const game::SelectorRow& row : game::selector_table()) {
    game::AccessorySlots* slots = game::slots_on(own, row.name);
    if (!slots || row.slots == 0) continue;
    // The slots that some item shows: others are never fitted.
    std::set<int> shown;
    for (int item = 1; item <= row.items; ++item)
      std::ranges::copy(row.slots_of(item), std::inserter(shown, shown.end()));
    std::vector<int> all(shown.begin(), shown.end());
    while (std::ssize(all) > kSlotsAtOnce) all.erase(all.begin() + random.whole(0, static_cast<int>(all.size())));
    // Each slot's objects, and whether it hides a panel of the body while it is shown.
    struct Fitted {
      std::string path;
      int slot;
      bool stands_for_panel;
    };
    std::vector<Fitted> fitted;
    for (const int slot : all) {
      slots->show({slot});
      const std::set<std::string> now = drawn_paths(own);
      const bool stands_for_panel = std::ranges::any_of(
          stock, [&](const std::string& path) { return !now.contains(path) && is_body_panel({path}); });
      for (const Ref<Object>& object : slots->objects(slot)) {
        if (object) fitted.push_back({crossings::path_below(*object, own), slot, stands_for_panel});
      }
    }
    slots->show(all);
    fitted_slots += static_cast<int>(all.size());

    const crossings::Model model = crossings::drawn_model(own);
    const int count = static_cast<int>(model.parts.size());
    std::vector<bool> is_fitted(count), is_panel(count), is_flat(count, true);
    std::vector<int> slot_of(count);
    std::map<std::string, int, std::less<>> index;
    for (int part = 0; part < count; ++part) {
      const std::string& name = model.parts[part].name;
      index[name] = part;
      is_panel[part] = is_body_panel(model.parts[part]);
      for (const auto& [path, slot, stands_for_panel] : fitted) {
        if (name == path || name.starts_with(path + "/") || name.starts_with(path + " #")) {
          is_fitted[part] = true;
          slot_of[part] = slot;
          is_panel[part] = is_panel[part] || stands_for_panel;
        }
      }
    }
    const Skin panels(model, [&](int part) { return is_panel[part] && !is_fitted[part]; });
    for (const crossings::Triangle& triangle : model.triangles) {
      if (is_fitted[triangle.part] && is_flat[triangle.part])
        is_flat[triangle.part] = panels.lies_on(triangle.a) && panels.lies_on(triangle.b) && panels.lies_on(triangle.c);
    }
    for (int part = 0; part < count; ++part) {
      is_flat[part] = is_flat[part] && is_fitted[part];
      fitted_parts += is_fitted[part];
      flat_parts += is_flat[part];
      panel_parts += is_fitted[part] && is_panel[part];
    }
    const auto looked_at = [&](const crossings::Part& guest_part, const crossings::Part& host_part) {
      const int guest = index.at(guest_part.name), host = index.at(host_part.name);
      if (is_fitted[guest] == is_fitted[host]) return false;
      if (is_panel[guest] && is_panel[host]) return false;
      return !((is_flat[guest] && is_panel[host]) || (is_flat[host] && is_panel[guest]));
    };
    for (const crossings::Crossing& crossing : crossings::seen_crossings(model, {.pairs = looked_at})) {
      const int guest = index.at(crossing.guest), host = index.at(crossing.host);
      found[fmt::format("{} {}", row.name, slot_of[is_fitted[guest] ? guest : host])].push_back(crossing);
    }
    slots->show(row.slots_of(content::stock_item(row.name)));
  }
  EXPECT_GT(fitted_slots, 150);
  // Both kinds are there to be passed over, and most fitted parts are neither.
  EXPECT_GT(flat_parts, 100);
  EXPECT_GT(panel_parts, 8);
  EXPECT_LT(flat_parts + panel_parts, fitted_parts / 2);
  expect_none_deep(found);
}

}  // namespace
