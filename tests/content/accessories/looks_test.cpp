#include <GLES3/gl3.h>

#include "content/accessories/accessories.h"
#include "content/accessories/frame/view_points.h"
#include "content/vehicles/models/car_model.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "game/accessories/selector.h"
#include "support/game_test.h"

namespace {

using namespace content;

constexpr int kWidth = 360, kHeight = 240;
constexpr int kLeastPixels = 20, kLeastStep = 24;

bool differ(const Image& a, const Image& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.pixels.size() && count < kLeastPixels; ++i) {
    const Rgba p = a.pixels[i], q = b.pixels[i];
    count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > kLeastStep;
  }
  return count == kLeastPixels;
}

class AccessoryLooks : public GameTest, public testing::WithParamInterface<int> {};

/// The stock car is among the pictures, so an item that cannot be seen fails too.
TEST_P(AccessoryLooks, ItemsThatShowDifferentSlotsLookDifferentFromTheirPanelsView) {
  for (const Accessory& offer : accessories()) {
    const game::SelectorRow& row = game::selector_row(offer.name);
    if (static_cast<int>(offer.category) != GetParam()) continue;
    Object& car = create_object("Car");
    build([&] {
      add_car_model(car, CarKind::kSaloon, rgb(0xdfe3e8));
      add_accessories(car);
    });
    game::Selector& selector = *game::selector_on(car, row.name);
    const ViewPoint view = view_point(offer.view);
    const Camera& camera = car.add_child("Camera")
                               .set_pose(view.eye())
                               .add<Camera>(Lens{.field_of_view = view.field_of_view,
                                                 .near_clip = 0.05,
                                                 .clear = Lens::Clear::kColor,
                                                 .background = rgb(0x808890)});

    // Sidewalls have no slots, and every one differs.
    const auto look_of = [&](int item) { return row.slots > 0 ? row.slots_of(item) : std::vector{item}; };
    std::map<std::vector<int>, std::pair<int, Image>> seen;
    seen[look_of(stock_item(row.name))] = {stock_item(row.name), capture_camera(camera, kWidth, kHeight)};
    for (int item = 1; item <= row.items; ++item) {
      if (seen.contains(look_of(item))) continue;
      selector.pick(item);
      Image picture = capture_camera(camera, kWidth, kHeight);
      for (const auto& [slots, other] : seen) {
        EXPECT_TRUE(differ(picture, other.second)) << row.name << " " << item << " looks like " << other.first;
      }
      seen[look_of(item)] = {item, std::move(picture)};
    }
    car.set_active(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Category, AccessoryLooks,
                         testing::Range(static_cast<int>(TuningCategory::kWheels),
                                        static_cast<int>(TuningCategory::kEngine)));

using AccessoryTiles = GameTest;

/// Tiles are pictured from the items alone, so these must differ without the car around them.
TEST_F(AccessoryTiles, ItemsThatShowDifferentSlotsHaveTilesThatDiffer) {
  for (const Accessory& offer : accessories()) {
    const game::SelectorRow& row = game::selector_row(offer.name);
    if (row.slots == 0) continue;
    std::map<std::vector<int>, std::pair<int, Image>> seen;
    for (int item = 1; item <= row.items; ++item) {
      const std::vector<int> slots = row.slots_of(item);
      if (slots.empty() || seen.contains(slots) || row.button_name(item).empty()) continue;
      Image picture = item_picture(row.name, item, 144, 96);
      for (const auto& [other_slots, other] : seen) {
        EXPECT_TRUE(differ(picture, other.second)) << row.name << " " << item << " looks like " << other.first;
      }
      seen[slots] = {item, std::move(picture)};
    }
  }
}

/// A tile's picture is drawn by the GPU when the tile is first shown, beside all the others handed over with it; each
/// must be the picture taken on the game's thread.
TEST_F(AccessoryTiles, TheirPicturesDrawnByTheGpuAreThoseTakenOnTheGamesThread) {
  struct Tile {
    const game::SelectorRow* row;
    int item, width, height;
    Image taken;
    TexturePtr drawn;
  };
  Random random(47);
  std::vector<Tile> tiles;
  for (const Accessory& offer : accessories()) {
    const game::SelectorRow& row = game::selector_row(offer.name);
    const int item = random.whole(1, row.items + 1);
    if (item_model(row.name, item).triangle_count() == 0) continue;
    const int width = random.whole(40, 200), height = random.whole(40, 120);
    // One after the other, so that both are of the same model, with its signs on the same spots of their pages.
    tiles.push_back({&row, item, width, height, item_picture(row.name, item, width, height),
                     item_picture_texture(row.name, item, width, height)});
  }
  // A dropped tile is never drawn, and does not stop the others.
  tiles.erase(tiles.begin() + 3);
  for (const Tile& tile : tiles) {
    const Image& taken = tile.taken;
    tile.drawn->bind_as_target();
    Image read(tile.width, tile.height);
    glReadPixels(0, 0, tile.width, tile.height, GL_RGBA, GL_UNSIGNED_BYTE, read.pixels.data());
    int apart = 0;
    for (std::size_t i = 0; i < taken.pixels.size(); ++i) {
      const Rgba p = taken.pixels[i], q = read.pixels[i];
      // Colours of nearly clear pixels count for little.
      const int alpha = std::abs(p.a - q.a),
                colour = (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) * std::min(p.a, q.a) / 255;
      apart += alpha > 6 || colour > 12;
    }
    EXPECT_LE(apart, std::ssize(taken.pixels) / 200)
        << tile.row->name << " " << tile.item << ", " << tile.width << " × " << tile.height;
  }
  EXPECT_GT(std::ssize(tiles), std::ssize(accessories()) / 2);
}

/// A thin thing on a whole car would be lost: each tile shows the item large enough to be told from the others.
TEST_F(AccessoryTiles, TheAerialsTilesEachShowTheirOwnAerial) {
  const auto share_apart = [](const Image& a, const Image& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
      const Rgba p = a.pixels[i], q = b.pixels[i];
      count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > kLeastStep;
    }
    return 1.0 * count / a.pixels.size();
  };
  std::vector<Image> tiles;
  for (int item = 2; item <= game::selector_row("Asdfe").items; ++item)
    tiles.push_back(item_picture("Asdfe", item, 144, 96));
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_GT(share_apart(tiles[i], tiles[j]), 0.03) << "items " << i + 2 << " and " << j + 2;
    }
  }
}

}  // namespace
