#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/city/traffic/traffic_car.h"

namespace game {

/// Keeps the roads round the player filled with cars, which come and go only where nobody sees it.
class TrafficSystem final : public Component {
 public:
  static constexpr double kSight = 560;  ///< units; no car is drawn beyond

  const RoadGraph* roads = nullptr;
  std::function<double(Vec2)> ground_height;
  /// Each has a `TrafficCar`; one that is listed more often comes more often.
  std::vector<std::string> car_templates;
  Ref<Object> focus;

  /// Some may be empty.
  const std::vector<Ref<TrafficCar>>& cars() const { return cars_; }
  Vec3 on_road(Vec2 point) const { return {point.x, ground_height(point), point.y}; }

 private:
  /// The part of a link that lies near the focus.
  struct Stretch {
    int link;
    double from, to;  ///< from its first node
    double weight;    ///< of all the stretches up to this one
  };

  void on_start() override;
  void refresh(bool afresh);
  bool is_done(const TrafficCar& car) const;
  bool is_in_view(Vec3 point) const;
  /// However far away.
  bool is_in_line_of_sight(Vec3 point) const;
  std::vector<Stretch> stretches_nearby() const;
  void try_to_add_car(const std::vector<Stretch>& stretches, bool afresh);

  Random random_;
  std::vector<Ref<TrafficCar>> cars_;
};

}  // namespace game
