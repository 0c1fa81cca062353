/*
 * Shades the meshes of a view with one pair of shader sources, compiled into variants by the
 * features that a draw needs. `SurfaceShader::use` picks the variant, makes its program current
 * and sends the view once for each variant, then the material and lamps whenever they change. Sun
 * and sky light are worked out at the corners, lamps and reflections at the pixels. The programs
 * are shared between instances while each instance keeps its own record of those it has prepared,
 * so one should finish drawing before another starts.
 */
#include "engine/render/drawing/surface_shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <bit>
#include <optional>
#include <string>

#include "engine/render/gl.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Light is reckoned directly on screen colours: it looks clean and saves a conversion for every pixel.
constexpr char kShared[] = R"(
uniform vec4 u_view[8];
#define TO_SUN u_view[0].xyz
#define SUNLIGHT u_view[1].rgb
#define LIGHT_FROM_ABOVE u_view[2].rgb
#define LIGHT_FROM_BELOW u_view[3].rgb
#define FOG_COLOR u_view[4].rgb
#define FOG_SLOPE u_view[0].w
#define FOG_OFFSET u_view[1].w
#define NIGHT u_view[2].w
#define SEEN_ZENITH u_view[5].rgb
#define SEEN_HORIZON u_view[6].rgb
#define SEEN_GROUND u_view[7].rgb
#define WETNESS u_view[3].w
#define SNOW u_view[4].w

uniform vec4 u_material[7];
#define COLOR u_material[0]
#define EMISSION u_material[1].rgb
#define UNLIT u_material[1].w
#define SPECULAR u_material[2].rgb
#define MOST_FOG u_material[2].w
#define WINDOW_LIGHT u_material[3].rgb
#define DOUBLE_SIDED u_material[3].w
#define GLOSS_AND_METAL u_material[4].xy
#define SOLID u_material[4].z
#define COVERS u_material[4].w
#define UV_SCALE u_material[5].xy
#define UV_OFFSET u_material[5].zw
#define WEATHERED u_material[6].x

VARYING vec4 v_color;
VARYING float v_fog;
#if TEXTURED
VARYING vec2 v_uv;
#endif
#if GLOSSY || LAMPS
VARYING vec3 v_albedo;
VARYING vec3 v_position;
VARYING vec3 v_normal;
#endif
#if GLOSSY
VARYING vec2 v_finish;
#endif
)";

// Positions have the camera at the origin, so a positive dot of normal and position means that the
// surface faces away, and a double-sided one turns its normal round. The matrix multiplies the
// normal by the scale; dividing by its square beforehand leaves it divided once, as a stretched
// surface needs, and 1e-12 guards a scale of zero. `invariant` gives a mesh the same depth in
// different variants. Glossy variants pass the normal unturned, because the fragment shader turns
// it by `gl_FrontFacing`.
constexpr char kVertex[] = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_glow;
layout(location = 5) in vec2 a_finish;
layout(location = 6) in vec4 a_row_x;
layout(location = 7) in vec4 a_row_y;
layout(location = 8) in vec4 a_row_z;
layout(location = 9) in vec4 a_tint;
uniform mat4 u_to_clip;
invariant gl_Position;

void main() {
  vec4 local = vec4(a_position, 1.0);
  vec3 position = vec3(dot(a_row_x, local), dot(a_row_y, local), dot(a_row_z, local));
  vec3 scale_squared = a_row_x.xyz * a_row_x.xyz + a_row_y.xyz * a_row_y.xyz + a_row_z.xyz * a_row_z.xyz;
  vec3 unscaled = a_normal.xyz / (scale_squared + 1e-12);
  vec3 normal = normalize(vec3(dot(a_row_x.xyz, unscaled), dot(a_row_y.xyz, unscaled), dot(a_row_z.xyz, unscaled)));
  vec3 facing = DOUBLE_SIDED * dot(normal, position) > 0.0 ? -normal : normal;
  gl_Position = u_to_clip * vec4(position, 1.0);
  v_fog = gl_Position.w * FOG_SLOPE + FOG_OFFSET;

  vec4 albedo = a_color * a_tint * COLOR;
#if WEATHER
  // The weather reaches what is open to it: 1 for all of it, -1 for rain alone.
  float open = max(a_normal.w, WEATHERED), up = smoothstep(0.35, 0.8, normal.y);
  if (a_normal.w < -0.5) open = -1.0;
  float wet = WETNESS * abs(open), snowed = SNOW * max(open, 0.0) * up;
  albedo.rgb = mix(albedo.rgb, vec3(0.9, 0.93, 0.97), snowed);
  // Water darkens what the sky lights, not what lamps throw their light on.
  float soaked = 1.0 - wet * (0.22 + 0.23 * up);
#else
  const float soaked = 1.0;
#endif
  float sunward = dot(facing, TO_SUN);
  // The last term keeps two walls in the shade apart.
  vec3 light = mix(LIGHT_FROM_BELOW, LIGHT_FROM_ABOVE, facing.y * 0.5 + 0.5) * (1.0 + 0.1 * sunward + 0.07 * (facing.z * facing.z - facing.x * facing.x)) +
               SUNLIGHT * clamp(sunward * 0.9 + 0.1, 0.0, 1.0);
  // Sunlit ground throws some light back on walls in the shade.
  light += SUNLIGHT * (0.3 * clamp(0.45 - sunward, 0.0, 1.0) * (1.0 - abs(facing.y)));
  light = mix(light, vec3(1.0), UNLIT);
#if GLOSSY
  v_finish = a_finish * GLOSS_AND_METAL;
#if WEATHER
  // Water lies on the tops, and runs down the rest in a thinner film; snow is dull.
  v_finish.x = mix(max(v_finish.x, wet * (0.35 + 0.15 * up)), 0.15, snowed);
#endif
  light *= 1.0 - 0.72 * v_finish.y;
#endif
  v_color = vec4(albedo.rgb * (light * soaked) + EMISSION + a_glow.rgb * max(a_glow.a, NIGHT), albedo.a);
#if TEXTURED
  v_uv = a_uv * UV_SCALE + UV_OFFSET;
#endif
#if GLOSSY || LAMPS
  v_albedo = albedo.rgb;
  v_position = position;
#if GLOSSY
  v_normal = normal;
#else
  v_normal = facing;
#endif
#endif
}
)";

// Colour is multiplied by its alpha, and COVERS then makes the alpha 0 for additive materials, so
// that fog fades them to black and not to its own colour. SOLID makes it 1 for opaque ones, which
// frees the texture's alpha to mark where window light shows. A lamp's light ends at its range,
// its glint at twice that. `tightness` runs from 3 to 153: with a cosine of 0.9, the dullest
// surface gives 0.9 / (0.3 + 0.9) = 0.75 and the glossiest 0.9 / (15.3 + 0.9) = 0.06.
constexpr char kFragment[] = R"(
uniform sampler2D u_texture;
out vec4 o_color;

#if LAMPS
uniform vec4 u_lamps[12];

vec3 lamp(vec4 place, vec4 aim, vec4 light, vec3 normal) {
  vec3 to_lamp = place.xyz - v_position;
  float distance_squared = dot(to_lamp, to_lamp) + 1e-4;
  float inverse_distance = inversesqrt(distance_squared);
  float reach = max(1.0 - distance_squared * inverse_distance * place.w, 0.0);
  float cone = clamp(dot(to_lamp, aim.xyz) * inverse_distance + aim.w, 0.0, 1.0);
  // Generous at grazing angles, or headlamps would hardly show on a road.
  float facing = clamp(dot(to_lamp, normal) * inverse_distance * 0.9 + 0.6, 0.0, 1.2);
  return light.rgb * (reach * reach * cone * cone * facing);
}

#if GLOSSY
// A lamp seen in a shiny surface: drawn out along it when the gloss is low, the way a wet road shows street lamps.
vec3 lamp_glint(vec4 place, vec4 aim, vec4 light, vec3 ray, float tightness) {
  vec3 to_lamp = place.xyz - v_position;
  float inverse_distance = inversesqrt(dot(to_lamp, to_lamp) + 1e-4);
  float reach = max(1.0 - 0.5 * place.w / inverse_distance, 0.0);
  float cone = clamp(dot(to_lamp, aim.xyz) * inverse_distance + aim.w, 0.0, 1.0);
  float toward = max(dot(ray, to_lamp) * inverse_distance, 0.0);
  return light.rgb * (reach * cone * toward / (tightness - tightness * toward + toward));
}
#endif
#endif

#if GLOSSY
// A made-up world to reflect: ground, a skyline, sky and a bright band overhead, blurred as the gloss falls.
vec3 surroundings(vec3 ray, float gloss) {
  float sharpness = 1.0 / (1.02 - gloss * (2.0 - gloss));
  // It lies low, so that a car's flanks catch it from a camera above them.
  float skyline = abs(fract(ray.x * 0.9 + ray.z * 0.6) - 0.5) * 0.14 - 0.14;
  float above = clamp((ray.y - skyline) * sharpness * 0.4 + 0.5, 0.0, 1.0);
  float band = clamp((0.2 - abs(ray.x * 0.8 + ray.z * 0.6 + 0.25)) * 9.0, 0.0, 1.0) * gloss;
  vec3 sky = mix(SEEN_HORIZON, SEEN_ZENITH, clamp(ray.y * 1.7, 0.0, 1.0) * (1.0 - 0.7 * band));
  return mix(SEEN_GROUND * (0.6 - ray.y * 1.2), sky, above);
}
#endif

void main() {
  vec4 color = v_color;
#if GLOSSY
  vec3 normal = normalize(v_normal) * (gl_FrontFacing ? 1.0 : -1.0);
#elif LAMPS
  vec3 normal = v_normal;
#endif
#if LAMPS
  vec3 lamplight = lamp(u_lamps[0], u_lamps[1], u_lamps[2], normal);
#if LAMPS > 1
  lamplight += lamp(u_lamps[3], u_lamps[4], u_lamps[5], normal);
#endif
#if LAMPS > 2
  lamplight += lamp(u_lamps[6], u_lamps[7], u_lamps[8], normal) + lamp(u_lamps[9], u_lamps[10], u_lamps[11], normal);
#endif
  vec3 lamplit = v_albedo * lamplight;
#if !GLOSSY
  color.rgb += lamplit;
#endif
#endif
#if TEXTURED
  vec4 texel = texture(u_texture, v_uv);
  color *= texel;
  color.rgb += WINDOW_LIGHT * (1.0 - texel.a);
#else
  const vec4 texel = vec4(1.0);
#endif
#if CUT_OUT
  if (color.a < 0.5) discard;
#endif
  color.a = max(color.a, SOLID);
  color.rgb *= color.a;
#if GLOSSY
  float gloss = v_finish.x, metal = v_finish.y;
  vec3 sight = normalize(v_position);
  float along = dot(sight, normal);
  vec3 ray = sight - 2.0 * along * normal;
  float grazing = 1.0 - abs(along);
  grazing *= grazing;
  float present = max(texel.a, SOLID);
  float mirror = gloss * gloss * (0.12 + grazing * (0.16 + 0.42 * grazing)) * present;
  vec3 tint = v_albedo * texel.rgb;
  // A cheap stand-in for a high power of the cosine.
  float sunward = max(dot(ray, TO_SUN), 0.0), tightness = 3.0 + 150.0 * gloss * gloss * gloss;
  float glint = sunward / (tightness - tightness * sunward + sunward);
  vec3 highlight = SUNLIGHT * SPECULAR * (glint * (glint * gloss * 1.9 * present + metal * tint * 0.9 * color.a));
#if LAMPS
  vec3 glints = lamp_glint(u_lamps[0], u_lamps[1], u_lamps[2], ray, tightness);
#if LAMPS > 1
  glints += lamp_glint(u_lamps[3], u_lamps[4], u_lamps[5], ray, tightness);
#endif
#if LAMPS > 2
  glints += lamp_glint(u_lamps[6], u_lamps[7], u_lamps[8], ray, tightness) +
            lamp_glint(u_lamps[9], u_lamps[10], u_lamps[11], ray, tightness);
#endif
  highlight += glints * (gloss * 1.5 * present);
#endif
  vec3 seen = surroundings(ray, gloss);
  color.rgb = mix(color.rgb + seen * tint * (metal * 0.82 * color.a), seen, mirror) + highlight;
#if LAMPS
  // Lamps light a shiny surface as they light a matte one, and their glints come on top: a mirror that took their
  // light away would leave a wet road dark under them.
  color.rgb += lamplit * texel.rgb * (color.a * (1.0 - 0.72 * metal));
#endif
  color.a += mirror * (1.0 - color.a);
#endif
  color.a *= COVERS;
  o_color = vec4(mix(color.rgb, FOG_COLOR * color.a, clamp(v_fog, 0.0, MOST_FOG)), color.a);
}
)";

// Bits of a variant's number. The lamps take two of them, as a number from 0 to 3 in which 3
// stands for all four lamps. `kWeather` has to be a single bit above these, since `use` ors it in.
enum Feature {
  kTextured = 1,
  kGlossy = 2,
  kCutOut = 4,
  kOneLamp = 8,
  kAllLamps = 3 * kOneLamp,
  kWeather = kShaderVariants
};
// `use` marks each variant with a bit of a 64-bit word, so there is room for no more than 64.
constexpr int kVariants = 2 * kWeather;

struct Variant {
  explicit Variant(int features) : program(source(features, "out", kVertex), source(features, "in", kFragment)) {}

  // The preprocessor takes any number but 0 as true, so the masked bits need no shifting; LAMPS
  // alone is compared by value, and `% 4` keeps the weather bit out of it. Features of 27, which
  // is 1 + 2 + 24, give TEXTURED 1, GLOSSY 2 and LAMPS 3.
  static std::string source(int features, std::string_view varying, std::string_view body) {
    return fmt::format(
        "#define VARYING {}\n#define TEXTURED {}\n#define GLOSSY {}\n#define LAMPS {}\n#define CUT_OUT {}\n#define WEATHER {}\n{}{}",
        varying, features & kTextured, features & kGlossy, features / kOneLamp % 4, features & kCutOut,
        features & kWeather, kShared, body);
  }

  // Comes before the locations, which are looked up in it: members are initialised in the order of
  // their declaration.
  gl::Program program;
  int to_clip = program.uniform("u_to_clip");
  int view = program.uniform("u_view");
  int material = program.uniform("u_material");
  int lamps = program.uniform("u_lamps");
};

// Compiles a combination when it is first asked for, which holds up that one draw, and keeps it in
// a fixed slot, so the reference stays good.
const Variant& variant_with(int features) {
  static std::optional<Variant> variants[kVariants];
  if (!variants[features]) variants[features].emplace(features);
  return *variants[features];
}

}  // namespace

// Leaves out the weather bit, which `use` adds. A matte, opaque, textured material under two lamps
// gets 1 | 16 = 17; a see-through one under a single lamp gets 1 | 24 = 25.
int shader_variant(const Material& material, int lamps) {
  const int textured = material.texture ? kTextured : 0, lit = lamps > 0 ? kAllLamps : 0;
  // A textured cut-out gives up its gloss. Without a texture it goes on to the choices below, and
  // nothing is discarded.
  if (material.blend == Blend::kCutOut && textured) return kTextured | kCutOut | lit;
  if (!material.unlit && (material.gloss > 0 || material.metal > 0)) return textured | kGlossy | lit;
  // Matte ground and walls fill most of the screen, so they alone get variants for fewer lamps.
  return textured | (material.blend == Blend::kOpaque ? std::min(lamps * kOneLamp, +kAllLamps) : lit);
}

namespace {

// `glUniform4fv` writes to the program in use, so that must be bound beforehand. The span must not
// be empty, as its first element is read.
void set_vectors(int location, std::span<const glm::vec4> vectors) {
  glUniform4fv(location, vectors.size(), &vectors[0].x);
}

/// Paler than the sky itself: a red car that mirrored pure blue would turn black.
Color paled(Color color) {
  // Goes 0.3 of the way to a grey as bright as the strongest channel: 0.2, 0.4, 1 becomes 0.44,
  // 0.58, 1.
  const double level = std::max({color.r, color.g, color.b});
  return lerp(color, Color{level, level, level}, 0.3);
}

void set_view(const Variant& variant, const Environment& air) {
  // The shader reckons fog as depth times slope plus offset. From 50 to 250 these are 0.005 and
  // −0.25, so a depth of 150 gets 0.5. Without fog both are 0. The 1e-3 keeps an equal start and
  // end from dividing by zero.
  const double fog_slope = air.fog.on ? 1 / std::max(air.fog.end - air.fog.start, 1e-3) : 0;
  // In the order of the `u_view` names, with single numbers tucked into the fourth components.
  const glm::vec4 vectors[] = {{normalized(air.to_sun), fog_slope},
                               uniform_of(air.sunlight, -air.fog.start * fog_slope),
                               uniform_of(air.ambient, air.night),
                               uniform_of(air.ambient * Color{0.86, 0.78, 0.68}, clamp01(air.wetness)),
                               uniform_of(air.fog.color, clamp01(air.snow)),
                               uniform_of(paled(air.sky.zenith).shaded(air.reflection), 0),
                               uniform_of(paled(air.sky.horizon).shaded(air.reflection * 1.08), 0),
                               uniform_of(air.sky.ground.shaded(air.reflection), 0)};
  set_vectors(variant.view, vectors);
}

void set_material(const Variant& variant, const Material& material, double night) {
  const bool solid = material.blend == Blend::kOpaque || material.blend == Blend::kCutOut;
  // In the order of the `u_material` names. Night emission is added with a fourth component of 0,
  // which leaves `unlit` as it is. Window light is kept to opaque materials, since elsewhere the
  // texture's alpha decides how much the surface covers.
  const glm::vec4 vectors[] = {
      uniform_of(material.color, material.color.a * (material.night_only ? night : 1)),
      uniform_of(material.emission, material.unlit) + uniform_of(material.night_emission.shaded(night), 0),
      uniform_of(material.specular, material.fog),
      uniform_of(material.window_light.shaded(material.blend == Blend::kOpaque ? night : 0), material.double_sided),
      {clamp01(material.gloss), clamp01(material.metal), solid, material.blend != Blend::kAdditive},
      {material.texture_scale, material.texture_offset},
      {material.weathered, 0, 0, 0}};
  set_vectors(variant.material, vectors);
  if (material.texture) material.texture->bind();
}

// Packs the lamps whose bits are set, three vectors to each, in the order of the list. No more
// than `kLampsPerDraw` bits may be set, as `vectors` has room for no more, and the list must not
// outgrow the 32 bits.
void set_lamps(const Variant& variant, std::span<const Lamp> lamps, std::uint32_t bits) {
  glm::vec4 vectors[3 * kLampsPerDraw];
  glm::vec4* next = vectors;
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    if (!(bits >> i & 1)) continue;
    const Lamp& lamp = lamps[i];
    // Makes a spot rise from 0 at its rim to full three quarters of the way to its axis, measured
    // in cosines. A cone of 0.8 gives 1 / 0.15 = 6.67, so the light is full from a cosine of 0.95.
    // A point light has no aim and a constant 1 instead.
    const double edge = 1 / ((1 - lamp.cone) * 0.75);
    *next++ = {lamp.position, 1 / lamp.range};
    *next++ = lamp.cone < -1 ? glm::vec4{0, 0, 0, 1} : glm::vec4{-lamp.direction * edge, -lamp.cone * edge};
    *next++ = {lamp.light * 1.3, 0};
  }
  set_vectors(variant.lamps, vectors);
}

}  // namespace

// Sends nothing to GL yet: that waits until `use` meets a variant.
SurfaceShader::SurfaceShader(const View& view, const glm::mat4& to_clip, std::span<const Lamp> lamps)
    : view_(view),
      to_clip_(to_clip),
      lamps_(lamps),
      // In dry, clear weather the terms for rain and snow would only cost every corner its time.
      weather_(view.environment.wetness > 0 || view.environment.snow > 0 ? kWeather : 0) {}

void SurfaceShader::use(const Material& material, std::uint32_t lamps) {
  // Materials are compared by address, so one that is altered in place between two calls is not
  // sent again. The shortcut also counts on the program from the last call still being current.
  if (&material == material_ && lamps == lamp_bits_) return;
  material_ = &material;
  lamp_bits_ = lamps;
  const int features = shader_variant(material, std::popcount(lamps)) | weather_;
  const Variant& variant = variant_with(features);
  variant.program.use();
  // Uniforms stay with their program, so one upload of the view lasts for the later draws with
  // that variant. The marks belong to this instance, because an earlier one left its own view in
  // the shared programs.
  if (!(prepared_ >> features & 1)) {
    prepared_ |= std::uint64_t{1} << features;
    glUniformMatrix4fv(variant.to_clip, 1, GL_FALSE, &to_clip_[0].x);
    set_view(variant, view_.environment);
  }
  set_material(variant, material, view_.environment.night);
  if (lamps) set_lamps(variant, lamps_, lamps);
}

}  // namespace engine
