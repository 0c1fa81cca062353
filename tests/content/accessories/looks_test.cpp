#include <GLES3/gl3.h>
#include <malloc.h>

#include "content/accessories/accessories.h"
#include "content/accessories/frame/fitting.h"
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

/// A car keeps what it wears, and never shows the items' pictures, each a whole copy of what it shows: the fittings
/// of an item on every selector hold little beyond their own meshes. A tile pictured while its item is worn, and so
/// without a picture kept, is the tile pictured afresh.
TEST_F(AccessoryTiles, ACarKeepsNoPicturesOfWhatItWears) {
  const auto in_use = [] {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
  };
  const auto bytes_of = [](const Model& model) {
    double total = 0;
    for (const MeshPart& part : model.parts())
      total += part.mesh->vertices().size() * sizeof(Vertex) + part.mesh->indices().size() * sizeof(std::uint32_t);
    return total;
  };
  using Items = std::vector<std::pair<const game::SelectorRow*, int>>;
  const auto wear = [](const Items& items) {
    std::vector<Fitting> worn;
    for (const auto& [row, item] : items) {
      for (const int slot : row->slots > 0 ? row->slots_of(item) : std::vector{item})
        worn.push_back(fitting_of(row->name, slot));
    }
    return worn;
  };
  // Two cars' worth, an item on every selector for each.
  Random random(45);
  Items items, others;
  for (const Accessory& offer : accessories()) {
    const game::SelectorRow& row = game::selector_row(offer.name);
    const int item = random.whole(1, row.items + 1), other = item % row.items + 1;
    if (row.slots == 0 || !row.slots_of(item).empty()) items.emplace_back(&row, item);
    if (other != item && (row.slots == 0 || !row.slots_of(other).empty())) others.emplace_back(&row, other);
  }
  // What the items' makers share among themselves is made once, and the other car's items push these out.
  wear(items);
  const std::vector<Fitting> other_car = wear(others);
  const double before = in_use();
  std::vector<Fitting> worn = wear(items);
  const double kept = in_use() - before;
  double meshes = 0;
  for (const Fitting& fitting : worn) {
    for (const Fitting::Piece& piece : fitting.pieces) meshes += bytes_of(piece.model);
    for (const Fitting::Part& part : fitting.parts) meshes += bytes_of(part.model);
  }
  EXPECT_GT(meshes, 1e6);
  EXPECT_LT(kept, meshes * 1.3 + 0.5e6) << "bytes kept for " << worn.size() << " fittings, of meshes " << meshes;

  // Pictured while worn, then afresh once they have been let go and pushed out.
  std::vector<Image> while_worn;
  for (const auto& [row, item] : items) while_worn.push_back(item_picture(row->name, item, 96, 64));
  worn.clear();
  for (const auto& [row, item] : others) item_model(row->name, item);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& [row, item] = items[i];
    const Image afresh = item_picture(row->name, item, 96, 64);
    // Two makings of one item may differ in a few pixels.
    int apart = 0;
    for (std::size_t k = 0; k < afresh.pixels.size(); ++k) apart += afresh.pixels[k] != while_worn[i].pixels[k];
    EXPECT_LE(apart, std::ssize(afresh.pixels) / 100) << row->name << " " << item;
  }
}

}  // namespace
