#include "content/world/build/props.h"
#include "content/world/build/scenery.h"
#include "content/world/world.h"
#include "engine/core/random.h"
#include "engine/device/window.h"
#include "engine/render/capture.h"
#include "engine/render/environment.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/stage.h"
#include "game/player/set_down.h"
#include "playtest/conditions/body.h"
#include "support/game_test.h"

namespace content {
namespace {

/// A triangle of the sun's shadows on the map, and what draws it.
struct Shade {
  const MeshRenderer* renderer;
  Area triangle;
  double darkness;
};

/// The sun's shadows round the start, as the looks round the camera lay them.
std::vector<Shade> sun_shadows_within(double reach) {
  prepare_picture();
  const Vec2 start = on_map(kCityStart);
  std::vector<Shade> found;
  for (const MeshRenderer* renderer : MeshRenderer::all()) {
    for (const auto& [mesh, material] : renderer->parts) {
      if (material != sun_shadow_material()) continue;
      const std::vector<Vertex>& points = mesh->vertices();
      const std::vector<std::uint32_t>& corners = mesh->indices();
      for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        Outline triangle;
        for (std::size_t k = i; k < i + 3; ++k)
          triangle.push_back(on_map(renderer->object().to_world(points[corners[k]].position)));
        if (Area(triangle).distance_to(start) < reach)
          found.push_back({renderer, Area(triangle), points[corners[i]].color.a / 255.0});
      }
    }
  }
  return found;
}

/// The cell or the place.
std::string laid_by(const MeshRenderer& renderer) {
  const Object& object = renderer.object();
  return std::string(object.name() == "Sun shadows" ? object.parent()->name() : object.name());
}

/// Where the shadows of two sceneries lie on each other, and by how much.
std::vector<std::string> overlaps(const std::vector<Shade>& shades) {
  constexpr double kBucket = 25;
  std::map<std::pair<int, int>, std::vector<std::size_t>> buckets;
  for (std::size_t i = 0; i < shades.size(); ++i) {
    const glm::ivec2 low = glm::floor(shades[i].triangle.low() / kBucket),
                     high = glm::floor(shades[i].triangle.high() / kBucket);
    for (int x = low.x; x <= high.x; ++x) {
      for (int z = low.y; z <= high.y; ++z) buckets[{x, z}].push_back(i);
    }
  }
  std::set<std::pair<std::size_t, std::size_t>> seen;
  std::vector<std::string> found;
  for (const auto& [bucket, members] : buckets) {
    for (std::size_t a = 0; a < members.size(); ++a) {
      for (std::size_t b = a + 1; b < members.size(); ++b) {
        const Shade &one = shades[members[a]], &other = shades[members[b]];
        if (one.renderer == other.renderer || !seen.insert({members[a], members[b]}).second ||
            !one.triangle.overlaps(other.triangle))
          continue;
        const double shared = std::abs(signed_area(one.triangle.inside(other.triangle.corners())));
        if (shared < 0.05) continue;
        const Vec2 at = one.triangle.center();
        found.push_back(fmt::format("{:.1f} square units at ({:.0f}, {:.0f}), laid by {} and {}", shared, at.x, at.y,
                                    laid_by(*one.renderer), laid_by(*other.renderer)));
      }
    }
  }
  return found;
}

double area_of(const std::vector<Shade>& shades) {
  double shaded = 0;
  for (const Shade& shade : shades) shaded += std::abs(signed_area(shade.triangle.corners()));
  return shaded;
}

struct Sky {
  std::string_view time, weather;
  bool sunny;
};

void PrintTo(const Sky& sky, std::ostream* out) { *out << sky.time << ' ' << sky.weather; }

class SunShadows : public GameTest, public testing::WithParamInterface<Sky> {};

// Houses, landmarks and the walled villa each lay their own shadows on the ground round the start. Each must be laid
// for the sky of the ride and be as dark as the others, and where two meet the ground must be no darker. Otherwise a
// dark patch shows that nothing casts: at night, in the rain, on the side away from the sun, or inside a shadow.
TEST_P(SunShadows, AreLaidOnceForTheSkyOfTheRide) {
  const Sky sky = GetParam();
  player.run(fmt::format("ride {} {}", sky.time, sky.weather));
  const std::vector<Shade> shades = sun_shadows_within(1500);
  if (!sky.sunny) {
    EXPECT_TRUE(shades.empty()) << shades.size() << " shadows under a sky without a sun, such as one laid by "
                                << laid_by(*shades.front().renderer);
    return;
  }
  std::set<std::string> darker;
  for (const Shade& shade : shades) {
    if (std::abs(shade.darkness - shades.front().darkness) > 0.02) darker.insert(laid_by(*shade.renderer));
  }
  EXPECT_GT(area_of(shades), 2e5) << "the town should be in the shade of its houses";
  EXPECT_TRUE(darker.empty()) << "shadows unlike the rest, laid by " << fmt::format("{}", fmt::join(darker, ", "));
  const std::vector<std::string> doubled = overlaps(shades);
  EXPECT_TRUE(doubled.empty()) << doubled.size() << " overlaps:\n" << fmt::format("{}", fmt::join(doubled, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Ride, SunShadows,
                         testing::Values(Sky{"Morning", "Sun", true}, Sky{"Afternoon", "Sun", true},
                                         Sky{"Sunset", "Sun", true}, Sky{"Night", "Sun", false},
                                         Sky{"Morning", "Rain", true}, Sky{"Afternoon", "Snow", true}),
                         [](const testing::TestParamInfo<Sky>& sky) {
                           return fmt::format("{}{}", sky.param.time, sky.param.weather);
                         });

class SunShadowsStreamed : public GameTest {};

// The town's pieces go when the player is far off and are built again on the way back, in another order. The shadows
// that kept off others must leave no bare ground behind, nor lie twice.
TEST_F(SunShadowsStreamed, CoverTheSameGroundWhenTheTownIsBuiltAgain) {
  player.run("ride Sunset Sun");
  const double shaded = area_of(sun_shadows_within(1500));
  Object& walker = *playtest::controlled_body();
  const Pose home = walker.pose();
  for (const Vec3& away : {Vec3{-5200, 0, 0}, Vec3{0, 0, 3600}, Vec3{3400, 0, -1600}}) {
    walker.set_pose({home.position + away, home.rotation});
    player.wait(0.2);
    sun_shadows_within(0);
    walker.set_pose(home);
    player.wait(0.2);
    const std::vector<Shade> shades = sun_shadows_within(1500);
    EXPECT_NEAR(area_of(shades), shaded, shaded * 1e-4) << "back from " << away.x << ", " << away.z;
    const std::vector<std::string> doubled = overlaps(shades);
    EXPECT_TRUE(doubled.empty()) << doubled.size() << " overlaps:\n" << fmt::format("{}", fmt::join(doubled, "\n"));
  }
}

// Most cells' props never come within sight of their shadows, which are made only when first drawn. Set down beside
// such a cell, picked at random from those that the start left unmade, the walker must find them drawn there, every
// triangle that was laid for them; a mesh that is not made, or made of fewer pieces, leaves bare ground under a low
// sun.
TEST_F(SunShadowsStreamed, ThoseMadeLateAreDrawnWhenTheirCellComesNear) {
  player.run("ride Sunset Sun");
  window::set_size(320, 180);
  capture_frame();
  struct Waiting {
    Ref<MeshRenderer> renderer;
    MeshPtr mesh;
    int triangles;
  };
  const auto waiting = [] {
    std::vector<Waiting> found;
    for (MeshRenderer* renderer : MeshRenderer::all()) {
      for (const auto& [mesh, material] : renderer->parts) {
        if (material == sun_shadow_material() && mesh->waits_to_be_made())
          found.push_back({renderer, mesh, mesh->triangle_count()});
      }
    }
    return found;
  };
  Object& walker = *Ref(playtest::controlled_body());
  Random random(12);
  for (int pick = 0; pick < 3; ++pick) {
    std::vector<Waiting> unmade = waiting();
    ASSERT_GT(unmade.size(), 3u) << "the shadows of cells out of sight are made from the start";
    const Waiting& one = random.pick(unmade);
    const Bounds box = one.renderer->bounds();
    SCOPED_TRACE(
        fmt::format("the shadows of {} at ({:.0f}, {:.0f})", laid_by(*one.renderer), box.center().x, box.center().z));
    game::set_down_walker(walker, at_level(on_map(box.center()), box.max.y));
    player.wait(0.2);
    capture_frame();
    ASSERT_TRUE(one.renderer) << "went as the walker came";
    EXPECT_FALSE(one.mesh->waits_to_be_made()) << "not drawn from within the cell";
    EXPECT_EQ(one.mesh->triangle_count(), one.triangles) << "triangles drawn of those laid";
  }
}

class PropShadows : public GameTest {};

// Whatever stands on its own in the street or the park throws a shadow that stretches away from a low sun; things on
// walls and roofs are in their house's. A prop without one stands on the ground as if cut out and pasted on.
TEST_F(PropShadows, StretchAwayFromALowSun) {
  player.run("ride Sunset Sun");
  std::vector<std::pair<std::string, const Prop*>> props = {{"bench", &bench()},
                                                            {"litter bin", &litter_bin()},
                                                            {"alms box", &alms_box()},
                                                            {"bus shelter", &bus_shelter()},
                                                            {"news kiosk", &news_kiosk()},
                                                            {"street lamp", &street_lamp()},
                                                            {"park lamp", &park_lamp()},
                                                            {"floodlight", &floodlight()},
                                                            {"traffic signal", &traffic_signal()},
                                                            {"marker post", &marker_post()},
                                                            {"power pole", &power_pole()},
                                                            {"flag pole", &flag_pole()}};
  for (int kind = 0; kind < kPlantCount; ++kind) props.emplace_back(fmt::format("plant {}", kind), &plant(Plant(kind)));
  const Vec2 away = -normalized(on_map(environment().to_sun));
  // Far out in the desert, where no house shades the ground.
  Object& root = create_object("Props", {at_level({40000, -12000})});
  double along = 0;
  for (const auto& [name, prop] : props) {
    SCOPED_TRACE(name);
    Object& spot = root.add_child(name, {along += 100, 0, 0});
    Scenery scenery(spot, WorldStreamer::Aspect::kLooks);
    scenery.put(*prop, {});
    scenery.finish();
    const Object* shadows = spot.find_child("Sun shadows");
    const MeshRenderer* laid = shadows ? shadows->get<MeshRenderer>() : nullptr;
    ASSERT_TRUE(laid && !laid->parts.empty()) << "casts no shadow";
    Vec2 middle{};
    const std::vector<Vertex>& points = laid->parts[0].mesh->vertices();
    for (const Vertex& point : points) middle += on_map(point.position) / double(points.size());
    EXPECT_GT(dot(middle, away), prop->model.bounds().size().y * 0.3) << "lies under it, not away from the sun";
  }
}

}  // namespace
}  // namespace content
