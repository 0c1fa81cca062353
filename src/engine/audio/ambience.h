#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource;

/// The background of a place, heard alike everywhere: loops of different lengths laid over each other, each straying a
/// little in pitch and swelling and fading at random so that their sum never comes round again, and one-off sounds at
/// random moments, each from a place of its own round the listener. Each loop sounds twice, from the listener's left
/// and right and at different points of its clip, so that the two ears hear a wide scene rather than one voice in the
/// middle.
class Ambience final : public Component {
 public:
  struct Layer {
    AudioClipPtr clip;
    double volume = 1;     ///< 0..1
    double stray = 0.015;  ///< the farthest that its pitch wanders from 1
    double swell = 0;      ///< the farthest that its volume falls below `volume`, as a share
  };
  struct Happening {
    std::vector<AudioClipPtr> clips;  ///< one of them at random each time
    double volume = 1;                ///< the loudest, at `near`; each time somewhat less at random
    double every = 10;                ///< seconds between two, on average
    double near = 20, far = 80;       ///< units from the listener
    double height = 0;                ///< units above the listener
  };

  // Both lists are read once, in its first frame.
  std::vector<Layer> layers;
  std::vector<Happening> happenings;
  double volume = 1;       ///< on all of it
  std::uint64_t seed = 1;  ///< of its own random numbers, which leave the game's own sequence alone

  /// Begins making these loops side by side, each on a thread of its own, for a place that is about to be built: its
  /// ambience then finds them made, or waits only for what is left of them.
  static void make_ahead(const std::vector<AudioClipPtr>& loops);

 private:
  struct Strand {
    Ref<AudioSource> source;
    const Layer* layer;
    double side;  ///< −1 left, 1 right
    double pitch_goal = 1;
    double swelling = 1, swell_goal = 1;  ///< shares of the layer's volume
  };

  void on_frame() override;
  void prepare();
  void happen(const Happening& happening);
  double next_wait(const Happening& happening);

  Random random_;
  std::vector<Strand> strands_;
  std::vector<Ref<AudioSource>> voices_;  ///< for the happenings, which wait for a free one
  std::vector<double> due_;               ///< seconds until each happening comes again
  bool prepared_ = false;
};

}  // namespace engine
