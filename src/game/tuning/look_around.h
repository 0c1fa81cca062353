#pragma once

#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "game/game.h"

namespace game {

/// What the garage's two cameras share: a damped turn within a range of pitch, and a damped zoom distance.
class LookAround : public Component {
 public:
  Ref<ui::TouchArea> area;  ///< only touches that begin here count, so that the panels keep theirs
  double distance = 5;
  double maxDistance = 20, minDistance = 0.6;
  double xSpeed = 200, ySpeed = 200;
  double yMinLimit = -80, yMaxLimit = 80;  ///< degrees of pitch
  double zoomRate = 40;
  double zoomDampening = 5;  ///< 1/s

 protected:
  /// Takes the camera's pose as the one to start from.
  void on_enable() override;
  void turn_by(double yaw, double pitch);
  void ease_rotation();
  void ease_distance();
  /// The share of the way to its goal that a damped value goes in this frame.
  double damping() const { return clamp01(frame_time() * zoomDampening); }
  /// This frame's notches, if the mouse is over the area.
  double wheel() const;

  double xDeg = 0, yDeg = 0;  ///< the yaw and the pitch that it turns to
  double currentDistance = 0, desiredDistance = 0;
};

/// Turns on the spot while the mouse or a finger drags, and zooms its lens: the view from inside the cabin.
class DD final : public LookAround {
 private:
  void on_enable() override;
  void after_frame() override;

  std::optional<double> widest_view_;  ///< degrees
};

/// Orbits a point: one finger turns it, two fingers or the wheel zoom, and it goes on easing after they lift.
class UU final : public LookAround {
 public:
  UU();

  Bounds limits;  ///< if not empty, the camera stays inside
  /// How far the camera stands to its right, as a share of its distance: leaves the car in view beside a panel.
  double side_shift = 0;

  /// Glides to look at `target` with that yaw and pitch, from that far.
  void glide_to(Vec3 target, double yaw, double pitch, double from_distance);
  /// For this frame it eases to that distance, at those rates (1/s), and takes no zoom.
  void hold_distance(double wanted, double rate_out, double rate_in);
  void ApplyPan(Vec3 offset) { desired_target_ += offset; }

 private:
  void on_enable() override;
  void after_frame() override;
  void read_touches();

  Vec3 target_, desired_target_;
  double shift_ = 0;
  std::optional<double> held_distance_;
};

}  // namespace game
