#pragma once

#include "content/accessories/families/pieces.h"

// Lines of small lamps and of neon. Any two designs below 100 differ in their lenses or their layout, not only in
// colour.
namespace content {

inline constexpr std::uint32_t kAmberLight = 0xffa81e, kWhiteLight = 0xeaf4ff, kRedLight = 0xff2630,
                               kBlueLight = 0x3580ff, kGreenLight = 0x2fe864;

/// A line that carries lamps.
struct Rail {
  Path path;
  Vec3 outward = kForward;  ///< roughly where they shine

  /// At a share of its length, with z shining and x along the rail.
  Pose at(double share) const;
  /// How long it is.
  double span() const;
};

/// The colour of a design's `place`-th lamp, counted from the middle.
Color lamp_color(int design, int place);

/// A haze round a lamp at the origin that faces +z. It shows at night only.
Model night_glow(double radius, Tint light);
/// A cheap lamp with a design's lens, facing +z.
Model marker_lamp(int design, double size, Tint light);

/// One lamp of a design's layout.
struct LampPlace {
  double share;  ///< of the rail
  double size;   ///< times the usual one
  double rise;   ///< in lamp sizes
  int place;     ///< counted from the middle
};
/// For a rail that has room for that many lamps side by side.
std::vector<LampPlace> lamp_layout(int design, double room);

/// A design's lamps along a rail.
Model lamps_along(const Rail& rail, int design, double size);

inline constexpr int kNeonFigures = 7;
/// A lit line that runs along a rail: straight, doubled, waving, in zigzags, battlements, dashes or arrows.
Shape neon_along(const Rail& rail, int figure, double height);
/// The same in one colour, with its haze.
Model lit_neon(const Rail& rail, int figure, double height, Tint light);

}  // namespace content
