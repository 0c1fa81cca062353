#pragma once

#include "content/kit/finishes.h"

// All houses share two textures, so that a cell full of them is two draws.
namespace content {

enum class Facade { kYellowBrick, kPlaster, kStone, kRedBrick, kGlass, kAdobe, kSheetMetal, kBlind };
inline constexpr int kFacadeCount = 8;
/// Each facade is this many windows wide, side by side, and repeats upwards after this many storeys.
inline constexpr int kFacadeBays = 4, kFacadeStoreys = 4;

const MaterialPtr& facade_material();

/// The ground floors: shops first, then the doors of homes.
inline constexpr int kShopCount = 20, kDoorwayCount = 5;
const MaterialPtr& shopfront_material();
/// The top left and bottom right of one of them in its texture.
std::pair<Vec2, Vec2> shopfront_uv(int number);

// Repeating patterns for `Shape::uv_tiled`, which take the shape's colour.
const MaterialPtr& brickwork();
const MaterialPtr& tilework();
const MaterialPtr& corrugation();

}  // namespace content
