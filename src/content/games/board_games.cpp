/*
 * Builds two board game screens, snakes and ladders and noughts and crosses. Boards and die faces
 * are painted into textures in pixels, then shown as pictures in canvas units. Both screens go
 * through table(), which stacks the backdrop, board, loose pieces and close button in that order.
 * The painted board holds no game state: the ladders and snakes are drawings, and the tokens are
 * separate nodes with their own component.
 */
#include "content/games/board_games.h"

#include "content/games/game_screens.h"
#include "content/kit/painter.h"
#include "content/sounds/games.h"
#include "engine/audio/audio_source.h"
#include "game/group_games/phone/board_pieces.h"

namespace content {
namespace {

using namespace screen;

constexpr double kBoardSize = 680;            ///< canvas units
// Ten squares and a frame on both sides come to 10 × 100 + 2 × 12 = 1024, the size of the texture.
constexpr double kSquare = 100, kFrame = 12;  ///< pixels
constexpr Tint kInk = 0x2a1c12, kWood = 0x7a4a22;

/// From one square to another.
struct Way {
  // A ladder leads from its foot up to its top, a snake from its head down to its tail. The colour
  // is used for snakes alone.
  int from, to;
  std::uint32_t color = 0;
};

// No square is an end of two ways, counting ladders and snakes together, so one way never leads
// straight into another. Keep this when adding some.
constexpr Way kLadders[] = {{4, 25}, {9, 31}, {21, 42}, {28, 55}, {51, 72}, {62, 81}, {67, 86}, {71, 91}};
constexpr Way kSnakes[] = {{34, 6, 0x2fa84a},  {49, 12, 0xe0552b}, {58, 19, 0x8a48d0},
                           {76, 37, 0x1e90d8}, {93, 53, 0xd8304c}, {98, 64, 0x1c9c84}};

/// The rows run to and fro, from the bottom left.
Vec2 middle_of(int square) {
  // Squares count from 1 and y grows downwards. Square 10 ends the bottom row at the right; 11 has
  // row 1 and along 0, which gives x = 12 + 950, directly above it.
  const int row = (square - 1) / 10, along = (square - 1) % 10;
  return kFrame + Vec2(row % 2 ? 9.5 - along : along + 0.5, 9.5 - row) * kSquare;
}

// A unit vector at right angles to the way, which must not have zero length.
Vec2 across(Vec2 way) { return normalized(Vec2(-way.y, way.x)); }

void paint_ladder(Painter& board, const Way& ladder) {
  // Both ends are shifted right and down from the middle, away from the number in the top left
  // corner.
  const Vec2 foot = middle_of(ladder.from) + Vec2(10, 12), top = middle_of(ladder.to) + Vec2(10, 18);
  const Vec2 side = across(top - foot) * 16;
  // One rung for about 30 pixels: the ladder from 4 to 25 is some 218 long and gets 7.
  const int rungs = round_to_int(distance(foot, top) / 30);
  // The whole ladder is drawn wide and dark first, then narrower and light. Outlining part by part
  // would leave dark lines across the joints.
  for (const auto& [width, color] : {std::pair<double, Tint>(11, kInk), {6, 0xe8a850}}) {
    for (int rung = 0; rung < rungs; ++rung) {
      const Vec2 middle = lerp(foot, top, (rung + 0.5) / rungs);
      board.line({middle - side, middle + side}, width - 1, color);
    }
    board.line({foot - side, top - side}, width, color).line({foot + side, top + side}, width, color);
  }
}

void paint_snake(Painter& board, const Way& snake) {
  const Vec2 head = middle_of(snake.from) + Vec2(12, 14), tail = middle_of(snake.to) + Vec2(10, 14);
  const int beads = round_to_int(distance(head, tail) / 3);
  const auto point = [&](double along) {
    // The body swings 26 pixels to either side in two full waves. The sine is zero at both ends,
    // so head and tail stay on their squares.
    return lerp(head, tail, along) + across(tail - head) * (26 * std::sin(along * 4 * kPi));
  };
  // The outline is finished before the skin, as a later bead's dark rim would otherwise cover the
  // skin of the one before.
  for (const bool outline : {true, false}) {
    // Runs from tail to head, so the thicker beads near the head lie on top.
    for (int bead = beads; bead >= 0; --bead) {
      const double along = static_cast<double>(bead) / beads;
      const Color skin = bead % 10 < 3 ? rgb(0xffe680) : rgb(snake.color);
      // The root makes the body taper slowly and then quickly near the tail: the radius is 13 at
      // the head, about 9.8 halfway and 2 at the tip.
      board.circle(point(along), 2 + 11 * std::sqrt(1 - along) + 2.5 * outline, outline ? Color(kInk) : skin);
    }
  }
  // Aims the head along the first bit of the curve, not straight away from the tail, so that it
  // continues the bend of the neck.
  const Vec2 ahead = normalized(head - point(0.04)), side = across(ahead), fork = head + ahead * 32;
  // Drawn before the head, whose disc then hides the tongue's root and leaves the fork sticking
  // out.
  for (const double way : {-1, 1}) board.line({head, fork, fork + ahead * 8 + side * (6 * way)}, 3.5, 0xe01828);
  board.circle(head, 23, kInk).circle(head, 20.5, snake.color);
  for (const double way : {-1, 1}) {
    const Vec2 eye = head + ahead * 5 + side * (10 * way);
    board.circle(eye, 7.5, kWhite).circle(eye + ahead * 2, 3.8, kBlack);
  }
}

void paint_snakes_and_ladders(Painter& board) {
  constexpr std::uint32_t kSquareColors[] = {0xfff3d0, 0xffd9a0, 0xcfeec0, 0xfff3d0, 0xc4e4fa, 0xffd0d4, 0xfff3d0};
  const auto patch_of = [](int square) {
    const Vec2 corner = middle_of(square) - kSquare / 2;
    return Patch{corner.x, corner.y, kSquare, kSquare};
  };
  board.fill(kWood);
  for (int square = 1; square <= 100; ++square)
    board.rect(patch_of(square).shrunk(1.5), kSquareColors[square % std::size(kSquareColors)], 8);
  board.icon("flag", middle_of(1) + 14.0, 54, theme::kGood).icon("trophy", middle_of(100) + 16.0, 56, 0xe89a00);
  for (const Way& ladder : kLadders) paint_ladder(board, ladder);
  for (const Way& snake : kSnakes) paint_snake(board, snake);
  // The numbers come last, on a half-clear patch, so they can be read where a ladder or snake
  // crosses them. Only 100 has three digits and gets a wider patch.
  for (int square = 1; square <= 100; ++square) {
    const Patch patch = patch_of(square), number{patch.x + 4, patch.y + 4, square == 100 ? 54.0 : 42.0, 32};
    board.rect(number, kWhite.with_alpha(0.7), 10)
        .text(std::to_string(square), number, kInk, {.size = 27, .bold = true, .wrap = false, .line_height = 1.1});
  }
}

TexturePtr die_face(int pips) {
  return painted_texture(256, 256, [pips](Painter& face) {
    face.rect(face.whole().shrunk(4), 0xb8bcc8, 48);
    face.rect(face.whole().shrunk(12), Brush::linear({0, 0}, kWhite, {256, 256}, 0xe2e4ec), 42);
    const Vec2 middle(128);
    // The lone pip is red in a dark rim, which still shows while the rolling die is tinted red.
    if (pips == 1) {
      face.circle(middle, 40, 0x1c2030).circle(middle, 24, 0xd8283c);
    } else if (pips % 2) {
      face.circle(middle, 23, 0x1c2030);
    }
    // Each pair adds a pip and its opposite: two make one diagonal, four both, six also the middle
    // of the sides. Odd faces add the centre, so 5 is two pairs and a centre.
    const Vec2 pairs[] = {{62, -62}, {62, 62}, {62, 0}};
    for (int pair = 0; pair < pips / 2; ++pair)
      face.circle(middle + pairs[pair], 23, 0x1c2030).circle(middle - pairs[pair], 23, 0x1c2030);
  });
}

Node die() {
  const Node face = picture(nullptr, 260, 260).radius(0).named("Die");
  face.object().set_local_scale(Game_marople::kScale).add<AudioSource>(sounds::rolling_die());
  auto& rules = face.object().add<Game_marople>();
  // Faces are stored from index 0, so a throw of n pips is at n − 1.
  for (int pips = 1; pips <= 6; ++pips) rules.img_taas[pips - 1] = die_face(pips);
  face.ref(rules._Btn_Tass).on_click(calls(rules, &Game_marople::Taas_click)).key("Space");
  // The picture was created without a texture, so it gets one here and shows a six before the
  // first throw.
  rules._Btn_Tass->texture = rules.img_taas.back();
  return face;
}

Node token(std::string_view name, std::string_view sign, Color color, double size) {
  const Node piece = swatch(color, size, size).radius(ui::kRound).named(name).add({icon(sign, size * 0.62)});
  auto& look = piece.get<ui::Image>();
  look.bottom_color = color.shaded(0.7);
  look.border = size / 16;
  look.shadow = 8;
  return piece.with<mohreh_gamemarople>();
}

/// The pieces come last, to lie on the board.
Node table(Node board, const Nodes& pieces) {
  const Node root = layer("Table");
  board.get<ui::Image>().shadow = 24;
  // The parent is looked up on the press, not now, because the table has not been put into its
  // screen yet.
  const Action close = [shown = Ref(root.object())] { shown->parent()->set_active(false); };
  return root.add({backdrop(rgb(0x1d6a52), rgb(0x0c3a30)), board.radius(14)})
      .add(pieces)
      .add({close_game_button(close).key("Escape")});
}

}  // namespace

Node snakes_and_ladders_screen() {
  const std::pair<std::string_view, std::uint32_t> players[] = {
      {"heart", 0xe5303c}, {"star", 0x1e7cf0}, {"leaf", 0x22a848}, {"flash", 0xf09a10}};
  const Node tokens = grid(2).gap(22);
  // Numbers the token by the children already in the grid, so the names run from Token 1 to Token
  // 4.
  for (const auto& [sign, color] : players)
    tokens.add({token(fmt::format("Token {}", tokens.object().children().size() + 1), sign, rgb(color), 56)});
  return table(picture(painted_texture(1024, 1024, paint_snakes_and_ladders), kBoardSize, kBoardSize),
               {column({die(), label("تاس را بزنید")}).gap(0).at(kCenter, {490, 0}),
                column({stack({tokens}), label("مهره‌ها را بکشید")}).gap(20).at(kCenter, {-490, 120})});
}

Node noughts_and_crosses_screen() {
  const TexturePtr board = painted_texture(512, 512, [](Painter& wood) {
    wood.fill(kWood);
    for (int square = 0; square < 9; ++square) {
      // Three squares of 164 and a margin of 10 on both sides make up the 512 pixels.
      const Patch patch{10.0 + square % 3 * 164, 10.0 + square / 3 * 164, 164, 164};
      // With three squares in a row, an odd count, the parity of the running index alone gives a
      // chequered pattern.
      wood.rect(patch.shrunk(6), square % 2 ? 0xf2d9a8 : 0xfbeccb, 16);
    }
  });
  const auto pile = [](std::string_view name, std::string_view sign, Color color) {
    const Node pieces = grid(2).gap(14);
    // Five pieces are enough: on nine squares the side that begins places at most five.
    for (int i = 1; i <= 5; ++i) pieces.add({token(fmt::format("{} {}", name, i), sign, color, 120)});
    return column({stack({pieces}), label("مهره‌ها را به نوبت بکشید")}).gap(20);
  };
  return table(picture(board, 600, 600),
               {pile("Cross", "close", rgb(0xe5303c)).at(kCenter, {470, 30}),
                pile("Nought", "checkbox-blank-circle-outline", rgb(0x1e7cf0)).at(kCenter, {-470, 30})});
}

}  // namespace content
