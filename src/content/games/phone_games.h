#pragma once

namespace content {

class Phone;

/// The two board games, and the three group games that can be played alone. A shared ride has none of them.
void install_games(Phone& phone);

}  // namespace content
