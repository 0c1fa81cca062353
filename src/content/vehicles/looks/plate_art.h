#pragma once

#include "content/kit/painter.h"
#include "game/vehicle_features/plates/custom_plate.h"

namespace content {

inline constexpr int kPlateBodyCount = 4;

/// Fills `plate_pictures`.
void register_plate_pictures();

/// Where a digit lies on the composed plate, as shares of its size from the top left; `kLetterPlace` is the letter's.
inline constexpr int kLetterPlace = PlateNumber::kDigitCount;
Patch place_on_plate(int place);

/// The custom plate's face, in one picture.
Image composed_plate(const PlatePictures& pictures);

/// The face of a style, from 1, and what the garage calls it. That of the custom style is only a sample.
TexturePtr plate_face(int style);
std::string_view plate_label(int style);

}  // namespace content
