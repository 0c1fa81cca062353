#include <algorithm>

#include "content/world/build/ground.h"
#include "content/world/build/props.h"
#include "content/world/build/scenery.h"
#include "content/world/places/builders.h"
#include "content/world/plan/places.h"
#include "content/world/world.h"
#include "engine/core/clock.h"
#include "engine/device/window.h"
#include "engine/media/video_player.h"
#include "engine/render/capture.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/find.h"
#include "engine/scene/stage.h"
#include "support/game_test.h"

namespace content {
namespace {

class Fountain : public GameTest {};

// Water in flight is drops all the way from the spout: a solid surface in the arc reads as a glass tube. Each jet's
// drops must come down in the pool, not short of it on the bowls nor beyond it on the paving.
TEST_F(Fountain, ItsJetsAreDropsFromTheSpoutToThePool) {
  player.run("ride Morning Sun");
  prepare_picture();
  const Vec3 middle = place("fountain park").point({0, 0, -42});
  constexpr double kBowlsTop = 10, kPoolRadius = 17;  // units
  int solid = 0;
  for (const MeshRenderer* renderer : MeshRenderer::all()) {
    if (!renderer->copies().empty()) continue;
    for (const auto& [mesh, material] : renderer->parts) {
      for (const Vertex& point : mesh->vertices()) {
        const Vec3 at = renderer->object().to_world(point.position) - middle;
        solid += at.y > kBowlsTop && at.y < 30 && length(Vec2{at.x, at.z}) < kPoolRadius;
      }
    }
  }
  EXPECT_EQ(solid, 0) << "corners of solid water over the bowls";
  int jets = 0;
  for (const ParticleSystem* drops : ParticleSystem::all()) {
    if (drops->object().name() != "Fountain drops") continue;
    ++jets;
    const Vec3 start = drops->object().position(), velocity = drops->object().forward() * drops->speed;
    const double time = drops->lifetime, fall = kGravity * drops->gravity;
    const Vec3 end = start + velocity * time - kUp * (fall * time * time / 2);
    const double out = length(Vec2{end.x - middle.x, end.z - middle.z});
    EXPECT_LT(start.y - middle.y, kBowlsTop + 1) << "drops leave the spout";
    EXPECT_GT(out, 8) << "they land on the bowls";
    EXPECT_LT(out, kPoolRadius) << "they land beyond the pool";
    EXPECT_NEAR(end.y - middle.y, 1, 1.5) << "they end at the water";
  }
  EXPECT_GE(jets, 8);
}

class Snow : public GameTest {};

// Packed snow hides the road beneath it: its cracks and patches are dark lines that no snow would show.
TEST_F(Snow, HidesTheRoadsCracks) {
  player.run(
      "ride Afternoon Snow\nwalk_to -1760 23\nwalk_to -1800 23\nwalk_to -1800 40\ndrag @LookAround 0 120\nwait 1");
  window::set_size(640, 360);
  const Image frame = capture_frame();
  std::vector<double> seen;
  // The road round the walker, clear of the buttons.
  for (int y = frame.height * 15 / 100; y < frame.height * 95 / 100; ++y) {
    for (int x = frame.width * 25 / 100; x < frame.width * 70 / 100; ++x) {
      if (std::abs(x - frame.width / 2) < frame.width / 10) continue;
      const Color color = frame.color_at(x, y);
      seen.push_back((color.r + color.g + color.b) / 3);
    }
  }
  std::ranges::nth_element(seen, seen.begin() + seen.size() / 2);
  const double middle = seen[seen.size() / 2];
  const double dark = std::ranges::count_if(seen, [&](double level) { return level < middle * 0.62; });
  EXPECT_LT(dark / seen.size(), 0.002) << "of the snow is dark lines, where its middle brightness is " << middle;
}

// Wheels in snow leave ruts that wander and come and go, not stripes ruled the length of the street.
TEST_F(Snow, TakesRutsThatWanderAndComeAndGo) {
  player.run("ride Afternoon Snow");
  prepare_picture();
  double longest = 0, narrowest = 1e9, widest = 0;
  for (const MeshRenderer* renderer : MeshRenderer::all()) {
    for (const auto& [mesh, material] : renderer->parts) {
      if (material != coat_material(Coat::kWear)) continue;
      const std::vector<Vertex>& points = mesh->vertices();
      const std::vector<std::uint32_t>& corners = mesh->indices();
      for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec3 a = points[corners[i]].position, b = points[corners[i + 1]].position,
                   c = points[corners[i + 2]].position;
        const double edge = std::max({length(b - a), length(c - b), length(a - c)});
        if (edge < 1) continue;
        const double across = length(cross(b - a, c - a)) / edge;
        longest = std::max(longest, edge);
        narrowest = std::min(narrowest, across);
        widest = std::max(widest, across);
      }
    }
  }
  ASSERT_GT(widest, 0) << "no ruts in the snow";
  EXPECT_LT(longest, 15) << "units of unbroken rut";
  EXPECT_GT(widest / narrowest, 1.4) << "ruts as even as ruled stripes";
}

/// Glass by its finish: glossy and bare of metal, or a window's blue-grey that lights at night.
bool looks_like_glass(const Vertex& corner) {
  const Color color = to_color(corner.color), glow = to_color(corner.glow);
  if (corner.gloss > 230 && corner.metal < 80) return true;
  const double grey = std::min({color.r, color.g, color.b}), most = std::max({color.r, color.g, color.b});
  return glow.a == 0 && glow.r + glow.g + glow.b > 0.1 && color.b > color.r + 0.05 && most - grey < 0.45 * most;
}

/// The panes of glass among those parts, upright and as big as a window, that hide what is behind them.
std::vector<std::string> opaque_panes(std::string_view builder, const MeshParts& parts) {
  constexpr double kLeastPane = 2;  // square units of a triangle: lamps and screens are smaller
  std::vector<std::string> found;
  for (const auto& [mesh, material] : parts) {
    if (material->texture) continue;
    const std::vector<Vertex>& points = mesh->vertices();
    const std::vector<std::uint32_t>& corners = mesh->indices();
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
      const Vertex& first = points[corners[i]];
      const Vec3 a = first.position, b = points[corners[i + 1]].position, c = points[corners[i + 2]].position;
      const Vec3 across = cross(b - a, c - a);
      if (length(across) < 2 * kLeastPane || std::abs(unpack_normal(first.normal).y) > 0.3 ||
          !looks_like_glass(first) || first.color.a < 180)
        continue;
      found.push_back(fmt::format("{} at ({:.1f}, {:.1f}, {:.1f}), #{:02x}{:02x}{:02x}", builder, a.x, a.y, a.z,
                                  first.color.r, first.color.g, first.color.b));
      break;
    }
  }
  return found;
}

class Glass : public GameTest {};

// What the town's builders glaze on its streets, the street or a room shows through: a shelter's walls, a kiosk's
// window, a showroom's front, a porch. An opaque pane is a painted slab that hides the street behind it.
TEST_F(Glass, ShowsWhatIsBehindIt) {
  player.run("ride Morning Sun");
  std::vector<std::string> opaque;
  const auto note = [&](std::vector<std::string> more) { std::ranges::move(more, std::back_inserter(opaque)); };
  const std::pair<std::string_view, const Prop*> props[] = {
      {"awning", &awning()},           {"balcony", &balcony()},
      {"air cooler", &air_cooler()},   {"stair head", &stair_head()},
      {"water tank", &water_tank()},   {"wind catcher", &wind_catcher()},
      {"mud dome", &mud_dome()},       {"tiled dome", &tiled_dome()},
      {"street lamp", &street_lamp()}, {"traffic signal", &traffic_signal()},
      {"bunting", &bunting()},         {"park lamp", &park_lamp()},
      {"floodlight", &floodlight()},   {"bench", &bench()},
      {"litter bin", &litter_bin()},   {"alms box", &alms_box()},
      {"bus shelter", &bus_shelter()}, {"news kiosk", &news_kiosk()},
      {"marker post", &marker_post()}, {"power pole", &power_pole()},
      {"flag pole", &flag_pole()}};
  for (const auto& [name, prop] : props) note(opaque_panes(name, prop->model.parts()));
  // The places with glass fronts on the street, built far out where nothing else stands. Elsewhere the town's windows
  // are painted, on walls with no rooms behind them.
  const auto glazed = [](const Place& place) {
    return place.build.target<Showroom>() || place.name == "police station" || place.name == "hospital" ||
           place.name == "fuel station";
  };
  int places_seen = 0;
  for (const Place& place : places()) {
    if (!place.build || !glazed(place)) continue;
    ++places_seen;
    Object& root = create_object(place.name, {at_level({40000, -12000})});
    Scenery scenery(root, WorldStreamer::Aspect::kLooks);
    place.build(scenery);
    scenery.finish();
    for (const MeshRenderer* renderer : MeshRenderer::all()) {
      for (const Object* up = &renderer->object(); up; up = up->parent()) {
        if (up != &root) continue;
        note(opaque_panes(place.name, renderer->parts));
        break;
      }
    }
    root.destroy();
    player.wait(0);
  }
  EXPECT_GT(places_seen, 10);
  EXPECT_TRUE(opaque.empty()) << opaque.size() << " opaque panes:\n" << fmt::format("{}", fmt::join(opaque, "\n"));
}

// A hoarding is seen from afar long before its screen plays anything: its face carries a picture all the while.
TEST_F(Glass, HoardingsCarryAPictureWhateverTheirScreensShow) {
  player.run("ride Morning Sun");
  constexpr double kFace = 32 * 18;  // square units
  for (const char* name : {"Online billboard", "Link billboard", "Video board"}) {
    SCOPED_TRACE(name);
    const Object* hoarding = engine::find_named(name);
    ASSERT_TRUE(hoarding);
    // A screen that is off shows black, not a picture.
    const VideoPlayer* screen = hoarding->get<VideoPlayer>();
    double pictured = 0;
    for (const MeshRenderer* renderer : MeshRenderer::all()) {
      bool within = false;
      for (const Object* up = &renderer->object(); up && !within; up = up->parent()) within = up == hoarding;
      if (!within || !renderer->object().active()) continue;
      for (const auto& [mesh, material] : renderer->parts) {
        if (!material->texture || (screen && material->texture == screen->texture())) continue;
        const std::vector<Vertex>& points = mesh->vertices();
        const std::vector<std::uint32_t>& corners = mesh->indices();
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
          const Vec3 a = points[corners[i]].position, b = points[corners[i + 1]].position,
                     c = points[corners[i + 2]].position;
          pictured = std::max(pictured, length(cross(b - a, c - a)));
        }
      }
    }
    EXPECT_GT(pictured, kFace * 0.9) << "square units of picture, twice over, on a face of " << kFace;
  }
}

}  // namespace
}  // namespace content
