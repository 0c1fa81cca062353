#pragma once

#include "content/vehicles/models/car_model.h"

// The player's own car, as its accessories see it. Its body forms are children of "Body": "Saloon rear" (rear wings,
// back doors, back seat and trunk), "Saloon roof" and "Rear glass" are shown; "Roll hoop", "Pickup body",
// "Pickup glass" and "Pickup canopy" are hidden.
namespace content {

/// The parts that move, and carry what is fitted to them along.
enum class CarPart { kBody, kHood, kTrunk, kFrontLeftDoor, kFrontRightDoor, kBackLeftDoor, kBackRightDoor };

/// Where things are fitted. Each lies on the surface; of a pair it is the right-hand one.
enum class Anchor {
  kRoof,
  kRoofFront,  ///< the top edge of the windscreen
  kRoofRear,
  kRoofSide,
  kHood,
  kHoodFront,
  kCowl,  ///< the foot of the windscreen
  kWindscreen,
  kRearWindow,
  kGrille,
  kHeadlamp,
  kFogLamp,
  kFrontBumper,
  kRearBumper,
  kTailLamp,
  kTailPanel,  ///< between the tail lamps
  kTrunk,
  kTrunkEdge,
  kFrontPillar,
  kMiddlePillar,
  kRearPillar,
  kFrontDoor,
  kBackDoor,
  kFrontWindow,
  kBackWindow,
  kMirror,
  kFrontWing,  ///< on top, above the wheel
  kFrontArch,  ///< its highest point
  kRearArch,
  kSill,
  kHitch,
  kExhaust,
  kDashboard,
  kCentreScreen,  ///< leans back by 10°
  kSteeringWheel,
  kInsideMirror,
  kCeiling,
  kParcelShelf,
  kTrunkFloor,
};

/// In car space.
Vec3 anchor(Anchor place);

/// A child of that part whose axes are car space for as long as the part is shut.
Object& mount_on(Object& car, CarPart part);

/// The closed outer surface in car space, glass included, to cut stickers, films and lamps from (see cutting.h).
const Shape& saloon_skin();
/// The same, of one part only. That of the body has no glass.
const Shape& saloon_skin(CarPart part);

enum class CarWindow { kWindscreen, kRear, kFrontRight, kBackRight };
const Shape& saloon_window(CarWindow window);

/// The dashboard's padded top in car space, to lay covers over.
Shape saloon_dashboard();

}  // namespace content
