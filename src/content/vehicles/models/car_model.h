#pragma once

#include <string>
#include <vector>

#include "content/kit/model.h"

// Every car is described in car space: x right, z forward, and the origin `kCarOriginHeight` above the road. The driver
// sits on the left.
namespace content {

inline constexpr double kCarOriginHeight = 1.4;

enum class CarKind { kSaloon, kHatchback, kCoupe, kTaxi, kPolice, kAmbulance, kFireEngine, kPickup, kLorry, kBus };
inline constexpr int kCarKindCount = 10;

/// What the rules need to know of a car's shape. Of things that come in pairs, it gives the right-hand one.
struct CarLayout {
  /// A solid box for a collider.
  struct Block {
    std::string name;
    Vec3 center, size;
  };

  Bounds bounds;
  double wheel_radius = 0, wheel_width = 0;
  Vec3 front_wheel, rear_wheel;  ///< centres, standing on the road
  std::vector<Block> blocks;     ///< "Hull", "Cabin" and, on some, "Load" and a "Fitting" or more
  Vec3 driver_eye, driver_seat;
  Vec3 headlamp, fog_lamp, front_indicator;
  Vec3 tail_lamp, reverse_lamp, rear_indicator;
  Vec3 exhaust;  ///< the one stock pipe's mouth
  Vec3 hitch;
  Vec3 roof;  ///< the middle of the cab's top
};

/// One car's looks, as `add_car_model` made them. Its materials are its own.
struct CarModel {
  Object& body;                 ///< "Body": all but the wheels, so it may lean
  std::vector<Object*> wheels;  ///< "Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"
  MaterialPtr paint;
  MaterialPtr glass;
};

const CarLayout& car_layout(CarKind kind);
/// The colour that cars of that kind usually come in.
Color usual_color(CarKind kind);

/// Builds a car under `root`. Below "Body", each of these is an object of its own, hinged at its origin:
/// - "Shell", "Interior", "Steering wheel", "Front bumper", "Rear bumper", "Front plate", "Rear plate", "Exhaust";
/// - "Hood", "Trunk" (where the kind has them) and "Engine" (hidden);
/// - "Front Left", "Front Right", "Back Left", "Back Right": the doors, each with "Front Left Glass" and so on, and the
///   front ones with "Left mirror" or "Right mirror";
/// - "Left wiper", "Right wiper", "Left needle" and "Right needle", which sweep about their own z;
/// - "Headlamps" and "Tail lamps", and the hidden lit faces "Low beam glow", "High beam glow", "Fog glow", "Tail glow",
///   "Brake glow", "Reverse glow", "Left indicator glow" and "Right indicator glow", each with a material of its own.
/// The saloon also has its body forms: see saloon.h.
CarModel add_car_model(Object& root, CarKind kind, Color color);

/// The whole car, wheels included, in about 700 triangles and one draw, standing on y = 0: for traffic, car parks and
/// far views; from 150 units on, boxes stand in for it. Its lamps shine at night.
const Model& simple_car_model(CarKind kind, Color color);

/// Units from the camera within which round parts are drawn smooth: the garage's close looks and the cabin; and
/// within which they keep a fair number of sides, as behind the car.
inline constexpr double kSmoothWithin = 12, kRoundWithin = 40;

/// A wheel's tyre and its rim, centred on the origin with the outer face towards +x. The rim's three materials are its
/// spokes, its lip and its cap.
Model tyre_model(double radius, double width);
Model rim_model(double radius, double width);

}  // namespace content
