#include "content/garage/garage_camera.h"

#include "content/accessories/frame/view_points.h"
#include "content/kit/screen/screen.h"
#include "content/vehicles/models/car_model.h"
#include "game/foundation/layers_and_tags.h"

namespace content {
namespace {

constexpr double kFieldOfView = 40, kCabinFieldOfView = 72;  ///< degrees
constexpr Vec3 kCarOrigin{0, kCarOriginHeight, 0};

constexpr double kStepBack = 1.36;  ///< the panel and the dock leave the car only a part of the picture
/// Low, to show the room behind the car.
constexpr ViewPoint kShowroomView{{0, -0.1, 0.9}, 42, 8, 9.2};

bool is_in_cabin(CarView view) { return view >= CarView::kDashboard; }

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

  const ViewPoint point = view == CarView::kWhole ? kShowroomView : view_point(view);
  const double yaw = point.yaw + 180, distance = point.distance * kStepBack;
  inside->object().set_active(false);
  object().require<Triler_camera_garaj>().set_enabled(view == CarView::kWhole || view == CarView::kTrailer);
  if (is_in_cabin(view)) {
    const double aside = degrees(std::atan(shift_for(kCabinFieldOfView))) * 0.7;
    inside->object()
        .set_pose({kCarOrigin + point.eye().position, euler(point.pitch + 4, yaw + aside, 0)})
        .set_active(true);
  } else {
    outside->glide_to(kCarOrigin + point.target - kUp * distance * 0.025, yaw, point.pitch, distance);
  }
  outside->object().require<Camera>().set_enabled(!is_in_cabin(view));
}

void GarageCamera::on_frame() {
  // A narrow screen sees more above and below, as its canvases do, rather than less at the sides.
  Camera& camera = outside->object().require<Camera>();
  const double taller = std::max(ui::kDesignSize.x / ui::kDesignSize.y / camera.aspect(), 1.0);
  camera.field_of_view = 2 * degrees(std::atan(std::tan(radians(kFieldOfView / 2)) * taller));
}

GarageCamera& add_garage_camera(Object& car) {
  const screen::Node area = screen::touch_area().named("Look");
  screen::canvas("Garage touch", theme::kTouchOrder, {area});

  // It starts a little off its first view, and so glides in.
  const ViewPoint& first = kShowroomView;
  const Quat facing = euler(first.pitch + 5, first.yaw + 204, 0);
  UU& orbit = add_camera("Orbit camera", kFieldOfView, 0.3).add<UU>();
  orbit.distance = first.distance * kStepBack + 2;
  orbit.object().set_pose({kCarOrigin + first.target - facing * kForward * orbit.distance, facing});
  orbit.minDistance = 4;
  orbit.maxDistance = 25;
  orbit.xSpeed = orbit.ySpeed = 130;
  orbit.yMinLimit = -2;
  orbit.yMaxLimit = 70;
  orbit.limits = {{-19.5, 0.4, -19.5}, {19.5, 12, 19.5}};

  auto& behind_trailer = orbit.object().add<Triler_camera_garaj>();
  behind_trailer.target = car;
  behind_trailer.Triler = {car.descendant("Trailer"), car.descendant("Army trailer")};
  behind_trailer.rearNormalDistance = 19;
  behind_trailer.rearMaxDistance = 25;
  behind_trailer.panSpeed = 0.1;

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
