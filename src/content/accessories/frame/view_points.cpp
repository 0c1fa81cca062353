/*
 * Gives each named view of the car a point to look at, and works out where the eye must stand to
 * see it from the given angles and distance.
 */
#include "content/accessories/frame/view_points.h"

namespace content {

Pose ViewPoint::eye() const {
  // The half turn makes a yaw of 0 look back at the car from the front: with no pitch and a
  // distance of 5, the eye stands 5 further along +z than the target. Near 180 it stands behind
  // the target and looks ahead, as the views of the dashboard and the rear do.
  const Quat facing = euler(pitch, yaw + 180, 0);
  return {target - facing * kForward * distance, facing};
}

ViewPoint view_point(CarView view) {
  switch (view) {
    case CarView::kWhole: return {{0, 0, 0.5}, 48, 17, 10.5};
    case CarView::kFront: return {{0, -0.2, 3.6}, 24, 9, 5};
    case CarView::kHood: return {{0, 0.2, 3}, 26, 32, 5};
    case CarView::kWindscreen: return {{0, 0.85, 1.5}, 20, 15, 4.6};
    case CarView::kRoof: return {{0, 1.3, 0}, 38, 28, 5.4};
    case CarView::kSide: return {{1, -0.1, 0.5}, 82, 8, 7.6};
    case CarView::kWheel: return {{1.4, -0.8, 2.75}, 72, 6, 3};
    case CarView::kRear: return {{0, -0.2, -2.8}, 158, 8, 5.6};
    case CarView::kRearWindow: return {{0, 0.7, -2}, 162, 28, 5};
    case CarView::kWide: return {{0, 0.9, 0.6}, 48, 18, 13};
    case CarView::kTrailer: return {{0, 0.2, -6.2}, 112, 17, 15};
    case CarView::kDashboard: return {{0.1, 0.42, 1.5}, 184, 8, 1.6, 62};
    case CarView::kSteeringWheel: return {{-0.63, 0.18, 1.03}, 176, 20, 1, 55};
    case CarView::kCeiling: return {{0, 1.05, 0.2}, 180, -24, 1.3, 75};
  }
  return {};
}

}  // namespace content
