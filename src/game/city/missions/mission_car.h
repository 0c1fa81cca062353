#pragma once

#include "engine/core/math.h"
#include "game/game.h"

// What missions do to the car that the player drives. Without one, nothing happens.
namespace game {

void Set_Freeze_Active_Car(bool statuse);
/// Stands it there, at rest.
void Set_Pos_And_RotEuler_Active_Car(Vec3 pos, double yaw);
void Set_Ertefah(double Front, double Rear);
/// 0 is the view from behind.
void Set_CameraCar(int Number_Camer);
/// The hazard lights.
void Set_Rahnama(bool Statuse);
void Set_Gaz_Active_Car(bool statuse);
/// The sliding throttle.
void Set_Gaz_Keshoi(bool statuse);

// These three also take the choice away from the player.
void Set_Behvior_Race(int type_b);
void Set_Dif_Active_Car(int adaddif);
void Set_Taliq_Active_Car(int adadtaliq);

}  // namespace game
