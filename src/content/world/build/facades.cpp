/*
 * Paints the pictures that houses wear and makes the materials that carry them. One sheet holds
 * the facades, each a block of window bays side by side; another holds shopfronts and doorways in
 * a grid whose places shopfront_uv() works out for the painting and for the walls alike. The
 * shopfronts take two steps, the pictures first and the lettered name boards over them afterwards.
 * Three small repeating patterns stand apart from the sheets. Each material is made on the first
 * call for it and shared from then on.
 */
#include "content/world/build/facades.h"

#include "content/kit/painter.h"
#include "engine/core/random.h"

namespace content {
namespace {

constexpr int kBay = 128;  ///< pixels across one window's share of a storey

// Measured in pixels of one bay, from its top left corner with y running down.
struct WindowStyle {
  Patch opening;
  Tint frame = 0xf4f1ea;
  int panes = 2;
  bool arched = false;
};

/// Rain streaks from the sills, flaking patches and hair cracks: the wear of a plastered wall, which `seed` makes
/// different for each bay.
void weather(Painter& wall, int seed) {
  // Bay n uses the seeds 3n + 2, 3n + 3 and 3n + 4, and the next bay starts at 3n + 5, so no two
  // bays share a set of marks.
  wall.strew(7, 60, seed * 3 + 2, [](Painter& painter, Vec2 at, Random& random) {
    const double width = random.real(4, 12), length = random.real(20, 60);
    painter.rect({at.x, at.y, width, length},
                 Brush::linear({0, at.y}, rgb(0x605040, 0.16), {0, at.y + length}, rgb(0x605040, 0)));
  });
  wall.strew(4, 16, seed * 3 + 3, [](Painter& painter, Vec2 at, Random& random) {
    Outline flake = circle(random.real(4, 10), 9);
    // Each corner is moved to between 0.6 and 1.2 of the radius, which makes a round outline
    // ragged.
    for (Vec2& point : flake) point = at + point * random.real(0.6, 1.2);
    painter.polygon(moved(flake, {0.8, 0.8}), rgb(0x806850, 0.18)).polygon(flake, rgb(0xd8ccb8, 0.45));
  });
  wall.strew(5, 30, seed * 3 + 4, [](Painter& painter, Vec2 at, Random& random) {
    painter.crack(at, random.real(60, 120), random.real(10, 26), 0.7, rgb(0x504030, 0.4), random);
  });
}

/// The shade under each course of bricks, which keeps them crisp when seen close.
void shade_courses(Painter& bay, double course, double top) {
  // Each line ends exactly where a course does: with courses of 6.4 the first covers 5.2 to 6.4.
  // `top` stops them short of the band at the bay's foot.
  for (double y = course; y <= top; y += course) bay.rect({0, y - 1.2, kBay, 1.2}, kBlack.with_alpha(0.14));
}

// The picture must join itself on all sides, as bays are laid next to and above each other. Hence
// brick sizes that divide 128 evenly: 16 by 6.4 gives 8 bricks across and 20 courses.
void paint_wall(Painter& bay, Facade facade) {
  switch (facade) {
    case Facade::kYellowBrick:
      bay.fill(Brush::bricks(0xe2c48c, 0xcdb488, {16, 6.4}, 1));
      shade_courses(bay, 6.4, 119);
      bay.rect({0, 119, kBay, 9}, 0xf0e6d2).rect({22, 14, 84, 8}, 0xb8783c);
      break;
    case Facade::kPlaster:
      bay.fill(Brush::mottled(0xf8f4ec, 0xe2dacb, 20, kBay, 4)).rect({0, 122, kBay, 6}, 0xdcd6cc);
      // These stand on either side of the window that windows_of() gives plaster: it spans 34 to
      // 94, and they cover 16 to 32 and 96 to 112 at the same height.
      for (const double x : {16, 96}) bay.rect({x, 24, 16, 64}, Brush::stripes(0x6f8f96, 0x54737c, 3, 90));
      break;
    case Facade::kStone:
      bay.fill(Brush::bricks(0xefe4d0, 0xd8cbb4, {42.67, 21.33}, 1))
          .rect({0, 116, kBay, 5}, 0xfffaf0)
          .rect({0, 121, kBay, 3}, 0xb8a88e);
      for (const double x : {0, 121}) bay.rect({x, 0, 7, 116}, 0xfaf3e4);
      break;
    case Facade::kRedBrick:
      bay.fill(Brush::bricks(0xb8694a, 0xc49a7c, {16, 6.4}, 1));
      shade_courses(bay, 6.4, 118);
      bay.rect({0, 118, kBay, 10}, 0xe6d2ae);
      // Starting half a step in puts 8 tiles in a bay and keeps their spacing even across the seam
      // to the next.
      for (double x = 8; x < kBay; x += 16) bay.figure(regular_polygon(4, 4.5), {x, 123}, 0x1f9fb0);
      break;
    case Facade::kGlass: bay.fill(0xc4cad2).rect({0, 112, kBay, 2}, 0x8e96a2); break;
    case Facade::kAdobe:
      bay.fill(Brush::mottled(0xd8b484, 0xc49c6a, 16, kBay));
      bay.strew(160, 3, 5, [](Painter& wall, Vec2 at, Random& random) {
        const Vec2 way{random.real(-3, 3), random.real(-1, 1)};
        wall.line({at - way, at + way}, 0.8, rgb(0xf0d8a0, 0.6));
      });
      break;
    case Facade::kSheetMetal: bay.fill(Brush::stripes(0xeef0f2, 0xc8ced4, 4)); break;
    case Facade::kBlind:
      bay.fill(Brush::bricks(0xe6dccb, 0xd8ccb8, {16, 8}, 1)).rect({0, 118, kBay, 10}, 0xd2ccc2);
      break;
  }
  // Last, so that the grain lies over the bands and trimmings as well as the wall.
  bay.grain(0.035);
}

// Gives nothing for a blind wall, and its bays are then left without windows or night light.
std::optional<WindowStyle> windows_of(Facade facade) {
  switch (facade) {
    case Facade::kYellowBrick: return WindowStyle{{26, 24, 76, 64}, 0xf4f1ea, 3};
    case Facade::kPlaster: return WindowStyle{{34, 24, 60, 64}, 0x7a5a40};
    case Facade::kStone: return WindowStyle{{22, 20, 84, 74}, 0x4a4038, 3};
    case Facade::kRedBrick: return WindowStyle{{36, 34, 56, 58}, 0xf0e4cc, 2, true};
    // As wide as the bay itself, so the glass runs on from one bay to the next with only the frame
    // between.
    case Facade::kGlass: return WindowStyle{{0, 4, kBay, 92}, 0x56606e};
    case Facade::kAdobe: return WindowStyle{{44, 44, 40, 46}, 0x2a8a96, 2, true};
    case Facade::kSheetMetal: return WindowStyle{{14, 20, 100, 26}, 0x6a727c, 4};
    case Facade::kBlind: break;
  }
  return {};
}

// Paints from the back forwards: arch, frame, sky, curtains, shade, bars and sill. The light for
// the night is added last, and only to some windows.
void paint_window(Painter& bay, const WindowStyle& style, bool glass_wall, Random& random) {
  const Patch hole = style.opening, pane = hole.shrunk(3);
  const Color sky = lerp(rgb(0x86aecb), rgb(0x5a7f9e), random.value());
  if (style.arched) {
    // The arch starts 4 pixels below the top of the opening, and the frame painted afterwards
    // covers its foot.
    const Vec2 foot{hole.center().x, hole.y + 4};
    bay.figure(pointed_arch(hole.width, 26), foot, Color(style.frame));
    bay.figure(pointed_arch(hole.width - 8, 20), foot - Vec2{0, 2}, random.chance(0.5) ? 0x2878b0 : 0xc89030);
  }
  bay.rect(hole, Color(style.frame))
      .rect(pane, Brush::linear({0, pane.y}, sky, {0, pane.y + pane.height}, glass_wall ? 0x35587a : 0x26384a));
  constexpr std::uint32_t kCurtains[] = {0xeae2d0, 0xd8c0a0, 0xc8d4dc, 0xd0a8a0};
  // The range begins below 0 so that many windows have no curtains. A pane 70 wide draws from
  // -10.5 to 28, and only what is above 4 counts, about six in ten. Two curtains of at most 0.4
  // each leave a fifth of the pane open.
  if (const double drawn = random.real(-0.15, 0.4) * pane.width; drawn > 4 && !glass_wall) {
    const Color cloth = rgb(random.pick(kCurtains), 0.8);
    for (const double x : {pane.x, pane.x + pane.width - drawn})
      bay.rect({x, pane.y, drawn, pane.height}, Brush::stripes(cloth, cloth.shaded(0.86), 3));
  }
  bay.rect({pane.x, pane.y, pane.width, 5}, kBlack.with_alpha(0.3));
  const double width = pane.width / style.panes;
  // Bars stand only between panes, so one pane would have none: three panes across 70 get bars
  // centred at 23.3 and 46.7.
  for (int i = 1; i < style.panes; ++i)
    bay.rect({pane.x + width * i - 1.5, pane.y, 3, pane.height}, Color(style.frame));
  if (!glass_wall) {
    bay.rect({hole.x - 4, hole.y + hole.height, hole.width + 8, 4}, 0xf4efe4);
    bay.rect({hole.x - 3, hole.y + hole.height + 4, hole.width + 6, 4}, kBlack.with_alpha(0.2));
  }
  if (!random.chance(0.42)) return;
  const double brightness = random.real(0.55, 1);
  // Each lit patch starts 1.5 in and is 3 narrower than its pane, just what the bars take, so they
  // stay dark against the light.
  for (int i = 0; i < style.panes; ++i)
    bay.lit_at_night({pane.x + width * i + 1.5, pane.y + 1, width - 3, pane.height - 2}, brightness);
}

Image paint_facades() {
  Image sheet(kBay * kFacadeBays * kFacadeCount, kBay * kFacadeStoreys);
  // A fixed seed, so the sheet comes out the same each time.
  Random random(7);
  for (int number = 0; number < kFacadeCount; ++number) {
    // The bare wall is painted once for each facade and copied for its bays, which then differ
    // only in wear and windows.
    Painter wall(kBay, kBay);
    paint_wall(wall, Facade(number));
    for (int i = 0; i < kFacadeBays * kFacadeStoreys; ++i) {
      Painter bay = wall;
      if (Facade(number) == Facade::kPlaster || Facade(number) == Facade::kAdobe) weather(bay, i);
      if (const auto windows = windows_of(Facade(number)))
        paint_window(bay, *windows, Facade(number) == Facade::kGlass, random);
      // The facade's number picks the block of columns, and i fills that block row by row. The
      // walls' picture coordinates count on this same layout.
      sheet.paste(bay.image(), (number * kFacadeBays + i % kFacadeBays) * kBay, i / kFacadeBays * kBay);
    }
  }
  return sheet;
}

struct Shop {
  std::string_view name, icon;
  Tint board, ink, goods;
};

// A shop's place in this list is its number on the sheet. The size is fixed, so one entry too many
// does not compile, while a missing one leaves a shop without name or colours.
constexpr Shop kShops[kShopCount] = {
    {"سوپرمارکت بهار", "cart", 0xc62828, 0xffffff, 0xf0a030},
    {"نان سنگک", "barley", 0xf2c14e, 0x5a2c0c, 0xc88a44},
    {"داروخانه شبانه‌روزی", "pharmacy", 0x0f8a5f, 0xffffff, 0xd8eef0},
    {"کبابی البرز", "silverware", 0x3a2016, 0xffc83c, 0xc85030},
    {"فرش کاشان", "checkerboard", 0x7a1428, 0xf6dfa8, 0xa82038},
    {"موبایل پارس", "cellphone", 0x1456b8, 0xffffff, 0x404858},
    {"میوه و تره‌بار", "food-apple", 0x3f9a2c, 0xffffff, 0xe85828},
    {"قنادی شیرین", "cake", 0xf4b8cc, 0x7a1c48, 0xf0d0a0},
    {"لوازم یدکی", "wrench", 0xf4d01c, 0x1c1c1c, 0x687888},
    {"کتاب‌فروشی حافظ", "book-open-variant", 0x17444c, 0xf4e8c8, 0x3870a8},
    {"آرایشگاه نوین", "content-cut", 0x22252c, 0xffffff, 0x98b8c8},
    {"بانک شهر ما", "bank", 0x20348c, 0xffd860, 0xb0bcd0},
    {"آبمیوه و بستنی", "cup", 0xf47c1c, 0xffffff, 0xf8c030},
    {"طلا و جواهر", "diamond", 0x141414, 0xf0c850, 0xf0c040},
    {"پوشاک ایرانی", "tshirt-crew", 0x6c34a0, 0xffffff, 0x4888d0},
    {"گل‌فروشی نرگس", "flower", 0xe8f4dc, 0x28702c, 0xe85890},
    {"چایخانه سنتی", "kettle", 0x128c9c, 0xffffff, 0xb87838},
    {"مشاور املاک", "home", 0xf6f6f0, 0xb81c1c, 0xe0dcd0},
    {"آجیل و خشکبار", "basket", 0x8c4c1c, 0xfff0c8, 0xb8a048},
    {"الکتریکی نور", "lightbulb", 0x0c7cc8, 0xfff480, 0xf8e8a0},
};
// With the gap of 4 between fronts, five across take 5 * 404 = 2020 of the sheet's 2048 pixels,
// and the five rows for 20 shops and 5 doorways take 5 * 204 = 1020 of 1024. Another row would not
// fit.
constexpr int kFrontWidth = 400, kFrontHeight = 200, kFrontColumns = 5;
constexpr glm::ivec2 kShopSheet{2048, 1024};
/// Rows from the top of a shop's front that its name board lies in, with a few below it that only the shadow reaches.
constexpr int kBoardStrip = 64;
// It spans rows 60 to 72 and so crosses the end of the board's strip at 64. Both painters draw it
// alike, or a seam would show there.
constexpr Patch kBoardShadow{10, 60, 380, 12};

// The space above the window stays bare, for the name board is pasted there later.
void paint_shop(Painter& front, const Shop& shop, Random& random) {
  const Patch window{16, 66, 368, 122};
  front.fill(0xd8d0c2).rect({0, 186, kFrontWidth, 14}, 0x8a847c);
  front.rect(window, Brush::linear({0, 66}, 0xd8c8a0, {0, 188}, 0x585048));
  // Goods that read as goods through the glass: boxes with labels, bottles with necks, jars with lids, each edged
  // in its own shade so that it stays apart from its neighbour.
  for (double shelf = 104; shelf < 186; shelf += 26) {
    // An article starts before 366 and is at most 18 wide, so none reaches past the window's right
    // edge at 384.
    for (double x = 22; x < 366;) {
      const Color color = lerp(shop.goods, hsv(random.value(), 0.6, 0.9), random.real(0, 0.7));
      // 0 is a box with a label, 1 a bottle and 2 a jar with a lid.
      const int kind = random.whole(0, 3);
      const double width = kind == 1 ? random.real(6, 9) : random.real(10, 18),
                   height = kind == 1 ? random.real(16, 21) : random.real(11, 19);
      // A bottle's body takes only the lower 0.7 of its height and the neck the rest: one 20 high
      // has a body of 14 and a neck of 6, plus 1 that overlaps so no gap shows.
      const Patch body{x, shelf - height * (kind == 1 ? 0.7 : 1), width, height * (kind == 1 ? 0.7 : 1)};
      front.rect(body, color, kind == 2 ? 3 : 1).frame(body, 1, color.shaded(0.55), kind == 2 ? 3 : 1);
      if (kind == 0) front.rect({x + 1, body.y + body.height * 0.35, width - 2, body.height * 0.3}, 0xf4f0e6);
      if (kind == 1) front.rect({x + width * 0.3, shelf - height, width * 0.4, height * 0.3 + 1}, color.shaded(0.7));
      if (kind == 2) front.rect({x, body.y - 3, width, 3}, 0x9a9ca0);
      front.rect({x + 1.5, body.y + 1.5, 1.5, body.height - 3}, kWhite.with_alpha(0.35));
      x += width + 2;
    }
    front.rect({16, shelf, 368, 3}, 0xf0ece4).rect({16, shelf + 3, 368, 2}, 0x6a645c);
  }
  // The window is 368 wide, four panes of 92, and the door takes one of them, starting at 16, 108,
  // 200 or 292. It is painted over the goods behind it.
  const double door = 16 + 92 * random.whole(0, 4);
  front.rect({door + 12, 72, 68, 116}, Brush::linear({0, 72}, 0x7890a0, {0, 188}, 0x28323c))
      .frame({door + 12, 72, 68, 118}, 4, 0xc8ccd0);
  front.rect({door + 66, 124, 3, 22}, 0xf0f0f0);
  for (const double x : {70, 250})
    front.polygon({{x, 66}, {x + 46, 66}, {x - 4, 188}, {x - 50, 188}}, kWhite.with_alpha(0.13));
  // The bars fall on the same steps of 92 as the door, so none cuts through it.
  for (double x = 16; x < 390; x += 92) front.rect({x - 2, 66, 4, 122}, 0x34383e);
  front.rect(kBoardShadow, kBlack.with_alpha(0.45));
}

/// The shop's name board, with the wall above it and the top of its shadow, for the strip of the front that it fills.
Image paint_shop_board(const Shop& shop) {
  Painter strip(kFrontWidth, kBoardStrip);
  // The wall's colour and the shadow repeat those of paint_shop(), because this strip replaces the
  // top of that picture.
  strip.fill(0xd8d0c2).rect(kBoardShadow, kBlack.with_alpha(0.45));
  strip.rect({6, 4, 388, 58}, Brush::linear({0, 4}, shop.board, {0, 62}, shop.board.shaded(0.82)), 4);
  strip.frame({10, 8, 380, 50}, 1.5, shop.ink.with_alpha(0.7), 3);
  // The name's box ends at 328 and the icon, 38 across and centred on 356, begins at 337, so a
  // long name cannot run into it.
  strip.icon(shop.icon, {356, 33}, 38, Color(shop.ink)).text(shop.name, {22, 6, 306, 52}, Color(shop.ink));
  return strip.image();
}

// `number` counts from 0 among the doorways alone, and must stay below kDoorwayCount to find its
// door colour.
void paint_doorway(Painter& front, int number) {
  constexpr Tint kDoors[kDoorwayCount] = {0x2c6c7c, 0x5a3c28, 0xe8e4d8, 0x30343a, 0x3c7048};
  const Color door = kDoors[number];
  front.fill(number % 2 ? Brush::bricks(0xdcc294, 0xc4ac84, {25, 10}, 1)
                        : Brush::bricks(0xe8e0d2, 0xc8beae, {80, 40}, 1.5));
  front.rect({0, 176, kFrontWidth, 24}, 0x8a8278).rect({0, 0, kFrontWidth, 10}, 0xf2ece0);
  // Draws a gate split into equal leaves, each 2 narrower than its share so that the dark ground
  // shows as a line between them.
  const auto gate = [&](Patch patch, int leaves) {
    front.rect(patch.shrunk(-5), 0xb8ae9c).rect(patch, door.shaded(0.6));
    for (int i = 0; i < leaves; ++i) {
      const Patch leaf{patch.x + patch.width / leaves * i + 1, patch.y + 1, patch.width / leaves - 2, patch.height - 1};
      front.rect(leaf, door)
          .frame(leaf.shrunk(7), 2, door.shaded(0.7))
          .figure(star(8, 13, 8), leaf.center() - Vec2{0, 22}, 0xd0a848);
    }
  };
  // Either 0 or 1, so each lerp() below gives one of its two ends and odd fronts come out turned
  // about: the wide gate stands 28 from the left on even ones and 28 from the right, at 196, on
  // odd ones.
  const double flip = number % 2;
  gate({lerp(28, 196, flip), 70, 176, 130}, 3);
  gate({lerp(310, 30, flip), 84, 58, 116}, 1);
  const Patch grille{lerp(228, 112, flip), 78, 58, 56};
  front.rect(grille, Brush::stripes(0x38485a, 0x9098a0, 4))
      .frame(grille, 3, 0xf0ece4)
      .rect({lerp(328, 48, flip), 58, 22, 15}, 0x1c4c9c);
}

// Turns the picture coordinates back into pixels. Rounding matters, since the division and
// multiplication may land just beside a whole number.
glm::ivec2 shopfront_corner(int number) { return glm::round(shopfront_uv(number).first * Vec2(kShopSheet)); }

/// All but the shops' name boards, which draw text.
Image paint_shopfronts() {
  // The gaps between fronts keep this wall colour, so what blends in at a front's edge does not
  // stand out.
  Image sheet(kShopSheet.x, kShopSheet.y, rgb(0xd8d0c2));
  Random random(3);
  for (int i = 0; i < kShopCount + kDoorwayCount; ++i) {
    Painter front(kFrontWidth, kFrontHeight);
    // Numbers from kShopCount on are doorways, the same rule by which the walls choose them.
    i < kShopCount ? paint_shop(front, kShops[i], random) : paint_doorway(front, i - kShopCount);
    const glm::ivec2 corner = shopfront_corner(i);
    sheet.paste(front.image(), corner.x, corner.y);
  }
  return sheet;
}

void paint_shop_boards(Image& sheet) {
  for (int i = 0; i < kShopCount; ++i) {
    const glm::ivec2 corner = shopfront_corner(i);
    // Each strip goes to the corner of its own shop's front and covers only the top 64 rows,
    // leaving the window below as it was.
    sheet.paste(paint_shop_board(kShops[i]), corner.x, corner.y);
  }
}

/// Painted aside, for it draws no text.
TexturePtr large_sheet(Image (*paint)()) {
  const TexturePtr texture = make_texture(paint, {.repeat = true, .painted_aside = true});
  texture->keep_only_on_gpu();
  return texture;
}

/// The text of the boards is drawn where the rest of the game's text is, once the rest of the sheet is painted.
TexturePtr shopfront_sheet() {
  TexturePtr texture = large_sheet(paint_shopfronts);
  // The order matters: a sheet painted after the boards would wipe them out.
  texture->edit_later(paint_shop_boards);
  return texture;
}

MaterialPtr pattern(std::function<void(Painter&)> paint, int side = 128) {
  return textured(painted_texture(side, side, std::move(paint), {.repeat = true}));
}

}  // namespace

const MaterialPtr& facade_material() {
  static const MaterialPtr material =
      make_material({.name = "facades", .window_light = rgb(0xf0b860), .texture = large_sheet(paint_facades)});
  return material;
}

const MaterialPtr& shopfront_material() {
  // A shopfront lies in the very plane of the wall behind it, hence a decal.
  static const MaterialPtr material = make_material({.name = "shopfronts", .texture = shopfront_sheet(), .decal = 1});
  return material;
}

std::pair<Vec2, Vec2> shopfront_uv(int number) {
  // Each front sits in a cell 4 larger than itself, 2 in from its corner, so neighbours do not
  // bleed into one another. Front 7 is in column 2 of row 1, with its corner at 2 * 404 + 2 = 810
  // and 204 + 2 = 206.
  const Vec2 size{kFrontWidth, kFrontHeight},
      corner = Vec2{number % kFrontColumns, number / kFrontColumns} * (size + 4.0) + 2.0;
  return {corner / Vec2(kShopSheet), (corner + size) / Vec2(kShopSheet)};
}

const MaterialPtr& brickwork() {
  // Bricks of 64 by 25.6 go 4 and 10 times into 256, so the pattern meets itself at the edges.
  static const MaterialPtr material =
      pattern([](Painter& wall) { wall.fill(Brush::bricks(0xe6e6e6, 0xb8b2a8, {64, 25.6}, 3.2)).grain(0.05); }, 256);
  return material;
}

const MaterialPtr& tilework() {
  static const MaterialPtr material = pattern([](Painter& tiles) {
    tiles.fill(0x22aabc);
    // The stars on the corners are cut into quarters that make whole ones where the tiles meet,
    // with one more in the middle.
    for (const Vec2& center : {Vec2{0, 0}, {128, 0}, {0, 128}, {128, 128}, {64, 64}}) {
      tiles.figure(star(8, 42, 31), center, 0xf4f0e0)
          .figure(star(8, 36, 26), center, 0x1c4ca0)
          .figure(star(8, 15, 8), center, 0xf0c040);
    }
  });
  return material;
}

const MaterialPtr& corrugation() {
  static const MaterialPtr material =
      pattern([](Painter& sheet) { sheet.fill(Brush::stripes(0xffffff, 0xc4c4c4, 8)).grain(0.03); });
  return material;
}

}  // namespace content
