/*
 * Names positions in a list of level objects and packs a choice of them into one 64-bit mask that
 * can be built at compile time.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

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
  // Set by hand because 21 is left out; the values are indices, so inserting a name shifts those
  // after it.
  kThirdAward = 22,
  kLastAward,
};

/// Some of those entries.
class LevelObjects {
 public:
  constexpr LevelObjects() = default;
  constexpr LevelObjects(std::initializer_list<LevelObject> entries) {
    // Police car (1) and stolen car (2) set bits 1 and 2, giving 6. An entry must stay below 64.
    for (const LevelObject entry : entries) bits_ |= std::uint64_t{1} << entry;
  }

  constexpr bool contains(LevelObject entry) const { return (bits_ >> entry & 1) != 0; }
  constexpr bool empty() const { return bits_ == 0; }

 private:
  std::uint64_t bits_ = 0;
};

}  // namespace game
