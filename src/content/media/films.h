#pragma once

#include <functional>
#include <string>

#include "content/content.h"

namespace content {

class Painter;

inline constexpr int kFilmCount = 4;

/// What makes one of the short cartoons as an MP4 file; it may run on any thread.
std::function<std::string()> cartoon(int number);

/// A scene of it under its title.
void paint_poster(Painter& poster, int number);

/// What makes the picture of the city's online billboard, as a PNG file.
std::function<std::string()> billboard_poster();

}  // namespace content
