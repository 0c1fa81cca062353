#pragma once

#include "engine/core/color.h"

namespace engine {

/// The sky, which glossy things also reflect.
struct Sky {
  Color zenith = rgb(0x2f74d4);
  Color horizon = rgb(0xc6e0f5);
  Color ground = rgb(0x55524c);    ///< what reflections show below the horizon
  Color sun_glow = rgb(0x4a4430);  ///< added round the sun
  double sun_size = 3;             ///< degrees across; 0 hides it
  bool moon = false;               ///< a moon shows in the sun's place
  double stars = 0;                ///< 0..1
  double clouds = 0.42;            ///< 0 clear, 1 overcast
  Color cloud_light = rgb(0xffffff);
  Color cloud_shade = rgb(0xbccbe0);
  double rotation = 0;  ///< degrees that clouds and stars are turned by

  bool operator==(const Sky&) const = default;
};

/// Linear, by distance ahead of the camera. The sky melts into it at the horizon.
struct Fog {
  bool on = false;
  Color color = rgb(0xc6e0f5);
  double start = 150, end = 2500;
};

/// The light and air of the whole scene. The defaults are a fine day.
struct Environment {
  Sky sky;
  Fog fog;
  Vec3 to_sun{0.5, 0.72, -0.48};  ///< need not be of unit length
  Color sunlight = rgb(0x8a7e66);
  Color ambient = rgb(0x9ca5b6);  ///< from above; faces that look down get less, and warmer
  double reflection = 1;          ///< strength of what glossy things reflect
  double night = 0;               ///< 0..1: how far windows and night lamps are lit
  double wetness = 0;             ///< 0..1: how far rain has darkened what lies open to it, and made it shine
  double snow = 0;                ///< 0..1: how far snow covers what faces up in the open
};

/// Change it freely; a scene load puts the defaults back.
Environment& environment();

/// A clear night with a moon, and a low golden sun: starting points for presets.
Environment night_environment();
Environment sunset_environment();

}  // namespace engine
