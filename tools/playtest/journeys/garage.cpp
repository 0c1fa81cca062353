/*
 * Brings the player from the start scene into the garage, accepting the terms if they are asked
 * for.
 */
#include "playtest/journeys/garage.h"

#include "engine/scene/scenes.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "playtest/vocabulary.h"

namespace playtest {

void go_to_garage(Driver& player) {
  player.start();
  if (scene_index() == kGarageScene) return;
  if (player.reachable("@AcceptTerms")) player.tap("@AcceptTerms");
  player.until(10, "the garage", Tools_projects::IS_MENU_SCENE);
  // The menu needs its own start delay after the scene has loaded; 0.2 seconds are added as a
  // margin.
  player.wait(SaveRuntTime::Number_latency_Start_Customize + 0.2);
}

void add_garage_journey(Vocabulary& words) {
  words.lines["garage"] = [](Driver& player, Words&) { go_to_garage(player); };
}

}  // namespace playtest
