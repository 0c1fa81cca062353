#pragma once

#include "content/kit/model.h"
#include "game/player/bikes/bike.h"
#include "game/player/bikes/rider.h"

namespace content {

inline constexpr double kBikeWheelRadius = 0.6;
inline constexpr Vec3 kFrontHub{0, kBikeWheelRadius, 2.7};

/// A bike while it is built. Its looks are drawn on `body`, whose origin is the back wheel's footprint.
struct BikeBuild {
  Object& root;
  Object& body;
  game::BikeControl& rules;
  Color color;

  /// A material of its own that the colour picker reaches.
  Finish paint_of(game::BikeControl::Paint part, Color first) const;
};

/// Where a rider sits and holds on; of a pair, the right-hand one. Each is a local point of its object.
struct Saddle {
  Object& carrier;
  Vec3 seat;
  double lean;  ///< degrees forward
  Object& handlebar;
  Vec3 grip;
  std::array<Object*, 2> pegs;  ///< left, right
};

/// Two foot rests that do not move.
std::array<Object*, 2> add_pegs(Object& carrier, Vec3 right_hand);

// These give a bike its looks, its sounds and its own figures.
Saddle dress_motorbike(BikeBuild& bike, bool faired);
Saddle dress_bicycle(BikeBuild& bike);
Saddle dress_horse(BikeBuild& bike);

game::BikeAnimation& add_bike_rider(BikeBuild& bike, const Saddle& saddle);

/// The group of things that a rider may wear on the head.
inline constexpr std::string_view kHelmetGroup = "Helmet";
inline constexpr const char* kHelmetLabels[] = {"کاسکت قرمز", "کاسکت مشکی", "کلاه سبک"};

}  // namespace content
