/*
 * Fills the glyph atlas over and over to check its growth: a clear() after it was full doubles the
 * height until kHighest, and from then on only empties it. fill() supplies the load, by asking for
 * larger and larger letters.
 */
#include "engine/ui/glyph_atlas.h"

#include "support/engine_test.h"

namespace engine::ui {
namespace {

class Atlas : public EngineTest {};

/// Asks for the letters of a line at every size from 10 pixels up, until the atlas is full or the sizes run out.
int fill(GlyphAtlas& atlas, int largest) {
  const std::vector<ShapedGlyph> line = shape_line(U"Velmora سفر خوش", false, false);
  int size = 10;
  for (; size <= largest && !atlas.full(); ++size) {
    for (const ShapedGlyph& each : line) {
      const GlyphAtlas::Entry entry = atlas.entry(each.glyph, size);
      // The request that finds no room marks the atlas full, so its entry is not checked.
      if (atlas.full()) break;
      EXPECT_GE(entry.uv.min.y, 0);
      EXPECT_LE(entry.uv.max.y, 1);
    }
  }
  return size;
}

TEST_F(Atlas, StartsLowGrowsWhenClearedFullAndStopsAtItsHighest) {
  GlyphAtlas atlas;
  EXPECT_EQ(atlas.height(), GlyphAtlas::kLowest);
  fill(atlas, 40);
  EXPECT_FALSE(atlas.full()) << "a few lines of text fit in the lowest atlas";

  fill(atlas, 1000);
  ASSERT_TRUE(atlas.full());
  for (int height = GlyphAtlas::kLowest * 2; height <= GlyphAtlas::kHighest; height *= 2) {
    atlas.clear();
    EXPECT_EQ(atlas.height(), height);
    EXPECT_FALSE(atlas.full());
    // The solid spot is given as a share of the atlas, so its y has to shrink as the height
    // doubles.
    EXPECT_EQ(atlas.solid(), Vec2(2.0 / GlyphAtlas::kWidth, 2.0 / height));
    fill(atlas, 1000);
  }
  ASSERT_TRUE(atlas.full());
  atlas.clear();
  EXPECT_EQ(atlas.height(), GlyphAtlas::kHighest);
  const int reached = fill(atlas, 60);
  EXPECT_FALSE(atlas.full()) << "emptied at its highest, it takes glyphs again up to size " << reached;
}

}  // namespace
}  // namespace engine::ui
