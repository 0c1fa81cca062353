#pragma once

#include "content/content.h"
#include "engine/render/texture.h"

// What the ground, walls and roofs are made of, close up. Each picture is nearly white, so that the colour of the
// thing that it covers shows through, and tiles without a seam; its smaller levels keep it calm far away. Each is one
// picture shared by all that show it, painted when it is first drawn.
namespace content {

/// Stones in tar, patches where the road was dug up, hair cracks and sealed ones.
TexturePtr asphalt_texture();
/// Concrete pavers in rows, each its own shade, a few cracked or stained.
TexturePtr paving_texture();
/// Blades of several greens over patchy turf, with bare specks.
TexturePtr grass_texture();
/// Clods, pebbles and dry cracks.
TexturePtr dirt_texture();
/// Wind ripples.
TexturePtr sand_texture();
/// Soft hollows that catch blue shade.
TexturePtr snow_texture();
/// Rows of clay tiles, each lapping the one below.
TexturePtr roof_tiles_texture();
/// Square glazed tiles in grout, each fired a little differently, with a sheen.
TexturePtr glazed_tiles_texture();

}  // namespace content
