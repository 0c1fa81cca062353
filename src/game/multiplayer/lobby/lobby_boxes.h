#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "game/game.h"

// The two kinds of box that the lobby and the room show. Both have a red title.
namespace game {

inline constexpr int kHelpBox = 658;
/// The boxes that tell why a group has ended: the host left, or the connection failed.
inline constexpr int kNotConnectedBox = 95, kGroupEndedBox = 97;

enum class Lasts { kThisScene, kAcrossScenes };

void show_warning(std::string_view title, std::string_view text, int id, Lasts lasts = Lasts::kAcrossScenes);
/// With `urges_yes` the yes button trembles.
void ask_in_lobby(Object& owner, std::string_view title, std::string_view text, int id, std::string_view yes,
                  std::string_view no, bool urges_yes);
/// The checklist for a group that is not found. `searching` words it for those who search, otherwise for the host.
void show_connection_help(Object& owner, bool searching);
/// Opens the tutorial video if the message is a yes to that checklist.
void answer_connection_help(const Message& message);
/// Whether one of the boxes about a group's end is up.
bool group_end_is_told();

}  // namespace game
