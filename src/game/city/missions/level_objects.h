#pragma once

namespace game {

/// The entries of `ManagePlayercontroler::Level_objs` that missions use.
enum LevelObject {
  kShowroomCar,
  kPoliceCar,
  kStolenCar,
  kPlayersCar,
  kVillageCar,
  kBrokenCar,
  kCaveHelicopter,
  kAirShow,
  kEmergencyLanding,
  kFireEngine,
  kCargo,
  kFallenRocks,
  kTownshipCar,
  kAmbulance,
  kOldAirplane,
  kLoudspeaker,
  kBalloonTargets,
  kStuntAirplane,
  kSatelliteLaunch,
  kFirstAward,
  kSecondAward,
  kThirdAward = 22,
  kLastAward,
};

}  // namespace game
