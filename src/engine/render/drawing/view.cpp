/*
 * Turns a camera and the running scene into GL draw calls. view_of() copies the lens, pose and
 * environment into a View, draw_scene() gathers lamps, occluders, meshes and sprites into a
 * DrawList, and draw_view() clears, uploads the instances and draws the list pass by pass: solids,
 * sky, then blended surfaces. GL state carries over between these steps and into the next view, so
 * the order of calls in draw_view() matters. The instance buffer and the two sprite meshes are
 * static and shared by all views.
 */
#include "engine/render/drawing/view.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawing/sky.h"
#include "engine/render/drawing/surface_shader.h"
#include "engine/render/drawn_together.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr GLuint kFirstInstanceAttribute = 6;
/// A software renderer paints only what it has been handed; handing it the frame in a few parts lets it paint the first
/// while the rest is still being shaded and sorted.
constexpr int kTrianglesAFlush = 25'000;

/// As far out as nothing is cut off: depth precision grows in step, which matters most from the air.
double near_plane(const View& view, double nearest) {
  if (view.lens.orthographic_size > 0) return view.lens.near_clip;
  const double slope = std::tan(radians(view.lens.field_of_view / 2));
  // The near plane's corners lie farther from the eye than its middle, so the plane is set where
  // its corners would reach the nearest thing. At 90 degrees and aspect 1 the length is 1.73, so
  // nearest 10 gives 10 / 1.73 * 0.95 = 5.5.
  const double ahead = nearest / length(Vec3{slope * view.aspect(), slope, 1});
  return std::max(view.lens.near_clip, std::min({ahead * 0.95, view.lens.far_clip / 100, 100.0}));
}

/// From the world with the camera at its origin.
glm::mat4 to_clip_space(const View& view, double near) {
  const Lens& lens = view.lens;
  const double far = std::max(lens.far_clip, near * 2);
  glm::dmat4 projection =
      lens.orthographic_size > 0
          ? glm::orthoLH_NO(-view.aspect() * lens.orthographic_size, view.aspect() * lens.orthographic_size,
                            -lens.orthographic_size, lens.orthographic_size, near, far)
          : glm::perspectiveLH_NO(radians(lens.field_of_view), view.aspect(), near, far);
  Vec2 scale{lens.mirrored ? -1 : 1, view.top_row_first ? -1 : 1}, shift;
  // Stretches and shifts the picture until the tile's part fills clip space. A picture 2048 wide
  // on a tile of 1024 with origin -1024 gets scale 2 and shift -1: its middle lands at -1 and its
  // right edge at 1.
  if (view.tile.x > 0) {
    scale *= Vec2(view.size) / Vec2(view.tile);
    shift = Vec2(view.origin * 2 + view.size) / Vec2(view.tile) - 1.0;
  }
  glm::dmat4 placing(1);
  placing[0][0] = scale.x;
  placing[1][1] = scale.y;
  placing[3] = {shift, 0, 1};
  return placing * projection * glm::mat4_cast(glm::conjugate(view.eye.rotation));
}

void set_enabled(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// glClear heeds the scissor box and the depth mask but not the viewport, hence the scissor.
// draw_view() ends with depth writes off, so without the mask set here the next view would keep
// old depths.
void clear(const View& view) {
  const glm::ivec4 area = view.tile.x > 0 ? glm::ivec4{0, 0, view.tile} : glm::ivec4{view.origin, view.size};
  glViewport(area.x, area.y, area.z, area.w);
  glScissor(area.x, area.y, area.z, area.w);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  const Lens::Clear kind = view.lens.clear;
  const Color color = kind == Lens::Clear::kSky ? sky_below_horizon(view.environment) : view.lens.background;
  glClearColor(color.r, color.g, color.b, kind == Lens::Clear::kSky ? 1 : color.a);
  glClear(GL_DEPTH_BUFFER_BIT | (kind != Lens::Clear::kDepthOnly ? GL_COLOR_BUFFER_BIT : 0));
  glDisable(GL_SCISSOR_TEST);
}

void submit(const DrawList::Draw& draw, const View& view, GLuint instance_buffer) {
  const Material& material = *draw.material;
  set_enabled(GL_CULL_FACE, !material.double_sided);
  // Each mirroring turns the winding round and two cancel out: a mirrored object seen through a
  // mirrored lens has clockwise fronts again.
  glFrontFace(draw.mirrored ^ view.lens.mirrored ^ view.top_row_first ? GL_CCW : GL_CW);
  set_enabled(GL_POLYGON_OFFSET_FILL, material.decal != 0);
  if (material.decal != 0) glPolygonOffset(-0.12f * material.decal, -3.0f * material.decal);

  draw.mesh->bind();
  glBindBuffer(GL_ARRAY_BUFFER, instance_buffer);
  for (GLuint i = 0; i < 4; ++i) {
    // The draw call takes no first instance, so draw.first goes into the offset instead.
    // glVertexAttribPointer records the buffer bound at that moment, so the bind above must come
    // first.
    const std::size_t offset = draw.first * sizeof(DrawList::Instance) + i * sizeof(glm::vec4);
    glEnableVertexAttribArray(kFirstInstanceAttribute + i);
    glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    glVertexAttribPointer(kFirstInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(DrawList::Instance),
                          reinterpret_cast<void*>(offset));
  }
  glDrawElementsInstanced(GL_TRIANGLES, draw.mesh->triangle_count() * 3, draw.mesh->index_type(), nullptr, draw.count);
  ++render_stats().draw_calls;
  render_stats().triangles += draw.mesh->triangle_count() * draw.count;
}

void add_flare(const Flare& flare, SpriteBatch& batch) {
  const Vec3 to_eye = batch.eye().position - flare.object().position();
  const double gap = length(to_eye);
  double strength = flare.brightness;
  // Full up to about 53 degrees off the forward axis (cosine 0.6), dark beyond about 96 degrees
  // (cosine -0.1).
  if (flare.directional) strength *= smooth_step(-0.1, 0.6, dot(normalized(to_eye), flare.object().forward()));
  if (strength <= 0.01 || gap < 1e-3) return;
  // Far lamps keep a few pixels. The sprite is drawn a little nearer, so that the lamp's own housing does not cut it.
  const double size = std::max(flare.size * std::sqrt(clamp(strength, 0.3, 6)), std::min(gap * 0.02, flare.size * 5));
  // Moving a share of the way to the eye and shrinking by the same share keeps the size on screen:
  // size 1 at gap 4 becomes 0.9 at 3.6.
  const double nearer = std::min(flare.size * 0.4, gap / 2) / gap;
  const SpriteQuad glare{.sprite = Sprite::kGlare,
                         .position = flare.object().position() + to_eye * nearer,
                         .size = size * (1 - nearer),
                         .color = flare.color.with_alpha(clamp01(strength)),
                         .additive = true};
  batch.add(glare);
}

void add_sprites(const View& view, DrawList& list) {
  const auto make_part = [](Blend blend) {
    return MeshPart{std::make_shared<Mesh>(),
                    make_material({.texture = sprite_sheet(), .blend = blend, .unlit = true, .double_sided = true})};
  };
  static const MeshPart smoke = make_part(Blend::kAlpha), fire = make_part(Blend::kAdditive);
  const Color sun = view.environment.sunlight, sky = view.environment.ambient;
  const auto lit = [](double ambient, double sunlight) { return clamp01(ambient + sunlight * 0.7 + 0.08); };
  SpriteBatch batch(view.eye, {lit(sky.r, sun.r), lit(sky.g, sun.g), lit(sky.b, sun.b)});
  const auto shown = [&](const Component& component) { return view.lens.layer_mask >> component.object().layer() & 1; };
  for (ParticleSystem* system : ParticleSystem::all()) {
    if (!shown(*system)) continue;
    // A spray behind a house or out of view costs the frame as much as one in the open.
    const std::size_t first = batch.size();
    system->add_sprites(batch);
    if (batch.size() > first && !list.may_show(batch.bounds_from(first))) batch.drop_from(first);
  }
  for (const Flare* flare : Flare::all()) {
    if (shown(*flare)) add_flare(*flare, batch);
  }
  batch.fill(*smoke.mesh, false);
  batch.fill(*fire.mesh, true);
  list.add_overlay(smoke, Pass::kSeeThrough);
  list.add_overlay(fire, Pass::kAdditive);
}

}  // namespace

// A running sun replaces the direction and colour in the view's copy, not in environment() itself;
// of several suns the last one wins. The size is at least 1 because aspect() divides by it.
View view_of(const Camera& camera, glm::ivec2 size) {
  View view{.lens = camera, .eye = camera.object().pose(), .environment = environment(), .size = glm::max(size, 1)};
  for (const Light* light : Light::all()) {
    if (light->kind != Light::Kind::kSun) continue;
    view.environment.to_sun = -light->object().forward();
    view.environment.sunlight = light->color.shaded(light->intensity * 0.6);
  }
  return view;
}

// Occluders go in before add_sprites() asks the list what may show. DrawnTogether sets and clears
// drawn_together on the renderers, so it runs before they are added, or a part that has just
// joined or left would be judged by its old mark.
void draw_scene(const View& view) {
  DrawList list(view);
  list.add_running_lamps();
  list.add_occluders();
  DrawnTogether::add_all(list, view);
  for (const MeshRenderer* renderer : MeshRenderer::all()) list.add(*renderer);
  add_sprites(view, list);
  draw_view(view, list);
}

void draw_view(const View& view, DrawList& list) {
  const double near = near_plane(view, list.nearest());
  // Keeps the sky inside the far plane: with far 2500, a near of 5 gives 500, and a near of 25
  // would give 2500 but is held to 2000.
  const double sky_radius = std::min(near * 100, view.lens.far_clip * 0.8);
  const bool has_sky = view.lens.clear == Lens::Clear::kSky;
  if (has_sky) list.add_overlay(heavenly_bodies(view), Pass::kSky, sky_radius);
  list.finish();
  // Painting a texture may itself draw, so it must not happen between two draws.
  for (const DrawList::Draw& draw : list.draws()) {
    if (draw.material->texture) draw.material->texture->image();
  }

  static gl::Name instances(gl::Name::kBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, instances.id());
  glBufferData(GL_ARRAY_BUFFER, list.instances().size() * sizeof(DrawList::Instance), list.instances().data(),
               GL_STREAM_DRAW);

  const glm::mat4 to_clip = to_clip_space(view, near);
  SurfaceShader shader(view, to_clip, list.lamps());
  auto next = list.draws().begin();
  int unflushed = 0;
  // Carries on where the last call stopped and halts at the first later pass, so the draws must
  // already be in the order of their passes.
  const auto draw_up_to = [&](Pass last) {
    for (; next != list.draws().end() && next->pass <= last; ++next) {
      shader.use(*next->material, next->lamps);
      submit(*next, view, instances.id());
      unflushed += next->mesh->triangle_count() * next->count;
      if (unflushed > kTrianglesAFlush) {
        glFlush();
        unflushed = 0;
      }
    }
  };

  clear(view);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // Shaders give premultiplied colour, so this one rule serves both see-through and additive surfaces.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  draw_up_to(Pass::kSolid);

  // From here on depth is tested but not written. A depth range of 1 to 1 puts the sky at the very
  // back, where GL_LEQUAL passes only on pixels that no solid has covered.
  glDepthMask(GL_FALSE);
  glDepthRangef(1, 1);
  if (has_sky) {
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    draw_sky_dome(view.environment, to_clip, sky_radius);
    // The dome has used a program of its own; without this, use() could take the last material's
    // state for still set.
    shader.forget();
  }
  glEnable(GL_BLEND);
  draw_up_to(Pass::kSky);
  glDepthRangef(0, 1);
  draw_up_to(Pass::kAdditive);
  glBindVertexArray(0);
}

}  // namespace engine
