#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// The engine under an open hood. While enabled it cranks, idles and revs now and then, shaking on its mounts. In the
/// city the car's own engine is heard instead of the source beside it.
class Engine_Main_Maniger final : public Component {
 public:
  AudioClipPtr Start_EnginMain_Clip, Idle_EnginMain_Clip, Gas_EnginMain_Clip;

 private:
  void on_enable() override { start(run()); }
  void on_disable() override;
  void on_frame() override;
  Routine run();
  void PlayAudio(const AudioClipPtr& clip, double pitch, bool loop);

  double shake_ = 0;  ///< degrees
};

}  // namespace game
