#include <ranges>
#include <set>

#include "content/accessories/accessory_list.h"
#include "engine/core/random.h"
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

/// What the garage can fit, on the car that carries the selectors, against the car and what it carries as it comes: a
/// few slots of each selector at once, drawn at random where it has more, each slot seen against the car alone.
TEST_F(PartCrossings, DISABLED_NoGarageItemShowsThroughTheCar) {
  constexpr int kSlotsAtOnce = 4;
  take_the_wheel();
  Object& own = car->object();
  Random random(45);
  int fitted_slots = 0;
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
    slots->show(all);
    std::vector<std::string> fitted;
    for (const int slot : all) {
      for (const Ref<Object>& object : slots->objects(slot)) {
        if (object) fitted.push_back(crossings::path_below(*object, own));
      }
    }
    const auto is_fitted = [&](const crossings::Part& part) {
      return std::ranges::any_of(fitted, [&](const std::string& path) {
        return part.name == path || part.name.starts_with(path + "/") || part.name.starts_with(path + " #");
      });
    };
    fitted_slots += static_cast<int>(all.size());
    found[std::string(row.name)] = crossings::seen_crossings(
        crossings::drawn_model(own),
        {.pairs = [&](const auto& guest, const auto& host) { return is_fitted(guest) != is_fitted(host); }});
    slots->show(row.slots_of(content::stock_item(row.name)));
  }
  EXPECT_GT(fitted_slots, 150);
  expect_none_deep(found);
}

}  // namespace
