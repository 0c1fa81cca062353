#pragma once

#include "content/content.h"
#include "game/group_games/manager.h"

// Where the three games with cars are played. Each is hidden, and is built when it is first shown.
namespace content {

using Arena = MultiPlayer_maniger_City::Arena;

/// A round stage between the stands of the wrestling ground.
Arena add_wrestling_ring();
/// A road in the sky over the fields behind it.
Arena add_challenge_course();
/// The checkpoints and the finish of the race track.
Arena add_race_gates();

void register_spinners();

}  // namespace content
