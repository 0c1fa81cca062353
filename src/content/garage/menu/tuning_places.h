#pragma once

namespace content {

/// The groups of the customise menu, in its order.
enum class TuningCategory {
  kPaint,
  kWheels,
  kFront,
  kRear,
  kSides,
  kRoof,
  kFrontLamps,
  kOtherLamps,  ///< at the rear, on the doors and on the roof
  kWindows,     ///< and curtains
  kCabin,
  kStickers,  ///< and plates, pictures, badges and flags
  kKits,      ///< whole-car kits, body forms, tools, weapons and trailers
  kEngine,    ///< and sounds and driving aids
};

/// Where the garage's camera goes for a panel.
enum class CarView {
  kWhole,
  kFront,
  kHood,
  kWindscreen,
  kRoof,
  kSide,
  kWheel,
  kRear,
  kRearWindow,
  kWide,     ///< for wings, buckets and tall loads
  kTrailer,  ///< the car and what it tows
  // From inside:
  kDashboard,
  kSteeringWheel,
  kCeiling,
};

}  // namespace content
