#include <fmt/format.h>

#include <ranges>
#include <set>

#include "content/accessories/accessory_list.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "game/accessories/accessory_slots.h"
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
  /// The seen crossings of each kind that `chosen` takes, by the template's path.
  std::map<std::string, std::vector<crossings::Crossing>> sweep(
      const std::function<bool(const Object&)>& chosen,
      std::function<bool(const crossings::Part&, const crossings::Part&)> pairs = {}) {
    take_the_wheel();
    car->object().set_position({-200, content::kCarOriginHeight, 0});
    std::map<std::string, std::vector<crossings::Crossing>> found;
    for (const std::string& path : template_paths() | std::views::filter(is_vehicle_template)) {
      Object& vehicle = instantiate(path, {{0, 4, 300}});
      if (vehicle.get_in_children<game::BoardingTrigger>() && chosen(vehicle)) {
        // At rest on the ground, where the wheels stand up in their arches.
        player.wait(1.5);
        found[path] = crossings::seen_crossings(crossings::drawn_model(vehicle), {.pairs = pairs});
      }
      vehicle.destroy();
      player.frame();
    }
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

/// A box of `size` round `center` whose faces look out, as one part of a hand-made model.
void add_box(crossings::Model& model, std::string name, Vec3 center, Vec3 size, bool see_through = false) {
  const int part = static_cast<int>(model.parts.size());
  model.parts.push_back({std::move(name)});
  const Vec3 half = size / 2.0;
  for (int axis = 0; axis < 3; ++axis) {
    for (const double side : {-1.0, 1.0}) {
      Vec3 across{}, along{}, out{};
      out[axis] = side * half[axis];
      across[(axis + 1) % 3] = half[(axis + 1) % 3];
      along[(axis + 2) % 3] = half[(axis + 2) % 3];
      const Vec3 face = center + out;
      const std::array corners{face - across - along, face + across - along, face + across + along,
                               face - across + along};
      for (const auto& [a, b, c] : {std::tuple{0, 1, 2}, std::tuple{0, 2, 3}}) {
        crossings::Triangle triangle{corners[a], corners[b], corners[c], part, see_through};
        if (dot(cross(triangle.b - triangle.a, triangle.c - triangle.a), out) < 0) std::swap(triangle.b, triangle.c);
        model.triangles.push_back(triangle);
      }
    }
  }
}

/// A closed hull of 2 × 0.9 × 4 units under a roof 0.1 thick from y = 0.4 to 0.5, and a rod of 0.1 × 1 × 0.1 that
/// stands through the roof.
struct RodCase {
  const char* what;
  double rod_middle;  ///< units above the hull's middle
  bool roof_of_glass = false;
  bool seen;
};

class HandMadeCrossings : public testing::TestWithParam<RodCase> {};

TEST_P(HandMadeCrossings, AreSeenOnlyWhereTheSunkPieceShows) {
  const RodCase& shape = GetParam();
  crossings::Model model;
  add_box(model, "Hull", {0, -0.04, 0}, {2, 0.92, 4});
  add_box(model, "Roof", {0, 0.45, 0}, {2, 0.1, 4}, shape.roof_of_glass);
  add_box(model, "Rod", {0.3, shape.rod_middle, 0.2}, {0.1, 1, 0.1});
  const auto found = crossings::seen_crossings(model);
  const bool rod_seen = std::ranges::any_of(found, [](const auto& one) { return one.guest == "Rod"; });
  EXPECT_EQ(rod_seen, shape.seen) << crossings::describe(found);
}

INSTANTIATE_TEST_SUITE_P(Rods, HandMadeCrossings,
                         testing::Values(RodCase{"its foot sunk into a closed roof", 0.95, false, false},
                                         RodCase{"its top through an opaque roof from a closed hull", -0.1, false,
                                                 true},
                                         RodCase{"its foot in a glass roof", 0.95, true, true},
                                         RodCase{"its foot through the roof, into the hull below", 0.75, false, false},
                                         RodCase{"its foot through a glass roof, into the hull", 0.75, true, true}),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           std::ranges::replace_if(
                               name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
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
  const auto found =
      sweep(is_car, [](const auto& guest, const auto& host) { return !(is_body_panel(guest) && is_body_panel(host)); });
  EXPECT_GE(found.size(), 40u);
  expect_none_deep(found);
}

/// Aircraft, bikes, horses and the rest.
TEST_F(PartCrossings, DISABLED_NoOtherVehicleShowsOnePartThroughAnother) {
  const auto found = sweep([](const Object& vehicle) { return !is_car(vehicle); });
  EXPECT_GE(found.size(), 25u);
  expect_none_deep(found);
}

/// The nearest that a point comes to a triangle, in units.
double distance_to(const crossings::Triangle& triangle, Vec3 point) {
  const Vec3 a = triangle.a, b = triangle.b, c = triangle.c;
  const Vec3 ab = b - a, ac = c - a, ap = point - a;
  const double d1 = dot(ab, ap), d2 = dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return length(ap);
  const Vec3 bp = point - b;
  const double d3 = dot(ab, bp), d4 = dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return length(bp);
  const Vec3 cp = point - c;
  const double d5 = dot(ab, cp), d6 = dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return length(cp);
  const double vc = d1 * d4 - d3 * d2, vb = d5 * d2 - d1 * d6, va = d3 * d6 - d5 * d4;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return length(ap - ab * (d1 / (d1 - d3)));
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return length(ap - ac * (d2 / (d2 - d6)));
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return length(bp - (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))));
  const double whole = va + vb + vc;
  return length(ap - ab * (vb / whole) - ac * (vc / whole));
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
  // Slots that show through the car, each with what is seen, until they are mended. One that no longer does fails the
  // test, so that it leaves this list.
  static const std::map<std::string, std::string, std::less<>> kStillToMend = {
      {"McQueen 3", "the rabbit's snout, half set into the nose above the grille, through the nose"}};
  std::set<std::string, std::less<>> still_seen, drawn;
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
    for (const int slot : all) drawn.insert(fmt::format("{} {}", row.name, slot));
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
      const std::string item = fmt::format("{} {}", row.name, slot_of[is_fitted[guest] ? guest : host]);
      if (const auto known = kStillToMend.find(item); known != kStillToMend.end()) {
        if (crossing.depth > kDeepest) still_seen.insert(known->first);
        continue;
      }
      found[item].push_back(crossing);
    }
    slots->show(row.slots_of(content::stock_item(row.name)));
  }
  for (const auto& [item, fault] : kStillToMend) {
    EXPECT_TRUE(!drawn.contains(item) || still_seen.contains(item)) << item << " no longer shows " << fault;
  }
  EXPECT_GT(fitted_slots, 150);
  // Both kinds are there to be passed over, and most fitted parts are neither.
  EXPECT_GT(flat_parts, 100);
  EXPECT_GT(panel_parts, 8);
  EXPECT_LT(flat_parts + panel_parts, fitted_parts / 2);
  expect_none_deep(found);
}

}  // namespace
