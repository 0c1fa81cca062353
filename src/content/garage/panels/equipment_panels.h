#pragma once

namespace content {

/// The garage's panels for the doors, the stance, the sounds, the exhaust's place, the driving aids and the top speed.
void register_equipment_panels();

}  // namespace content
