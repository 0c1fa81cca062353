/*
 * Draws the dome of the sky, and fills a mesh with sprites for the sun or moon and the stars. The
 * dome's gradient is worked out at its corners and its clouds at each pixel, from a tiling picture
 * of noise. `murk` ties dome and sprites together: as fog closes in, the haze climbs the one and
 * the others fade out. The program, texture and meshes are function statics, made at the first
 * call and shared by later ones.
 */
#include "engine/render/drawing/sky.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/render/drawing/surface_shader.h"
#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/sprites.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// These names index the vectors that `draw_sky_dome` fills, so the two must change together.
constexpr char kShared[] = R"(
uniform vec4 u_sky[8];
#define TO_SUN u_sky[0].xyz
#define RADIUS u_sky[0].w
#define ZENITH u_sky[1].rgb
#define HORIZON u_sky[2].rgb
#define HAZE u_sky[3].rgb
#define HAZE_HEIGHT u_sky[3].w
#define SUN_GLOW u_sky[4].rgb
#define CLOUD_LIGHT u_sky[5].rgb
#define CLOUD_EDGE u_sky[5].w
#define CLOUD_SHADE u_sky[6].rgb
#define CLOUD_TURN u_sky[7].xy
#define CLOUD_DRIFT u_sky[7].zw
)";

// Dividing by the height plus 0.22 lays the clouds on a flat ceiling: the divisor is 1.22 overhead
// and 0.22 at the horizon, which crowds them there. The alpha of `v_color` fades them out on the
// way down.
constexpr char kVertex[] = R"(
layout(location = 0) in vec3 a_direction;
uniform mat4 u_to_clip;
out vec4 v_color;
out vec2 v_uv;

void main() {
  gl_Position = u_to_clip * vec4(a_direction * RADIUS, 1.0);
  float height = max(a_direction.y, 0.0), sunward = max(dot(a_direction, TO_SUN), 0.0);
  vec3 color = mix(ZENITH, HORIZON, pow(1.0 - height * 0.999, 4.0)) + SUN_GLOW * (0.35 * pow(sunward + 1e-4, 4.0) + 0.65 * pow(sunward + 1e-4, 28.0));
  float clear = smoothstep(0.0, HAZE_HEIGHT, height);
  v_color = vec4(mix(HAZE, color, clear), clear * smoothstep(0.0, 0.22, height));
  vec2 overhead = a_direction.xz / (height + 0.22) * 0.21;
  v_uv = vec2(dot(overhead, CLOUD_TURN), overhead.y * CLOUD_TURN.x - overhead.x * CLOUD_TURN.y) + CLOUD_DRIFT;
}
)";

// Cover is full once the density passes the edge by 1/6. An edge of 2 lies above what the texture
// can hold, so no cloud shows.
constexpr char kFragment[] = R"(
uniform sampler2D u_clouds;
in vec4 v_color;
in vec2 v_uv;
out vec4 o_color;

void main() {
  vec2 cloud = texture(u_clouds, v_uv).rg;
  float depth = cloud.x - CLOUD_EDGE, cover = clamp(depth * 6.0, 0.0, 1.0);
  vec3 color = mix(CLOUD_LIGHT, CLOUD_SHADE, clamp(depth * 1.6 + cloud.y - 0.6, 0.0, 1.0));
  o_color = vec4(mix(v_color.rgb, color, cover * cover * (3.0 - 2.0 * cover) * v_color.a), 1.0);
}
)";

/// Red is density, and green its slope, which shades one side of each cloud.
Image paint_clouds() {
  constexpr int kSize = 256, kBumps = 6;
  Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      image.at(x, y).r = to_byte((layered_noise(Vec2(x, y) * kBumps / kSize, 5, 3, kBumps) - 0.5) * 1.6 + 0.5);
    }
  }
  // A second pass, since it reads the red of pixels further on. The remainder wraps round the
  // picture's edges, so that the slope tiles too. A red that is 22 higher there gives 0.5 + 22 /
  // 110 = 0.7.
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      image.at(x, y).g = to_byte(0.5 + (image.at((x + 3) % kSize, (y + 3) % kSize).r - image.at(x, y).r) / 110.0);
    }
  }
  return image;
}

Mesh make_dome() {
  constexpr int kColumns = 40;
  // Closer together near the horizon, where the haze makes the colours change fastest and they are
  // only worked out at the corners.
  constexpr double kLatitudes[] = {0, 1.5, 3.5, 6, 9, 13, 18, 24, 31, 39, 48, 60, 74, 90};
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (const double latitude : kLatitudes) {
    const std::uint32_t row = vertices.size();
    for (std::uint32_t column = 0; column < kColumns; ++column) {
      vertices.push_back({.position = euler(-latitude, 360.0 * column / kColumns, 0) * kForward});
      // `b` is the next corner round the ring: after column 39 it wraps to 0 and closes it. The
      // first ring has none beneath it to join.
      const std::uint32_t a = row + column, b = row + (column + 1) % kColumns;
      if (row > 0) indices.insert(indices.end(), {a, b, b - kColumns, a, b - kColumns, a - kColumns});
    }
  }
  return {std::move(vertices), std::move(indices)};
}

/// 0..1: how much of the sky thick fog hides.
double murk(const Fog& fog) { return fog.on ? 1 - smooth_step(100, 1200, fog.end) : 0; }

}  // namespace

Color sky_below_horizon(const Environment& air) { return air.fog.on ? air.fog.color : air.sky.horizon; }

void draw_sky_dome(const Environment& air, const glm::mat4& to_clip, double radius) {
  static const gl::Program program(fmt::format("{}{}", kShared, kVertex), fmt::format("{}{}", kShared, kFragment));
  static Texture clouds(paint_clouds, {.repeat = true, .mipmaps = false});
  static Mesh dome = make_dome();
  const Sky& sky = air.sky;
  // In clear air the haze ends at a height of 0.09, about 5 degrees up; in the thickest fog the
  // limit is 1.3, so even the zenith keeps some. Clouds of 0.25 put their edge at 0.675. The drift
  // wraps at 1, a whole tile, so the jump does not show.
  const glm::vec4 vectors[] = {{normalized(air.to_sun), radius},
                               uniform_of(sky.zenith, 0),
                               uniform_of(sky.horizon, 0),
                               uniform_of(sky_below_horizon(air), lerp(0.09, 1.3, murk(air.fog) * murk(air.fog))),
                               uniform_of(sky.sun_glow, 0),
                               uniform_of(sky.cloud_light, sky.clouds > 0 ? lerp(0.9, 0, sky.clouds) : 2),
                               uniform_of(sky.cloud_shade, 0),
                               {cos_degrees(sky.rotation), sin_degrees(sky.rotation), repeat(now() * 0.0012, 1), 0}};
  program.use();
  glUniformMatrix4fv(program.uniform("u_to_clip"), 1, GL_FALSE, &to_clip[0].x);
  glUniform4fv(program.uniform("u_sky"), std::size(vectors), &vectors[0].x);
  clouds.bind();
  dome.bind();
  glDrawElements(GL_TRIANGLES, dome.indices().size(), dome.index_type(), nullptr);
}

const MeshPart& heavenly_bodies(const View& view) {
  static const MeshPart part{
      std::make_shared<Mesh>(),
      make_material(
          {.texture = sprite_sheet(), .blend = Blend::kAdditive, .unlit = true, .double_sided = true, .fog = 0})};
  const Sky& sky = view.environment.sky;
  // Clouds of 0.725, halfway from 0.55 to 0.9, leave half the strength of sun, moon and stars;
  // from 0.9 on none is left.
  const double clear = (1 - smooth_step(0.55, 0.9, sky.clouds)) * (1 - murk(view.environment.fog));
  SpriteBatch batch({{}, view.eye.rotation}, kWhite);
  const auto add = [&](Sprite sprite, Vec3 direction, double angle, Color color) {
    batch.add({sprite, direction, radians(angle), color.with_alpha(color.a * clear), true});
  };
  if (sky.sun_size > 0) {
    const Vec3 sun = normalized(view.environment.to_sun);
    add(Sprite::kGlow, sun, sky.sun_size * 6, sky.moon ? rgb(0x8fa8e0, 0.3) : rgb(0xffe2a8, 0.75));
    add(sky.moon ? Sprite::kMoon : Sprite::kDot, sun, sky.sun_size, sky.moon ? rgb(0xd0ccb8) : rgb(0xfff6dc));
  }
  // The same seed at each call keeps the stars in place from frame to frame.
  Random random(11);
  const Quat turn = euler(0, sky.rotation, 0);
  for (int i = 0; sky.stars > 0 && i < 700; ++i) {
    Vec3 direction = turn * random.direction();
    // Folds the lower half of the sphere onto the upper, so that no star is spent below the
    // horizon.
    direction.y = std::abs(direction.y);
    const double brightness = random.value() * random.value();
    add(Sprite::kGlow, direction, 0.3 + 0.35 * brightness,
        rgb(0xe4ecff, sky.stars * (0.35 + brightness) * smooth_step(0.04, 0.3, direction.y)));
  }
  batch.fill(*part.mesh, true);
  return part;
}

}  // namespace engine
