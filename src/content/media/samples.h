#pragma once

namespace content {

/// Gives the game the music, the films and the texts that it serves to itself when it has no content server.
void register_sample_content();

}  // namespace content
