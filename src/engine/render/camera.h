#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/color.h"
#include "engine/render/listed.h"
#include "engine/scene/object.h"

namespace engine {

class Texture;

/// How a camera sees.
struct Lens {
  enum class Clear { kSky, kColor, kDepthOnly };

  double field_of_view = 60;  ///< degrees, from top to bottom
  double near_clip = 0.3, far_clip = 20'000;
  double orthographic_size = 0;  ///< half the height in view; 0 for perspective
  std::uint32_t layer_mask = ~0u;
  Clear clear = Clear::kSky;
  Color background = kBlack;  ///< for `Clear::kColor`
  bool mirrored = false;      ///< swaps left and right, as a mirror does
  /// For a camera that follows something: posts and poles that stand nearer than `see_through` units to the way from
  /// the eye to `watched`, and not beside what is watched, are not drawn, so that none stands large in front of it;
  /// those a little farther are drawn faded. 0 draws them all.
  double see_through = 0;
  Vec3 watched;
};

/// What a lens at a pose has in view.
class Frustum {
 public:
  Frustum(const Lens& lens, const Pose& pose, double aspect);

  bool touches(const Bounds& box) const;
  bool touches(Vec3 center, double radius) const;

 private:
  struct Plane {
    Vec3 inwards;
    double offset = 0;
  };

  std::array<Plane, 6> planes_;
};

/// A half-line through a point of the screen.
struct ScreenRay {
  Vec3 origin, direction;
};

/// Looks along its object's forward axis. Screen points are window pixels from the top left.
class Camera final : public Listed<Camera>, public Lens {
 public:
  explicit Camera(const Lens& lens = {});

  /// Higher is drawn later, over lower.
  double depth = 0;
  /// Its share of the screen, 0..1 from the top left.
  Vec2 viewport_origin{0, 0}, viewport_size{1, 1};
  /// Drawn into instead of the screen: see `make_render_target`.
  std::shared_ptr<Texture> target;
  /// With a target: draws only every so many frames.
  int frames_per_redraw = 1;

  Vec2 pixel_size() const;
  double aspect() const { return pixel_size().x / pixel_size().y; }
  Frustum frustum() const { return {*this, object().pose(), aspect()}; }
  /// x and y are 0..1 from the top left of its view; z is the distance ahead, negative behind.
  Vec3 world_to_viewport(Vec3 point) const;
  Vec3 world_to_screen(Vec3 point) const;
  ScreenRay screen_ray(Vec2 pixel) const;

 private:
  friend std::vector<Camera*> cameras_in_order();

  void on_enable() override;

  std::uint64_t enabled_as_ = 0;  ///< of equal depths, the one enabled last is on top
};

/// The running cameras in the order of drawing: those with a target first, then by depth.
std::vector<Camera*> cameras_in_order();
/// The camera that the player looks through: the topmost that fills the screen and clears it. Null if none runs.
Camera* main_camera();
/// Whether any running camera has that box of that layer in view.
bool is_seen(const Bounds& box, int layer = 0);
/// Whether a thing of that size, in units, is a post or a pole: narrow one way at least, and tall for its width, or
/// tall outright as a pole is that carries an arm, a lamp, a clock or a flag out to one side.
bool is_post(Vec3 size);
/// How much the lens at that eye shows of a post standing at that point: 0 where it sees through it, 1 where it draws
/// it whole, and between at the edge of its band, over which a post fades as the band passes it.
double post_shown(const Lens& lens, Vec3 eye, Vec3 post);

}  // namespace engine
