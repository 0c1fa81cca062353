#pragma once

#include <cstdint>
#include <string_view>

#include "game/game.h"

namespace game {

inline constexpr int kWorldLayer = 0;    ///< ground, buildings and whatever else blocks a view
inline constexpr int kPassedLayer = 2;   ///< passed by the casts of cameras, shadows and sensors
inline constexpr int kVehicleLayer = 9;  ///< every vehicle and its parts
inline constexpr int kWalkerLayer = 10;
inline constexpr int kPropLayer = 11;  ///< loose things that can be kicked or pushed
inline constexpr int kToolLayer = 12;  ///< the blades of work tools, which pass through the world

inline constexpr int kOtherWalkerLayer = 13;  ///< other players' walkers, which vehicles pass through
inline constexpr std::uint32_t kEveryLayer = ~0u;
constexpr std::uint32_t mask_of(auto... layers) { return ((1u << layers) | ...); }

inline constexpr std::string_view kPlayerTag = "Player";  ///< the player's own bodies and their solid colliders
inline constexpr std::string_view kOtherPlayerTag = "obj_not_me_multimode";
inline constexpr std::string_view kMainCameraTag = "MainCamera";
inline constexpr std::string_view kLandTag = "Land";
inline constexpr std::string_view kTuningHubTag = "Spors";

}  // namespace game
