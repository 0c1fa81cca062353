#include "content/garage/garage_camera.h"

#include <algorithm>

#include "content/kit/screen/screen.h"
#include "content/vehicles/models/car_model.h"
#include "game/foundation/layers_and_tags.h"

namespace content {
namespace {

constexpr double kFieldOfView = 40, kCabinFieldOfView = 72;  ///< degrees
constexpr Vec3 kCarOrigin{0, kCarOriginHeight, 0};

struct Shot {
  CarView view;
  Vec3 point;  ///< in car space: what the orbit camera looks at, or where the cabin's stands
  double yaw, pitch;
  double distance = 0;  ///< 0: from the cabin
};

constexpr Shot kShots[] = {
    {CarView::kWhole, {0, -0.35, 0.9}, 222, 8, 12.5},
    {CarView::kFront, {0, -0.4, 2.7}, 204, 9, 10},
    {CarView::kHood, {0, 0, 2.5}, 208, 28, 9},
    {CarView::kWindscreen, {0, 0.5, 1.1}, 196, 17, 8.5},
    {CarView::kRoof, {0, 1.1, 0.1}, 230, 20, 13},
    {CarView::kSide, {0, -0.4, 0.6}, 258, 7, 13.5},
    {CarView::kWheel, {1.2, -0.7, 1.9}, 248, 7, 8},
    {CarView::kRear, {0, -0.3, -1.8}, 330, 12, 10.5},
    {CarView::kRearWindow, {0, 0.5, -1.3}, 342, 22, 8.5},
    {CarView::kWide, {0, 0.4, 1}, 228, 16, 20},
    {CarView::kTrailer, {0, 0, -4.5}, 305, 16, 24},
    {CarView::kDashboard, {0, 0.72, -0.55}, 0, 13},
    {CarView::kSteeringWheel, {-0.62, 0.68, -0.15}, 0, 20},
    {CarView::kCeiling, {0, 0.45, -0.75}, 0, -8},
};

Object& add_camera(std::string_view name, double field_of_view, double near_clip) {
  Object& camera = create_object(name).set_tag(kMainCameraTag);
  camera.add<Camera>(Lens{.field_of_view = field_of_view, .near_clip = near_clip, .far_clip = 2000});
  return camera;
}

}  // namespace

void GarageCamera::show(CarView view, double panel_width) {
  // The panel hides the right of the picture, so its middle moves left by half the panel's width.
  const auto shift_for = [&](double field_of_view) {
    return panel_width / ui::kDesignSize.y * std::tan(radians(field_of_view / 2));
  };
  outside->side_shift = shift_for(kFieldOfView);
  if (std::exchange(shown_, view) == view) return;

  const Shot& shot = *std::ranges::find(kShots, view, &Shot::view);
  const bool in_cabin = shot.distance == 0;
  inside->object().set_active(false);
  if (in_cabin) {
    const double yaw = shot.yaw + degrees(std::atan(shift_for(kCabinFieldOfView))) * 0.6;
    inside->object().set_pose({kCarOrigin + shot.point, euler(shot.pitch, yaw, 0)}).set_active(true);
  } else {
    outside->glide_to(kCarOrigin + shot.point, shot.yaw, shot.pitch, shot.distance);
  }
  outside->object().require<Camera>().set_enabled(!in_cabin);
}

GarageCamera& add_garage_camera() {
  const screen::Node area = screen::touch_area().named("Look");
  screen::canvas("Garage touch", theme::kTouchOrder, {area});

  // It starts a little off its first view, and so glides in.
  const Shot& first = kShots[0];
  const Quat facing = euler(first.pitch + 5, first.yaw + 24, 0);
  UU& orbit = add_camera("Orbit camera", kFieldOfView, 0.3).add<UU>();
  orbit.distance = first.distance + 2;
  orbit.object().set_pose({kCarOrigin + first.point - facing * kForward * orbit.distance, facing});
  orbit.minDistance = 6;
  orbit.maxDistance = 25;
  orbit.xSpeed = orbit.ySpeed = 130;
  orbit.yMinLimit = -2;
  orbit.yMaxLimit = 70;
  orbit.limits = {{-19.5, 0.4, -19.5}, {19.5, 12, 19.5}};

  DD& cabin = add_camera("Cabin camera", kCabinFieldOfView, 0.05).set_active(false).add<DD>();
  cabin.xSpeed = cabin.ySpeed = 90;
  cabin.minDistance = cabin.distance / 2;
  cabin.maxDistance = cabin.distance;
  area.ref(orbit.area).ref(cabin.area);

  GarageCamera& cameras = orbit.object().add<GarageCamera>();
  cameras.outside = orbit;
  cameras.inside = cabin;
  return cameras;
}

}  // namespace content
