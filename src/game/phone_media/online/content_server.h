#pragma once

#include "engine/media/http.h"
#include "game/game.h"

namespace game {

/// Names what the game serves to itself while the settings name no content server. `make` runs at the first need.
void provide_sample_content(std::function<LoopbackServer::Files()> make);

/// The web address of a path on the content server: "/Vuzivavevuru/Music/2.mp3".
std::string content_address(std::string_view path);
/// Of a track of the missions: "2.mp3".
std::string level_music_address(std::string_view file);

}  // namespace game
