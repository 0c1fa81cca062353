#pragma once

#include "content/content.h"
#include "engine/core/color.h"

/// The one look of every screen. Lengths are canvas units.
namespace content::theme {

inline constexpr Color kAccent = rgb(0xffb020);
inline constexpr Color kOnAccent = rgb(0x221703);
inline constexpr Color kPanel = rgb(0x121722, 0.9);
inline constexpr Color kHud = rgb(0x121722, 0.62);     ///< controls straight over the world
inline constexpr Color kRaised = rgb(0x2c3548, 0.96);  ///< buttons
inline constexpr Color kSunken = rgb(0x05070c, 0.5);   ///< fields and tracks
inline constexpr Color kOutline = rgb(0xffffff, 0.12);
inline constexpr Color kVeil = rgb(0x05070c, 0.6);  ///< behind a dialog
inline constexpr Color kText = rgb(0xf4f6fa);
inline constexpr Color kMutedText = rgb(0xa5b0c4);
inline constexpr Color kGood = rgb(0x27a567);
inline constexpr Color kDanger = rgb(0xdc4548);

inline constexpr double kTitleSize = 30, kTextSize = 23, kNoteSize = 18;
inline constexpr double kControlHeight = 60;
inline constexpr double kRoundSize = 76;
inline constexpr double kGap = 12;
inline constexpr double kMargin = 20;  ///< from the screen's edge, and inside a panel
inline constexpr double kPanelRadius = 24, kControlRadius = 16;

/// Canvas orders, from the bottom up.
inline constexpr int kTouchOrder = -10, kHudOrder = 0, kMenuOrder = 10, kDialogOrder = 20, kMessageOrder = 30,
                     kLoadingOrder = 40;

}  // namespace content::theme
