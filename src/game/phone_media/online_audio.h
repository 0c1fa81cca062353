#pragma once

#include <string>

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// A sound that comes from the content server.
class Play_Audio_Online final : public Component {
 public:
  std::string address;
  bool loop = false;
  double volume = 1;

  void Play_Audio_With_Link(std::string_view Url, bool Loop, double volome) {
    address = Url;
    loop = Loop;
    volume = volome;
  }
};

}  // namespace game
