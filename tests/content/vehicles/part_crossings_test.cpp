#include <ranges>

#include "engine/scene/templates.h"
#include "game/player/boarding/boarding_trigger.h"
#include "game/vehicle/car.h"
#include "support/driving_test.h"
#include "support/part_crossings.h"
#include "support/vehicle_kinds.h"

namespace {

using namespace engine;

/// Deeper than this, a part that shows through another is a fault, in units.
constexpr double kDeepest = 0.05;

/// Every template that a player can board, each built away from the own car, as its builder leaves it.
class PartCrossings : public DrivingTest {
 protected:
  /// The seen crossings of each kind that `chosen` takes, by the template's path.
  std::map<std::string, std::vector<crossings::Crossing>> sweep(const std::function<bool(const Object&)>& chosen) {
    take_the_wheel();
    car->object().set_position({-200, content::kCarOriginHeight, 0});
    std::map<std::string, std::vector<crossings::Crossing>> found;
    for (const std::string& path : template_paths() | std::views::filter(is_vehicle_template)) {
      Object& vehicle = instantiate(path, {{0, 50, 300}});
      if (vehicle.get_in_children<game::BoardingTrigger>() && chosen(vehicle)) {
        player.frame();
        found[path] = crossings::seen_crossings(crossings::drawn_model(vehicle));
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

bool is_car(const Object& vehicle) { return vehicle.get<game::Car>() != nullptr; }

TEST_F(PartCrossings, DISABLED_NoCarShowsOnePartThroughAnother) {
  const auto found = sweep(is_car);
  EXPECT_GE(found.size(), 40u);
  expect_none_deep(found);
}

/// Aircraft, bikes, horses and the rest.
TEST_F(PartCrossings, DISABLED_NoOtherVehicleShowsOnePartThroughAnother) {
  const auto found = sweep([](const Object& vehicle) { return !is_car(vehicle); });
  EXPECT_GE(found.size(), 25u);
  expect_none_deep(found);
}

}  // namespace
