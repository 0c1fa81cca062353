#pragma once

#include <cmath>
#include <vector>

#include "engine/render/image.h"

namespace engine {

/// Pictures of one size in rows; with no `columns`, about as many rows as columns.
inline Image contact_sheet(const std::vector<Image>& pictures, int columns) {
  const int count = std::ssize(pictures), width = pictures[0].width, height = pictures[0].height;
  if (columns < 1) columns = static_cast<int>(std::ceil(std::sqrt(count)));
  Image sheet(width * columns, height * ((count + columns - 1) / columns), kBlack);
  for (int i = 0; i < count; ++i) sheet.paste(pictures[i], i % columns * width, i / columns * height);
  return sheet;
}

}  // namespace engine
