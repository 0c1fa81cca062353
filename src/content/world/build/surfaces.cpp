/*
 * Paints the repeating textures of roads, paving, grass, dirt, sand, snow and tiled surfaces by
 * code instead of loading pictures. Each function builds its texture on the first call, keeps it
 * in a static and hands the same shared one to later callers. A painter lays a broad base first,
 * then details over it, and grain last, so the order of the calls decides what covers what. The
 * seeds are fixed numbers, and each base has a period that has to fit the side of its tile.
 */
#include "content/world/build/surfaces.h"

#include <numbers>

#include "content/kit/painter.h"

namespace content {
namespace {

/// A round stone with a shaded foot, lit from above.
void pebble(Painter& painter, Vec2 at, double radius, Color color) {
  // The shadow goes down first and the stone covers all but a crescent of it. The highlight's
  // centre lies 0.46 of the radius from the middle and it is 0.45 wide, so it reaches 0.91 and
  // stays on the stone. Both follow the alpha of `color`: at 0.8 the shadow has 0.24.
  painter.circle(at + Vec2{0.35, 0.45} * radius, radius, kBlack.with_alpha(0.3 * color.a))
      .circle(at, radius, color)
      .circle(at - Vec2{0.3, 0.35} * radius, radius * 0.45, kWhite.with_alpha(0.25 * color.a));
}

/// A soft round stain, darkest in the middle.
void stain(Painter& painter, Vec2 at, double radius, Color color) {
  // The brush fades to the same colour without alpha, so the circle ends with no visible rim.
  painter.circle(at, radius, Brush::radial(at, radius, color, color.with_alpha(0)));
}

/// A soft pattern, reckoned on few pixels so that it can be stretched over many.
Image soft(const Brush& brush, int size) { return Painter(size, size).fill(brush).image(); }

/// Only ever drawn, so its pixels are let go once the GPU has them. It draws no text, and so is painted aside.
TexturePtr tiled(int size, std::function<void(Painter&)> paint) {
  // The texture repeats, so what is drawn right across it must meet itself at the opposite edge.
  TexturePtr texture = painted_texture(size, size, std::move(paint), {.repeat = true, .painted_aside = true});
  texture->keep_only_on_gpu();
  return texture;
}

}  // namespace

TexturePtr asphalt_texture() {
  constexpr int kSide = 512;
  static const TexturePtr texture = tiled(kSide, [](Painter& road) {
    // The mottling is reckoned on 128 by 128 pixels and stretched over 512, a sixteenth of the
    // work. Its period is the small image's side, not the road's.
    road.picture(soft(Brush::mottled(kWhite.shaded(0.84), kWhite.shaded(0.96), 25, kSide / 4, 3), kSide / 4),
                 road.whole());
    road.strew(2, 130, 5, [](Painter& painter, Vec2 at, Random& random) {
      // The point is the patch's corner, not its middle. Braces draw the width before the height.
      const Patch patch{at.x, at.y, random.real(60, 120), random.real(40, 90)};
      // Newer tar, a shade darker than the worn road, with a sealed seam round it.
      painter.rect(patch, kWhite.shaded(random.real(0.82, 0.88)).with_alpha(0.55))
          .frame(patch.shrunk(-1), 2, rgb(0x3a3a3e, 0.35));
    });
    road.strew(9, 30, 6, [](Painter& painter, Vec2 at, Random& random) {
      stain(painter, at, random.real(8, 26), rgb(0x101014, random.real(0.12, 0.3)));
    });
    road.strew(16000, 2, 7, [](Painter& painter, Vec2 at, Random& random) {
      // Drawn once and kept, because size and colour must agree: pale chips are larger and
      // stronger than dark ones. With 16000 on 512 by 512 pixels there is about one for every 16
      // pixels.
      const bool pale = random.chance(0.7);
      painter.circle(at, pale ? random.real(0.45, 1.2) : random.real(0.4, 0.8),
                     pale ? kWhite.with_alpha(random.real(0.2, 0.55)) : kBlack.with_alpha(random.real(0.15, 0.3)));
    });
    road.strew(3, 320, 8, [](Painter& painter, Vec2 at, Random& random) {
      // Half of the long cracks keep within 15 degrees of one axis and the rest within 15 of the
      // other; the short ones below take any direction.
      painter.crack(at, random.chance(0.5) ? random.real(-15, 15) : random.real(75, 105), random.real(140, 300),
                    random.real(1.6, 2.4), rgb(0x38383c, 0.55), random);
    });
    road.strew(14, 60, 9, [](Painter& painter, Vec2 at, Random& random) {
      painter.crack(at, random.real(0, 360), random.real(15, 50), random.real(0.7, 1.1), rgb(0x242428, 0.3), random);
    });
    road.grain(0.07, 3);
  });
  return texture;
}

TexturePtr paving_texture() {
  static const TexturePtr texture = tiled(256, [](Painter& pavement) {
    // Bricks of 32 by 16 fit 256 exactly, 8 across and 16 down, so the joints carry on over the
    // edge.
    pavement.fill(Brush::bricks(0xf4f2ee, 0xbcb4a8, {32, 16}, 1.6));
    pavement.strew(10, 40, 12, [](Painter& painter, Vec2 at, Random& random) {
      painter.crack(at, random.real(0, 360), random.real(8, 24), 0.8, rgb(0x403830, 0.5), random);
    });
    pavement.strew(12, 20, 13, [](Painter& painter, Vec2 at, Random& random) {
      stain(painter, at, random.real(5, 16), rgb(0x383028, random.real(0.1, 0.25)));
    });
    pavement.grain(0.05, 4);
  });
  return texture;
}

TexturePtr grass_texture() {
  static const TexturePtr texture = tiled(512, [](Painter& lawn) {
    lawn.picture(soft(Brush::mottled(rgb(0xd2e2b8), rgb(0xfff6d0), 20, 128, 7), 128), lawn.whole());
    lawn.strew(60, 36, 14, [](Painter& painter, Vec2 at, Random& random) {
      stain(painter, at, random.real(12, 34), rgb(0x6a9050, random.real(0.25, 0.45)));
    });
    lawn.strew(200, 3, 15, [](Painter& painter, Vec2 at, Random& random) {
      painter.circle(at, random.real(0.8, 1.8), rgb(0xc0a07a, 0.7));
    });
    constexpr std::uint32_t kBlades[] = {0xffffff, 0x4a6a34, 0xfff0a0, 0x88aa60};
    lawn.strew(16000, 9, 16, [&](Painter& painter, Vec2 at, Random& random) {
      // `foot` is half the blade's width at its base. A blade at (100, 100) with a lean of 1, a
      // height of 6 and a half width of 0.6 has corners (99.4, 100), (101, 94) and (100.6, 100).
      const Vec2 tip = at + Vec2{random.real(-2.5, 2.5), -random.real(3, 8)}, foot{random.real(0.5, 0.8), 0};
      painter.polygon({at - foot, tip, at + foot}, rgb(random.pick(kBlades), random.real(0.35, 0.6)));
    });
    lawn.grain(0.05, 5);
  });
  return texture;
}

TexturePtr dirt_texture() {
  static const TexturePtr texture = tiled(256, [](Painter& ground) {
    ground.fill(Brush::mottled(rgb(0xdcd2c4), kWhite, 40, 256, 11));
    ground.strew(10, 60, 17, [](Painter& painter, Vec2 at, Random& random) {
      painter.crack(at, random.real(0, 360), random.real(20, 50), 0.9, rgb(0x3c2c1c, 0.45), random);
    });
    ground.strew(90, 6, 18, [](Painter& painter, Vec2 at, Random& random) {
      pebble(painter, at, random.real(1.8, 4.5), kWhite.shaded(random.real(0.78, 0.95)).with_alpha(0.8));
    });
    ground.strew(900, 2, 19, [](Painter& painter, Vec2 at, Random& random) {
      painter.circle(at, random.real(0.5, 1.3),
                     random.chance(0.5) ? kWhite.with_alpha(0.6) : rgb(0x4a3828, random.real(0.3, 0.5)));
    });
    ground.grain(0.08, 6);
  });
  return texture;
}

TexturePtr sand_texture() {
  static const TexturePtr texture = tiled(256, [](Painter& sand) {
    sand.fill(Brush::mottled(rgb(0xece4d4), kWhite, 60, 256, 21));
    // Ripples run across the wind, each a crest with a shaded lee; whole waves fit the width, so it tiles.
    for (double y = 6; y < 256; y += 16) {
      // The rows start at 6 and end at 246. With a swing of 3 and the lee 2 lower, no ripple
      // touches the top or bottom edge, where it would be cut.
      Outline crest, lee;
      for (double x = -4; x <= 260; x += 4) {
        // Three waves cross the width, so x = 0 and x = 256 give the same height: in the row at 6
        // the crest is at about 3.4 on both. The term in y shifts each row against the next.
        // Points run 4 beyond either side to keep the line's ends out of the picture.
        const double wave = std::sin(x / 256 * 2 * std::numbers::pi * 3 + y * 0.7) * 3;
        crest.push_back({x, y + wave});
        lee.push_back({x, y + wave + 2});
      }
      sand.line(lee, 1.6, rgb(0x8a7050, 0.22)).line(crest, 1.2, kWhite.with_alpha(0.5));
    }
    sand.grain(0.05, 7);
  });
  return texture;
}

TexturePtr snow_texture() {
  static const TexturePtr texture = tiled(256, [](Painter& snow) {
    snow.fill(Brush::mottled(rgb(0xeaeef4), kWhite, 50, 256, 23));
    snow.strew(24, 24, 24, [](Painter& painter, Vec2 at, Random& random) {
      stain(painter, at, random.real(8, 22), rgb(0xc4d0e4, random.real(0.15, 0.3)));
    });
    // Crystals: a fine grain of tiny shadows and of specks brighter than the snow round them, which glitter.
    snow.strew(9000, 2, 26, [](Painter& painter, Vec2 at, Random& random) {
      // One choice sets both size and colour, so glints stay small and bright and the shadows
      // faint.
      const bool glint = random.chance(0.35);
      painter.circle(at, glint ? random.real(0.4, 0.9) : random.real(0.5, 1.1),
                     glint ? kWhite.with_alpha(random.real(0.7, 1)) : rgb(0x9aa8c0, random.real(0.12, 0.3)));
    });
    snow.grain(0.06, 8);
  });
  return texture;
}

TexturePtr roof_tiles_texture() {
  static const TexturePtr texture = tiled(128, [](Painter& roof) {
    // Eight tiles of 16 fit each way. The shadow bands below cover the 3 pixels from 12 to 15,
    // then 28 to 31, and must keep this step of 16.
    roof.fill(Brush::bricks(0xf0f0f0, 0x8a8a8a, {16, 16}, 1));
    // Each tile's rounded foot throws a shadow on the row below.
    for (double y = 15; y < 128; y += 16) roof.rect({0, y - 3, 128, 3}, kBlack.with_alpha(0.22));
    roof.strew(14, 8, 25, [](Painter& painter, Vec2 at, Random& random) {
      stain(painter, at, random.real(3, 8), rgb(0x405030, random.real(0.2, 0.4)));
    });
    roof.grain(0.04, 9);
  });
  return texture;
}

TexturePtr glazed_tiles_texture() {
  constexpr int kSide = 128, kTile = 32;
  static const TexturePtr texture = tiled(kSide, [](Painter& tiles) {
    tiles.fill(rgb(0xb4b0a8));
    // Its own fixed seed gives the same glazes on every run; another draw inside the loops would
    // change all tiles after it.
    Random random(26);
    for (int row = 0; row < kSide / kTile; ++row) {
      for (int column = 0; column < kSide / kTile; ++column) {
        // The factor 1.0 makes the products doubles, as braces refuse to narrow an int that is not
        // constant. Shrinking the tile leaves the fill showing as the joint.
        const Patch tile = Patch{column * 1.0 * kTile, row * 1.0 * kTile, kTile, kTile}.shrunk(1.2);
        const Color glaze = kWhite.shaded(random.real(0.86, 1));
        tiles
            .rect(tile, Brush::linear({tile.x, tile.y}, glaze, {tile.x + kTile, tile.y + kTile}, glaze.shaded(0.9)),
                  1.5)
            .rect({tile.x + 3, tile.y + 3, tile.width * 0.5, 2}, kWhite.with_alpha(0.25));
      }
    }
    // Chips take the colour of the joints, so the glaze seems to be missing there; change both
    // together.
    tiles.strew(6, 3, 27, [](Painter& painter, Vec2 at, Random& random) {
      painter.circle(at, random.real(1, 2.5), rgb(0xb4b0a8, 0.9));
    });
    tiles.grain(0.03, 10);
  });
  return texture;
}

}  // namespace content
