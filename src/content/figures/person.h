#pragma once

#include <array>

#include "content/kit/model.h"

namespace content {

inline constexpr double kPersonHeight = 1.5;  ///< before scaling
inline constexpr double kHipHeight = 0.78;

struct Outfit {
  Tint jacket = 0xd9482f;
  Tint shirt = 0xf4f1ea;
  Tint trousers = 0x2f4a78;
  Tint shoes = 0xf2f2f2;
  Tint skin = 0xe0aa80;
  Tint hair = 0x2a1d16;
};

/// The joints of a figure. Each turns about its own origin, and the limbs hang straight down.
struct Person {
  /// "Shoulder L", "Elbow L", "Hand L", or "Thigh R", "Knee R", "Foot R".
  struct Limb {
    Object *root, *middle, *tip;
  };

  Object *hips, *chest, *head;     ///< "Hips", "Chest", "Head"
  std::array<Limb, 2> arms, legs;  ///< left, then right
  MaterialPtr jacket;              ///< its own
};

/// The middle of the skull, from the "Head" joint, and its size: what hats and glasses are fitted to.
inline constexpr Vec3 kSkull{0, 0.135, 0.005}, kSkullSize{0.215, 0.25, 0.235};

/// A dressed figure that stands on its parent's origin and faces +z.
Person add_person(Object& parent, const Outfit& outfit = {});

}  // namespace content
