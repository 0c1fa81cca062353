#pragma once

#include "engine/core/math.h"

namespace engine {

class Object;

/// Bends a limb so that `tip` (a hand or a foot) reaches `goal`, or points at it when it is too far. The tip's parent
/// is the middle joint, which bends toward `hint`, and that one's parent is the limb's root. Call it in `after_frame`.
void reach(Object& tip, Vec3 goal, Vec3 hint);

}  // namespace engine
