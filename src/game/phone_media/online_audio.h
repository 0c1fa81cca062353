#pragma once

#include <string>

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class AudioSource;
}

namespace game {

/// A sound that comes from the content server.
class Play_Audio_Online final : public Component {
 public:
  /// Gives up a download that is under way; what already plays goes on until the new clip is there.
  void Play_Audio_With_Link(std::string_view Url, bool Loop, double volome);
  AudioSource& Get_Audio_S() const;

 private:
  Routine LoadAndPlayAudio(std::string url, bool loop, double volume);
};

}  // namespace game
