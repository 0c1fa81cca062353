#pragma once

#include "content/kit/synth.h"

namespace content {

/// A loop of dance music, written as a tune over one bass note for each bar of four beats.
struct Track {
  enum class Beat { kSixEight, kRock, kCalm };

  std::string_view file;  ///< on the content server
  double tempo;           ///< beats a minute
  Beat beat;
  synth::Instrument lead;
  std::string_view tune;
  std::string_view roots;
};

/// The eight of the missions.
const std::vector<Track>& level_tracks();

/// It plays the tune twice, the second time with an echo an octave up. Safe on any thread.
synth::Sound arranged(const Track& track);

}  // namespace content
