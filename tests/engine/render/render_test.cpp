/*
 * Draws small scenes and checks the pixels, the draw statistics or the order of the draw list that
 * come out. Most tests share a fixture with a camera of 90° on a screen of 100 by 100 pixels, so a
 * point at (x, y, z) before the eye lands at 50 + 50x/z across and 50 - 50y/z down, which is where
 * the probed pixels come from. A card is two triangles, so triangle counts tell how many cards
 * were handed over. Statistics belong to the latest frame, so a test draws before it reads them.
 * Pictures, text, visibility messages, particles, weather and image files are checked by the same
 * means or by plain state.
 */
#include <GLES3/gl3.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/core/random.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawn_together.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/occluders.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/render/visibility.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Compares by distance in colour space and ignores alpha. The 0.06 leaves room for rounding to
// bytes, such as 0.502 for a half, and on failure the message gives the colour that was seen.
testing::AssertionResult shows(const Image& image, int x, int y, Color expected) {
  const Color seen = image.color_at(x, y);
  if (distance(Vec3{seen.r, seen.g, seen.b}, Vec3{expected.r, expected.g, expected.b}) < 0.06)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}) is {:.2f} {:.2f} {:.2f}", x, y, seen.r, seen.g, seen.b);
}

/// A square screen of 100 pixels that sees 45° each way, on black, at the far end of the world.
class Drawing : public EngineTest {
 protected:
  // The members below are initialised before this body runs, so the window gets its size after the
  // camera exists but before a test draws.
  Drawing() { window::set_size(100, 100); }

  /// A square that faces the camera.
  MeshRenderer& card(Vec3 position, double size, Material material) {
    // One mesh serves all cards of this kind, made on first use; a test that needs separate
    // vertices calls own_mesh.
    static const MeshPtr square = [] {
      std::vector<Vertex> corners;
      for (const Vec2& uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        // Texture coordinates start at the top left, so v is turned over: (0, 0) becomes the
        // corner (-0.5, 0.5). The normal points back at the eye.
        corners.push_back({{uv.x - 0.5, 0.5 - uv.y, 0}, pack_normal(-kForward), uv});
      }
      return std::make_shared<Mesh>(corners, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    }();
    return world.add_child("Card", position)
        .set_local_scale(size)
        .add<MeshRenderer>(MeshParts{{square, make_material(material)}});
  }
  MeshRenderer& card(Vec3 position, double size, Color color) {
    // Unlit, so that the colour reaches the frame unchanged by the environment's light.
    return card(position, size, {.color = color, .unlit = true});
  }

  // The world must be declared before the camera, whose initialiser adds a child to it. Cards are
  // placed relative to this far-off object, so in a test the eye is at local zero.
  Object& world = create_object("World", {{47'000, 59, -13'000}});
  Camera& camera =
      world.add_child("Eye").add<Camera>(Lens{.field_of_view = 90, .far_clip = 200'000, .clear = Lens::Clear::kColor});
};

TEST_F(Drawing, ThingsShowWhereTheCameraSaysAndHideWhatIsBehind) {
  // Local (5, 5, 10) lands at 50 + 50 * 5/10 = 75 across and 25 down; with size 4 the card covers
  // pixels 65 to 85.
  const Vec3 place = card({5, 5, 10}, 4, kRed).object().position();
  card({-5, 5, 10}, 4, kRed).object().set_local_scale({-4, 4, 4});
  // Turned by 180° the card shows its back, which is not drawn, so the blue behind it must come
  // through.
  card({5, -5, 10}, 4, kRed).object().set_local_euler({0, 180, 0});
  // Half its width is 400,000 at a depth of 150,000, so it fills even the wide capture below, and
  // it lies within the far clip of 200,000.
  card({0, 0, 150'000}, 800'000, kBlue);
  // Half green over full blue gives (0, 0.5, 0.5), which also proves that the see-through card is
  // blended after the backdrop is there.
  card({-5, -5, 10}, 4, {.color = kGreen.with_alpha(0.5), .blend = Blend::kAlpha, .unlit = true});

  EXPECT_TRUE(near(camera.world_to_screen(place), {75, 25, 10}));
  EXPECT_TRUE(near(camera.screen_ray({75, 25}).direction, normalized(Vec3{5, 5, 10})));
  const Image frame = capture_frame();
  EXPECT_TRUE(shows(frame, 75, 25, kRed));
  EXPECT_TRUE(shows(frame, 25, 25, kRed)) << "mirrored by its scale";
  EXPECT_TRUE(shows(frame, 75, 75, kBlue)) << "seen from its back";
  EXPECT_TRUE(shows(frame, 25, 75, {0, 0.5, 0.5}));

  set_quality_level(1);
  const Image coarse = capture_frame();
  // The level stays set until it is changed, so the best one is put back before the next capture.
  set_quality_level(kBestQuality);
  EXPECT_TRUE(shows(coarse, 75, 25, kRed));
  EXPECT_TRUE(shows(coarse, 75, 75, kBlue));

  // The height sets the scale: 600 pixels for each unit of slope. The red card's centre is thus at
  // 1200 + 300 = 1500 across and 600 - 300 = 300 down.
  const Image tiled = capture_camera(camera, 2400, 1200);
  EXPECT_TRUE(shows(tiled, 1500, 300, kRed));
  EXPECT_TRUE(shows(tiled, 900, 900, {0, 0.5, 0.5}));
  EXPECT_TRUE(shows(tiled, 2100, 1150, kBlue));
  EXPECT_TRUE(shows(tiled, 2100, 300, kBlue));
}

TEST_F(Drawing, AMarkingShowsOnItsSurfaceHoweverFarAway) {
  // A speck one unit from the eye makes the frame span near and far, so depth has to tell things
  // apart over the whole range.
  card({0, 0, 1}, 0.01, kBlack);
  card({0, 0, 3000}, 9000, kRed).object().set_local_euler({40, 10, 0});
  // The same place and the same tilt put the marking exactly in the plane of the red card; only
  // its decal setting can decide which of them shows.
  card({0, 0, 3000}, 3000, {.color = kGreen, .unlit = true, .decal = 1}).object().set_local_euler({40, 10, 0});
  const Image frame = capture_frame();
  // A whole run of pixels is read, since two surfaces at equal depth tend to show through each
  // other in stripes that one pixel could miss.
  for (int x = 40; x < 60; ++x) EXPECT_TRUE(shows(frame, x, 56, kGreen));
}

TEST_F(Drawing, NightLightsWindowsSpotsLightTheirConeAndFogHides) {
  // With sun and ambient light black, whatever shows comes from the spot or from the card's own
  // emission.
  environment() = {.sunlight = kBlack, .ambient = kBlack};
  card({0, 0, 10}, 30, Material{});
  // Its centre is at 50 - 50 * 6/9, about pixel 17, both across and down, outside the cone.
  card({-6, 6, 9}, 2, {.night_emission = kGreen});
  world.add<Light>(LightSettings{.kind = Light::Kind::kSpot, .color = kRed, .range = 100, .spot_angle = 40});
  const Image day = capture_frame();
  EXPECT_TRUE(shows(day, 50, 50, kRed));
  // The cone reaches 20° to each side, about 18 pixels from the middle; this pixel is 30 away.
  EXPECT_TRUE(shows(day, 80, 50, kBlack));
  EXPECT_TRUE(shows(day, 17, 17, kBlack));

  environment().night = 1;
  environment().fog = {.on = true, .color = kBlue, .start = 0, .end = 18};
  // At a depth of 9 the fog from 0 to 18 is half thick, so green and blue mix evenly. The straight
  // distance, about 12.4, would give more fog, so depth is what counts.
  EXPECT_TRUE(shows(capture_frame(), 17, 17, {0, 0.5, 0.5}));
}

TEST_F(Drawing, ACameraDrawsUprightIntoATextureAndOnlyItsLayers) {
  card({0, 5, 10}, 8, kRed).object().set_layer(3);
  // The copied lens gives the watcher the same view from the same place, so its texture should
  // match what the camera would have seen.
  Camera& watcher = world.add_child("Watcher").add<Camera>(Lens(camera));
  watcher.background = kBlue;
  watcher.target = make_render_target(32, 32);
  watcher.layer_mask = 1 << 3;
  // The camera sees only layer 0, so the red card of layer 3 can reach the frame through the
  // texture alone.
  camera.layer_mask = 1;
  // Half its width equals its depth, so it covers the screen exactly and the texture's top must
  // come out at the top. The target has to be made before this line reads it.
  card({0, 0, 20}, 40, {.texture = watcher.target, .unlit = true});
  const Image frame = capture_frame();
  // Adding a second camera that draws into a texture must not take over the screen.
  EXPECT_EQ(main_camera(), &camera);
  EXPECT_TRUE(shows(frame, 50, 25, kRed));
  EXPECT_TRUE(shows(frame, 50, 75, kBlue));
}

TEST_F(Drawing, CopiesAreOneDrawOfThoseInViewAndInRange) {
  MeshRenderer& posts = card({}, 1, kRed);
  // The first two copies are in view, the third is behind the eye and the fourth lies beyond the
  // 20 units allowed: two cards make four triangles in one draw.
  posts.set_copies({{{-1, 0, 5}}, {{1, 0, 9}}, {{0, 0, -5}}, {{0, 0, 25}}});
  posts.max_distance = 20;
  draw_frame();
  EXPECT_EQ(render_stats().draw_calls, 1);
  EXPECT_EQ(render_stats().triangles, 4);
}

TEST_F(Drawing, PostsBeforeWhatAFollowingCameraWatchesAreLeftOut) {
  // Posts a unit wide and five tall, ahead of the eye: two before the watched point, one beside it, one beyond it and
  // one off to the side; and two boards four wide before it, which are no posts.
  MeshRenderer& posts = card({}, 1, kRed);
  posts.object().set_local_scale({1, 5, 1});
  posts.set_copies({{{1, 0, 4}}, {{-2, 0, 7}}, {{0, 0, 19}}, {{0, 0, 25}}, {{7, 0, 8}}});
  MeshRenderer& boards = card({}, 1, kGreen);
  boards.object().set_local_scale({4, 5, 1});
  boards.set_copies({{{-1, 0, 10}}, {{1, 0, 12}}});
  camera.watched = camera.object().position() + Vec3(0, 0, 20);
  const auto triangles = [] {
    draw_frame();
    return render_stats().triangles;
  };
  // Five posts and two boards, each of two triangles.
  EXPECT_EQ(triangles(), 14);
  camera.see_through = 4;
  // The posts at (1, 0, 4) and (-2, 0, 7) drop out, four triangles fewer. Both boards stay, though
  // they stand before the watched point too.
  EXPECT_EQ(triangles(), 10);

  // One a little beyond the band is drawn, but see-through, so that a post fades as the band passes it.
  posts.set_copies({{{5, 0, 8}}, {{7, 0, 8}}});
  // Filling the list by hand shows the pass chosen for each draw, which the statistics don't tell;
  // finish must come before draws is read.
  DrawList list(view_of(camera, {100, 100}));
  list.add(posts);
  list.finish();
  std::vector<Pass> passes;
  for (const DrawList::Draw& draw : list.draws()) passes.push_back(draw.pass);
  // Sorted because only the set of passes matters here, not the order in which the list holds
  // them.
  std::ranges::sort(passes);
  EXPECT_EQ(passes, (std::vector{Pass::kSolid, Pass::kSeeThrough}));
}

// The dome covers only the sky above the horizon: below it the frame is the haze that the dome fades into there, in
// every light, and what stands below the horizon hides it.
TEST_F(Drawing, BelowTheHorizonTheSkyIsItsHazeAndAboveItTheDome) {
  camera.clear = Lens::Clear::kSky;
  camera.object().set_local_euler({20, 0, 0});
  // The card lies on the view axis, 20° below the horizon, so it shows at the very middle and
  // tests that the haze doesn't paint over things.
  card({0, -10 * std::tan(radians(20)), 10}, 2, kRed);
  Environment foggy;
  foggy.fog = {.on = true, .color = rgb(0x8a9098), .start = 50, .end = 900};
  for (const Environment& air : {Environment{}, sunset_environment(), night_environment(), foggy}) {
    environment() = air;
    const Image frame = capture_frame();
    // With fog on, the sky has to meet the fog's colour, or a seam would show where distant ground
    // ends.
    const Color haze = air.fog.on ? air.fog.color : air.sky.horizon;
    // The horizon lies 20° above the middle, 32 pixels down from the top.
    for (const int y : {33, 60, 99}) {
      // These columns stay clear of the card, which reaches only about 5 pixels from the middle.
      for (const int x : {0, 20, 80, 99}) EXPECT_TRUE(shows(frame, x, y, haze)) << "below the horizon";
    }
    EXPECT_TRUE(shows(frame, 50, 50, kRed)) << "the card";
    // The top row looks about 25° above the horizon, where the dome must already differ from the
    // haze.
    const Color top = frame.color_at(50, 0);
    EXPECT_GT(distance(Vec3{top.r, top.g, top.b}, Vec3{haze.r, haze.g, haze.b}), 0.02) << "the dome's gradient";
  }
}

TEST_F(Drawing, SolidsGoByTheirShaderNearestFirstAndTheGroundLast) {
  const Material matte{.color = kRed}, glossy{.color = kBlue, .gloss = 1};
  MeshRenderer& far_matte = card({2, 0, 30}, 1, matte);
  MeshRenderer& near_glossy = card({-2, 0, 5}, 1, glossy);
  MeshRenderer& near_matte = card({0, 0, 8}, 1, matte);
  MeshRenderer& ground = card({0, -3, 20}, 40, matte);
  ground.object().set_local_euler({90, 0, 0});

  DrawList list(view_of(camera, {100, 100}));
  // Added in an order that is neither the expected one nor sorted by distance, so the list itself
  // has to sort them.
  for (const MeshRenderer* each : {&far_matte, &near_glossy, &ground, &near_matte}) list.add(*each);
  list.finish();
  std::vector<const Material*> drawn;
  for (const DrawList::Draw& draw : list.draws()) drawn.push_back(draw.material);
  const auto material_of = [](const MeshRenderer& renderer) -> const Material* {
    return renderer.parts[0].material.get();
  };
  // The matte pair stays together, 8 before 30, although the glossy card at 5 is nearer than both;
  // the ground comes last despite its matte shader.
  EXPECT_EQ(drawn, (std::vector{material_of(near_matte), material_of(far_matte), material_of(near_glossy),
                                material_of(ground)}));
}

TEST_F(Drawing, ARoundPartHasFewerSidesFarAwayAndAnEmptyStandInLeavesItOut) {
  const auto disc = [](int sides) {
    std::vector<Vertex> corners{{.normal = pack_normal(-kForward)}};
    std::vector<std::uint32_t> indices;
    // The rim's first corner is repeated at the end, so the last triangle needs no wrap: 6 sides
    // give 8 corners with the centre, and the last triangle is 0, 7, 6.
    for (int i = 0; i <= sides; ++i) {
      const double angle = 360.0 * i / sides;
      corners.push_back({.position = {cos_degrees(angle) / 2, sin_degrees(angle) / 2, 0}, .normal = corners[0].normal});
      // The later rim corner comes first, which winds the triangle the same way as a card and
      // turns its front to the eye.
      if (i < sides)
        indices.insert(indices.end(), {0, static_cast<std::uint32_t>(i + 2), static_cast<std::uint32_t>(i + 1)});
    }
    return std::make_shared<Mesh>(corners, indices);
  };
  const MeshPtr fair = disc(6), smooth = disc(40);
  fair->set_coarse(std::make_shared<Mesh>(), 100);
  smooth->set_coarse(fair, 20);
  Object& wheel = world.add_child("Wheel").set_local_scale(10);
  wheel.add<MeshRenderer>(MeshParts{{smooth, make_material({.color = kRed, .unlit = true})}});

  const struct {
    double distance;  ///< units
    // Distances on both sides of each limit; the wheel's scale of 10 must not stretch the limits.
    int triangles;
  } kSeen[] = {{5, 40}, {19, 40}, {30, 6}, {99, 6}, {150, 0}};
  for (const auto& [distance, triangles] : kSeen) {
    wheel.set_local_position({0, 0, distance});
    draw_frame();
    EXPECT_EQ(render_stats().triangles, triangles) << distance << " units away";
  }
}

TEST_F(Drawing, WhatAHouseHidesIsNotHandedOverAndWhatPeersPastItIs) {
  Object& house = world.add_child("House");
  // The box's near face is at 28 and reaches 10 to each side, so at a depth of 60 it hides
  // everything within about 21.4 of the axis.
  house.add<Occluders>(std::vector<Occluders::Box>{{.center = {0, 0, 30}, .size = {20, 20, 4}}});
  card({0, 0, 30}, 20, kGreen);
  MeshRenderer& behind = card({0, 0, 60}, 8, kRed);
  // It spans 26 to 34 across, wholly outside the hidden strip.
  MeshRenderer& past = card({30, 0, 60}, 8, kBlue);
  MeshRenderer& before = card({0, 0, 20}, 2, kRed);
  draw_frame();
  EXPECT_EQ(render_stats().triangles, 6) << "the house's wall, what peers past it and what stands before it";
  const Image frame = capture_frame();
  EXPECT_TRUE(shows(frame, 50, 50, kRed)) << "before the house";
  EXPECT_TRUE(shows(frame, 60, 40, kGreen));

  // Now it spans 17 to 25 and straddles the edge at 21.4, so it has to be kept: all four cards are
  // handed over.
  behind.object().set_local_position({21, 0, 60});
  draw_frame();
  EXPECT_EQ(render_stats().triangles, 8) << "half hidden, it shows";
  // The box moves without its green wall. A thing that sits within the box's own depth is not
  // behind it and must stay.
  house.require<Occluders>().boxes[0].center = {0, 0, 40};
  behind.object().set_local_position({0, 0, 40});
  draw_frame();
  EXPECT_EQ(render_stats().triangles, 8) << "inside the box, it shows";

  // The eye is now inside the box, with the green wall behind it. Only the two cards moved ahead
  // count, and the box lies around them without hiding them.
  camera.object().set_local_position({0, 0, 40});
  before.object().set_local_position({0, 0, 45});
  past.object().set_local_position({0, 0, 55});
  draw_frame();
  EXPECT_EQ(render_stats().triangles, 4) << "seen from inside, a box hides nothing";
}

TEST_F(Drawing, StillPartsAreDrawnTogetherAndAChangedOneAloneAtOnce) {
  Object& group = world.add_child("Group");
  group.add<DrawnTogether>();
  const auto part = [&](Vec3 position, Color color) -> MeshRenderer& {
    MeshRenderer& renderer = card(position, 4, color);
    // Keeping the local pose leaves the part at the given position, as the group itself sits at
    // the world's origin.
    renderer.object().set_parent(&group, Keep::kLocalPose);
    return renderer;
  };
  MeshRenderer& left = part({-5, 5, 10}, kRed);
  MeshRenderer& right = part({5, 5, 10}, kRed);
  // Sharing the material lets the two red cards join into one draw, and a mesh of its own shows
  // that joining doesn't depend on a shared mesh.
  right.set_material(left.material());
  right.own_mesh();
  part({-5, -5, 10}, kGreen).object().set_local_scale({-4, 4, 4});
  part({5, -5, 10}, kWhite).tint = kBlue;

  Image frame = capture_frame();
  EXPECT_EQ(render_stats().draw_calls, 3) << "one for each material";
  EXPECT_TRUE(shows(frame, 25, 25, kRed));
  EXPECT_TRUE(shows(frame, 75, 25, kRed));
  EXPECT_TRUE(shows(frame, 25, 75, kGreen)) << "mirrored by its scale, and still facing the camera";
  EXPECT_TRUE(shows(frame, 75, 75, kBlue)) << "its tint";

  // One unit nearer than the blue card, so it covers that card once it has moved.
  right.object().set_local_position({5, -5, 9});
  left.object().set_active(false);
  frame = capture_frame();
  EXPECT_TRUE(shows(frame, 75, 25, kBlack)) << "moved away";
  EXPECT_TRUE(shows(frame, 75, 75, kRed)) << "moved here";
  EXPECT_TRUE(shows(frame, 25, 25, kBlack)) << "switched off";
  // The moved red card is drawn by itself, beside green and blue; the inactive one takes no draw.
  EXPECT_EQ(render_stats().draw_calls, 3);

  left.object().set_active(true);
  // About four seconds without a change. Had the red cards stayed apart, there would be four
  // draws.
  for (int i = 0; i < 250; ++i) run_frame(1.0 / 60, Draw::kYes);
  EXPECT_EQ(render_stats().draw_calls, 3) << "both red ones have joined again, once still for a while";
  right.object().destroy();
  // A frame passes without drawing so that the removal is carried out before the capture.
  run_frame(0.02, Draw::kNo);
  frame = capture_frame();
  EXPECT_TRUE(shows(frame, 75, 75, kBlue));
  EXPECT_TRUE(shows(frame, 25, 25, kRed));
}

TEST_F(Drawing, AGroupSeenFromAfarLeavesOutItsSmallParts) {
  Object& car = world.add_child("Car");
  car.add<DrawnTogether>();
  const MaterialPtr paint = make_material({.color = kRed, .unlit = true});
  for (const double size : {8.0, 1.0, 0.3}) {
    // Each part sits as far to the side as it is wide, so the three differ in place as well as in
    // size.
    MeshRenderer& part = card({size, 0, 0}, size, kRed);
    part.set_material(paint);
    part.object().set_parent(&car, Keep::kLocalPose);
  }
  const struct {
    double distance;  ///< units
    // At 100 units the smallest part is 0.15 pixels wide and goes; at 250 the middle one is 0.2
    // and goes too. Coming back to 20 must restore all three.
    int triangles;
  } kSeen[] = {{20, 6}, {100, 4}, {250, 2}, {20, 6}};
  for (const auto& [distance, triangles] : kSeen) {
    car.set_local_position({0, 0, distance});
    run_frame(1.0 / 60, Draw::kYes);
    EXPECT_EQ(render_stats().triangles, triangles) << distance << " units away";
    EXPECT_EQ(render_stats().draw_calls, 1);
  }
}

TEST_F(Drawing, AHiddenThingIsPicturedAloneOnAClearBackground) {
  card({0, 0, 11}, 50, kBlue);
  Object& item = card({0, 0, 10}, 0.1, kRed).object().set_active(false);
  // The picture is framed to the item, tiny and inactive as it is; the blue card, which would fill
  // the background, must not appear in it.
  const Image picture = picture_of(item, {.width = 40, .height = 20, .yaw = 180, .pitch = 0});
  // Exact bytes are compared here, as nothing may blend into the item's colour.
  EXPECT_EQ(picture.at(20, 2), to_rgba(kRed));
  EXPECT_EQ(picture.at(5, 10).a, 0);
}

/// Pictures drawn by the GPU are drawn together at the start of a frame and finished when first drawn with; a frame
/// that shows none of them leaves them for the next, whose new ones join them. Once all have gone, even drawn and not
/// finished, as when the garage is left, what drew them is let go, and pictures asked for later are drawn afresh.
TEST_F(Drawing, PicturesLeftUnfinishedByOneFrameAreFinishedWithTheNext) {
  // The second pass starts after the vector and the unfinished textures of the first have been
  // released, so the drawing has to be set up again.
  for (const bool after_all_went : {false, true}) {
    SCOPED_TRACE(after_all_went ? "after all the earlier pictures went" : "the first pictures");
    std::vector<std::pair<Color, TexturePtr>> pictures;
    for (const std::vector<Color>& frame : std::vector<std::vector<Color>>{{kRed, kGreen}, {kBlue}}) {
      for (const Color color : frame) {
        const MeshParts parts = card({0, 0, 10}, 1, color).parts;
        pictures.emplace_back(color, picture_texture(parts, {.width = 40, .height = 30, .yaw = 180, .pitch = 0}));
      }
      // Called once for each group of new pictures and without a frame being shown, so the red and
      // green ones are still unfinished when blue joins them.
      start_pictures();
    }
    for (const auto& [color, picture] : pictures) {
      // Binding is the first use of the texture, which finishes the picture, and it makes the
      // texture the source that glReadPixels reads.
      picture->bind_as_target();
      Image read(40, 30);
      glReadPixels(0, 0, 40, 30, GL_RGBA, GL_UNSIGNED_BYTE, read.pixels.data());
      // glReadPixels starts from the bottom row, which does not matter at the middle or at an
      // empty corner.
      EXPECT_TRUE(shows(read, 20, 15, color));
      EXPECT_EQ(read.at(1, 1).a, 0);
    }
    // Drawn in a canvas and gone before they were finished.
    for (const Color color : {kGreen, kBlue}) {
      // This one is released at the end of its pass, after its drawing was started but before any
      // use has finished it.
      const TexturePtr gone = picture_texture(card({0, 0, 10}, 1, color).parts, {.width = 40, .height = 30});
      start_pictures();
    }
  }
}

/// A shelf of pictures is drawn in one frame and shrunk into many textures; once they have gone, what drew them goes
/// too, and the frames after them keep none of it.
TEST_F(Drawing, PicturesGiveBackWhatDrewThemOnceTheyHaveGone) {
  const auto in_use = [] {
    // Large blocks are mapped outside the heap proper, so they are counted in hblkhd and have to
    // be added to the rest.
    const struct mallinfo2 heap = mallinfo2();
    // As a double, a fall in use gives a negative difference instead of wrapping round to a huge
    // number.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
  };
  const MeshParts parts = card({0, 0, 10}, 1, kRed).parts;
  card({0, 0, 12}, 30, kBlue);
  const auto pictures_for_a_while = [&](int count) {
    std::vector<TexturePtr> pictures;
    for (int i = 0; i < count; ++i)
      pictures.push_back(picture_texture(parts, {.width = 180, .height = 120, .yaw = 180.0 + i, .pitch = 0}));
    // The pictures are held over a few drawn frames so that they get finished, then let go, with
    // 30 frames more for the clean-up.
    for (int frame = 0; frame < 3; ++frame) run_frame(1.0 / 60, Draw::kYes);
    pictures.clear();
    for (int frame = 0; frame < 30; ++frame) run_frame(1.0 / 60, Draw::kYes);
  };
  // What the first picture compiles is kept for the next.
  pictures_for_a_while(1);
  const double before = in_use();
  // Each of the 240 has an angle of its own, 180 to 419, so no two ask for the same picture.
  pictures_for_a_while(240);
  // Their canvases took some 27 MB each, and the textures 86 kB each; the lists that drew them may have grown.
  EXPECT_LT(in_use() - before, 8e6) << "bytes kept of the pictures' canvases and the textures that they filled";
}

TEST_F(Drawing, TextShowsEachChangeOfItsWords) {
  Object& board = world.add_child("Board");
  TextMesh& words = board.add<TextMesh>("111", TextMeshStyle{.size = 1});
  const auto ink = [&] {
    const Image picture = picture_of(board, {.width = 64, .height = 32, .yaw = 180, .pitch = 0});
    // Counts the pixels that are more than half opaque, a measure of how much of the picture the
    // letters cover.
    return std::ranges::count_if(picture.pixels, [](Rgba pixel) { return pixel.a > 128; });
  };
  const auto ones = ink();
  words.set_text("888");
  const auto eights = ink();
  words.set_text("111");
  EXPECT_GT(ones, 20);
  EXPECT_GT(eights, ones * 3 / 2);
  // The same words must give the same count again, so nothing of the eights may linger.
  EXPECT_EQ(ink(), ones);
}

TEST_F(Drawing, AnOwnMaterialChangesOneRendererAndIsCopiedWithIt) {
  MeshRenderer& first = card({}, 1, kRed);
  // Taken before own_material is called, so it still points at the material that the renderer
  // started with.
  const MaterialPtr shared = first.material();
  first.own_material().color = kGreen;
  const MeshRenderer& twin = clone(first.object(), {}).require<MeshRenderer>();
  // Changed after the cloning: the twin must keep the green that it was copied with.
  first.own_material().color = kBlue;
  EXPECT_EQ(shared->color, kRed);
  EXPECT_EQ(twin.material()->color, kGreen);
}

TEST_F(Drawing, VisibilityIsToldWithoutDrawing) {
  struct Listener final : Component {
    void on_visible() override { heard += '+'; }
    void on_invisible() override { heard += '-'; }
    std::string heard;
  };
  Object& prop = card({0, 0, 10}, 1, kRed).object();
  prop.add<Visibility>();
  const Listener& listener = prop.add<Listener>();
  // With 45° to each side, the prop is seen at 0 and 20, lost at 90 and 180 and seen again at -40.
  // A message comes only on a change, and switching the camera off adds the last one.
  for (const double yaw : {0, 20, 90, 180, -40}) {
    camera.object().set_local_euler({0, yaw, 0});
    run_for(0.1);
  }
  camera.set_enabled(false);
  run_for(0.1);
  EXPECT_EQ(listener.heard, "+-+-");
}

TEST_F(Drawing, ParticlesCatchUpWithUndrawnTimeAndDieOutWhenStopped) {
  ParticleSystem& smoke =
      world.add_child("Smoke", {0, 0, 10}).add<ParticleSystem>(ParticleStyle{.rate = 10, .lifetime = 2, .variety = 0});
  // A copy of the generator looks ahead at the next number. Finding the same number after drawing
  // proves that particles take none from the shared sequence.
  const std::uint64_t next_number = Random(rng()).bits();
  run_for(30);
  draw_frame();
  // At 10 a second and 2 seconds of life, 20 particles are alive, each of two triangles, even
  // though none of the 30 seconds was drawn.
  EXPECT_NEAR(render_stats().triangles, 40, 2);
  EXPECT_EQ(rng().bits(), next_number);

  smoke.stop();
  // Half a lifetime after the stop only the 10 youngest are left; after 2.1 seconds the last have
  // died.
  run_for(1);
  draw_frame();
  EXPECT_NEAR(render_stats().triangles, 20, 2);
  EXPECT_TRUE(smoke.alive());
  run_for(1.1);
  EXPECT_FALSE(smoke.alive());
}

TEST_F(Drawing, ASprayBehindAHouseOrOutOfViewIsNotHandedOverAndOneThatPeersPastItIs) {
  world.add_child("House").add<Occluders>(std::vector<Occluders::Box>{{.center = {0, 0, 30}, .size = {20, 20, 4}}});
  // With no speed the particles stay where they are born, so the emitter's place decides whether
  // they are seen.
  const ParticleStyle spray{.rate = 10, .lifetime = 2, .speed = 0, .variety = 0};
  Object& behind = world.add_child("Behind", {0, 0, 60});
  behind.add<ParticleSystem>(spray);
  // At 60 across and 10 deep it is far outside the 45° that the camera sees.
  Object& aside = world.add_child("Aside", {60, 0, 10});
  aside.add<ParticleSystem>(spray);
  run_for(30);
  draw_frame();
  EXPECT_EQ(render_stats().triangles, 0) << "one behind the house, one beside the view";

  // Those born before stay where they were born, and are gone by then.
  behind.set_local_position({21, 0, 60});
  // Longer than the lifetime of 2 seconds, so that the particles born at the old place no longer
  // count.
  run_for(2.5);
  draw_frame();
  EXPECT_NEAR(render_stats().triangles, 40, 2) << "peering past the house";
  aside.set_local_position({-21, 0, 60});
  run_for(2.5);
  draw_frame();
  EXPECT_NEAR(render_stats().triangles, 80, 4) << "both in the open";
}

/// The bright specks of a picture on black, each as the larger side of the box round it, in pixels.
std::vector<int> specks(const Image& image) {
  // Marks pixels already given to a speck, so that each bright pixel is counted in just one.
  std::vector<bool> seen(image.pixels.size());
  std::vector<int> sides;
  for (int start = 0; start < std::ssize(seen); ++start) {
    const auto bright = [&](int at) { return image.color_at(at % image.width, at / image.width).g > 0.35; };
    if (seen[start] || !bright(start)) continue;
    // Starts inside out, so the first pixel sets both corners of the box.
    glm::ivec2 low{image.width, image.height}, high{-1, -1};
    std::vector<int> open{start};
    seen[start] = true;
    while (!open.empty()) {
      const int at = open.back();
      open.pop_back();
      const glm::ivec2 p{at % image.width, at / image.width};
      low = glm::min(low, p);
      high = glm::max(high, p);
      for (const glm::ivec2& step : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const glm::ivec2 q = p + step;
        const int next = q.y * image.width + q.x;
        // The bounds come first: a step left from column 0 gives an index in the row above, or one
        // before the start, which must not be looked up.
        if (q.x < 0 || q.y < 0 || q.x >= image.width || q.y >= image.height || seen[next] || !bright(next)) continue;
        // Marked when pushed rather than when popped, or a pixel with several bright neighbours
        // would be pushed more than once.
        seen[next] = true;
        open.push_back(next);
      }
    }
    // Both ends belong to the speck, hence the 1: columns 10 to 12 are 3 pixels wide.
    sides.push_back(std::max(high.x - low.x, high.y - low.y) + 1);
  }
  return sides;
}

TEST_F(Drawing, SnowFillsTheAirWithSmallCrispFlakesAndNoneBesideTheEyeIsABlurredDisc) {
  window::set_size(1280, 720);
  camera.field_of_view = 58;
  // Flakes of half a unit would be discs of a hundred pixels a metre from the eye.
  world.add_child("Snow", {}, {90, 0, 0})
      .add<ParticleSystem>(ParticleStyle{.sprite = Sprite::kDot,
                                         .max_particles = 2000,
                                         .speed = 4.5,
                                         .size = 0.5,
                                         .variety = 0.5,
                                         .spread = 22,
                                         .area = {48, 28, 48},
                                         .weather = true});
  run_for(1);
  const std::vector<int> sides = specks(capture_frame());
  // A floor on the count, since the limit on large specks would mean little for a nearly empty
  // sky.
  EXPECT_GT(std::ssize(sides), 400);
  // Now and then two flakes overlap into one speck.
  EXPECT_LT(std::ranges::count_if(sides, [](int side) { return side > 12; }), std::ssize(sides) / 50) << "large discs";
  EXPECT_GT(std::ranges::count_if(sides, [](int side) { return side >= 7; }), 5) << "a few larger ones close by";
}

/// A square before the camera whose corners say that it faces up, as the ground does, and whether the weather
/// reaches it; the still ones are drawn together, which must keep that.
MeshRenderer& flat_card(Object& parent, Vec3 position, Exposure exposure, Material material) {
  // The square faces the camera but its normals point up, so weather meant for level ground can be
  // read from a card seen head-on.
  std::vector<Vertex> corners;
  for (const Vec2& uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
    corners.push_back({{uv.x - 0.5, 0.5 - uv.y, 0}, with_exposure(pack_normal(kUp), exposure), uv});
  const auto square = std::make_shared<Mesh>(corners, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
  return parent.add_child("Card", position)
      .set_local_scale(4)
      .add<MeshRenderer>(MeshParts{{square, make_material(material)}});
}

TEST_F(Drawing, RainDarkensAndSnowWhitensOnlyWhatLiesOpenToThem) {
  environment() = {.sunlight = kBlack, .ambient = rgb(0x808080)};
  Object& group = world.add_child("Group");
  group.add<DrawnTogether>();
  const Material stone{.color = rgb(0x808080)};
  flat_card(group, {-5, 5, 10}, Exposure::kOpen, stone);
  flat_card(group, {5, 5, 10}, Exposure::kSheltered, stone);
  flat_card(group, {-5, -5, 10}, Exposure::kWetOnly, stone);
  // One channel is enough, as the stone and the light on it are both grey.
  const auto grey = [](const Image& frame, int x, int y) { return frame.color_at(x, y).g; };
  const Image dry = capture_frame();
  // Dry, shelter makes no difference, so any later gap between the cards comes from the weather.
  EXPECT_NEAR(grey(dry, 25, 25), grey(dry, 75, 25), 0.01);

  environment().wetness = 1;
  const Image wet = capture_frame();
  EXPECT_LT(grey(wet, 25, 25), grey(dry, 25, 25) * 0.75) << "open to the rain";
  EXPECT_LT(grey(wet, 25, 75), grey(dry, 25, 75) * 0.75) << "wet, though it paints its own snow";
  EXPECT_NEAR(grey(wet, 75, 25), grey(dry, 75, 25), 0.01) << "under a roof";

  // Rain is taken away first, as its darkening would work against the whitening measured here.
  environment().wetness = 0;
  environment().snow = 1;
  const Image snowed = capture_frame();
  EXPECT_GT(grey(snowed, 25, 25), grey(dry, 25, 25) * 1.5) << "snow settles on what faces up in the open";
  EXPECT_NEAR(grey(snowed, 25, 75), grey(dry, 25, 75), 0.01) << "its snow is its own";
  EXPECT_NEAR(grey(snowed, 75, 25), grey(dry, 75, 25), 0.01) << "under a roof";
}

TEST_F(Drawing, ALampLightsAShinyFloorAsItLightsAMatteOne) {
  for (const double wetness : {0.0, 1.0}) {
    // Nothing but the lamp gives light, and with no reflection the shiny floor cannot borrow
    // brightness from its surroundings.
    environment() = {.sunlight = kBlack, .ambient = kBlack, .reflection = 0, .wetness = wetness};
    Object& floors = world.add_child("Floors");
    // Seen edge-on by its normal, where a shiny floor is most a mirror: here of a black world.
    flat_card(floors, {-3, 0, 10}, Exposure::kOpen, {.color = kWhite});
    flat_card(floors, {3, 0, 10}, Exposure::kOpen, {.color = kWhite, .gloss = 1});
    floors.add_child("Lamp").add<Light>(
        LightSettings{.kind = Light::Kind::kSpot, .color = kRed, .range = 100, .spot_angle = 60});
    const Image frame = capture_frame();
    // Both pixels lie about 22° from the axis, inside the lamp's 30° to each side and well within
    // the two cards.
    const double matte = frame.color_at(30, 50).r, shiny = frame.color_at(70, 50).r;
    // Without this, two black floors would pass the comparison below.
    EXPECT_GT(matte, 0.2) << "wetness " << wetness;
    EXPECT_NEAR(shiny, matte, 0.25 * matte) << "wetness " << wetness;
    floors.destroy();
    // The old floors and their lamp must be gone before the next pass builds its own in the same
    // place.
    run_frame(0.02, Draw::kNo);
  }
}

TEST(Images, SurviveAFileAndRefuseWhatIsNoPicture) {
  Image image(4, 2, kRed);
  // The last pixel gets four different values, so swapped channels, a lost alpha or turned rows
  // would show.
  image.at(3, 1) = {1, 2, 3, 4};
  // The process number keeps test runs at the same time from writing to one file.
  const std::string path = fmt::format("{}velmora_image_{}.png", testing::TempDir(), getpid());
  ASSERT_TRUE(image.save(path));
  EXPECT_EQ(Image::load(path).value().pixels, image.pixels);
  std::remove(path.c_str());
  EXPECT_FALSE(Image::load(path));
  EXPECT_FALSE(Image::decode("not a picture"));
  // The folder doesn't exist, so saving has to report failure by its result.
  EXPECT_FALSE(image.save(path + "/no/such/folder.png"));
}

}  // namespace
}  // namespace engine
