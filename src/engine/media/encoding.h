#pragma once

#include <functional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/image.h"

// Makers of files in memory, from sound in one channel. They are slow, and throw `MediaError`.
namespace engine {

std::string encode_mp3(const Samples& sound);

/// A film as long as its sound. Every picture has the same size, with even sides.
std::string encode_mp4(const std::function<Image(double time)>& picture_at, int frame_rate, const Samples& sound);

std::string encode_png(const Image& picture);

}  // namespace engine
