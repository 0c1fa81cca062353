#pragma once

#include <cstdint>
#include <string>

#include "game/game.h"

namespace game {

enum class TypeWhaTher : std::int32_t { Solar, Rain, Snow };

/// The game's memory for one run. No scene load resets it and none of it is stored.
namespace SaveRuntTime {

inline bool MultiPlayer_Is = false;

// The room's options.
inline bool Is_Show_Nameplayer_Multiplayer = false;
inline bool Is_Change_Dress_Multiplayer = true;
inline bool Is_Begine_MainCar_Multiplayer = false;
inline std::int16_t Statuse_Latency_LoadThings = 0;  ///< the main car comes: 0 at once, 1 late, 2 never
inline bool Is_Traffic_Active = false;
inline bool Is_Level_Run = false;
inline bool Is_Playonline_Sound_In_level = true;
inline bool Status_Keshoi = false;  ///< the sliding throttle is on
inline int Behvior_Number = 0;      ///< the driving preset

// The ride's options.
inline bool IsChangeMatrialandColorInRainandSnow = false;
inline bool IsChangeReflictionToNight = false;
inline bool IsNight = false;
inline bool IsOnLightNight = false;
inline int Adadskybox_RunTime = 0;  ///< the sky preset
inline TypeWhaTher _TypeWhaTher = TypeWhaTher::Solar;

/// Seconds before a customisation, or a light, applies its saved value.
inline constexpr double Number_latency_Start_Customize = 1.0;
inline constexpr double lights_Number_latency_Start = 0.3;

}  // namespace SaveRuntTime
}  // namespace game
