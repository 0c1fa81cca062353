/*
 * Draws four short cartoons, encodes them with music, and makes still pictures from the same
 * scenes. A scene depends on the time alone: nothing is carried from frame to frame, and scattered
 * things come from generators seeded afresh in each call, so they agree between frames. `cartoon`
 * and `billboard_poster` work in two stages: they paint the lettering at once and return a
 * function that does the remaining painting and the encoding later.
 */
#include "content/media/films.h"

#include "content/kit/painter.h"
#include "content/media/tracks.h"
#include "engine/core/random.h"
#include "engine/media/encoding.h"

namespace content {
namespace {

constexpr int kWidth = 384, kHeight = 216;  // pixels
constexpr int kFrameRate = 12;
constexpr double kLength = 20, kTitleTime = 2.5;  // seconds

void sky(Painter& film, Tint top, Tint bottom) {
  // Strips four pixels high make the gradient. The factor 1.3 reaches `bottom` at about y = 166,
  // just above the road that `road_trip` lays at 170.
  for (int y = 0; y < kHeight; y += 4) film.rect({0, y * 1.0, kWidth, 4}, lerp(top, bottom, y * 1.3 / kHeight));
}

void stars(Painter& film, double drift) {
  Random scatter(3);
  for (int i = 0; i < 50; ++i) {
    film.circle({scatter.real(0, kWidth), repeat(scatter.real(0, kHeight) + drift, kHeight)}, scatter.real(0.5, 1.3),
                kWhite);
  }
}

/// A skyline that has moved `shift` pixels to the left.
void ridge(Painter& film, double shift, double level, double height, double width, Tint color) {
  Outline line{{kWidth, kHeight}, {0, kHeight}};
  for (double x = 0; x <= kWidth; x += 8) {
    const double along = (x + shift) / width;
    line.emplace_back(x, level - height * (std::abs(std::sin(along)) + 0.35 * std::sin(2.7 * along)));
  }
  film.polygon(line, color);
}

// `at` is at the height of the axles. Outlines given to `figure` have y upwards, so the roof is at
// 32, while offsets added to `at` have y downwards, so the lamp at -11 is above the axles.
void saloon(Painter& film, Vec2 at, double wheel_turn) {
  const Outline side = {{-48, 0}, {-48, 15}, {-32, 18}, {-22, 32}, {12, 32}, {25, 19}, {47, 15}, {49, 0}};
  film.figure(rounded(side, 4), at, 0xe23b3b)
      .figure({{-26, 19}, {-19, 29}, {-6, 29}, {-6, 19}}, at, 0xcfeaff)
      .figure({{-3, 19}, {-3, 29}, {10, 29}, {19, 19}}, at, 0xcfeaff)
      .circle(at + Vec2(46, -11), 2.5, 0xfff2a8);
  for (const double x : {-28, 29}) {
    film.circle(at + Vec2(x, 0), 10, 0x1c1c20)
        .figure(rotated(star(5, 6.5, 2.5), -wheel_turn), at + Vec2(x, 0), 0xd8dce2);
  }
}

void road_trip(Painter& film, double time) {
  const double dusk = smooth_step(6, 18, time);
  sky(film, lerp(rgb(0x3f8fe8), rgb(0x47307a), dusk), lerp(rgb(0xd6ecfa), rgb(0xffa05a), dusk));
  film.circle({300, 40 + 70 * dusk}, 18, lerp(rgb(0xfff3b0), rgb(0xff7a3c), dusk));
  // Nearer layers slide faster, at 8, 30, 95 and 150 pixels a second, which gives the view its
  // depth.
  ridge(film, time * 8, 135, 50, 70, lerp(rgb(0x8496b8), rgb(0x5a3f70), dusk));
  ridge(film, time * 30, 160, 20, 45, lerp(rgb(0x5fa85a), rgb(0x35553f), dusk));
  for (int i = 0; i < 4; ++i) {
    // A tree runs from x = 414 to -30, both further outside than half a crown, so its jump back is
    // out of sight. At time 0 the four stand at 414, 297, 180 and 63.
    const double x = kWidth + 30 - repeat(time * 95 + i * 117, kWidth + 60);
    film.rect({x - 2, 145, 4, 27}, 0x6b4526).figure(ellipse(22, 50), {x, 133}, 0x2f7a3d);
  }
  film.rect({0, 170, kWidth, 46}, 0x44474e);
  for (double x = -repeat(time * 150, 64); x < kWidth; x += 64) film.rect({x, 201, 32, 3}, kWhite);
  saloon(film, {170 + 40 * std::sin(time * 0.6), 182 + std::sin(time * 11)}, time * 500);
}

void under_the_sea(Painter& film, double time) {
  sky(film, 0x2fb4e0, 0x0a3a78);
  ridge(film, 0, 205, 10, 50, 0xd9c08a);
  // Weeds, fish and bubbles draw from this one sequence in a fixed order; a draw that depended on
  // the time would make them jump between frames.
  Random scatter(5);
  for (int i = 0; i < 9; ++i) {
    Outline weed;
    const double x = scatter.real(0, kWidth);
    // The sway grows with the joint: the root stays put and the tip swings 7.5 pixels each way.
    for (int joint = 0; joint < 6; ++joint)
      weed.emplace_back(x + joint * 1.5 * std::sin(time * 2 + joint + i), 208 - joint * 11);
    film.line(weed, 4, 0x2fa860);
  }
  for (int i = 0; i < 9; ++i) {
    const double heading = i % 2 ? 1 : -1, size = scatter.real(0.7, 1.6), speed = scatter.real(18, 50);
    // The wrapped x runs from -48 to 432. The largest fish reaches 24 * 1.6 = 38.4 pixels from its
    // centre, so it appears and vanishes outside the picture.
    const Vec2 at(repeat(scatter.real(0, 500) + heading * speed * time, 480) - 48,
                  scatter.real(25, 165) + 6 * std::sin(time + i));
    const Color color = hsv(scatter.real(-0.1, 0.17), 0.75, 1);
    const double tail = 8 + 2 * std::sin(time * 9 + i);
    film.figure(stretched({{-10, 0}, {-24, tail}, {-24, -tail}}, {heading * size, size}), at, color.shaded(0.8))
        .figure(ellipse(32 * size, 18 * size), at, color)
        .circle(at + Vec2(9 * heading, -2) * size, 2 * size, kBlack);
    film.ring({scatter.real(0, kWidth), kHeight - repeat(time * 28 + i * 41, kHeight)}, 3, 1, kWhite.with_alpha(0.7));
  }
}

void to_the_moon(Painter& film, double time) {
  // Lift-off is at 4 seconds, and `max` holds the climb at 0 until then; it is 36 pixels at 6
  // seconds and 576 at 12.
  const double climb = 9 * std::pow(std::max(time - 4, 0.0), 2), space = smooth_step(60, 600, climb);
  sky(film, lerp(rgb(0x3f8fe8), rgb(0x050718), space), lerp(rgb(0xd6ecfa), rgb(0x141a44), space));
  if (space > 0.5) stars(film, climb * 0.2);
  const Vec2 moon(290, lerp(-70, 60, smooth_step(11, 19, time)));
  film.circle(moon, 44, 0xe8e6dc).circle(moon + Vec2(-14, 8), 9, 0xc4c2b8).circle(moon + Vec2(16, -12), 6, 0xc4c2b8);
  // Ground and tower drop by the whole climb, while the rocket moves up by at most 40 pixels and
  // so stays in view.
  film.rect({0, 190 + climb, kWidth, 30}, 0xc9a56a).rect({150, 105 + climb, 8, 85}, 0x8a3030);
  const Vec2 at(192 + std::sin(time * 30) * (time > 3), 160 - std::min(climb, 40.0));
  if (time > 3) {
    const double flame = 38 + 9 * std::sin(time * 40);
    film.figure({{-10, -26}, {10, -26}, {0, -26 - flame}}, at, 0xff8a20)
        .figure({{-5, -26}, {5, -26}, {0, -26 - flame / 2}}, at, 0xfff2a0);
  }
  film.figure(mirrored({{0, 0}, {12, -4}, {24, -30}, {0, -24}}), at, 0xd83a3a)
      .figure(mirrored({{0, 56}, {9, 42}, {13, 22}, {12, -26}, {0, -26}}), at, 0xf4f6fa)
      .circle(at + Vec2(0, -22), 7, 0x2a72d8);
}

void fireworks(Painter& film, double time) {
  sky(film, 0x060a22, 0x2a2458);
  stars(film, 0);
  constexpr double kEvery = 0.7, kRise = 0.8;  // seconds
  // A shell shows for 2.4 seconds: 0.8 rising and 1.6 after its burst. Three launches back are
  // enough, as the fourth is at least 2.8 seconds old. At time 4 the loop takes shells 2 to 5;
  // shell 3, launched at 2.1, has an `age` of 1.1 and an opacity of 0.5.
  for (int shell = static_cast<int>(time / kEvery) - 3; shell * kEvery <= time; ++shell) {
    // Seeding by the shell's number keeps its place and colour the same on each frame; the 10
    // keeps seeds positive for shells launched before time 0.
    Random scatter(shell + 10);
    const Vec2 top(scatter.real(40, kWidth - 40), scatter.real(35, 100));
    const double age = time - shell * kEvery - kRise;
    const Color color = hsv(scatter.value(), 0.65, 1).with_alpha(clamp01(1.6 - age));
    if (age < 0) film.circle(lerp(Vec2(top.x, kHeight), top, 1 + age / kRise), 1.8, 0xffe8b0);
    for (int spark = 0; spark < 30 && age > 0; ++spark) {
      const Vec2 way = Vec2(sin_degrees(spark * 12), cos_degrees(spark * 12)) * (spark % 2 ? 46 : 30);
      film.circle(top + way * std::sqrt(age) + Vec2(0, 9 * age * age), 2, color);
    }
  }
  Random scatter(2);
  for (double x = 0; x < kWidth; x += 24) {
    const double roof = scatter.real(150, 190);
    film.rect({x, roof, 23, kHeight - roof}, 0x0c1020);
    for (double y = roof + 5; y < kHeight; y += 9) film.rect({x + scatter.whole(0, 3) * 6 + 4, y, 3, 4}, 0xffd58a);
  }
  film.rect({268, 95, 5, 121}, 0x0c1020)
      .figure(ellipse(24, 13), {270.5, 118}, 0x0c1020)
      .rect({261, 117, 19, 2}, 0xffd58a);
}

struct Cartoon {
  std::string_view title;
  void (*paint)(Painter& film, double time);
  int track;
};

// The position is the film's number, and `track` is an index into `level_tracks()`. A missing
// entry would still compile, but leave a null `paint`.
constexpr Cartoon kCartoons[kFilmCount] = {{"سفر به شمال", road_trip, 0},
                                           {"زیر دریا", under_the_sea, 6},
                                           {"تا ماه", to_the_moon, 3},
                                           {"جشن شهر", fireworks, 2}};

Image title_card(std::string_view title) {
  Painter card(256, 64);
  return card.rect(card.whole(), rgb(0x121722, 0.75), 16).text(title, card.whole().shrunk(8), 0xffb020).image();
}

}  // namespace

std::function<std::string()> cartoon(int number) {
  const Cartoon& plan = kCartoons[number];
  // Only the main thread may use the fonts, so the title is painted now.
  return [&plan, title = title_card(plan.title)] {
    const auto picture_at = [&](double time) {
      Painter film(kWidth, kHeight, kBlack);
      plan.paint(film, time);
      if (time < kTitleTime) film.picture(title, {64, 30, 256, 64});
      return film.image();
    };
    synth::Sound music = arranged(level_tracks()[plan.track]);
    // Cuts the music, or pads it with silence, to 441000 samples. This comes before the fade, so
    // that the fade ends with the film; kLength reaches the encoder only through this count.
    music.values.resize(static_cast<std::size_t>(kLength * synth::kRate));
    return encode_mp4(picture_at, kFrameRate, synth::samples_of(music.fade(0.1, 2)));
  };
}

// Paints a title, so it needs the main thread too. `number` is used directly as an index and must
// be below kFilmCount.
void paint_poster(Painter& poster, int number) {
  Painter scene(kWidth, kHeight);
  kCartoons[number].paint(scene, 7);
  poster.picture(scene.picture(title_card(kCartoons[number].title), {96, 8, 192, 48}).image(), poster.whole());
}

std::function<std::string()> billboard_poster() {
  Painter words(344, 56);
  return [greeting = words.text("به شهر ولمورا خوش آمدید", words.whole(), kWhite).image()] {
    Painter poster(kWidth, kHeight);
    road_trip(poster, 13);
    return encode_png(poster.picture(greeting, {20, 8, 344, 56}).image());
  };
}

}  // namespace content
